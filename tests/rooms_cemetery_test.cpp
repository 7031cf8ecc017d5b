#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "room_text.h"
#include "shell/turn_loop.h"
#include "world/rooms/cemetery.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::cemeteryRooms;
using world::rooms::RoomRecord;
using world::rooms::roomRecord;

// The room dispatch finds every cemetery room, each as its own record.
TEST(CemeteryRooms, DispatchFindsEveryRoom) {
    for (int number = 113; number <= 175; ++number) {
        const RoomRecord* record = roomRecord(number);
        ASSERT_NE(record, nullptr) << "room " << number;
        EXPECT_EQ(record, &cemeteryRooms[static_cast<std::size_t>(number - 113)])
            << "room " << number;
    }
}

// No cemetery description repeats the text of a room anywhere else in the world.
TEST(CemeteryRooms, TextsDifferFromEveryOtherArea) {
    for (const RoomRecord& room : cemeteryRooms) {
        const std::string text = descriptionText(room);
        for (int other = 1; other <= 718; ++other) {
            if (other >= 113 && other <= 175) continue;
            const RoomRecord* record = roomRecord(other);
            if (record == nullptr) continue;
            EXPECT_NE(text, descriptionText(*record))
                << "rooms " << room.number << " and " << other;
        }
    }
}

class CemeteryDisplay : public GameFixture {};

// Where the description, its rule line and the Relic's hint line land on the main screen,
// and where the cursor waits for the prompt afterwards.
struct DisplayCase {
    int room;
    float gotRelic;
    int ruleRow;
    bool hintShown;
};

constexpr DisplayCase kDisplayCases[] = {
    {113, 0, 22, false},  // two lines
    {142, 0, 21, false},  // the one single line of the cemetery
    {158, 0, 23, false},  // three lines
    {175, 0, 23, false},  // the far end, three lines
    {126, 0, 22, true},   // the Relic still hangs before the player
    {126, 1, 22, false},  // taken: the hint line is gone for good
};

TEST_F(CemeteryDisplay, RecordFillsItsRowsAndLeavesThePromptRow) {
    const std::string banner = "__The Cemetery" + std::string(65, '_');
    const std::string rule(79, '_');
    for (const DisplayCase& c : kDisplayCases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << ", relic " << c.gotRelic);
        console.clear();
        shell::gameState.r = static_cast<float>(c.room);
        shell::gameState.gotRelic = c.gotRelic;
        console.locate(19, 1);
        shell::showRoom();

        const RoomRecord& record = *roomRecord(c.room);
        ASSERT_EQ(banner.size(), 79u);
        EXPECT_EQ(console.row(19), banner);
        for (std::size_t i = 0; i < record.lineCount(); ++i) {
            EXPECT_EQ(console.row(20 + static_cast<int>(i)), record.lines[i]);
        }
        EXPECT_EQ(console.row(c.ruleRow), rule);
        const int promptRow = c.ruleRow + (c.hintShown ? 2 : 1);
        if (c.hintShown) {
            EXPECT_EQ(console.row(c.ruleRow + 1), record.treasureHint);
            EXPECT_EQ(console.row(c.ruleRow + 1).rfind("-Before you the Pelmarosse Relic", 0), 0u);
        }
        EXPECT_EQ(console.row(promptRow), "");
        EXPECT_EQ(console.cursorRow(), promptRow);
        EXPECT_EQ(console.cursorCol(), 1);
    }
}

}  // namespace
