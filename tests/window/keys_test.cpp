// Keys beyond the main block, typed into the real window: the keypad with Num Lock off
// and on, Pause, Menu, Backspace, and a key that the player's layout gives a character
// outside ASCII. Each gives its characters, and so ends the end-of-program prompt.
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

class WindowKeys : public WindowTest {
  protected:
    void TearDown() override {
        // Num Lock is the server's state: leave it off for the next test.
        if (numLock_) key("Num_Lock");
        WindowTest::TearDown();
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

}  // namespace
