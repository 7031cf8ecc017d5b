#include "console/keyboard.h"

#include <cstddef>
#include <string_view>

namespace console {

namespace {

bool isLetter(Key key) {
    return key >= Key::A && key <= Key::Z;
}

struct CharKey {
    Key key;
    char plain;
    char shifted;
};

// The character keys of the US layout other than the letters.
constexpr CharKey kCharKeys[] = {
    {Key::Digit0, '0', ')'},     {Key::Digit1, '1', '!'},      {Key::Digit2, '2', '@'},
    {Key::Digit3, '3', '#'},     {Key::Digit4, '4', '$'},      {Key::Digit5, '5', '%'},
    {Key::Digit6, '6', '^'},     {Key::Digit7, '7', '&'},      {Key::Digit8, '8', '*'},
    {Key::Digit9, '9', '('},     {Key::Space, ' ', ' '},       {Key::Minus, '-', '_'},
    {Key::Equals, '=', '+'},     {Key::LeftBracket, '[', '{'}, {Key::RightBracket, ']', '}'},
    {Key::Backslash, '\\', '|'}, {Key::Semicolon, ';', ':'},   {Key::Apostrophe, '\'', '"'},
    {Key::Grave, '`', '~'},      {Key::Comma, ',', '<'},       {Key::Period, '.', '>'},
    {Key::Slash, '/', '?'},
};

struct ScanKey {
    Key key;
    int scan;
};

// Cursor, editing and function keys: character 0 and the key's scan code.
constexpr ScanKey kScanKeys[] = {
    {Key::Up, 72},   {Key::Down, 80},   {Key::Left, 75},     {Key::Right, 77},  {Key::Home, 71},
    {Key::End, 79},  {Key::PageUp, 73}, {Key::PageDown, 81}, {Key::Insert, 82}, {Key::Delete, 83},
    {Key::F1, 59},   {Key::F2, 60},     {Key::F3, 61},       {Key::F4, 62},     {Key::F5, 63},
    {Key::F6, 64},   {Key::F7, 65},     {Key::F8, 66},       {Key::F9, 67},     {Key::F10, 68},
    {Key::F11, 133}, {Key::F12, 134},   {Key::Pause, 69},    {Key::Menu, 93},
};

struct KeypadKey {
    Key key;
    char typed;
    int scan;  // the cursor or editing key it stands for without Num Lock; 0: none
};

// The keypad: with Num Lock its digits and point type their characters, without it they
// are the cursor and editing keys printed beneath them (5 is a key of its own); the
// operators always type theirs.
constexpr KeypadKey kKeypadKeys[] = {
    {Key::Keypad0, '0', 82},       {Key::Keypad1, '1', 79},      {Key::Keypad2, '2', 80},
    {Key::Keypad3, '3', 81},       {Key::Keypad4, '4', 75},      {Key::Keypad5, '5', 76},
    {Key::Keypad6, '6', 77},       {Key::Keypad7, '7', 71},      {Key::Keypad8, '8', 72},
    {Key::Keypad9, '9', 73},       {Key::KeypadPeriod, '.', 83}, {Key::KeypadDivide, '/', 0},
    {Key::KeypadMultiply, '*', 0}, {Key::KeypadMinus, '-', 0},   {Key::KeypadPlus, '+', 0},
};

Stroke scanStroke(int scan) {
    return {256 * scan, std::string{'\0', static_cast<char>(scan)}};
}

// The characters of bytes 128-255 of the game's code page.
constexpr std::u16string_view kUpperCodePage =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kUpperCodePage.size() == 128);

// The byte of the game's code page that shows a character, or '?' if none does.
unsigned char codePageByte(char32_t character) {
    if (character >= 32 && character < 127) return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < kUpperCodePage.size(); ++i) {
        if (kUpperCodePage[i] == character) return static_cast<unsigned char>(128 + i);
    }
    return '?';
}

// The capital of a small letter of Latin-1, the letters that keyboard layouts add to the
// US ones; other characters stay as they are.
char32_t capitalOf(char32_t character) {
    if (character >= 0xE0 && character <= 0xFE && character != 0xF7) return character - 32;
    return character;
}

struct FixedKey {
    Key key;
    int code;
    const char* chars;
};

// Keys that give the same whatever the modifiers: Enter, Backspace, Tab and Esc type one
// control character; Shift, Ctrl, Alt and the lock keys type nothing.
constexpr FixedKey kFixedKeys[] = {
    {Key::Enter, 13, "\r"},
    {Key::KeypadEnter, 13, "\r"},
    {Key::Backspace, 8, "\b"},
    {Key::Tab, 9, "\t"},
    {Key::Escape, 27, "\x1b"},
    {Key::LeftShift, kCodeLeftShift, ""},
    {Key::RightShift, kCodeRightShift, ""},
    {Key::LeftCtrl, kCodeLeftCtrl, ""},
    {Key::RightCtrl, kCodeRightCtrl, ""},
    {Key::LeftAlt, kCodeLeftAlt, ""},
    {Key::RightAlt, kCodeRightAlt, ""},
    {Key::CapsLock, kCodeCapsLock, ""},
    {Key::NumLock, kCodeNumLock, ""},
    {Key::ScrollLock, kCodeScrollLock, ""},
};

}  // namespace

Stroke Keyboard::strokeOf(Key key) const {
    if (isLetter(key)) {
        const int index = static_cast<int>(key) - static_cast<int>(Key::A);
        const bool capital = shift() != capsLock_;
        const char typed = static_cast<char>((capital ? 'A' : 'a') + index);
        if (ctrl()) {
            // Ctrl turns a letter into its control character; the event keeps the letter,
            // except a line feed (Ctrl+J), whose event is that of Enter.
            const char control = static_cast<char>(index + 1);
            const int code = control == 10 ? 13 : (shift() ? 'A' : 'a') + index;
            return {code, std::string(1, control)};
        }
        return {typed, std::string(1, typed)};
    }
    for (const CharKey& k : kCharKeys) {
        if (k.key == key) {
            const char typed = shift() ? k.shifted : k.plain;
            return {static_cast<unsigned char>(typed), std::string(1, typed)};
        }
    }
    for (const ScanKey& k : kScanKeys) {
        if (k.key == key) return scanStroke(k.scan);
    }
    for (const KeypadKey& k : kKeypadKeys) {
        if (k.key != key) continue;
        // Shift turns the keypad the other way, as on the player's keyboard.
        if (k.scan != 0 && numLock_ == shift()) return scanStroke(k.scan);
        return {static_cast<unsigned char>(k.typed), std::string(1, k.typed)};
    }
    for (const FixedKey& k : kFixedKeys) {
        if (k.key == key) return {k.code, k.chars};
    }
    return {};
}

bool* Keyboard::heldFlag(Key key) {
    switch (key) {
        case Key::LeftShift:
            return &leftShift_;
        case Key::RightShift:
            return &rightShift_;
        case Key::LeftCtrl:
            return &leftCtrl_;
        case Key::RightCtrl:
            return &rightCtrl_;
        case Key::LeftAlt:
            return &leftAlt_;
        case Key::RightAlt:
            return &rightAlt_;
        default:
            return nullptr;
    }
}

Stroke Keyboard::characterStroke(char32_t character) const {
    const bool capital = shift() != capsLock_;
    const unsigned char typed = codePageByte(capital ? capitalOf(character) : character);
    return {typed, std::string(1, static_cast<char>(typed))};
}

Stroke Keyboard::press(Key key) {
    if (bool* held = heldFlag(key)) *held = true;
    if (key == Key::CapsLock) capsLock_ = !capsLock_;
    if (key == Key::NumLock) numLock_ = !numLock_;
    return strokeOf(key);
}

int Keyboard::release(Key key) {
    if (bool* held = heldFlag(key)) *held = false;
    return -strokeOf(key).code;
}

Stroke Keyboard::pressCharacter(char32_t character) {
    return characterStroke(character);
}

int Keyboard::releaseCharacter(char32_t character) {
    return -characterStroke(character).code;
}

}  // namespace console
