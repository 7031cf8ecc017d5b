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

// The clock step of one pass: draws the remaining time on row 2, columns 32-45. Returns
// false once no time is left.
bool showClock(console::Console& out, double deadline) {
    const double remaining = deadline - out.gameClock();
    out.locate(kClockRow, kClockColumn);
    out.print(clockDisplay(remaining));
    return remainingTenths(remaining) > 0;
}

}  // namespace

std::optional<std::string> grabInput(console::Console& out, double deadline) {
    std::string typed;
    int keyCode = 0;
    const int startCol = out.cursorCol();
    const int startRow = out.cursorRow();
    out.copyToHiddenPage();
    drainKeys(out);
    do {
        out.limitPasses(kPassesPerSecond);
        out.restoreFromHiddenPage();
        out.locate(startRow, startCol);
        out.print(typed);
        keyCode = out.takeKeyEvent();
        edit(typed, keyCode);
        if (!showClock(out, deadline)) return std::nullopt;
        out.present();
    } while (keyCode != kEnter);
    out.setAutoRefresh(true);
    return typed;
}

}  // namespace input
