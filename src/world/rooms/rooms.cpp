#include "world/rooms.h"

#include <span>

#include "rooms/area_rooms.h"

namespace world::rooms {

const RoomRecord* roomRecord(int number) {
    // The area files in room order, each a run of consecutive rooms.
    const std::span<const RoomRecord> files[] = {
        villageRooms(), caveTempleRooms(), cemeteryRooms(),      castleTowerRooms(),
        mazeOneRooms(), mazeTwoRooms(),    mazeThreeFiveRooms(),
    };
    for (std::span<const RoomRecord> rooms : files) {
        const int index = number - rooms.front().number;
        if (index >= 0 && index < static_cast<int>(rooms.size())) return &rooms[index];
    }
    return nullptr;
}

}  // namespace world::rooms
