#pragma once

#include "world/room_record.h"

namespace world::rooms {

// The record of a room, or nullptr for a room whose description is not written yet.
const RoomRecord* roomRecord(int number);

}  // namespace world::rooms
