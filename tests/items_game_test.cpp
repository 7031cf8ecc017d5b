#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game_runner.h"
#include "scripted_console.h"
#include "world/game_state.h"
#include "world/page_lines.h"

namespace {

using console::Key;

// The whole game on a scripted console, from the title screen on: the script is played
// until it runs out, and the screen is read where the game then waits.
class ItemsGameTest : public ::testing::Test {
  protected:
    ItemsGameTest() {
        console.setIdleLimit(100);
        for (int page = 0; page < 3; ++page) console.tap(Key::Enter);  // title, two pages
    }

    // The game must still be waiting when the script runs out.
    void playScript() { EXPECT_TRUE(runScripted(session).scriptRanOut); }

    console::ScriptedConsole console;
    game::Session session{console};
};

// The inventory typed at the prompt stays up: the characters of the command, still queued
// when the screen appears, do not end its key wait.
TEST_F(ItemsGameTest, InventoryFromThePromptWaitsForAFreshKey) {
    console.type("inv\n");
    playScript();
    EXPECT_EQ(console.row(1), "INVENTORY...");
    EXPECT_EQ(console.row(3), " An old dented tin lantern to vanquish the darkness.");
    EXPECT_EQ(console.row(4), " Crafted out of only the finest steel in the region.");
    EXPECT_EQ(console.row(6), "PRESS ANY KEY...");
}

TEST_F(ItemsGameTest, ExamineTypedInSmallLettersShowsTheItemPanel) {
    console.type("examine lantern\n");
    playScript();
    EXPECT_EQ(console.row(1), world::bannerLine("Lantern"));
    EXPECT_NE(console.row(7), "");
    EXPECT_EQ(console.row(8), "");
}

// Neither a take command away from its treasure nor the winning command away from the
// portal changes anything; the game goes on to its next prompt.
TEST_F(ItemsGameTest, TreasureCommandsInTheFirstRoomDoNothing) {
    console.type("take shard\nuse treasures\nuse five treasures\n");
    playScript();
    EXPECT_EQ(session.state.room, 1);
    EXPECT_EQ(session.state.has(world::Item::Shard), 0);
    EXPECT_NE(console.row(1), world::bannerLine("Congratulations!"));
    EXPECT_EQ(console.row(17), "If you are stuck just type HELP.");
}

}  // namespace
