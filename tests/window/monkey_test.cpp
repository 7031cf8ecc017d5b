// A seeded monkey at the real window: a few thousand random keys of every kind (letters,
// digits, punctuation, editing, cursor, function and keypad keys, lock keys, modifier
// combinations and bursts of one key held down), then a close request. The game must
// take them all without a sanitizer report, keep its countdown running, and end with
// status 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;

constexpr std::uint32_t kSeed = 20240612;
constexpr int kKeys = 3000;
constexpr int kBatch = 150;  // keys handed to one xdotool run

// The letters without q, x and d, so that no line can spell a quit word and end the game.
constexpr std::string_view kLetters = "abcefghijklmnoprstuvwyz";

const std::vector<std::string> kNamedKeys = {
    "space",     "Return",      "BackSpace",    "Tab",         "Escape",      "minus",
    "equal",     "bracketleft", "bracketright", "backslash",   "semicolon",   "apostrophe",
    "grave",     "comma",       "period",       "slash",       "Up",          "Down",
    "Left",      "Right",       "Home",         "End",         "Prior",       "Next",
    "Insert",    "Delete",      "F1",           "F2",          "F3",          "F4",
    "F5",        "F6",          "F7",           "F8",          "F9",          "F10",
    "F11",       "F12",         "KP_Insert",    "KP_End",      "KP_Down",     "KP_Next",
    "KP_Left",   "KP_Begin",    "KP_Right",     "KP_Home",     "KP_Up",       "KP_Prior",
    "KP_Delete", "KP_Divide",   "KP_Multiply",  "KP_Subtract", "KP_Add",      "KP_Enter",
    "Pause",     "Menu",        "Num_Lock",     "Caps_Lock",   "Scroll_Lock", "shift",
    "ctrl",      "alt",         "super",
};
const std::vector<std::string> kModifiers = {"shift", "ctrl", "alt", "ctrl+shift", "alt+shift"};

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // The next key for xdotool, or a burst of one key as if held down.
    std::vector<std::string> next() {
        const unsigned kind = pick(100);
        std::string key;
        if (kind < 35) {
            key = std::string(1, kLetters[pick(kLetters.size())]);
        } else if (kind < 45) {
            key = std::string(1, static_cast<char>('0' + pick(10)));
        } else {
            key = kNamedKeys[pick(kNamedKeys.size())];
        }
        if (pick(100) < 12 && key != "shift" && key != "ctrl" && key != "alt") {
            const std::string modifier = kModifiers[pick(kModifiers.size())];
            // Alt+F4 and Ctrl+Break are close requests: they come only at the end.
            const bool closes = (key == "F4" && modifier.find("alt") != std::string::npos) ||
                                (key == "Pause" && modifier.find("ctrl") != std::string::npos);
            if (!closes) key = modifier + "+" + key;
        }
        if (pick(100) < 3) return std::vector<std::string>(5 + pick(20), key);
        return {key};
    }

  private:
    unsigned pick(std::size_t n) { return static_cast<unsigned>(random_() % n); }
    std::mt19937 random_;
};

class WindowMonkey : public WindowTest {};

TEST_F(WindowMonkey, ThousandsOfRandomKeysThenACloseRequest) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(startProgram({VAULT_GAME}, "Vault Beneath Quarrow's Dusk"));
    ASSERT_EQ(tool({XDOTOOL_PROGRAM, "windowfocus", "--sync", window_}).status, 0);
    // Past the title screen and the story pages to the first turn.
    key("Return");
    key("Return");
    key("Return");

    Monkey monkey(kSeed);
    int sent = 0;
    int numLock = 0;
    int capsLock = 0;
    while (sent < kKeys) {
        std::vector<std::string> argv = {XDOTOOL_PROGRAM, "key", "--delay", "1"};
        for (int i = 0; i < kBatch && sent < kKeys;) {
            for (const std::string& key : monkey.next()) {
                argv.push_back(key);
                numLock += key.ends_with("Num_Lock");
                capsLock += key.ends_with("Caps_Lock");
                ++i, ++sent;
            }
        }
        const Result result = wintest::run(argv, {"DISPLAY=" + display_}, 30s);
        ASSERT_EQ(result.status, 0);
        ASSERT_FALSE(probeExit(0ms)) << "the game ended after " << sent << " keys:\n"
                                     << readFile(scratch("probe.err"));
    }
    // Leave the lock keys as they were for the tests that follow on this server.
    if (numLock % 2) key("Num_Lock");
    if (capsLock % 2) key("Caps_Lock");
    const auto typed = std::chrono::steady_clock::now();

    // Esc leaves any panel; the countdown must then be seen moving at the prompt.
    const std::regex countdown(R"( \[   3[0-9][0-9]:[ 0-9][0-9]  \])");
    bool ticking = false;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!ticking && std::chrono::steady_clock::now() < deadline) {
        key("Escape");
        std::string first;
        const auto look = std::chrono::steady_clock::now() + 1500ms;
        while (!ticking && std::chrono::steady_clock::now() < look) {
            const std::string clock = readRow(screenshot(), 2).substr(31, 14);
            if (!std::regex_match(clock, countdown)) continue;
            if (first.empty()) first = clock;
            ticking = clock != first;
        }
    }
    EXPECT_TRUE(ticking) << "the countdown does not run after the keys";

    ASSERT_EQ(tool({X11_TOOL, "close", window_}).status, 0);
    EXPECT_EQ(probeExit(5s), 0);
    const std::string errors = readFile(scratch("probe.err"));
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
    const auto ms = [](auto d) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    };
    std::printf("monkey: %d keys (seed %u) in %lld ms, whole run %lld ms\n", sent, kSeed,
                static_cast<long long>(ms(typed - started)),
                static_cast<long long>(ms(std::chrono::steady_clock::now() - started)));
}

}  // namespace
