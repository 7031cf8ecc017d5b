#include "world/rooms/rooms.h"

#include <span>

#include "world/rooms/cave_temple.h"
#include "world/rooms/village.h"

namespace world::rooms {

namespace {

// The written parts of the room table, each a run of consecutive rooms.
constexpr std::span<const RoomRecord> kParts[] = {villageRooms, caveTempleRooms};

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
