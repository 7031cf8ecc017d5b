#include "input/input_line.h"

#include <algorithm>
#include <array>
#include <cmath>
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

}  // namespace

std::string clockDisplay(double remaining) {
    // Whole seconds, halves up and never below zero, so the seconds read 0-59 and the
    // minutes change as the last half second of a minute begins.
    const long long seconds = std::max(0LL, (remainingTenths(remaining) + 5) / 10);
    return " [  " + console::numberField(static_cast<double>(seconds / 60), 4) + ":" +
           console::numberField(static_cast<double>(seconds % 60), 2) + "  ]";
}

void showClock() {
    console::Console& out = shell::con();
    const double remaining = shell::gameState.doom - out.gameClock();
    out.locate(kClockRow, kClockColumn);
    out.print(clockDisplay(remaining));
    if (remainingTenths(remaining) <= 0) gameOverScreen();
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
    do {
        out.limitPasses(kPassesPerSecond);
        out.restoreFromHiddenPage();
        out.locate(startRow, startCol);
        out.print(typed);
        keyCode = out.takeKeyEvent();
        edit(typed, keyCode);
        showClock();
        out.present();
    } while (keyCode != kEnter);
    out.setAutoRefresh(true);
    return typed;
}

}  // namespace input
