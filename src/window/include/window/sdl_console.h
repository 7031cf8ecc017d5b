#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "window/icon.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace console {

class Font;

// The game's window: a 640x480 SDL2 window showing the 80x30 screen in 8x16 glyphs.
// Everything runs on the game's thread: the window handles its events whenever the game
// waits (for a key, for the pass limiter) or presents a frame. A close request (the close
// button, Alt+F4, Ctrl+Break) ends the process at once with status 0, and so do SIGINT
// and SIGTERM once the window is open.
class SdlConsole : public Console {
  public:
    // Opens the window. Without a graphical display it prints one line to stderr and ends
    // the process with status 1; SIGINT or SIGTERM before the window is open print one
    // line and end it, killed by the signal.
    SdlConsole();
    ~SdlConsole() override;
    SdlConsole(const SdlConsole&) = delete;
    SdlConsole& operator=(const SdlConsole&) = delete;

    void waitForKey() override;
    void waitForKeyEvent(double clock) override;
    void present() override;
    void setAutoRefresh(bool on) override;
    double gameClock() override;
    void setCaption(std::string_view caption) override;
    void setIcon(const std::vector<std::string>& rows) override;

  protected:
    double steadyMillis() override;
    void sleepUntil(double millis) override;
    void screenChanged() override;
    [[noreturn]] void exitProgram(int status) override;

  private:
    // Acts on one window event: key strokes go to the key queues, a close request ends
    // the process, an exposed window is drawn again.
    void handle(const SDL_Event& event);
    // Handles every event already waiting, without blocking.
    void pumpWaiting();
    // Under automatic refresh, shows the screen if it changed since it was last shown.
    void refreshIfAuto();
    // Draws the cells that differ from what the window shows and sends just those
    // rectangles to the window.
    void showChangedCells();
    // Sends the whole picture to the window again.
    void showAll();
    // Copies areas of the picture (at most one per row) to the window and updates them
    // there, each clipped to the window's present size.
    void sendToWindow(const SDL_Rect* areas, int count);
    void drawCell(int index, const Cell& cell);

    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;  // what the window shows, in pixels
    const Font* font_ = nullptr;
    Grid shown_{};  // what the window shows, in cells
    std::array<std::uint32_t, 16> palette_{};
    Keyboard keyboard_;
    bool autoRefresh_ = true;
    bool dirty_ = false;       // the screen changed since it was last shown
    bool firstShown_ = false;  // the window has shown its first frame
    double lastShown_ = 0;
    std::uint64_t keyEvents_ = 0;  // key events queued so far
    // The scan code of the key just pressed if its key code gave no key or character, so
    // that the text SDL sends behind it gives its character; 0 otherwise.
    int textKey_ = 0;
    // The keys that typed by their text and are held down: scan code, key-event code.
    std::map<int, int> textKeysDown_;
};

}  // namespace console
