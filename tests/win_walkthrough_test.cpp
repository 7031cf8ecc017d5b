// A whole game played on the scripted console, from the title screen to the win: the
// player walks the shortest way to each quest treasure, takes it, walks to the portal and
// uses the treasures there.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "console/scripted_console.h"
#include "game_runner.h"
#include "shell/game_state.h"
#include "world/exits/exits.h"

namespace {

using world::exits::Direction;

constexpr std::array<Direction, 4> kDirections = {Direction::North, Direction::East,
                                                  Direction::South, Direction::West};
constexpr std::array<const char*, 4> kWords = {"n", "e", "s", "w"};

// The commands of a shortest walk between two rooms, found breadth-first over the exits.
std::vector<std::string> walk(int from, int to) {
    std::vector<int> cameFrom(shell::kRoomCount + 1, 0);
    std::vector<int> step(shell::kRoomCount + 1, -1);
    std::deque<int> queue = {from};
    cameFrom[from] = from;
    while (!queue.empty() && cameFrom[to] == 0) {
        const int room = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int next = world::exits::destination(kDirections[d], room);
            if (next != 0 && cameFrom[next] == 0) {
                cameFrom[next] = room;
                step[next] = d;
                queue.push_back(next);
            }
        }
    }
    std::vector<std::string> moves;
    for (int room = to; room != from; room = cameFrom[room])
        moves.insert(moves.begin(), kWords[step[room]]);
    return moves;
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
    const GameRun run = playGame(console);

    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(moves, 80);
    EXPECT_EQ(shell::gameState.r, 355);
    for (float flag :
         {shell::gameState.gotShard, shell::gameState.gotRelic, shell::gameState.gotCrown,
          shell::gameState.gotDulk, shell::gameState.gotTear}) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(shell::gameState.gotHeart, 0);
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
    playGame(console);
    // Before the take, room 71 showed its hint line on row 24 and the prompt on row 25.
    bool sawHint = false;
    for (const auto& frame : console.frames()) {
        if (frame[23].starts_with("-") && frame[24].starts_with(">")) sawHint = true;
    }
    EXPECT_TRUE(sawHint);
    EXPECT_EQ(shell::gameState.gotShard, 1);
    EXPECT_EQ(console.row(23), std::string(79, '_'));
    EXPECT_EQ(console.row(24), ">");
    EXPECT_EQ(console.row(25), "");
}
