#pragma once

#include <algorithm>
#include <array>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 113-175: The Cemetery. Written so far: the apple tree of the Pelmarosse Relic.
inline constexpr std::array<RoomRecord, 1> cemeteryRooms{{
    {126,
     {"   Only a lone apple tree stands here among the graves, its gnarled roots deep",
      " in the bones below: a quiet reminder that all that lives must fall."},
     "-Before you the Pelmarosse Relic hangs in the air, pulsing as if alive.",
     &shell::GameState::gotRelic},
}};

static_assert(std::ranges::all_of(cemeteryRooms, [](const RoomRecord& room) {
    return room.number >= 113 && room.number <= 175 && text::descriptionOk(room) &&
           (room.hintFlag == nullptr ? room.treasureHint.empty()
                                     : text::treasureHintOk(room.treasureHint));
}));
static_assert(std::ranges::find(cemeteryRooms, 126, &RoomRecord::number)->lineCount() == 2);

}  // namespace world::rooms
