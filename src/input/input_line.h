#pragma once

#include <string>

namespace input {

// Reads one command after the prompt: letters (shown in capitals) and blanks, Backspace
// to take back the last character, Enter to send. The screen is redrawn up to 30 times a
// second with the remaining time on row 2; when the time is up the game-over screen ends
// the program and this never returns.
std::string grabInput();

// The clock step of one pass: draws the remaining time on row 2, columns 32-45, and shows
// the game-over screen when nothing is left.
void showClock();

// The screen of a lost game; ends the program.
[[noreturn]] void gameOverScreen();

// The clock display for a remaining time in seconds: " [  mmmm:ss  ]".
std::string clockDisplay(double remaining);

}  // namespace input
