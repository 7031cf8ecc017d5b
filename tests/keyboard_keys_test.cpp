// The keys beyond the letters and the main block: the keypad with Num Lock on and off,
// Pause and Menu, and keys that other keyboard layouts give characters of their own. Each
// gives characters, so that it ends every key wait, and none reaches the input line.
#include <gtest/gtest.h>

#include <string>

#include "console/keyboard.h"
#include "game_fixture.h"
#include "input/input_line.h"
#include "scripted_console.h"

namespace {

using console::Key;

std::string scan(int code) {
    return std::string{'\0', static_cast<char>(code)};
}

struct KeypadCase {
    Key key;
    std::string numLockOn;   // the characters it types with Num Lock on
    std::string numLockOff;  // ... and off
};

const KeypadCase kKeypad[] = {
    {Key::Keypad0, "0", scan(82)},      {Key::Keypad1, "1", scan(79)},
    {Key::Keypad2, "2", scan(80)},      {Key::Keypad3, "3", scan(81)},
    {Key::Keypad4, "4", scan(75)},      {Key::Keypad5, "5", scan(76)},
    {Key::Keypad6, "6", scan(77)},      {Key::Keypad7, "7", scan(71)},
    {Key::Keypad8, "8", scan(72)},      {Key::Keypad9, "9", scan(73)},
    {Key::KeypadPeriod, ".", scan(83)}, {Key::KeypadDivide, "/", "/"},
    {Key::KeypadMultiply, "*", "*"},    {Key::KeypadMinus, "-", "-"},
    {Key::KeypadPlus, "+", "+"},        {Key::KeypadEnter, "\r", "\r"},
};

// A key's code follows from its characters: one character gives its byte, two (0 and a
// scan code) give 256 times the scan code.
int codeOf(const std::string& chars) {
    return chars.size() == 1 ? static_cast<unsigned char>(chars[0])
                             : 256 * static_cast<unsigned char>(chars[1]);
}

TEST(KeypadKeys, TypeDigitsWithNumLockAndCursorKeysWithout) {
    for (const bool numLock : {true, false}) {
        for (const bool shift : {false, true}) {
            console::Keyboard kb;
            if (numLock) {
                kb.press(Key::NumLock);
                kb.release(Key::NumLock);
            }
            ASSERT_EQ(kb.numLock(), numLock);
            if (shift) kb.press(Key::LeftShift);
            for (const KeypadCase& c : kKeypad) {
                // Shift turns the digit keys the other way; the operators stay.
                const bool digits = numLock != shift;
                const std::string& chars = digits ? c.numLockOn : c.numLockOff;
                SCOPED_TRACE(::testing::Message()
                             << "key " << static_cast<int>(c.key) << ", Num Lock " << numLock
                             << ", Shift " << shift);
                const console::Stroke s = kb.press(c.key);
                EXPECT_EQ(s.chars, chars);
                EXPECT_EQ(s.code, c.key == Key::KeypadEnter ? 13 : codeOf(chars));
                EXPECT_EQ(kb.release(c.key), -s.code);
            }
        }
    }
}

TEST(OtherKeys, PauseMenuAndCharactersOfOtherLayouts) {
    console::Keyboard kb;
    EXPECT_EQ(kb.press(Key::Pause).chars, scan(69));
    EXPECT_EQ(kb.press(Key::Menu).chars, scan(93));
    EXPECT_EQ(kb.press(Key::Menu).code, 256 * 93);

    struct Case {
        char32_t character;
        bool shift;
        bool capsLock;
        unsigned char typed;
    };
    const Case cases[] = {
        {U'ä', false, false, 0x84}, {U'ä', true, false, 0x8E},  {U'ä', false, true, 0x8E},
        {U'ä', true, true, 0x84},   {U'ö', false, false, 0x94}, {U'ü', true, false, 0x9A},
        {U'é', true, false, 0x90},  {U'ß', true, false, 0xE1},  {U'ñ', false, false, 0xA4},
        {U'£', false, false, 0x9C}, {U'§', false, false, '?'},  {U'€', false, false, '?'},
        {U'<', false, false, '<'},  {U'ç', true, false, 0x80},  {U'÷', true, false, 0xF6},
    };
    for (const Case& c : cases) {
        console::Keyboard keys;
        if (c.capsLock) keys.setCapsLock(true);
        if (c.shift) keys.press(Key::RightShift);
        const console::Stroke s = keys.pressCharacter(c.character);
        EXPECT_EQ(s.chars, std::string(1, static_cast<char>(c.typed)))
            << "U+" << std::hex << static_cast<int>(c.character);
        EXPECT_EQ(s.code, c.typed);
        EXPECT_EQ(keys.releaseCharacter(c.character), -static_cast<int>(c.typed));
    }
}

class KeysInTheInputLine : public GameFixture {
  protected:
    KeysInTheInputLine() { session.state.deadline = 21600; }
};

// None of these keys adds anything to a command; Backspace still takes back a letter.
TEST_F(KeysInTheInputLine, KeypadPauseAndMenuAddNothing) {
    console.type("no");
    // The whole keypad without Num Lock, then with it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const KeypadCase& c : kKeypad) {
            if (c.key != Key::KeypadEnter) console.tap(c.key);
        }
        console.tap(Key::NumLock);
    }
    console.tap(Key::Pause);
    console.tap(Key::Menu);
    console.type("rtx\b");
    console.tap(Key::KeypadEnter);
    EXPECT_EQ(input::grabInput(console, session.state.deadline), "NORT");
}

}  // namespace
