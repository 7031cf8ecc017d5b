#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "room_text.h"
#include "shell/turn_loop.h"
#include "world/rooms/castle_tower.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::castleTowerRooms;
using world::rooms::RoomRecord;
using world::rooms::roomRecord;

// The room dispatch finds every castle and tower room, each as its own record.
TEST(CastleTowerRooms, DispatchFindsEveryRoom) {
    for (int number = 176; number <= 253; ++number) {
        SCOPED_TRACE(number);
        const RoomRecord* record = roomRecord(number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, &castleTowerRooms[static_cast<std::size_t>(number - 176)]);
    }
}

// No castle or tower description repeats the text of a room in any other area.
TEST(CastleTowerRooms, TextsDifferFromEveryOtherArea) {
    for (const RoomRecord& ours : castleTowerRooms) {
        const std::string text = descriptionText(ours);
        for (int number = 1; number <= 718; ++number) {
            const RoomRecord* other = roomRecord(number);
            if (other == nullptr || other == &ours) continue;
            EXPECT_NE(descriptionText(*other), text)
                << "rooms " << ours.number << " and " << number;
        }
    }
}

class CastleTowerScreen : public GameFixture {};

// The description on the main screen: the rule line after the last text line, the
// treasure hint line only while its treasure has not been taken, then the prompt row.
TEST_F(CastleTowerScreen, RuleHintAndPromptRows) {
    struct Case {
        int room;
        bool taken;
        int ruleRow;
        const char* hintWords;  // what the hint line names, or nullptr when none shows
        int promptRow;
    };
    const Case cases[] = {
        {176, false, 23, nullptr, 24},
        {180, false, 22, nullptr, 23},
        {186, false, 23, "King's Crown", 25},
        {186, true, 23, nullptr, 24},
        {222, false, 23, nullptr, 24},
        {243, false, 21, nullptr, 22},
        {248, false, 22, "Fangspire of Dulk", 24},
        {248, true, 22, nullptr, 23},
        {253, false, 22, nullptr, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + (c.taken ? ", taken" : ""));
        console.clear();
        shell::gameState = {};
        shell::gameState.r = static_cast<float>(c.room);
        shell::gameState.gotCrown = c.taken ? 1.0f : 0.0f;
        shell::gameState.gotDulk = c.taken ? 1.0f : 0.0f;
        console.locate(19, 1);
        shell::showRoom();

        const RoomRecord& record = *roomRecord(c.room);
        for (std::size_t i = 0; i < record.lineCount(); ++i) {
            EXPECT_EQ(console.row(20 + static_cast<int>(i)), record.lines[i]);
        }
        EXPECT_EQ(console.row(c.ruleRow), std::string(79, '_'));
        if (c.hintWords != nullptr) {
            EXPECT_EQ(console.row(c.ruleRow + 1), record.treasureHint);
            EXPECT_NE(console.row(c.ruleRow + 1).find(c.hintWords), std::string::npos);
        }
        EXPECT_EQ(console.cursorRow(), c.promptRow);
        EXPECT_EQ(console.row(c.promptRow), "");
    }
}

}  // namespace
