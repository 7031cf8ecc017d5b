#include "world/characters/characters.h"

namespace world::characters {

// Placeholder until the character entries are written: no being answers yet.
std::span<const InteractionEntry> characterTable() { return {}; }

}  // namespace world::characters
