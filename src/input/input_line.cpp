#include "input/input_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/number_field.h"

namespace input {

namespace {

constexpr int kPassesPerSecond = 30;
constexpr int kClockRow = 2;
constexpr int kClockColumn = 32;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;

// The remaining time in whole tenths of a second, rounded.
long long remainingTenths(double remaining) {
    return std::llround(remaining * 10.0);
}

// Empties both key queues: nothing typed before the prompt reaches the command.
void drainKeys(console::Console& keys) {
    for (;;) {
        const int keyCode = keys.takeKeyEvent();
        keys.takeChars();
        const bool charsEmpty = keys.takeChars().empty();
        if (keyCode == 0 && charsEmpty) return;
    }
}

void edit(std::string& typed, int keyCode) {
    if (keyCode == kBackspace) {
        if (!typed.empty()) typed.pop_back();
    } else if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= 'a' && keyCode <= 'z') ||
               keyCode == kSpace) {
        const char c = static_cast<char>(keyCode);
        typed += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

}  // namespace

std::string clockDisplay(double remaining) {
    // Whole seconds, halves up and never below zero, so the seconds read 0-59 and the
    // minutes change as the last half second of a minute begins.
    const long long seconds = std::max(0LL, (remainingTenths(remaining) + 5) / 10);
    return " [  " + console::numberField(static_cast<double>(seconds / 60), 4) + ":" +
           console::numberField(static_cast<double>(seconds % 60), 2) + "  ]";
}

namespace {

// The earliest reading of the game clock after `reading` at which the clock display
// differs from the one shown at `reading`, or the time is up. The game clock reads whole
// tenths of a second, so the readings to come are looked at one by one; the display
// changes at least once a second, so only a few are.
double nextClockChange(double reading, double deadline) {
    const std::string shown = clockDisplay(deadline - reading);
    for (long long tenths = std::llround(reading * 10.0) + 1;; ++tenths) {
        const double later = static_cast<double>(tenths) / 10.0;
        const double remaining = deadline - later;
        if (remainingTenths(remaining) <= 0 || clockDisplay(remaining) != shown) return later;
    }
}

// The clock step of one pass: draws the remaining time on row 2, columns 32-45. Returns
// the game clock's reading that the display shows, or nothing once no time is left.
std::optional<double> clockStep(console::Console& out, double deadline) {
    const double reading = out.gameClock();
    const double remaining = deadline - reading;
    out.locate(kClockRow, kClockColumn);
    out.print(clockDisplay(remaining));
    if (remainingTenths(remaining) <= 0) return std::nullopt;
    return reading;
}

}  // namespace

std::optional<std::string> grabInput(console::Console& out, double deadline) {
    std::string typed;
    int keyCode = 0;
    const int startCol = out.cursorCol();
    const int startRow = out.cursorRow();
    out.copyToHiddenPage();
    drainKeys(out);
    // Set when a pass would show nothing new until the clock display changes: the text
    // is drawn as it stands and no key event waits. Such a pass would present the frame
    // already on view and change nothing, so it sleeps until a key event arrives or the
    // clock display is due to change (or the time is up) and then begins at once.
    std::optional<double> quietUntil;
    do {
        out.limitPasses(kPassesPerSecond, quietUntil);
        out.restoreFromHiddenPage();
        out.locate(startRow, startCol);
        out.print(typed);
        const std::size_t drawnLength = typed.size();
        keyCode = out.takeKeyEvent();
        edit(typed, keyCode);
        const std::optional<double> reading = clockStep(out, deadline);
        if (!reading) return std::nullopt;
        out.present();
        // An edit always changes the length of the text.
        quietUntil.reset();
        if (typed.size() == drawnLength) quietUntil = nextClockChange(*reading, deadline);
    } while (keyCode != kEnter);
    out.setAutoRefresh(true);
    return typed;
}

}  // namespace input
