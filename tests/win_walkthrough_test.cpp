// A whole game played on the scripted console, from the title screen to the win: the
// player walks the shortest way to each quest treasure, takes it, walks to the portal and
// uses the treasures there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exits_support.h"
#include "game_runner.h"
#include "scripted_console.h"
#include "world/exits.h"
#include "world/game_state.h"

namespace {

// The one-letter commands of a shortest walk between two rooms.
std::vector<std::string> walk(int from, int to) {
    std::vector<std::string> commands;
    for (char letter : ways::waysFrom(from).routeTo(to)) commands.push_back(std::string(1, letter));
    return commands;
}

}  // namespace

TEST(WinningGame, WalkTakeTheFiveQuestTreasuresAndUseThemAtThePortal) {
    console::ScriptedConsole console;
    console.setIdleLimit(3);
    skipIntro(console);
    struct Stop {
        int room;
        const char* command;
    };
    const Stop stops[] = {
        {71, "take shard"}, {126, "Take Relic"}, {186, "TAKE CROWN"},
        {248, "take dulk"}, {298, "take tear"},  {355, "use treasures"},
    };
    int room = 1;
    int moves = 0;
    for (const Stop& stop : stops) {
        const std::vector<std::string> path = walk(room, stop.room);
        ASSERT_FALSE(path.empty()) << "no way to room " << stop.room;
        for (const std::string& move : path) console.type(move + "\n");
        console.type(std::string(stop.command) + "\n");
        moves += static_cast<int>(path.size());
        room = stop.room;
    }
    console.tap(console::Key::Space);  // the end-of-program prompt
    game::Session session(console);
    const GameRun run = runScripted(session);

    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(moves, 80);
    EXPECT_EQ(session.state.room, 355);
    for (world::Item quest : {world::Item::Shard, world::Item::Relic, world::Item::Crown,
                              world::Item::Dulk, world::Item::Tear}) {
        EXPECT_TRUE(session.state.has(quest));
    }
    EXPECT_FALSE(session.state.has(world::Item::Heart));
    EXPECT_EQ(console.row(1), "__Congratulations!" + std::string(61, '_'));
    EXPECT_EQ(console.row(18), " Thank you for playing. -Vault Beneath Quarrow's Dusk-");
    EXPECT_EQ(console.row(30), "Press any key to continue");
}

TEST(WinningGame, TakingAShardRemovesItsHintLineOnTheNextTurn) {
    console::ScriptedConsole console;
    console.setIdleLimit(3);
    skipIntro(console);
    for (const std::string& move : walk(1, 71)) console.type(move + "\n");
    console.type("take shard\n");
    game::Session session(console);
    runScripted(session);
    // Before the take, room 71 showed its hint line on row 24 and the prompt on row 25.
    bool sawHint = false;
    for (const auto& frame : console.frames()) {
        if (frame[23].starts_with("-") && frame[24].starts_with(">")) sawHint = true;
    }
    EXPECT_TRUE(sawHint);
    EXPECT_TRUE(session.state.has(world::Item::Shard));
    EXPECT_EQ(console.row(23), std::string(79, '_'));
    EXPECT_EQ(console.row(24), ">");
    EXPECT_EQ(console.row(25), "");
}
