// The floor that the benchmark holds the game against: a minimal SDL2 program that shows
// the same 80x30 screens in the same font, straight into the window's surface.
//   minimal_window           the title screen, once, then waits until closed
//   minimal_window --prompt  the first turn's screen with its prompt: a letter shows at
//                            once, Backspace takes it back, and the clock on row 2 ticks
//                            once a second
// The screens come from the game itself, played on the scripted console before the window
// opens, so that both programs draw exactly the same cells.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "font.h"
#include "game/game.h"
#include "input/input_line.h"
#include "scripted_console.h"

namespace {

using console::kColumns;
using console::kGlyphHeight;
using console::kGlyphWidth;
using console::kRows;

// The screen the game shows where it first waits after the given keys.
console::Grid gameScreen(const std::string& keys) {
    console::ScriptedConsole game;
    game.setIdleLimit(3);
    game.type(keys);
    try {
        game::runGame(game);
    } catch (const console::ScriptExhausted&) {
    } catch (const console::ProgramEnded&) {
    }
    return game.screen().cells();
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    std::uint32_t white = 0;
    std::uint32_t black = 0;

    void drawCell(int row, int col, std::uint8_t ch) {
        const console::Glyph& glyph = console::Font::builtIn().glyph(ch);
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < kGlyphHeight; ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(pixels + (row * kGlyphHeight + y) *
                                                                       surface->pitch) +
                         col * kGlyphWidth;
            for (int x = 0; x < kGlyphWidth; ++x)
                line[x] = (glyph[y] >> (7 - x)) & 1 ? white : black;
        }
    }
    void showCells(int row, int firstCol, int count) {
        SDL_Rect rect{firstCol * kGlyphWidth, row * kGlyphHeight, count * kGlyphWidth,
                      kGlyphHeight};
        SDL_UpdateWindowSurfaceRects(window, &rect, 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool prompt = argc > 1 && std::strcmp(argv[1], "--prompt") == 0;
    const console::Grid cells = gameScreen(prompt ? "\n\n\n" : "");

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
        return 1;
    }
    Window w;
    w.window = SDL_CreateWindow("Vault Beneath Quarrow's Dusk - minimal", SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, kColumns * kGlyphWidth,
                                kRows * kGlyphHeight, SDL_WINDOW_SHOWN);
    if (!w.window) return 1;
    SDL_StopTextInput();
    w.surface = SDL_GetWindowSurface(w.window);
    if (!w.surface) return 1;
    w.white = SDL_MapRGB(w.surface->format, 0xFF, 0xFF, 0xFF);
    w.black = SDL_MapRGB(w.surface->format, 0, 0, 0);
    for (int i = 0; i < kColumns * kRows; ++i) w.drawCell(i / kColumns, i % kColumns, cells[i].ch);
    SDL_UpdateWindowSurface(w.window);

    // Where typing goes: after the "> " of the prompt row.
    int promptRow = -1;
    for (int row = 0; row < kRows; ++row) {
        if (cells[row * kColumns].ch == '>' && cells[row * kColumns + 1].ch == ' ') promptRow = row;
    }
    std::string typed;
    const auto start = std::chrono::steady_clock::now();
    long shownSecond = 0;
    for (;;) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        if (prompt && elapsed / 1000 != shownSecond) {
            shownSecond = elapsed / 1000;
            const std::string clock = input::clockDisplay(21600.0 - shownSecond);
            for (int i = 0; i < 14; ++i) w.drawCell(1, 31 + i, static_cast<std::uint8_t>(clock[i]));
            w.showCells(1, 31, 14);
        }
        SDL_Event event;
        const int timeout = prompt ? static_cast<int>(1000 - elapsed % 1000) : -1;
        if (!SDL_WaitEventTimeout(&event, timeout)) continue;
        if (event.type == SDL_QUIT) break;
        if (event.type != SDL_KEYDOWN || !prompt || promptRow < 0) continue;
        const SDL_Keycode sym = event.key.keysym.sym;
        if (sym >= SDLK_a && sym <= SDLK_z && typed.size() < 78) {
            typed += static_cast<char>(sym - SDLK_a + 'A');
            const int col = 2 + static_cast<int>(typed.size()) - 1;
            w.drawCell(promptRow, col, static_cast<std::uint8_t>(typed.back()));
            w.showCells(promptRow, col, 1);
        } else if (sym == SDLK_BACKSPACE && !typed.empty()) {
            const int col = 2 + static_cast<int>(typed.size()) - 1;
            typed.pop_back();
            w.drawCell(promptRow, col, ' ');
            w.showCells(promptRow, col, 1);
        }
    }
    SDL_DestroyWindow(w.window);
    SDL_Quit();
    return 0;
}
