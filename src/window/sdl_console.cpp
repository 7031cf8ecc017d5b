#include "window/sdl_console.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "font.h"
#include "sdl_x11.h"
#include "stop_signals.h"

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

[[noreturn]] void noDisplay(std::string reason) {
    if (reason.empty()) reason = "no window could be opened";
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    std::fprintf(stderr, "Vault Beneath Quarrow's Dusk needs a graphical display: %s\n",
                 reason.c_str());
    SDL_Quit();
    std::_Exit(1);
}

// SDL's video drivers that draw into memory and show no window on any screen.
bool showsNoWindow(std::string_view driver) {
    return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

// The console key of an SDL key; keys the game does not know give none.
std::optional<Key> keyOf(const SDL_Keysym& keysym) {
    // The keypad is told by its place on the keyboard: what it types depends on Num Lock,
    // which the console's keyboard keeps.
    static constexpr struct {
        SDL_Scancode scancode;
        Key key;
    } kKeypad[] = {
        {SDL_SCANCODE_KP_0, Key::Keypad0},
        {SDL_SCANCODE_KP_1, Key::Keypad1},
        {SDL_SCANCODE_KP_2, Key::Keypad2},
        {SDL_SCANCODE_KP_3, Key::Keypad3},
        {SDL_SCANCODE_KP_4, Key::Keypad4},
        {SDL_SCANCODE_KP_5, Key::Keypad5},
        {SDL_SCANCODE_KP_6, Key::Keypad6},
        {SDL_SCANCODE_KP_7, Key::Keypad7},
        {SDL_SCANCODE_KP_8, Key::Keypad8},
        {SDL_SCANCODE_KP_9, Key::Keypad9},
        {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
        {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide},
        {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
        {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    };
    for (const auto& k : kKeypad) {
        if (k.scancode == keysym.scancode) return k.key;
    }
    const SDL_Keycode sym = keysym.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return letterKey(static_cast<char>(sym));
    if (sym >= SDLK_0 && sym <= SDLK_9) {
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
        {SDLK_PAUSE, Key::Pause},
        {SDLK_APPLICATION, Key::Menu},
        {SDLK_MENU, Key::Menu},
    };
    for (const auto& k : kKeys) {
        if (k.sym == sym) return k.key;
    }
    return std::nullopt;
}

// The character that the player's keyboard layout puts on a key that the console does not
// know as a key of its own (an accented letter, a sign of another country's layout).
std::optional<char32_t> characterOf(const SDL_Keysym& keysym) {
    // Key codes below the scan code mask are the characters that the keys type.
    if (keysym.sym < 32 || keysym.sym == SDLK_DELETE || keysym.sym >= SDLK_SCANCODE_MASK) {
        return std::nullopt;
    }
    return static_cast<char32_t>(keysym.sym);
}

// The first character of a text in UTF-8, or nothing if the text is empty or not UTF-8.
std::optional<char32_t> firstCharacter(const char* text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead == 0) return std::nullopt;
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t character = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no characters.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < kLeast[length] || (character >= 0xD800 && character < 0xE000) ||
        character > 0x10FFFF) {
        return std::nullopt;
    }
    return character;
}

// Alt+F4 and Ctrl+Break close the window like its close button.
bool isCloseKey(const SDL_Keysym& keysym) {
    if (keysym.sym == SDLK_F4 && (keysym.mod & KMOD_ALT)) return true;
    const bool pause = keysym.sym == SDLK_PAUSE || keysym.scancode == SDL_SCANCODE_PAUSE;
    return pause && (keysym.mod & KMOD_CTRL);
}

}  // namespace

IconPicture renderIcon(const std::vector<std::string>& rows, int size) {
    const Font& font = Font::builtIn();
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
    auto spans = [size](int source) {
        std::vector<std::vector<Share>> out(size);
        const double step = static_cast<double>(source) / size;
        for (int t = 0; t < size; ++t) {
            const double from = t * step;
            const double to = (t + 1) * step;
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
            covered[static_cast<std::size_t>(ty) * size + tx] = sum;
            brightest = std::max(brightest, sum);
        }
    }
    // A thin glyph lights only part of the area that one icon pixel covers; the levels are
    // stretched so that the brightest pixel is white and the picture stands out.
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const auto grey = static_cast<std::uint32_t>(
            brightest > 0 ? std::lround(255.0 * covered[i] / brightest) : 0);
        icon.argb[i] = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
    return icon;
}

SdlConsole::SdlConsole() {
    // Opening the window can hang where the display takes the connection but never
    // answers (an X server that is stopped), and SIGINT and SIGTERM must end the game then
    // too. SDL's own handlers would only turn them into quit events, which nothing reads
    // until the window is open. So the game handles both signals itself from here on, and
    // tells SDL to install no handlers: SDL would leave a signal that already has a handler
    // alone anyway, but the game does not lean on that rule.
    endOnStopSignalsBeforeWindow();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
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
    // A driver that draws into memory only would leave the game running where nobody can
    // see it: that is no display either.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && showsNoWindow(driver)) {
        noDisplay(std::string("the video driver \"") + driver + "\" shows no window");
    }
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_SHOWN);
    if (!window_) noDisplay(SDL_GetError());
    endOnStopSignalsLikeClose();
    // Key strokes come from the key codes. The text that SDL sends behind a key press
    // gives the character of a key whose code carries none: the signs that a layout puts
    // where SDL knows no key code of its own, such as the degree sign on the German key
    // left of 1.
    SDL_StartTextInput();
    canvas_ =
        SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (!canvas_) noDisplay(SDL_GetError());
    for (int i = 0; i < 16; ++i) {
        palette_[i] = SDL_MapRGB(canvas_->format, kPalette[i][0], kPalette[i][1], kPalette[i][2]);
    }
    // The canvas starts black, like a blank screen. Nothing is sent to the window yet: its
    // first frame is the game's first screen, whole, not a blank one that the screen then
    // replaces.
    shown_ = screen_.cells();
    SDL_FillRect(canvas_, nullptr, palette_[0]);
    lastShown_ = steadyMillis();
}

SdlConsole::~SdlConsole() {
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    releaseStopSignals();
}

void SdlConsole::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            std::_Exit(0);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) std::_Exit(0);
            // A window exposed again, or given a new size (its surface is then a new,
            // blank one), is drawn again in full once the first frame has been shown.
            if ((event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                firstShown_) {
                showAll();
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keysym& keysym = event.key.keysym;
            if (isCloseKey(keysym)) std::_Exit(0);
            const std::optional<Key> key = keyOf(keysym);
            const std::optional<char32_t> character = key ? std::nullopt : characterOf(keysym);
            // SDL sends the text of a key press right behind it; only the text of a key
            // whose code gives nothing is taken (see SDL_TEXTINPUT).
            textKey_ = key || character ? SDL_SCANCODE_UNKNOWN : keysym.scancode;
            if (!key && !character) {
                keyboard_.setCapsLock((keysym.mod & KMOD_CAPS) != 0);
                keyboard_.setNumLock((keysym.mod & KMOD_NUM) != 0);
                break;
            }
            // Caps Lock and Num Lock follow the system's lock state; a lock key's own press
            // has already switched that state, so it is taken over after the press.
            const bool capsLock = (keysym.mod & KMOD_CAPS) != 0;
            const bool numLock = (keysym.mod & KMOD_NUM) != 0;
            if (key != Key::CapsLock) keyboard_.setCapsLock(capsLock);
            if (key != Key::NumLock) keyboard_.setNumLock(numLock);
            const Stroke stroke =
                key ? keyboard_.press(*key) : keyboard_.pressCharacter(*character);
            keyboard_.setCapsLock(capsLock);
            keyboard_.setNumLock(numLock);
            queues_.addPress(stroke.code, stroke.chars);
            ++keyEvents_;
            break;
        }
        case SDL_TEXTINPUT: {
            // The character of the key just pressed, if its code gave none. Any other text
            // is left alone: that of a key already handled by its code, and that which
            // follows no key press at all (an input method's).
            const int scancode = textKey_;
            textKey_ = SDL_SCANCODE_UNKNOWN;
            const std::optional<char32_t> character = firstCharacter(event.text.text);
            if (scancode == SDL_SCANCODE_UNKNOWN || !character) break;
            const Stroke stroke = keyboard_.pressCharacter(*character);
            queues_.addPress(stroke.code, stroke.chars);
            // Its release gives the code of this press, whatever Shift does in between.
            textKeysDown_[scancode] = stroke.code;
            ++keyEvents_;
            break;
        }
        case SDL_KEYUP: {
            const SDL_Keysym& keysym = event.key.keysym;
            const std::optional<Key> key = keyOf(keysym);
            const std::optional<char32_t> character = key ? std::nullopt : characterOf(keysym);
            if (!key && !character) {
                // A key that typed by its text; one that typed nothing (a dead key alone)
                // has nothing to release.
                if (textKey_ == keysym.scancode) textKey_ = SDL_SCANCODE_UNKNOWN;
                const auto down = textKeysDown_.find(keysym.scancode);
                if (down == textKeysDown_.end()) break;
                queues_.addRelease(-down->second);
                textKeysDown_.erase(down);
                ++keyEvents_;
                break;
            }
            keyboard_.setCapsLock((keysym.mod & KMOD_CAPS) != 0);
            keyboard_.setNumLock((keysym.mod & KMOD_NUM) != 0);
            queues_.addRelease(key ? keyboard_.release(*key)
                                   : keyboard_.releaseCharacter(*character));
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

void SdlConsole::waitForKeyEvent(double clock) {
    refreshIfAuto();
    // The game clock reads `clock` from the first whole tenth of a second at or after it.
    const double wakeMillis = std::ceil(clock * 10.0 - 1e-6) * 100.0;
    SDL_Event event;
    while (queues_.eventCount() == 0 && gameClock() < clock) {
        const int timeout = static_cast<int>(std::ceil(wakeMillis - steadyMillis()));
        if (SDL_WaitEventTimeout(&event, std::max(timeout, 1))) handle(event);
    }
}

void SdlConsole::sleepUntil(double millis) {
    refreshIfAuto();
    SDL_Event event;
    for (double now = steadyMillis(); now < millis; now = steadyMillis()) {
        const double left = millis - now;
        if (left >= 1.0) {
            // Whole milliseconds only, so that the sleep does not overshoot its moment.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(left))) handle(event);
        } else {
            // The last fraction of a millisecond, which the event wait cannot count.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
        }
    }
}

void SdlConsole::present() {
    autoRefresh_ = false;
    showChangedCells();
    pumpWaiting();
}

void SdlConsole::setAutoRefresh(bool on) {
    autoRefresh_ = on;
}

void SdlConsole::screenChanged() {
    dirty_ = true;
    // Until the first frame, the screen shows when the game first waits or presents, so
    // that the window never shows a screen half drawn as its first.
    if (autoRefresh_ && firstShown_ && steadyMillis() - lastShown_ >= kRefreshMillis) {
        showChangedCells();
        pumpWaiting();
    }
}

void SdlConsole::refreshIfAuto() {
    if (autoRefresh_ && (dirty_ || !firstShown_)) showChangedCells();
}

void SdlConsole::drawCell(int index, const Cell& cell) {
    const int x0 = (index % kColumns) * kGlyphWidth;
    const int y0 = (index / kColumns) * kGlyphHeight;
    const Glyph& glyph = font_->glyph(cell.ch);
    const std::uint32_t fg = palette_[cell.fg & 15];
    const std::uint32_t bg = palette_[cell.bg & 15];
    auto* pixels = static_cast<std::uint8_t*>(canvas_->pixels);
    for (int y = 0; y < kGlyphHeight; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(pixels + (y0 + y) * canvas_->pitch) + x0;
        for (int x = 0; x < kGlyphWidth; ++x) line[x] = (glyph[y] >> (7 - x)) & 1 ? fg : bg;
    }
}

void SdlConsole::showChangedCells() {
    dirty_ = false;
    lastShown_ = steadyMillis();
    const Grid& cells = screen_.cells();
    // One rectangle per row, from its first to its last changed cell.
    SDL_Rect rects[kRows];
    int count = 0;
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
    if (!firstShown_) {
        showAll();
        return;
    }
    sendToWindow(rects, count);
}

void SdlConsole::showAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // Whatever a window larger than the picture shows beyond it stays black.
    if (surface->w > kWindowWidth || surface->h > kWindowHeight) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    const SDL_Rect whole{0, 0, kWindowWidth, kWindowHeight};
    sendToWindow(&whole, 1);
    firstShown_ = true;
}

void SdlConsole::sendToWindow(const SDL_Rect* areas, int count) {
    // The window's surface has the window's present size, which the player or the window
    // manager may have changed: a stale surface is replaced here.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect sent[kRows];
    int kept = 0;
    for (int i = 0; i < count && kept < kRows; ++i) {
        // Only the part of each area that lies inside the window goes out; an area wholly
        // outside a shrunken window is left out, since the X server refuses an update of
        // negative size and ends the program for it.
        SDL_Rect area;
        if (!SDL_IntersectRect(&areas[i], &bounds, &area)) continue;
        SDL_Rect target = area;
        SDL_BlitSurface(canvas_, &area, surface, &target);
        sent[kept++] = area;
    }
    if (kept > 0) SDL_UpdateWindowSurfaceRects(window_, sent, kept);
}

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
    const IconPicture large = renderIcon(rows, 32);
    const IconPicture small = renderIcon(rows, 16);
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
    std::_Exit(status);
}

}  // namespace console
