#pragma once

#include <span>

#include "world/interaction.h"

namespace world::characters {

// The beings of the rooms and the conversation topics, in table order.
std::span<const InteractionEntry> characterTable();

}  // namespace world::characters
