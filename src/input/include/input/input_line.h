#pragma once

#include <optional>
#include <string>

namespace console {
class Console;
}

namespace input {

// Reads one command after the prompt: letters (shown in capitals) and blanks, Backspace
// to take back the last character, Enter to send. The screen is redrawn up to 30 times a
// second with the time left before `deadline` (a reading of the game clock) on row 2.
// Returns the typed text; or nothing once the time is up, with the last pass's clock
// drawn and presentation still explicit, so that the caller's closing page shows whole.
std::optional<std::string> grabInput(console::Console& out, double deadline);

// The clock display for a remaining time in seconds: " [  mmmm:ss  ]".
std::string clockDisplay(double remaining);

}  // namespace input
