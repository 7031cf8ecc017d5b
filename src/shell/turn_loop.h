#pragma once

namespace shell {

// The endless loop of turns: the main screen of the current room, then one command.
[[noreturn]] void turnLoop();
// The seven rows of maze with the game's title (rows 4-10).
void mazeStrip();
// The compass of the current room's exit hint (rows 13-15).
void compass();
// The description of the current room, from row 19.
void showRoom();

}  // namespace shell
