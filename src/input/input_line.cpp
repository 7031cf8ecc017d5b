#include "input/input_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/number_field.h"
#include "shell/game_state.h"
#include "shell/screens.h"

namespace input {

namespace {

constexpr int kPassesPerSecond = 30;
constexpr int kClockRow = 2;
constexpr int kClockColumn = 32;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;

constexpr std::array<std::string_view, 3> kGameOverProse = {
    " Your lantern sputters out, and a darkness older than the stones swallows you.",
    " The realm has claimed another victim, a name lost among the forgotten dead.",
    " The witch's moon has risen. Your quest is over; the dragon begins to wake.",
};
static_assert(kGameOverProse[0].size() == 78 && kGameOverProse[1].size() == 76 &&
              kGameOverProse[2].size() == 75);

constexpr std::string_view kGameOverPrompt =
    " Press 'Enter' to Begin Your Descent back into reality.              ";
static_assert(kGameOverPrompt.size() == 69);

// The remaining time in whole tenths of a second, rounded.
long long remainingTenths(double remaining) {
    return std::llround(remaining * 10.0);
}

// Empties both key queues: nothing typed before the prompt reaches the command.
void drainKeys() {
    console::Console& keys = shell::con();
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

// The earliest reading of the game clock after `reading` at which the clock display
// differs from the one shown at `reading`, or the time is up. The game clock reads whole
// tenths of a second, so the readings to come are looked at one by one; the display
// changes at least once a second, so only a few are.
double nextClockChange(double reading) {
    const double doom = shell::gameState.doom;
    const std::string shown = clockDisplay(doom - reading);
    for (long long tenths = std::llround(reading * 10.0) + 1;; ++tenths) {
        const double later = static_cast<double>(tenths) / 10.0;
        const double remaining = doom - later;
        if (remainingTenths(remaining) <= 0 || clockDisplay(remaining) != shown) return later;
    }
}

// The clock step of a pass; returns the game clock's reading that the display shows.
double clockStep() {
    console::Console& out = shell::con();
    const double reading = out.gameClock();
    const double remaining = shell::gameState.doom - reading;
    out.locate(kClockRow, kClockColumn);
    out.print(clockDisplay(remaining));
    if (remainingTenths(remaining) <= 0) gameOverScreen();
    return reading;
}

}  // namespace

std::string clockDisplay(double remaining) {
    // Whole seconds, halves up and never below zero, so the seconds read 0-59 and the
    // minutes change as the last half second of a minute begins.
    const long long seconds = std::max(0LL, (remainingTenths(remaining) + 5) / 10);
    return " [  " + console::numberField(static_cast<double>(seconds / 60), 4) + ":" +
           console::numberField(static_cast<double>(seconds % 60), 2) + "  ]";
}

void showClock() {
    clockStep();
}

void gameOverScreen() {
    console::Console& out = shell::con();
    out.clear();
    out.print(shell::bannerLine("Game Over"));
    out.print("");
    for (std::string_view line : kGameOverProse) out.print(line);
    out.print("");
    out.print(kGameOverPrompt);
    out.present();
    out.endOfProgram();
}

std::string grabInput() {
    console::Console& out = shell::con();
    std::string typed;
    int keyCode = 0;
    const int startCol = out.cursorCol();
    const int startRow = out.cursorRow();
    out.copyToHiddenPage();
    drainKeys();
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
        const double reading = clockStep();
        out.present();
        // An edit always changes the length of the text.
        quietUntil.reset();
        if (typed.size() == drawnLength) quietUntil = nextClockChange(reading);
    } while (keyCode != kEnter);
    out.setAutoRefresh(true);
    return typed;
}

}  // namespace input
