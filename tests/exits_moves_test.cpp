// The four movement commands on the game state: which command texts move, and how far.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game_fixture.h"
#include "world/exits/exits.h"

namespace {

using MovementCommands = GameFixture;

// Sets the command of the turn. The text is built into a string of its own and moved in:
// assigning a literal straight to the game state's string goes through the library's
// in-place replace, which must allow for the text lying inside the string itself, and GCC
// at -O3 then warns of overlapping copies (-Wrestrict) that cannot happen.
void command(std::string_view text) {
    shell::gameState.cmd = std::string(text);
}

// The movement group as the command chain tries it: north, east, south, west, stopping at
// the first handler that moves.
bool tryMovement() {
    return world::exits::goNorth() || world::exits::goEast() || world::exits::goSouth() ||
           world::exits::goWest();
}

TEST_F(MovementCommands, NorthFromTheStartRoomGoesOneRoomOnly) {
    shell::gameState.r = 1;
    command("N");
    EXPECT_TRUE(world::exits::goNorth());
    EXPECT_EQ(shell::gameState.r, 2);  // room 2 has a north rule of its own, to 14
    EXPECT_EQ(shell::gameState.cmd, "N");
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
        shell::gameState.r = static_cast<float>(c.from);
        command(c.cmd);
        EXPECT_TRUE(tryMovement());
        EXPECT_EQ(shell::gameState.r, c.to);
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
        shell::gameState.r = static_cast<float>(c.room);
        command(c.cmd);
        EXPECT_FALSE(tryMovement());
        EXPECT_EQ(shell::gameState.r, c.room);
    }
}

TEST_F(MovementCommands, EachHandlerAnswersOnlyItsOwnWords) {
    // Room 2 can be left north, east and south: a handler must not act on another's words.
    shell::gameState.r = 2;
    command("N");
    EXPECT_FALSE(world::exits::goEast());
    EXPECT_FALSE(world::exits::goSouth());
    EXPECT_FALSE(world::exits::goWest());
    EXPECT_EQ(shell::gameState.r, 2);
    command("SOUTH");
    EXPECT_FALSE(world::exits::goNorth());
    EXPECT_FALSE(world::exits::goEast());
    EXPECT_EQ(shell::gameState.r, 2);
    EXPECT_TRUE(world::exits::goSouth());
    EXPECT_EQ(shell::gameState.r, 1);
}

TEST_F(MovementCommands, AMoveChangesNothingButTheRoom) {
    shell::gameState.r = 28;
    command("GO EAST");
    shell::gameState.gotLantern = 1;
    shell::gameState.doom = 1234.5;
    EXPECT_TRUE(world::exits::goEast());
    EXPECT_EQ(shell::gameState.r, 47);
    EXPECT_EQ(shell::gameState.cmd, "GO EAST");
    EXPECT_EQ(shell::gameState.gotLantern, 1);
    EXPECT_EQ(shell::gameState.doom, 1234.5);
    EXPECT_EQ(console.row(1), "");  // a move prints nothing
}

}  // namespace
