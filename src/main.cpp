#include "console/sdl_console.h"
#include "shell/game.h"

int main() {
    console::SdlConsole window;
    shell::runGame(window);
}
