#include <gtest/gtest.h>

#include "world/rooms/rooms.h"
#include "world/rooms/village.h"

namespace {

// The room lookup reaches every village description under its own number.
TEST(VillageRooms, LookupFindsEachVillageRoom) {
    for (int number = 1; number <= 46; ++number) {
        SCOPED_TRACE(number);
        const world::rooms::RoomRecord* record = world::rooms::roomRecord(number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, &world::rooms::villageRooms[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(record->number, number);
    }
}

}  // namespace
