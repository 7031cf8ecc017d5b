/*
 * Shows the Screen's cells in an SDL window and turns SDL key events into the console's key
 * strokes. Cells are drawn into an off-screen canvas in palette colours; showChangedCells redraws
 * only cells that differ from shown_ and copies their row rectangles to the window surface. Under
 * automatic refresh, screenChanged draws at most every 16 ms and each wait first shows pending
 * changes, while present switches automatic refresh off. Key events pass through keyboard_ into
 * queues_, and keyEvents_ counts them so waitForKey knows when one arrived.
 */
#include "console/sdl_console.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "console/font.h"
#include "console/sdl_x11.h"

namespace console {

namespace {

constexpr int kWindowWidth = kColumns * kGlyphWidth;
constexpr int kWindowHeight = kRows * kGlyphHeight;
// While the game prints under automatic refresh, the window catches up at most this often.
constexpr double kRefreshMillis = 16.0;

// The sixteen colours of the text screen.
constexpr std::uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Prints the reason as one line, shuts SDL down and ends with status 1; _Exit skips destructors
// and atexit handlers.
[[noreturn]] void noDisplay(std::string reason) {
    if (reason.empty()) reason = "no window could be opened";
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    std::fprintf(stderr, "Vault Beneath Quarrow's Dusk needs a graphical display: %s\n",
                 reason.c_str());
    SDL_Quit();
    std::_Exit(1);
}

// The console key of an SDL key code; keys the game does not know give none.
std::optional<Key> keyOf(SDL_Keycode sym) {
    // SDL letter key codes are the lower-case ASCII letters, so the code converts straight to a
    // char.
    if (sym >= SDLK_a && sym <= SDLK_z) return letterKey(static_cast<char>(sym));
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        // Digits and function keys map by offset, which needs Digit0-Digit9 and F1-F12 to run
        // consecutively in Key.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    }
    static constexpr struct {
        SDL_Keycode sym;
        Key key;
    } kKeys[] = {
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_MINUS, Key::Minus},
        {SDLK_EQUALS, Key::Equals},
        {SDLK_LEFTBRACKET, Key::LeftBracket},
        {SDLK_RIGHTBRACKET, Key::RightBracket},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_SEMICOLON, Key::Semicolon},
        {SDLK_QUOTE, Key::Apostrophe},
        {SDLK_BACKQUOTE, Key::Grave},
        {SDLK_COMMA, Key::Comma},
        {SDLK_PERIOD, Key::Period},
        {SDLK_SLASH, Key::Slash},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftCtrl},
        {SDLK_RCTRL, Key::RightCtrl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_CAPSLOCK, Key::CapsLock},
        {SDLK_NUMLOCKCLEAR, Key::NumLock},
        {SDLK_SCROLLLOCK, Key::ScrollLock},
    };
    // Unlisted key codes give nullopt; handle then drops the event without counting it.
    for (const auto& k : kKeys) {
        if (k.sym == sym) return k.key;
    }
    return std::nullopt;
}

// Alt+F4 and Ctrl+Break close the window like its close button.
bool isCloseKey(const SDL_Keysym& keysym) {
    if (keysym.sym == SDLK_F4 && (keysym.mod & KMOD_ALT)) return true;
    // Pause is matched by key code or by scancode, so either report of the key counts.
    const bool pause = keysym.sym == SDLK_PAUSE || keysym.scancode == SDL_SCANCODE_PAUSE;
    return pause && (keysym.mod & KMOD_CTRL);
}

}  // namespace

// The glyph picture is as wide as its longest row, and shorter rows read as spaces. An empty
// picture, or one of empty rows, gives an opaque black icon.
IconPicture renderIcon(const Font& font, const std::vector<std::string>& rows, int size) {
    std::size_t columns = 0;
    for (const std::string& row : rows) columns = std::max(columns, row.size());
    const int width = static_cast<int>(columns) * kGlyphWidth;
    const int height = static_cast<int>(rows.size()) * kGlyphHeight;
    IconPicture icon{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    if (width == 0 || height == 0) {
        std::fill(icon.argb.begin(), icon.argb.end(), 0xFF000000u);
        return icon;
    }
    auto lit = [&](int x, int y) {
        const std::string& row = rows[y / kGlyphHeight];
        const std::size_t col = static_cast<std::size_t>(x / kGlyphWidth);
        const auto ch = static_cast<std::uint8_t>(col < row.size() ? row[col] : ' ');
        return font.pixel(ch, x % kGlyphWidth, y % kGlyphHeight) ? 1.0 : 0.0;
    };
    // The source pixels that each icon pixel covers along one axis, with their shares.
    struct Share {
        int index;
        double weight;
    };
    // A box filter: icon pixel t covers source range [t*step, (t+1)*step), and each overlapped
    // source pixel weighs its overlap. Example: source 10, size 4, step 2.5; pixel 1 gets pixels
    // 2, 3 and 4 with weights 0.5, 1 and 1.
    auto spans = [size](int source) {
        std::vector<std::vector<Share>> out(size);
        const double step = static_cast<double>(source) / size;
        for (int t = 0; t < size; ++t) {
            const double from = t * step;
            const double to = (t + 1) * step;
            // The s < source bound keeps floating rounding of the last range end from reaching
            // past the picture.
            for (int s = static_cast<int>(std::floor(from)); s < std::ceil(to) && s < source; ++s) {
                const double share = std::min(to, s + 1.0) - std::max(from, double(s));
                if (share > 0) out[t].push_back({s, share});
            }
        }
        return out;
    };
    const auto across = spans(width);
    const auto down = spans(height);
    std::vector<double> covered(icon.argb.size());
    double brightest = 0;
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            double sum = 0;
            for (const Share& y : down[ty]) {
                for (const Share& x : across[tx])
                    sum += lit(x.index, y.index) * x.weight * y.weight;
            }
            // sum is the lit area under the icon pixel, measured in source pixels.
            covered[static_cast<std::size_t>(ty) * size + tx] = sum;
            brightest = std::max(brightest, sum);
        }
    }
    // A thin glyph lights only part of the area that one icon pixel covers; the levels are
    // stretched so that the brightest pixel is white and the picture stands out.
    for (std::size_t i = 0; i < covered.size(); ++i) {
        // Example: brightest 40 and covered 10 give lround(63.75) = 64; with nothing lit every
        // pixel stays black.
        const auto grey = static_cast<std::uint32_t>(
            brightest > 0 ? std::lround(255.0 * covered[i] / brightest) : 0);
        icon.argb[i] = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
    return icon;
}

SdlConsole::SdlConsole() {
    try {
        // A font that cannot be read ends the program with status 1 before SDL starts.
        font_ = &Font::builtIn();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vault Beneath Quarrow's Dusk cannot read its font: %s\n", e.what());
        std::_Exit(1);
    }
    // Without a GPU a renderer costs far more than drawing the few cells that change
    // straight into the window's own surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a desktop window will do: SDL would otherwise fall back to drawing off screen
    // where no display is found. An SDL_VIDEODRIVER set in the environment still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The hints above must be set before SDL_Init to take effect. On failure the reason says
    // whether DISPLAY was empty or which display failed to open.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::string reason = SDL_GetError();
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            reason += " (DISPLAY is not set)";
        } else {
            reason += std::string(" (cannot open display ") + display + ")";
        }
        noDisplay(reason);
    }
    // A fixed-size window, one glyph cell per screen cell; no flag here makes it resizable.
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_SHOWN);
    if (!window_) noDisplay(SDL_GetError());
    // The game reads key strokes, not composed text.
    SDL_StopTextInput();
    // 32 bits per pixel are needed: drawCell writes each canvas row as an array of uint32_t.
    canvas_ =
        SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (!canvas_) noDisplay(SDL_GetError());
    for (int i = 0; i < 16; ++i) {
        // palette_ holds the sixteen colours as pixel values of the canvas format, ready for
        // drawCell.
        palette_[i] = SDL_MapRGB(canvas_->format, kPalette[i][0], kPalette[i][1], kPalette[i][2]);
    }
    // The window starts black, like a blank screen.
    shown_ = screen_.cells();
    SDL_FillRect(canvas_, nullptr, palette_[0]);
    showAll();
    lastShown_ = steadyMillis();
}

SdlConsole::~SdlConsole() {
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlConsole::handle(const SDL_Event& event) {
    switch (event.type) {
        // The close request and the close keys end the process at once with status 0, without
        // running destructors.
        case SDL_QUIT:
            std::_Exit(0);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) std::_Exit(0);
            // An exposed window may have lost its pixels, so the whole canvas is copied again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) showAll();
            break;
        case SDL_KEYDOWN: {
            const SDL_Keysym& keysym = event.key.keysym;
            if (isCloseKey(keysym)) std::_Exit(0);
            const std::optional<Key> key = keyOf(keysym.sym);
            if (!key) break;
            // Caps Lock follows the system's lock state; its own press has already
            // switched that state, so it is taken over after the press.
            const bool capsLock = (keysym.mod & KMOD_CAPS) != 0;
            if (*key != Key::CapsLock) keyboard_.setCapsLock(capsLock);
            const Stroke stroke = keyboard_.press(*key);
            if (*key == Key::CapsLock) keyboard_.setCapsLock(capsLock);
            // keyEvents_ counts presses and releases of known keys alike, so a release also ends
            // waitForKey.
            queues_.addPress(stroke.code, stroke.chars);
            ++keyEvents_;
            break;
        }
        case SDL_KEYUP: {
            const std::optional<Key> key = keyOf(event.key.keysym.sym);
            if (!key) break;
            // A release also takes over the system's Caps Lock state before the keyboard model
            // sees it.
            keyboard_.setCapsLock((event.key.keysym.mod & KMOD_CAPS) != 0);
            queues_.addRelease(keyboard_.release(*key));
            ++keyEvents_;
            break;
        }
        default:
            break;
    }
}

void SdlConsole::pumpWaiting() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlConsole::waitForKey() {
    // Pending changes are shown before waiting, so the player sees the screen being answered.
    refreshIfAuto();
    const std::uint64_t before = keyEvents_;
    SDL_Event event;
    while (keyEvents_ == before) {
        if (SDL_WaitEvent(&event)) {
            handle(event);
        } else {
            // The event queue failed; wait a little rather than spin.
            SDL_Delay(10);
        }
    }
    // Keys typed right behind the one awaited join the queues too.
    pumpWaiting();
}

// millis is an absolute time on the steadyMillis scale; a time already past returns after the
// refresh. Each wait lasts the remaining time rounded up, e.g. 2.3 ms left waits up to 3 ms.
void SdlConsole::sleepUntil(double millis) {
    refreshIfAuto();
    SDL_Event event;
    for (double now = steadyMillis(); now < millis; now = steadyMillis()) {
        const int timeout = static_cast<int>(std::ceil(millis - now));
        if (SDL_WaitEventTimeout(&event, std::max(timeout, 1))) handle(event);
    }
}

void SdlConsole::present() {
    // Afterwards screenChanged only marks the screen dirty until automatic refresh is switched on
    // again.
    autoRefresh_ = false;
    showChangedCells();
    pumpWaiting();
}

void SdlConsole::setAutoRefresh(bool on) {
    autoRefresh_ = on;
}

void SdlConsole::screenChanged() {
    dirty_ = true;
    // Changes within 16 ms of the last refresh wait; dirty_ stays set, so refreshIfAuto shows them
    // at the next wait. Example: shown at 1000 ms, changed at 1010 ms, no draw.
    if (autoRefresh_ && steadyMillis() - lastShown_ >= kRefreshMillis) {
        showChangedCells();
        pumpWaiting();
    }
}

void SdlConsole::refreshIfAuto() {
    if (autoRefresh_ && dirty_) showChangedCells();
}

void SdlConsole::drawCell(int index, const Cell& cell) {
    const int x0 = (index % kColumns) * kGlyphWidth;
    const int y0 = (index / kColumns) * kGlyphHeight;
    const Glyph& glyph = font_->glyph(cell.ch);
    const std::uint32_t fg = palette_[cell.fg & 15];
    const std::uint32_t bg = palette_[cell.bg & 15];
    auto* pixels = static_cast<std::uint8_t*>(canvas_->pixels);
    for (int y = 0; y < kGlyphHeight; ++y) {
        // Rows are stepped by pitch in bytes, since surface rows may be longer than their pixels.
        auto* line = reinterpret_cast<std::uint32_t*>(pixels + (y0 + y) * canvas_->pitch) + x0;
        // Bit 7 of each glyph row byte is its leftmost pixel; set bits take the foreground colour.
        for (int x = 0; x < kGlyphWidth; ++x) line[x] = (glyph[y] >> (7 - x)) & 1 ? fg : bg;
    }
}

void SdlConsole::showChangedCells() {
    // dirty_ is cleared and the time stamped first, so the throttle counts from this refresh.
    dirty_ = false;
    lastShown_ = steadyMillis();
    const Grid& cells = screen_.cells();
    // One rectangle per row, from its first to its last changed cell.
    SDL_Rect rects[kRows];
    int count = 0;
    // Only cells differing from shown_ are redrawn; unchanged cells inside a row's rectangle are
    // copied again but not redrawn.
    for (int row = 0; row < kRows; ++row) {
        int first = -1;
        int last = -1;
        for (int col = 0; col < kColumns; ++col) {
            const int index = row * kColumns + col;
            if (cells[index] == shown_[index]) continue;
            drawCell(index, cells[index]);
            shown_[index] = cells[index];
            if (first < 0) first = col;
            last = col;
        }
        if (first >= 0) {
            rects[count++] = SDL_Rect{first * kGlyphWidth, row * kGlyphHeight,
                                      (last - first + 1) * kGlyphWidth, kGlyphHeight};
        }
    }
    if (count == 0) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Without a window surface the canvas and shown_ already hold the changes, so they reach the
    // window at the next full copy.
    if (!surface) return;
    for (int i = 0; i < count; ++i) {
        // A copy is passed because SDL_BlitSurface rewrites its destination rectangle, and rects
        // must stay intact for the window update.
        SDL_Rect area = rects[i];
        SDL_BlitSurface(canvas_, &rects[i], surface, &area);
    }
    SDL_UpdateWindowSurfaceRects(window_, rects, count);
}

void SdlConsole::showAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    SDL_BlitSurface(canvas_, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window_);
}

// Tenths of a second on the steady clock, truncated: 12345 ms gives 123, then 12.3. Its epoch is
// arbitrary, so only differences such as the deadline mean anything.
double SdlConsole::gameClock() {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    return static_cast<double>(millis / 100) / 10.0;
}

double SdlConsole::steadyMillis() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SdlConsole::setCaption(std::string_view caption) {
    SDL_SetWindowTitle(window_, std::string(caption).c_str());
}

void SdlConsole::setIcon(const std::vector<std::string>& rows) {
    const IconPicture large = renderIcon(*font_, rows, 32);
    const IconPicture small = renderIcon(*font_, rows, 16);
    // The surface borrows large's pixels with a pitch of four bytes per pixel and is freed while
    // large still lives.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(large.argb.data()), large.size, large.size, 32, large.size * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
    setX11Icons(window_, {large, small});
}

void SdlConsole::exitProgram(int status) {
    // _Exit skips the destructor, so SDL is not shut down here.
    std::_Exit(status);
}

}  // namespace console
