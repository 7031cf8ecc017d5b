#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "world/objects/cemetery_castle_tower_objects.h"
#include "world/objects/interaction.h"
#include "world/objects/maze_objects.h"
#include "world/objects/village_cave_temple_objects.h"

namespace world::objects {

// The parts laid end to end, in the order given.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// The whole object table: the village, the cave and the temple, then the cemetery, the
// castle and the tower, then the maze. Its order is the order in which a command's
// panels show.
inline constexpr auto kObjectTable =
    joined(kVillageCaveTempleObjects, kCemeteryCastleTowerObjects, kMazeObjects);

// The number of lines of each panel of the object table, entry by entry.
inline constexpr auto kObjectTableLines =
    joined(kVillageCaveTempleObjectLines, kCemeteryCastleTowerObjectLines, kMazeObjectLines);

}  // namespace world::objects
