// Keys beyond the main block, typed into the real window: the keypad with Num Lock off
// and on, Pause, Menu, Backspace, a key that the player's layout gives a character outside
// ASCII, and the keys of a German keyboard whose signs have no key code of their own. Each
// gives its characters, and so ends the end-of-program prompt and the game's key waits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;

// A key of the server's keyboard that the tests give a symbol of another layout (F13 on
// the virtual server's keyboard, which nothing else uses).
constexpr const char* kSpareKeycode = "191";

// The keys of a German keyboard that SDL knows by their place alone, with the server's
// keycodes for them: the key left of 1 (^ as a dead key, ° with Shift) and the key left of
// Backspace (´ and ` as dead keys).
struct LayoutKey {
    const char* keycode;
    const char* plain;
    const char* shifted;
};
constexpr LayoutKey kGermanKeys[] = {
    {"49", "dead_circumflex", "degree"},
    {"21", "dead_acute", "dead_grave"},
};

class WindowKeys : public WindowTest {
  protected:
    void TearDown() override {
        // Num Lock and the keyboard map are the server's: put them back for the next test.
        if (numLock_) key("Num_Lock");
        for (const auto& [keycode, symbols] : savedKeys_) {
            std::vector<std::string> argv = {X11_TOOL, "map", keycode};
            std::istringstream words(symbols);
            for (std::string word; words >> word;) argv.push_back(word);
            EXPECT_EQ(tool(argv).status, 0);
            EXPECT_EQ(tool({X11_TOOL, "keysyms", keycode}).out, symbols) << "key " << keycode;
        }
        WindowTest::TearDown();
    }

    // Gives the server's keyboard the German keys, as the player's layout would, before
    // a program starts.
    void useGermanKeys() {
        for (const LayoutKey& k : kGermanKeys) {
            const Result saved = tool({X11_TOOL, "keysyms", k.keycode});
            ASSERT_EQ(saved.status, 0);
            savedKeys_.emplace_back(k.keycode, saved.out);
            ASSERT_EQ(tool({X11_TOOL, "map", k.keycode, k.plain, k.shifted}).status, 0);
        }
    }

    void toggleNumLock() {
        key("Num_Lock");
        numLock_ = !numLock_;
    }

    // The probe's key log as typed entries, each in hex ("00 47"), and the count of presses.
    std::pair<std::vector<std::string>, int> keyLog(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> chars;
        int presses = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("chars ")) chars.push_back(line.substr(6));
            if (line.starts_with("event ") && std::stoi(line.substr(6)) > 0) ++presses;
        }
        return {chars, presses};
    }

    bool numLock_ = false;
    std::vector<std::pair<std::string, std::string>> savedKeys_;  // keycode, its symbols
};

struct KeyCase {
    const char* key;  // as xdotool names it
    const char* off;  // the characters in hex with Num Lock off
    const char* on;   // ... and on
};

// Every keypad key by the symbol of its plain level, so that xdotool sends the bare key
// and Num Lock alone decides what it types; then the other keys of the table.
const KeyCase kKeys[] = {
    {"KP_Insert", "00 52", "30"},     {"KP_End", "00 4f", "31"},    {"KP_Down", "00 50", "32"},
    {"KP_Next", "00 51", "33"},       {"KP_Left", "00 4b", "34"},   {"KP_Begin", "00 4c", "35"},
    {"KP_Right", "00 4d", "36"},      {"KP_Home", "00 47", "37"},   {"KP_Up", "00 48", "38"},
    {"KP_Prior", "00 49", "39"},      {"KP_Delete", "00 53", "2e"}, {"KP_Divide", "2f", "2f"},
    {"KP_Multiply", "2a", "2a"},      {"KP_Subtract", "2d", "2d"},  {"KP_Add", "2b", "2b"},
    {"KP_Enter", "0d", "0d"},         {"Pause", "00 45", "00 45"},  {"Menu", "00 5d", "00 5d"},
    {"BackSpace", "08", "08"},        {"Home", "00 47", "00 47"},   {"adiaeresis", "84", "84"},
    {"shift+adiaeresis", "8e", "8e"}, {"EuroSign", "3f", "3f"},
};

TEST_F(WindowKeys, KeypadPauseMenuBackspaceAndOtherLayoutsGiveTheirCharacters) {
    const std::string log = scratch("keys.log");
    ASSERT_NO_FATAL_FAILURE(startProgram({CONSOLE_PROBE, "--log-keys"}, "console probe", log));
    std::vector<std::string> expected;
    int presses = 0;
    for (const bool numLock : {false, true}) {
        if (numLock) {
            toggleNumLock();
            ++presses;
        }
        for (const KeyCase& k : kKeys) {
            const std::string name = k.key;
            // The symbols of other layouts go on a key of their own first.
            const std::string symbol = name.substr(name.find('+') + 1);
            if (symbol == "adiaeresis" || symbol == "EuroSign") {
                ASSERT_EQ(tool({X11_TOOL, "map", kSpareKeycode, symbol}).status, 0);
                std::this_thread::sleep_for(100ms);  // the window takes the new map over
            }
            key(name);
            presses += name.starts_with("shift+") ? 2 : 1;
            expected.push_back(numLock ? k.on : k.off);
        }
    }
    std::pair<std::vector<std::string>, int> seen;
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    do {
        seen = keyLog(log);
    } while (seen.first.size() < expected.size() && std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(seen.first.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const KeyCase& k = kKeys[i % std::size(kKeys)];
        EXPECT_EQ(seen.first[i], expected[i])
            << k.key << " with Num Lock " << (i < std::size(kKeys) ? "off" : "on");
    }
    EXPECT_EQ(seen.second, presses);
}

// The end-of-program prompt ends on each of them; Num Lock itself types nothing.
TEST_F(WindowKeys, EndPromptEndsOnKeypadPauseMenuAndOtherLayoutKeys) {
    const std::vector<std::string> cases = {"KP_Home", "KP_Begin", "KP_Add",           "Pause",
                                            "Menu",    "EuroSign", "NumLockOn KP_Home"};
    for (const std::string& keys : cases) {
        SCOPED_TRACE(keys);
        ASSERT_NO_FATAL_FAILURE(startProbe({"--end-prompt"}));
        std::this_thread::sleep_for(150ms);
        std::string press = keys;
        if (press.starts_with("NumLockOn ")) {
            toggleNumLock();
            EXPECT_FALSE(probeExit(300ms)) << "Num Lock alone ended the prompt";
            press = press.substr(10);
        }
        if (press == "EuroSign") {
            ASSERT_EQ(tool({X11_TOOL, "map", kSpareKeycode, press}).status, 0);
            std::this_thread::sleep_for(100ms);
        }
        key(press);
        EXPECT_EQ(probeExit(3s), 0);
        if (numLock_) toggleNumLock();
    }
}

// The degree sign comes from the key's text: its code-page byte, one press and its
// release. A dead key alone types nothing, and the key after it types what it always does.
TEST_F(WindowKeys, GermanDegreeSignTypesAndDeadKeysAloneTypeNothing) {
    ASSERT_NO_FATAL_FAILURE(useGermanKeys());
    const std::string log = scratch("german_keys.log");
    ASSERT_NO_FATAL_FAILURE(startProgram({CONSOLE_PROBE, "--log-keys"}, "console probe", log));
    struct Case {
        const char* keys;  // as xdotool names them
        std::vector<int> events;
        std::vector<std::string> chars;
    };
    const Case cases[] = {
        {"shift+dead_circumflex", {0xF8, -0xF8}, {"f8"}},
        {"shift+dead_circumflex shift+dead_circumflex", {0xF8, -0xF8, 0xF8, -0xF8}, {"f8", "f8"}},
        {"dead_circumflex x", {'x', -'x'}, {"78"}},
        {"dead_acute x", {'x', -'x'}, {"78"}},
        {"shift+dead_acute x", {'x', -'x'}, {"78"}},
        {"dead_circumflex", {}, {}},
    };
    std::size_t done = 0;  // lines of the log that earlier cases gave
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Esc behind the keys marks their end in the log: its release is the last line.
        std::vector<std::string> argv = {XDOTOOL_PROGRAM, "key", "--delay", "20"};
        std::istringstream words(std::string(c.keys) + " Escape");
        for (std::string word; words >> word;) argv.push_back(word);
        ASSERT_EQ(tool(argv).status, 0);
        std::vector<std::string> lines;
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        do {
            std::istringstream in(readFile(log));
            lines.clear();
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        } while ((lines.size() <= done || lines.back() != "event -27") &&
                 std::chrono::steady_clock::now() < deadline);
        ASSERT_TRUE(lines.size() > done && lines.back() == "event -27") << "Esc did not arrive";
        std::vector<int> events;
        std::vector<std::string> chars;
        int shift = 0;
        for (std::size_t i = done; i < lines.size(); ++i) {
            if (lines[i].starts_with("chars ") && lines[i] != "chars 1b") {
                chars.push_back(lines[i].substr(6));
            }
            if (!lines[i].starts_with("event ")) continue;
            const int code = std::stoi(lines[i].substr(6));
            // Shift goes down before the key and up before or after the key's release.
            if (code == console::kCodeLeftShift || code == -console::kCodeLeftShift) {
                shift += code > 0 ? 1 : -1;
            } else if (code != 27 && code != -27) {
                events.push_back(code);
            }
        }
        done = lines.size();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(chars, c.chars);
        EXPECT_EQ(shift, 0) << "Shift's presses and releases do not pair";
    }
}

// The game itself on a German keyboard: ° leaves the title screen, the story pages and the
// inventory, and ends the game at the end-of-program prompt.
TEST_F(WindowKeys, GameTakesTheGermanDegreeSignAsAnyKey) {
    ASSERT_NO_FATAL_FAILURE(useGermanKeys());
    ASSERT_NO_FATAL_FAILURE(startProgram({VAULT_GAME}, "Vault Beneath Quarrow's Dusk"));
    struct Step {
        const char* typed;   // letters typed before the degree sign
        const char* before;  // the keys of the screen that then waits, for the scripted game
        const char* after;   // ... and of the screen that the degree sign brings
        bool room;           // that screen is a room, with the countdown running
        const char* png;
    };
    // The scripted game takes Enter where the window gets the degree sign.
    const Step steps[] = {
        {"", "", "\n", false, "german_title.png"},
        {"", "\n", "\n\n", false, "german_story_one.png"},
        {"", "\n\n", "\n\n\n", true, "german_story_two.png"},
        {"inventory\n", "\n\n\ninventory\n", "\n\n\ninventory\n\n", true, "german_inventory.png"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.png);
        ASSERT_NO_FATAL_FAILURE(typeText(step.typed));
        auto wrong = awaitScreen(gameScreenAfter(step.before), step.png);
        ASSERT_TRUE(wrong.empty()) << "before the degree sign: " << describe(wrong);
        key("shift+dead_circumflex");
        wrong = awaitScreen(gameScreenAfter(step.after), step.png, step.room);
        ASSERT_TRUE(wrong.empty()) << "after the degree sign: " << describe(wrong);
    }
    ASSERT_NO_FATAL_FAILURE(typeText("quit\n"));
    const auto farewell =
        awaitScreen(gameScreenAfter("\n\n\ninventory\n\nquit\n"), "german_farewell.png");
    ASSERT_TRUE(farewell.empty()) << describe(farewell);
    key("shift+dead_circumflex");
    EXPECT_EQ(probeExit(3s), 0);
}

}  // namespace
