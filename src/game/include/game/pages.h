#pragma once

#include "game/session.h"

namespace game {

// The full-screen pages that commands and endings show. Each clears the screen; the help
// and inventory pages end with a key wait, the others with the end of the program.
void helpScreen(Session& session);
void inventoryScreen(Session& session);
[[noreturn]] void farewellScreen(Session& session);
[[noreturn]] void winScreen(Session& session);
[[noreturn]] void gameOverScreen(Session& session);

}  // namespace game
