/*
 * Opens the game window and runs the whole game on it.
 */
#include "game/game.h"
#include "window/sdl_console.h"

int main() {
    console::SdlConsole window;
    game::runGame(window);
}
