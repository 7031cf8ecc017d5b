#pragma once

#include <string>
#include <vector>

#include "game/session.h"

namespace console {
class Console;
}

namespace game {

// Runs the whole game on the given console: start-up, the title screen and story pages,
// the deadline and the endless turn loop. It ends only through the console's end of
// program (or a close request).
[[noreturn]] void runGame(console::Console& console);
// The same on a session of the caller's, which holds the state of the play throughout.
[[noreturn]] void playGame(Session& session);

// Start-up: caption, icon, cleared screen, and the start state of the game.
void startup(Session& session);
// The deadline: six hours of the game clock from now.
void setDeadline(Session& session);

// The window icon as rows of cells in the console's glyphs: a square of maze with the title
// across its middle row.
std::vector<std::string> iconRows();

}  // namespace game
