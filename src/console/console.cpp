/*
 * Screen-changing methods pass the work to the Screen, then call screenChanged so automatic
 * refresh can show it; locate signals nothing. waitKey and endOfProgram drain the typed characters
 * before blocking on waitForKey, and limitPasses keeps its grid point between calls.
 */
#include "console/console.h"

#include <cstdlib>

namespace console {

void Console::print(std::string_view text, bool newline) {
    screen_.print(text, newline);
    screenChanged();
}

void Console::clear() {
    screen_.clear();
    screenChanged();
}

void Console::locate(int row, int col) {
    screen_.locate(row, col);
}

void Console::restoreFromHiddenPage() {
    screen_.restoreFromHiddenPage();
    screenChanged();
}

int Console::takeKeyEvent() {
    return queues_.takeEvent();
}

std::string Console::takeChars() {
    return queues_.takeChars();
}

void Console::waitKey() {
    while (!takeChars().empty()) {
    }
    while (takeChars().empty()) waitForKey();
}

void Console::limitPasses(int rate, std::optional<double> quietUntil) {
    const double period = 1000.0 / rate;
    // The first call only anchors the grid at the current moment and never sleeps.
    if (!limiterStarted_) {
        limiterStarted_ = true;
        gridPoint_ = steadyMillis();
        return;
    }
    // A quiet pass first sleeps until something calls for it; then, like every pass, it
    // keeps to the grid.
    if (quietUntil) waitForKeyEvent(*quietUntil);
    double now = steadyMillis();
    const double due = gridPoint_ + period;
    while (now < due) {
        sleepUntil(due);
        now = steadyMillis();
    }
    // Example at rate 60: the period is 16.67 ms, so a grid point of 1000 makes due 1016.67.
    // Waking at 1020 keeps the grid at 1016.67; waking at 1060, 43 ms late, restarts it at 1060.
    gridPoint_ = now - due <= 32.0 ? due : now;
}

void Console::endOfProgram() {
    screen_.clearRow(kRows);
    screen_.locate(kRows, 1);
    screen_.print("Press any key to continue", false);
    while (!takeChars().empty()) {
    }
    setAutoRefresh(true);
    screenChanged();
    while (takeChars().empty()) waitForKey();
    exitProgram(0);
    std::abort();  // exitProgram never returns
}

}  // namespace console
