#pragma once

#include <array>

#include "world/rooms/room_record.h"

namespace world::rooms {

// Rooms 1-46: the Village of Kelvorin. (Placeholder: not written yet.)
inline constexpr std::array<RoomRecord, 46> villageRooms{};

}  // namespace world::rooms
