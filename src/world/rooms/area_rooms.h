#pragma once

#include <span>

#include "world/room_record.h"

// The room records of each area file, in room order. Each file checks its own texts when
// it is compiled.
namespace world::rooms {

std::span<const RoomRecord> villageRooms();
std::span<const RoomRecord> caveTempleRooms();
std::span<const RoomRecord> cemeteryRooms();
std::span<const RoomRecord> castleTowerRooms();
std::span<const RoomRecord> mazeOneRooms();
std::span<const RoomRecord> mazeTwoRooms();
std::span<const RoomRecord> mazeThreeFiveRooms();

}  // namespace world::rooms
