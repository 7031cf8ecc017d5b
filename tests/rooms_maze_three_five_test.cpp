#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "shell/turn_loop.h"
#include "world/rooms/maze_three_five.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::mazeThreeFiveRooms;
using world::rooms::roomRecord;

// The room lookup reaches every room of maze levels three to five under its own number.
TEST(MazeThreeFiveRooms, LookupFindsEachRoom) {
    for (int number = 490; number <= 718; ++number) {
        SCOPED_TRACE(number);
        const world::rooms::RoomRecord* record = roomRecord(number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, &mazeThreeFiveRooms[static_cast<std::size_t>(number - 490)]);
    }
}

class MazeThreeFiveScreen : public GameFixture {
  protected:
    // The rows that the room's description fills on the main screen, from row 19 on.
    std::vector<std::string> showRoom(int room, float shell::GameState::*taken = nullptr) {
        shell::gameState = {};
        shell::gameState.r = static_cast<float>(room);
        if (taken != nullptr) shell::gameState.*taken = 1;
        console.clear();
        console.locate(19, 1);
        shell::showRoom();
        std::vector<std::string> rows;
        for (int r = 19; r <= 29; ++r) rows.push_back(console.row(r));
        return rows;
    }
};

// Where each kind of record puts its rule line, and whether the treasure hint line follows
// it: one to five text lines, and the hint lines that go once their treasure is taken.
TEST_F(MazeThreeFiveScreen, RecordsFillTheirRows) {
    using shell::GameState;
    struct Case {
        int room;
        float GameState::*taken;
        int ruleRow;
        bool hint;
    };
    const Case cases[] = {
        {490, nullptr, 22, false},
        {496, nullptr, 23, false},
        {550, nullptr, 23, false},
        {554, nullptr, 21, false},
        {506, nullptr, 22, true},
        {506, &GameState::gotMirror, 22, false},
        {555, nullptr, 22, true},
        {555, &GameState::gotMirror, 22, false},
        {555, &GameState::gotShield, 22, true},
        {600, nullptr, 22, false},
        {642, nullptr, 22, true},
        {642, &GameState::gotShield, 22, false},
        {701, nullptr, 23, false},
        {710, nullptr, 22, true},
        {710, &GameState::gotGauntlet, 22, false},
        {718, nullptr, 25, false},
    };
    const std::string rule(79, '_');
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << (c.taken ? ", taken" : ""));
        const std::vector<std::string> rows = showRoom(c.room, c.taken);
        const world::rooms::RoomRecord& record = *roomRecord(c.room);
        const int ruleAt = c.ruleRow - 19;
        EXPECT_TRUE(rows[0].starts_with("__The Quindrelt_: Level "));
        for (int i = 1; i < ruleAt; ++i)
            EXPECT_EQ(rows[i], record.lines[i - 1]) << "row " << i + 19;
        EXPECT_EQ(rows[ruleAt], rule);
        EXPECT_EQ(rows[ruleAt + 1], c.hint ? record.treasureHint : "");
        EXPECT_EQ(rows[ruleAt + 2], "");
    }
}

// Level four's corridors all look alike: once the shield is taken, its room shows exactly
// what every other room of the level shows.
TEST_F(MazeThreeFiveScreen, LevelFourRoomsAreIndistinguishable) {
    const std::vector<std::string> first = showRoom(557);
    for (int room = 558; room <= 684; ++room) {
        SCOPED_TRACE(room);
        EXPECT_EQ(showRoom(room, &shell::GameState::gotShield), first);
    }
    EXPECT_NE(showRoom(556), first);
    EXPECT_NE(showRoom(685), first);
}

}  // namespace
