#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace world {

// One area of the world: a run of consecutive rooms and the title its banner carries.
struct Area {
    int firstRoom;
    int lastRoom;
    std::string_view title;
    int bannerWidth;  // the rooms above the maze and the graves have the full-width banner
};

// The eleven areas, in room order; together they hold every room exactly once.
inline constexpr std::array<Area, 11> kAreas = {{
    {1, 46, "Village of Kelvorin", 80},
    {47, 89, "Cazzamek Cave", 80},
    {90, 112, "Temple of Solace", 80},
    {113, 175, "The Cemetery", 79},
    {176, 221, "The King's Castle", 79},
    {222, 253, "The Tower", 79},
    {254, 385, "The Quindrelt", 79},
    {386, 489, "The Quindrelt_: Level Two", 79},
    {490, 556, "The Quindrelt_: Level Three", 79},
    {557, 684, "The Quindrelt_: Level Four", 79},
    {685, 718, "The Quindrelt_: Level Five", 79},
}};

// The place of the area with this title in the area table, or the table's size when the
// world has none.
constexpr std::size_t areaIndex(std::string_view title) {
    std::size_t i = 0;
    while (i < kAreas.size() && kAreas[i].title != title) ++i;
    return i;
}

// The rooms of the world are numbered 1 to kRoomCount: the last room of the last area.
inline constexpr int kRoomCount = kAreas.back().lastRoom;

// The area of a room of the world (1 to kRoomCount).
constexpr const Area& areaOf(int room) {
    for (const Area& area : kAreas) {
        if (room <= area.lastRoom) return area;
    }
    return kAreas.back();
}

// The rule line under a room's description: full width in the first ten rooms.
constexpr int ruleWidth(int room) {
    return room <= 10 ? 80 : 79;
}

constexpr bool areasCoverTheWorld() {
    int next = 1;
    for (const Area& area : kAreas) {
        if (area.firstRoom != next || area.lastRoom < area.firstRoom) return false;
        next = area.lastRoom + 1;
    }
    return true;
}
static_assert(areasCoverTheWorld(), "the areas hold the rooms from 1 on, in order, each once");

}  // namespace world
