/*
 * Holds the single game state and the console pointer behind con(); useConsole must run before any
 * call to con().
 */
#include "shell/game_state.h"

#include "shell/game_internal.h"

namespace shell {

GameState gameState;

namespace {
console::Console* theConsole = nullptr;
}

console::Console& con() {
    return *theConsole;
}

void useConsole(console::Console& console) {
    theConsole = &console;
}

}  // namespace shell
