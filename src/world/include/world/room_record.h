#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "world/game_state.h"

namespace world::rooms {

// The description of one room: one to five text lines (the first begins with three
// blanks, the others with one), and for a treasure's room the hint line shown while the
// player has not taken it yet.
struct RoomRecord {
    int number = 0;
    std::array<std::string_view, 5> lines{};
    std::string_view treasureHint{};
    std::optional<Item> hintItem{};  // the treasure whose hint line this is

    constexpr std::size_t lineCount() const {
        std::size_t n = 0;
        while (n < lines.size() && !lines[n].empty()) ++n;
        return n;
    }
};

}  // namespace world::rooms
