#pragma once

#include <array>

#include "world/rooms/room_record.h"

namespace world::rooms {

// Rooms 47-112: Cazzamek Cave and the Temple of Solace. (Placeholder: not written yet.)
inline constexpr std::array<RoomRecord, 66> caveTempleRooms{};

}  // namespace world::rooms
