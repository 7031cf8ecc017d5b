#pragma once

#include <algorithm>
#include <array>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 386-489: The Quindrelt, maze level two. Written so far: the rooms of the Crystal
// Heart and of the Ember Chalice.
inline constexpr std::array<RoomRecord, 2> mazeTwoRooms{{
    {392,
     {"   A cool draught whispers out of the dark and sets your lantern flame",
      " flickering, and the shadows lurch along the walls. The hair rises on the back",
      " of your neck: something unseen is watching you."},
     "-The Crystal Heart lies within the chest of a fallen skeleton.",
     &shell::GameState::gotHeart},
    {468,
     {"   The way ends abruptly at a wall of fitted stone. Whether it was raised to",
      " shut you in here, or to keep something else out, you cannot tell."},
     "-The Ember Chalice stands upon a rough old table by the wall.",
     &shell::GameState::gotChalice},
}};

static_assert(std::ranges::all_of(mazeTwoRooms, [](const RoomRecord& room) {
    return room.number >= 386 && room.number <= 489 && text::descriptionOk(room) &&
           (room.hintFlag == nullptr ? room.treasureHint.empty()
                                     : text::treasureHintOk(room.treasureHint));
}));
static_assert(std::ranges::find(mazeTwoRooms, 392, &RoomRecord::number)->lineCount() == 3);
static_assert(std::ranges::find(mazeTwoRooms, 392, &RoomRecord::number)->treasureHint.size() == 62);
static_assert(std::ranges::find(mazeTwoRooms, 468, &RoomRecord::number)->lineCount() == 2);
static_assert(std::ranges::find(mazeTwoRooms, 468, &RoomRecord::number)->treasureHint.size() == 61);

}  // namespace world::rooms
