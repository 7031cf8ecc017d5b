#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "shell/turn_loop.h"
#include "world/rooms/maze_two.h"
#include "world/rooms/rooms.h"

namespace {

using world::rooms::mazeTwoRooms;

// The room dispatch finds every room of maze level two, each as its own record.
TEST(MazeTwoRooms, DispatchFindsEveryRoom) {
    for (int number = 386; number <= 489; ++number) {
        SCOPED_TRACE(number);
        const world::rooms::RoomRecord* record = world::rooms::roomRecord(number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, &mazeTwoRooms[static_cast<std::size_t>(number - 386)]);
        EXPECT_EQ(record->number, number);
    }
}

// A room of the level as the main screen shows it from row 19: which flag is set before,
// the row of the rule line, whether the hint line shows, and the prompt's row.
struct ShownRoom {
    int room;
    float shell::GameState::*taken;
    int ruleRow;
    bool hintShown;  // on the row after the rule line
    int promptRow;
};

constexpr ShownRoom kShownRooms[] = {
    {386, nullptr, 23, false, 24},                        // the way in from level one
    {392, nullptr, 23, true, 25},                         // the Heart still lies there
    {392, &shell::GameState::gotChalice, 23, true, 25},   // another treasure leaves it
    {392, &shell::GameState::gotHeart, 23, false, 24},    // taken: the hint line goes
    {468, nullptr, 22, true, 24},                         // the Chalice still stands there
    {468, &shell::GameState::gotChalice, 22, false, 23},  // taken
    {467, nullptr, 21, false, 22},                        // one line of text
    {485, nullptr, 21, false, 22},                        // one line of text
    {474, nullptr, 22, false, 23},                        // the stair down to level three
};

class MazeTwoOnScreen : public GameFixture {};

TEST_F(MazeTwoOnScreen, BannerTextRuleAndHintLandOnTheirRows) {
    const std::string banner = "__The Quindrelt_: Level Two" + std::string(52, '_');
    for (const ShownRoom& c : kShownRooms) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " hint " << c.hintShown);
        shell::gameState = {};
        if (c.taken != nullptr) shell::gameState.*c.taken = 1;
        shell::gameState.r = static_cast<float>(c.room);
        console.clear();
        console.locate(19, 1);
        shell::showRoom();

        const auto& record = mazeTwoRooms[static_cast<std::size_t>(c.room - 386)];
        EXPECT_EQ(console.row(19), banner);
        for (int row = 20; row < c.ruleRow; ++row) {
            EXPECT_EQ(console.row(row), record.lines[static_cast<std::size_t>(row - 20)]);
        }
        EXPECT_EQ(console.row(c.ruleRow), std::string(79, '_'));
        EXPECT_EQ(console.row(c.ruleRow + 1), c.hintShown ? record.treasureHint : "");
        EXPECT_EQ(console.cursorRow(), c.promptRow);
        EXPECT_EQ(console.cursorCol(), 1);
    }
}

}  // namespace
