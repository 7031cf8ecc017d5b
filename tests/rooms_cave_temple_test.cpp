#include <gtest/gtest.h>

#include "world/rooms/cave_temple.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::caveTempleRooms;
using world::rooms::roomRecord;

// The room dispatch finds every cave and temple room, each as its own record.
TEST(CaveTempleRooms, DispatchFindsEveryRoom) {
    for (int number = 47; number <= 112; ++number) {
        const world::rooms::RoomRecord* record = roomRecord(number);
        ASSERT_NE(record, nullptr) << "room " << number;
        EXPECT_EQ(record, &caveTempleRooms[static_cast<std::size_t>(number - 47)])
            << "room " << number;
    }
}

}  // namespace
