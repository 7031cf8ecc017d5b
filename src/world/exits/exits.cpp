#include "world/exits/exits.h"

namespace world::exits {

// Placeholder until the exit tables are written: no room has an exit yet.
std::string_view exitHint(int) { return {}; }
bool goNorth() { return false; }
bool goEast() { return false; }
bool goSouth() { return false; }
bool goWest() { return false; }

}  // namespace world::exits
