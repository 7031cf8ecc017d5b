#include "world/objects/objects.h"

namespace world::objects {

// Placeholder until the object entries are written: no object answers yet.
std::span<const InteractionEntry> objectTable() { return {}; }

}  // namespace world::objects
