#include "world/rooms.h"

#include <span>

#include "rooms/castle_tower.h"
#include "rooms/cave_temple.h"
#include "rooms/cemetery.h"
#include "rooms/maze_one.h"
#include "rooms/maze_three_five.h"
#include "rooms/maze_two.h"
#include "rooms/village.h"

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
