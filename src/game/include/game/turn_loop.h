#pragma once

#include "game/session.h"

namespace game {

// The endless loop of turns: the main screen of the current room, then one command.
[[noreturn]] void turnLoop(Session& session);
// The seven rows of maze with the game's title (rows 4-10).
void mazeStrip(Session& session);
// The compass of the current room's exit hint (rows 13-15).
void compass(Session& session);
// The description of the current room, from row 19.
void showRoom(Session& session);

}  // namespace game
