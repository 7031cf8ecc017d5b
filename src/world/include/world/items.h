#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "world/game_state.h"

namespace console {
class Console;
}

namespace world::items {

// The state a game starts in: in room 1, carrying what the item table gives at the start.
GameState startState();
// The inventory lines of the items the player carries, in the order of the item table.
std::vector<std::string_view> inventoryLines(const GameState& state);
// "EXAMINE " and the noun of a carried item: that item's panel.
void examineItem(console::Console& out, const GameState& state);
// "TAKE " and the noun of a treasure, in its room while it is still there.
void takeTreasure(console::Console& out, GameState& state);
// The winning command, typed in the portal room while carrying the five quest treasures.
bool wins(const GameState& state);
// The rows of the win screen, from row 1 (whose banner the page draws from its title).
std::span<const std::string_view> winRows();

}  // namespace world::items
