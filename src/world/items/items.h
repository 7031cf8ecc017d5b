#pragma once

namespace world::items {

// The inventory words: the list of carried items, then the key wait.
void inventoryScreen();
// "EXAMINE " and the noun of a carried item: that item's panel.
void examineItem();
// "TAKE " and the noun of a treasure, in its room while it is still there.
void takeTreasure();
// The winning command in the portal room with the five quest treasures: the win screen,
// which ends the program.
void useTreasures();
// The closing screen of a won game; ends the program through the end-of-program prompt.
[[noreturn]] void winScreen();

}  // namespace world::items
