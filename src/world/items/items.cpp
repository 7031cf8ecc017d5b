#include "world/items/items.h"

namespace world::items {

// Placeholder until the item table is written.
void inventoryScreen() {}
void examineItem() {}
void takeTreasure() {}
void useTreasures() {}

}  // namespace world::items
