#pragma once

#include <string_view>

namespace world::exits {

// The exit hint of a room (1-718): the directions that the compass shows for it.
std::string_view exitHint(int room);

// The four movement commands. Each tests the command of the turn against its words and
// follows the current room's exit rule for its direction; it returns true when the player
// has moved, which ends the command.
bool goNorth();
bool goEast();
bool goSouth();
bool goWest();

}  // namespace world::exits
