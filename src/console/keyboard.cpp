#include "console/keyboard.h"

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
    {Key::F11, 133}, {Key::F12, 134},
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
        if (k.key == key) return {256 * k.scan, std::string{'\0', static_cast<char>(k.scan)}};
    }
    switch (key) {
        case Key::Enter:
        case Key::KeypadEnter:
            return {13, "\r"};
        case Key::Backspace:
            return {8, "\b"};
        case Key::Tab:
            return {9, "\t"};
        case Key::Escape:
            return {27, "\x1b"};
        case Key::LeftShift:
            return {kCodeLeftShift, ""};
        case Key::RightShift:
            return {kCodeRightShift, ""};
        case Key::LeftCtrl:
            return {kCodeLeftCtrl, ""};
        case Key::RightCtrl:
            return {kCodeRightCtrl, ""};
        case Key::LeftAlt:
            return {kCodeLeftAlt, ""};
        case Key::RightAlt:
            return {kCodeRightAlt, ""};
        case Key::CapsLock:
            return {kCodeCapsLock, ""};
        case Key::NumLock:
            return {kCodeNumLock, ""};
        case Key::ScrollLock:
            return {kCodeScrollLock, ""};
        default:
            return {};
    }
}

Stroke Keyboard::press(Key key) {
    switch (key) {
        case Key::LeftShift:
            leftShift_ = true;
            break;
        case Key::RightShift:
            rightShift_ = true;
            break;
        case Key::LeftCtrl:
            leftCtrl_ = true;
            break;
        case Key::RightCtrl:
            rightCtrl_ = true;
            break;
        case Key::LeftAlt:
            leftAlt_ = true;
            break;
        case Key::RightAlt:
            rightAlt_ = true;
            break;
        case Key::CapsLock:
            capsLock_ = !capsLock_;
            break;
        default:
            break;
    }
    return strokeOf(key);
}

int Keyboard::release(Key key) {
    switch (key) {
        case Key::LeftShift:
            leftShift_ = false;
            break;
        case Key::RightShift:
            rightShift_ = false;
            break;
        case Key::LeftCtrl:
            leftCtrl_ = false;
            break;
        case Key::RightCtrl:
            rightCtrl_ = false;
            break;
        case Key::LeftAlt:
            leftAlt_ = false;
            break;
        case Key::RightAlt:
            rightAlt_ = false;
            break;
        default:
            break;
    }
    return -strokeOf(key).code;
}

}  // namespace console
