#pragma once

#include <span>

#include "world/interaction.h"

namespace world::objects {

// The things of the rooms that answer commands, in table order.
std::span<const InteractionEntry> objectTable();

}  // namespace world::objects
