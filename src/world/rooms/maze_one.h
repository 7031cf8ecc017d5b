#pragma once

#include <algorithm>
#include <array>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 254-385: The Quindrelt, maze level one. Written so far: the rubble of the
// forgotten temple where the Ashen Tear floats.
inline constexpr std::array<RoomRecord, 1> mazeOneRooms{{
    {298,
     {"   A heap of jagged rubble chokes the passage and blocks any way on. Dust lies",
      " thick over every stone, a sign of how long this place has stood deserted."},
     "-The Ashen Tear hangs in the air here, wrapped in a holy radiance.",
     &shell::GameState::gotTear},
}};

static_assert(std::ranges::all_of(mazeOneRooms, [](const RoomRecord& room) {
    return room.number >= 254 && room.number <= 385 && text::descriptionOk(room) &&
           (room.hintFlag == nullptr ? room.treasureHint.empty()
                                     : text::treasureHintOk(room.treasureHint));
}));
static_assert(std::ranges::find(mazeOneRooms, 298, &RoomRecord::number)->lineCount() == 2);

}  // namespace world::rooms
