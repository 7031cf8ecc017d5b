#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_queues.h"
#include "console/screen.h"

namespace console {

// Everything the game asks of its window: the text screen, the two key queues, the game
// clock, presentation, the pass limiter, the caption and icon, and the end of the program.
// The window and the scripted test console implement the platform parts.
class Console {
  public:
    virtual ~Console() = default;

    // Text screen. Every screen is drawn in white on black; the colours can still be set.
    void print(std::string_view text, bool newline = true);
    void clear();
    void locate(int row, int col);
    void setColors(int fg, int bg) { screen_.setColors(fg, bg); }
    int cursorRow() const { return screen_.cursorRow(); }
    int cursorCol() const { return screen_.cursorCol(); }
    void copyToHiddenPage() { screen_.copyToHiddenPage(); }
    void restoreFromHiddenPage();
    const Screen& screen() const { return screen_; }

    // Key queues, taken without waiting.
    int takeKeyEvent();
    std::string takeChars();
    // Blocks until something arrives from the keyboard (or a close request ends the program).
    virtual void waitForKey() = 0;
    // The key wait of every page: throws away the characters already typed, then waits for
    // one key press that types something and takes it. Shift, Ctrl, Alt and the lock keys
    // do not end it.
    void waitKey();
    // Sleeps until a key event waits in the key-event queue or the game clock reads
    // `clock` or later, whichever comes first; returns at once when either holds already.
    // A close request still ends the program at once.
    virtual void waitForKeyEvent(double clock) = 0;

    // Explicit presentation: the window shows the screen as it stands now and, until
    // automatic refresh is switched back on, only what is presented.
    virtual void present() = 0;
    virtual void setAutoRefresh(bool on) = 0;

    // Holds a loop to at most `rate` passes a second on one grid for the whole run: a
    // pass that comes too soon sleeps until the next point of the grid; a pass more than
    // 32 ms late starts a new grid from its own moment, so a stall brings no burst.
    // With `quietUntil`, a pass that would have nothing new to show first sleeps until a
    // key event arrives or the game clock reads `quietUntil` (see waitForKeyEvent); it
    // then begins at once if a period has passed since the last pass, or at the next
    // point of the grid otherwise.
    void limitPasses(int rate, std::optional<double> quietUntil = std::nullopt);

    // Seconds on a steady clock, in whole tenths.
    virtual double gameClock() = 0;

    virtual void setCaption(std::string_view caption) = 0;
    // The window icon, given as rows of cells drawn with the console's glyphs; the
    // picture is square (columns * 8 == rows * 16) and is scaled to 32x32 and 16x16.
    virtual void setIcon(const std::vector<std::string>& rows) = 0;

    // The end-of-program prompt: "Press any key to continue" on row 30, typed characters
    // discarded, automatic refresh on, then one key that types a character ends the
    // program with status 0.
    [[noreturn]] void endOfProgram();

  protected:
    // Milliseconds on a steady clock, and a sleep until such a moment (a close request
    // still ends the program at once).
    virtual double steadyMillis() = 0;
    virtual void sleepUntil(double millis) = 0;
    // Called whenever the screen has changed, so that automatic refresh can show it.
    virtual void screenChanged() {}
    [[noreturn]] virtual void exitProgram(int status) = 0;

    Screen screen_;
    KeyQueues queues_;

  private:
    bool limiterStarted_ = false;
    double gridPoint_ = 0;
};

}  // namespace console
