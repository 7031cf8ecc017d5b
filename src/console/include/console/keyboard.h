#pragma once

#include <string>

namespace console {

// The physical keys of a US keyboard that the game can tell apart.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, KeypadEnter, Backspace, Tab, Escape,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Grave,
    Comma, Period, Slash,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    CapsLock, NumLock, ScrollLock,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus,
    Pause, Menu,
};
// clang-format on

inline constexpr Key letterKey(char letter) {
    return static_cast<Key>(static_cast<int>(Key::A) + ((letter | 0x20) - 'a'));
}

// Key-event codes of the keys that type no character of their own. They lie outside the
// codes of the typed characters (1-255) and of the two-byte codes (256 times a scan code).
inline constexpr int kCodeLeftShift = 0x10001;
inline constexpr int kCodeRightShift = 0x10002;
inline constexpr int kCodeLeftCtrl = 0x10003;
inline constexpr int kCodeRightCtrl = 0x10004;
inline constexpr int kCodeLeftAlt = 0x10005;
inline constexpr int kCodeRightAlt = 0x10006;
inline constexpr int kCodeCapsLock = 0x10007;
inline constexpr int kCodeNumLock = 0x10008;
inline constexpr int kCodeScrollLock = 0x10009;

// What one press of a key gives: its key-event code and the characters it types (empty
// for a key that types none, one byte for a character key, character 0 and the scan code
// for a cursor, editing or function key).
struct Stroke {
    int code = 0;
    std::string chars;
};

// Turns key presses and releases into queue entries the way the player's keyboard does:
// it keeps the state of Shift, Ctrl, Alt, Caps Lock and Num Lock.
class Keyboard {
  public:
    Stroke press(Key key);
    // The key-event code of a release: minus the code the key gives at this moment.
    int release(Key key);
    // A key that the player's own keyboard layout gives a character that the keys above
    // do not type (a Unicode code point, such as an accented letter). It types that
    // character in the game's code page, a capital with Shift or Caps Lock where the code
    // page has one, or '?' where the code page lacks it.
    Stroke pressCharacter(char32_t character);
    int releaseCharacter(char32_t character);

    bool shift() const { return leftShift_ || rightShift_; }
    bool ctrl() const { return leftCtrl_ || rightCtrl_; }
    bool alt() const { return leftAlt_ || rightAlt_; }
    bool capsLock() const { return capsLock_; }
    void setCapsLock(bool on) { capsLock_ = on; }
    // With Num Lock on (and Shift not held) the keypad types digits and the decimal
    // point; otherwise its keys are the cursor and editing keys printed on them.
    bool numLock() const { return numLock_; }
    void setNumLock(bool on) { numLock_ = on; }

  private:
    Stroke strokeOf(Key key) const;
    Stroke characterStroke(char32_t character) const;
    // The held state of a Shift, Ctrl or Alt key; nullptr for every other key.
    bool* heldFlag(Key key);

    bool leftShift_ = false, rightShift_ = false;
    bool leftCtrl_ = false, rightCtrl_ = false;
    bool leftAlt_ = false, rightAlt_ = false;
    bool capsLock_ = false;
    bool numLock_ = false;
};

}  // namespace console
