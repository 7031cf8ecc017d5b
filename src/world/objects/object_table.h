#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "objects/cemetery_castle_tower_objects.h"
#include "objects/maze_objects.h"
#include "objects/table_checks.h"
#include "objects/village_cave_temple_objects.h"
#include "world/interaction.h"

namespace world::objects {

// The whole object table: the village, the cave and the temple, then the cemetery, the
// castle and the tower, then the maze. Its order is the order in which a command's
// panels show.
inline constexpr auto kObjectTable =
    tables::joined(kVillageCaveTempleObjects, kCemeteryCastleTowerObjects, kMazeObjects);

// The number of lines of each panel of the object table, entry by entry.
inline constexpr auto kObjectTableLines = tables::joined(
    kVillageCaveTempleObjectLines, kCemeteryCastleTowerObjectLines, kMazeObjectLines);

}  // namespace world::objects
