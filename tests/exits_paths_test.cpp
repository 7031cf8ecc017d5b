// Ways through the world: fewest-move routes, reachability and single moves by the rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exits_support.h"
#include "world/areas.h"
#include "world/exits.h"

namespace {

using world::kRoomCount;
using world::exits::destination;
using world::exits::Direction;
using world::exits::ExitRule;

using ways::directionOf;
using ways::Ways;
using ways::waysFrom;

// The rooms that a list of moves passes through, the start included; stops at a refused
// move.
std::vector<int> walk(int start, std::string_view moves) {
    std::vector<int> rooms = {start};
    for (char letter : moves) {
        const int to = destination(directionOf(letter), rooms.back());
        if (to == 0) break;
        rooms.push_back(to);
    }
    return rooms;
}

// Whether every fewest-move route from `from` to `to` passes through `via`.
bool onEveryFewestRoute(int from, int via, int to) {
    const Ways a = waysFrom(from);
    const Ways b = waysFrom(via);
    return a.moves[via] + b.moves[to] == a.moves[to] &&
           a.routes[via] * b.routes[to] == a.routes[to];
}

TEST(ExitPaths, FromTheStartRoom) {
    const Ways ways = waysFrom(1);
    EXPECT_EQ(ways.moves[355], 80);
    EXPECT_EQ(ways.moves[718], 218);
    std::set<int> unreachable;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (ways.moves[room] < 0) unreachable.insert(room);
    }
    EXPECT_EQ(unreachable, (std::set<int>{562, 563, 564, 570, 571, 572, 580}));
}

TEST(ExitPaths, NoReachableRoomIsATrap) {
    // Search backwards from room 1, following every rule against its direction: the rooms
    // found are those from which room 1 can be reached.
    std::vector<bool> leadsHome(kRoomCount + 1);
    leadsHome[1] = true;
    std::deque<int> queue = {1};
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        for (world::exits::Direction d : world::exits::allDirections) {
            for (const ExitRule& rule : world::exits::exitRules(d)) {
                if (rule.to == room && !leadsHome[rule.from]) {
                    leadsHome[rule.from] = true;
                    queue.push_back(rule.from);
                }
            }
        }
    }
    const Ways fromStart = waysFrom(1);
    for (int room = 1; room <= kRoomCount; ++room) {
        if (fromStart.moves[room] < 0) continue;
        EXPECT_TRUE(leadsHome[room]) << room;
    }
}

TEST(ExitPaths, TheClosedPocketKeepsToItself) {
    const std::set<int> pocket = {562, 563, 564, 570, 571, 572, 580};
    for (int room : pocket) {
        const Ways ways = waysFrom(room);
        for (int other = 1; other <= kRoomCount; ++other) {
            EXPECT_EQ(ways.moves[other] >= 0, pocket.contains(other)) << room << " -> " << other;
        }
    }
}

TEST(ExitPaths, FewestMoveRoutes) {
    struct Route {
        int from;
        int to;
        std::string_view moves;
    };
    const Route routes[] = {
        {1, 47, "NNNNNENNENNEE"},
        {47, 90, "ESEESEENNNNWNNENNWWWNNEENENNNWN"},
        {113, 175, "WWWWWNWWSSS"},
        {176, 221, "NNENNNNNNNWNWWWNNWW"},
        {176, 254, "NNENNNNNNNWNWWWNNWWW"},
        {222, 253, "NENNEENNWNNNN"},
        {254, 355, "WWWNNWWSSWWNNNENNNENENNEENNENNNNNNNNNN"},
        {490, 556, "SEESSSWWSSSESSSEESSWSSWWWWSSESSESEESSESSSWSSSSS"},
        {560, 680, "SESSWSESSSSWSESSSWSESWS"},
        {685, 718, "SESSWWSSSSESSESSWSSESSS"},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(testing::Message() << route.from << " -> " << route.to);
        const std::vector<int> rooms = walk(route.from, route.moves);
        EXPECT_EQ(rooms.size(), route.moves.size() + 1) << "a move was refused";
        EXPECT_EQ(rooms.back(), route.to);
        EXPECT_EQ(waysFrom(route.from).moves[route.to], static_cast<int>(route.moves.size()));
    }
}

TEST(ExitPaths, ThePortalRouteWalksBackTheSameWay) {
    const std::string_view there = "WWWNNWWSSWWNNNENNNENENNEENNENNNNNNNNNN";
    std::string back;
    for (auto it = there.rbegin(); it != there.rend(); ++it) {
        back += std::string_view("SWNE")[std::string_view("NESW").find(*it)];
    }
    std::vector<int> forward = walk(254, there);
    const std::vector<int> reverse = walk(355, back);
    std::reverse(forward.begin(), forward.end());
    EXPECT_EQ(reverse, forward);
    EXPECT_EQ(waysFrom(355).moves[254], 38);
}

TEST(ExitPaths, MazeLevelTwoRoutesRunThroughItsOneWayRooms) {
    // Every fewest route from 386 to 474 takes 417 and then 442.
    EXPECT_TRUE(onEveryFewestRoute(386, 417, 474));
    EXPECT_TRUE(onEveryFewestRoute(386, 442, 474));
    EXPECT_LT(waysFrom(386).moves[417], waysFrom(386).moves[442]);
    // 443 cannot be left south to 417, so the way back leads from 442 through 447, 446,
    // 445, 444 and 418 to 417, and every fewest route from 474 back to 386 enters 417 from
    // 418.
    const std::vector<int> loop = {442, 447, 446, 445, 444, 418, 417};
    EXPECT_EQ(walk(442, "NWWSWN"), loop);
    const Ways fromLoop = waysFrom(442);
    EXPECT_EQ(fromLoop.moves[417], 6);
    EXPECT_EQ(fromLoop.routes[417], 1);
    EXPECT_TRUE(onEveryFewestRoute(474, 418, 386));
    EXPECT_TRUE(onEveryFewestRoute(474, 417, 386));
    EXPECT_EQ(waysFrom(474).moves[417], waysFrom(474).moves[418] + 1);
}

// Single moves by the rules: from a room in a direction to a room, or 0 when refused.
TEST(ExitPaths, SingleMoves) {
    struct Move {
        int from;
        char direction;
        int to;
    };
    const Move moves[] = {
        // The start room has one way out.
        {1, 'N', 2},
        {1, 'E', 0},
        {1, 'S', 0},
        {1, 'W', 0},
        // The crossings between areas.
        {28, 'E', 47},
        {47, 'W', 28},
        {32, 'W', 113},
        {113, 'E', 32},
        {46, 'N', 176},
        {176, 'S', 46},
        {89, 'N', 90},
        {90, 'S', 89},
        {221, 'W', 254},
        {254, 'E', 221},
        {355, 'N', 386},
        {386, 'S', 355},
        {474, 'S', 490},
        {490, 'N', 474},
        {556, 'S', 560},
        {560, 'N', 556},
        {557, 'N', 556},
        {680, 'S', 685},
        {685, 'N', 680},
        // A dead end of the village.
        {13, 'S', 12},
        {13, 'N', 0},
        {13, 'E', 0},
        {13, 'W', 0},
        // The cemetery corridor of rooms 155-158.
        {155, 'W', 156},
        {156, 'E', 155},
        {156, 'W', 157},
        {157, 'E', 156},
        {157, 'S', 158},
        {158, 'N', 157},
        {158, 'E', 0},
        {158, 'S', 0},
        {158, 'W', 0},
        // A tower room with three ways out.
        {238, 'N', 237},
        {238, 'S', 239},
        {238, 'W', 240},
        {238, 'E', 0},
        // Maze level two: the two-way chain 398-399-400-411 and the way east to 410.
        {398, 'N', 399},
        {399, 'N', 400},
        {400, 'N', 411},
        {411, 'S', 400},
        {400, 'S', 399},
        {399, 'S', 398},
        {386, 'E', 407},
        {407, 'E', 408},
        {408, 'E', 409},
        {409, 'E', 410},
        {410, 'W', 409},
        {410, 'N', 0},
        {410, 'E', 0},
        {410, 'S', 0},
        // The odd rooms, kept as they are.
        {441, 'W', 440},
        {441, 'E', 0},
        {440, 'E', 441},
        {417, 'N', 443},
        {443, 'S', 0},
        {443, 'N', 442},
        {443, 'E', 442},
        {442, 'W', 443},
        {442, 'S', 0},
        {557, 'E', 558},
        {650, 'W', 649},
        {649, 'E', 0},
        // Grid moves of maze level four.
        {581, 'N', 573},
        {573, 'S', 581},
        {641, 'N', 633},
        {633, 'S', 641},
        {637, 'S', 0},
        {675, 'N', 667},
        {667, 'S', 675},
        {567, 'S', 0},
        {630, 'N', 622},
        // The end of maze level five.
        {717, 'N', 716},
        {717, 'S', 718},
        {718, 'N', 717},
        {718, 'S', 0},
    };
    for (const Move& move : moves) {
        EXPECT_EQ(destination(directionOf(move.direction), move.from), move.to)
            << move.from << " " << move.direction;
    }
}

}  // namespace
