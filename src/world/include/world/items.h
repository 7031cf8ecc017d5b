#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "world/game_state.h"
#include "world/panel.h"

namespace console {
class Console;
}

namespace world::items {

// One thing the player can carry: the lantern and the sword from the start, and the ten
// treasures, each lying in its own room until taken there.
struct ItemRecord {
    std::string_view noun;  // the last word of "EXAMINE ..." and, for a treasure, "TAKE ..."
    Item item;
    bool carriedAtStart;
    std::string_view inventoryLine;
    std::string_view panelTitle;
    PanelLines panelLines;
    int pickupRoom;  // 0 for the starting items, which cannot be taken
    std::string_view pickupMessage;
    bool quest;  // one of the Five Treasures that must be used at the portal to win
};

// Every item record, in the order of the flags and of the inventory lines.
std::span<const ItemRecord> itemTable();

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
