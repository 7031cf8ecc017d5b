#pragma once

#include <algorithm>
#include <array>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 176-253: The King's Castle and The Tower. Written so far: the throne room with
// the King's Crown, and the winged beast's perch with the Fangspire of Dulk.
inline constexpr std::array<RoomRecord, 2> castleTowerRooms{{
    {186,
     {"   You stand in the throne room beneath a high vaulted ceiling lost in shadow.",
      " Upon a grand throne of carved oak and gold sits the King, and around him his",
      " advisors murmur in low voices, falling silent as their eyes turn toward you."},
     "-On a stone pedestal beside the throne rests the King's Crown.",
     &shell::GameState::gotCrown},
    {248,
     {"   A piercing shriek splits the air and a winged beast lands before you, its",
      " leathery wings spread wide and its red eyes glowing, fixed on you alone."},
     "-A dead Mage lies crumpled nearby, still gripping the Fangspire of Dulk.",
     &shell::GameState::gotDulk},
}};

static_assert(std::ranges::all_of(castleTowerRooms, [](const RoomRecord& room) {
    return room.number >= 176 && room.number <= 253 && text::descriptionOk(room) &&
           (room.hintFlag == nullptr ? room.treasureHint.empty()
                                     : text::treasureHintOk(room.treasureHint));
}));
static_assert(std::ranges::find(castleTowerRooms, 186, &RoomRecord::number)->lineCount() == 3);
static_assert(std::ranges::find(castleTowerRooms, 248, &RoomRecord::number)->lineCount() == 2);

}  // namespace world::rooms
