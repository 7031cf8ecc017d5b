#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "shell/turn_loop.h"
#include "world/rooms/maze_one.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::mazeOneRooms;
using world::rooms::RoomRecord;

// The room lookup reaches every room of maze level one under its own number.
TEST(MazeOneRooms, LookupFindsEachRoom) {
    for (int number = 254; number <= 385; ++number) {
        SCOPED_TRACE(number);
        const RoomRecord* record = world::rooms::roomRecord(number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, &mazeOneRooms[static_cast<std::size_t>(number - 254)]);
        EXPECT_EQ(record->number, number);
    }
}

using MazeOneRoomScreen = GameFixture;

// How a maze level one description lands on the main screen: the banner on row 19, the
// text below it, the rule line after the text, and the Ashen Tear's hint line only while
// the Tear has not been taken.
TEST_F(MazeOneRoomScreen, DescriptionRowsAndTearHint) {
    struct Case {
        int room;
        float gotTear;
        int ruleRow;
        bool hint;
    };
    const Case cases[] = {
        {254, 0, 22, false},  // the first room of the level
        {298, 0, 22, true},   // the Tear still floats above the rubble
        {298, 1, 22, false},  // taken: nothing takes the hint's place
        {293, 0, 23, false},  // three lines
        {355, 0, 22, false},  // the portal room, before any treasure
        {355, 1, 22, false},  // ... and with the Tear carried it looks the same
        {360, 0, 21, false},  // the one room of the level with a single line
    };
    const std::string banner = "__The Quindrelt" + std::string(64, '_');
    const std::string rule(79, '_');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        shell::gameState.r = static_cast<float>(c.room);
        shell::gameState.gotTear = c.gotTear;
        console.clear();
        console.locate(19, 1);
        shell::showRoom();

        const RoomRecord& record = mazeOneRooms[static_cast<std::size_t>(c.room - 254)];
        EXPECT_EQ(console.row(18), "");
        EXPECT_EQ(console.row(19), banner);
        for (int row = 20; row < c.ruleRow; ++row) {
            EXPECT_EQ(console.row(row),
                      std::string(record.lines[static_cast<std::size_t>(row - 20)]));
        }
        EXPECT_EQ(console.row(c.ruleRow), rule);
        EXPECT_EQ(console.row(c.ruleRow + 1), c.hint ? std::string(record.treasureHint) : "");
        if (c.hint) {
            EXPECT_NE(record.treasureHint.find("Ashen Tear"), std::string::npos);
        }
        EXPECT_EQ(console.row(c.ruleRow + 2), "");
    }
}

}  // namespace
