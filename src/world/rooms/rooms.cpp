#include "world/rooms/rooms.h"

#include <span>

#include "world/rooms/castle_tower.h"
#include "world/rooms/cave_temple.h"
#include "world/rooms/cemetery.h"
#include "world/rooms/maze_one.h"
#include "world/rooms/maze_three_five.h"
#include "world/rooms/maze_two.h"
#include "world/rooms/village.h"

namespace world::rooms {

namespace {

// The written parts of the room table, each a run of consecutive rooms.
constexpr std::span<const RoomRecord> kParts[] = {
    villageRooms, caveTempleRooms, cemeteryRooms,      castleTowerRooms,
    mazeOneRooms, mazeTwoRooms,    mazeThreeFiveRooms,
};

}  // namespace

const RoomRecord* roomRecord(int number) {
    for (std::span<const RoomRecord> part : kParts) {
        for (const RoomRecord& record : part) {
            if (record.number == number) return &record;
        }
    }
    return nullptr;
}

}  // namespace world::rooms
