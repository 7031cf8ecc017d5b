// The four movement commands on the game state: which command texts move, and how far.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game_fixture.h"
#include "world/exits.h"

namespace {

using MovementCommands = GameFixture;

// Sets the command of the turn. The text is built into a string of its own and moved in:
// assigning a literal straight to the game state's string goes through the library's
// in-place replace, which must allow for the text lying inside the string itself, and GCC
// at -O3 then warns of overlapping copies (-Wrestrict) that cannot happen.
void command(world::GameState& state, std::string_view text) {
    state.command = std::string(text);
}

// The movement group as the command chain tries it: north, east, south, west, stopping at
// the first handler that moves.
bool tryMovement(world::GameState& state) {
    return world::exits::goNorth(state) || world::exits::goEast(state) ||
           world::exits::goSouth(state) || world::exits::goWest(state);
}

TEST_F(MovementCommands, NorthFromTheStartRoomGoesOneRoomOnly) {
    session.state.room = 1;
    command(session.state, "N");
    EXPECT_TRUE(world::exits::goNorth(session.state));
    EXPECT_EQ(session.state.room, 2);  // room 2 has a north rule of its own, to 14
    EXPECT_EQ(session.state.command, "N");
}

TEST_F(MovementCommands, EveryCommandWordMovesItsWay) {
    struct Case {
        int from;
        std::string_view cmd;
        int to;
    };
    const Case cases[] = {
        {1, "N", 2},        {1, "NORTH", 2},     {1, "GO NORTH", 2}, {2, "E", 3},
        {2, "EAST", 3},     {2, "GO EAST", 3},   {2, "S", 1},        {2, "SOUTH", 1},
        {2, "GO SOUTH", 1}, {3, "W", 2},         {3, "WEST", 2},     {3, "GO WEST", 2},
        {355, "N", 386},    {386, "S", 355},     {717, "N", 716},    {717, "S", 718},
        {718, "N", 717},    {557, "NORTH", 556}, {650, "W", 649},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " \"" << c.cmd << '"');
        session.state.room = c.from;
        command(session.state, c.cmd);
        EXPECT_TRUE(tryMovement(session.state));
        EXPECT_EQ(session.state.room, c.to);
    }
}

TEST_F(MovementCommands, OtherTextsAndMissingExitsLeaveTheRoomAlone) {
    struct Case {
        int room;
        std::string_view cmd;
    };
    const Case cases[] = {
        // Not one of the command words.
        {1, "GO  NORTH"},
        {1, "NORTHX"},
        {1, "GO N"},
        {1, "GONORTH"},
        {1, "north"},
        {1, "NORTH EAST"},
        {1, "NE"},
        {1, ""},
        {2, "GO  EAST"},
        {2, "EASTWARD"},
        // A direction with no rule from the room.
        {1, "S"},
        {1, "EAST"},
        {1, "GO WEST"},
        {13, "N"},
        {441, "E"},
        {718, "SOUTH"},
        {649, "GO EAST"},
        {442, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room << " \"" << c.cmd << '"');
        session.state.room = c.room;
        command(session.state, c.cmd);
        EXPECT_FALSE(tryMovement(session.state));
        EXPECT_EQ(session.state.room, c.room);
    }
}

TEST_F(MovementCommands, EachHandlerAnswersOnlyItsOwnWords) {
    // Room 2 can be left north, east and south: a handler must not act on another's words.
    session.state.room = 2;
    command(session.state, "N");
    EXPECT_FALSE(world::exits::goEast(session.state));
    EXPECT_FALSE(world::exits::goSouth(session.state));
    EXPECT_FALSE(world::exits::goWest(session.state));
    EXPECT_EQ(session.state.room, 2);
    command(session.state, "SOUTH");
    EXPECT_FALSE(world::exits::goNorth(session.state));
    EXPECT_FALSE(world::exits::goEast(session.state));
    EXPECT_EQ(session.state.room, 2);
    EXPECT_TRUE(world::exits::goSouth(session.state));
    EXPECT_EQ(session.state.room, 1);
}

TEST_F(MovementCommands, AMoveChangesNothingButTheRoom) {
    session.state.room = 28;
    command(session.state, "GO EAST");
    session.state.take(world::Item::Lantern);
    session.state.deadline = 1234.5;
    EXPECT_TRUE(world::exits::goEast(session.state));
    EXPECT_EQ(session.state.room, 47);
    EXPECT_EQ(session.state.command, "GO EAST");
    EXPECT_EQ(session.state.has(world::Item::Lantern), 1);
    EXPECT_EQ(session.state.deadline, 1234.5);
    EXPECT_EQ(console.row(1), "");  // a move prints nothing
}

}  // namespace
