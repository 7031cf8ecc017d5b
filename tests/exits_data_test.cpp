// The exit hints and exit rules of the whole world, walked table by table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "world/areas.h"
#include "world/exits.h"

namespace {

using world::kRoomCount;
using world::exits::destination;
using world::exits::Direction;
using world::exits::ExitRule;

using world::exits::allDirections;
// Hint words indexed by a Direction's value, in the order north, east, south, west that
// Area::rules and step also use.
constexpr std::array<std::string_view, 4> kWords = {"NORTH", "EAST", "SOUTH", "WEST"};

int index(Direction d) {
    return static_cast<int>(d);
}

// Adding 2 modulo 4 turns north into south and east into west, and back again. This relies on
// allDirections listing the four directions in value order 0 to 3.
Direction opposite(Direction d) {
    return allDirections[(index(d) + 2) % 4];
}

// A plain substring test on the room's hint: true when the direction's word appears anywhere in
// it.
bool hintNames(int room, Direction d) {
    return world::exits::exitHint(room).find(kWords[index(d)]) != std::string_view::npos;
}

// destination gives 0 where a room has no rule in that direction, so this counts a room's exits,
// from 0 to 4.
int rulesOutOf(int room) {
    int count = 0;
    for (Direction d : allDirections) count += destination(d, room) != 0;
    return count;
}

struct Area {
    const char* name;
    int first;
    int last;
    std::array<int, 4> rules;  // north, east, south, west
    int total;
    int oneWayOut;  // rooms with a single rule out
};

// The last row spans every room, so its figures are the sums of the rows above. The north counts
// 26+21+13+37+29+18+75+56+37+69+20 make 401, all rules make 1492, and rooms with one way out make
// 80.
constexpr Area kAreas[] = {
    {"Village", 1, 46, {26, 21, 25, 21}, 93, 6},
    {"Cave", 47, 89, {21, 22, 20, 23}, 86, 7},
    {"Temple", 90, 112, {13, 9, 14, 9}, 45, 2},
    {"Cemetery", 113, 175, {37, 29, 37, 28}, 131, 7},
    {"Castle", 176, 221, {29, 19, 29, 20}, 97, 2},
    {"Tower", 222, 253, {18, 16, 19, 16}, 69, 0},
    {"Maze level one", 254, 385, {75, 63, 74, 62}, 274, 8},
    {"Maze level two", 386, 489, {56, 56, 56, 56}, 224, 7},
    {"Maze level three", 490, 556, {37, 32, 37, 32}, 138, 12},
    {"Maze level four", 557, 684, {69, 65, 68, 66}, 268, 23},
    {"Maze level five", 685, 718, {20, 14, 19, 14}, 67, 6},
    {"All", 1, 718, {401, 346, 398, 347}, 1492, 80},
};

// Returns the first room of the area holding room, for use as an area key. The named areas cover
// rooms 1-718 without gaps, so the All row, listed last, never answers for a room in that range;
// rooms outside it give 0.
int areaOf(int room) {
    for (const Area& area : kAreas) {
        if (room >= area.first && room <= area.last) return area.first;
    }
    return 0;
}

TEST(ExitTable, RuleCountsPerAreaAndDirection) {
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.name);
        std::array<int, 4> rules{};
        int oneWayOut = 0;
        for (Direction d : allDirections) {
            for (const ExitRule& rule : world::exits::exitRules(d)) {
                // Rules are counted by their from room, so a crossing counts in the area it
                // leaves.
                if (rule.from >= area.first && rule.from <= area.last) ++rules[index(d)];
            }
        }
        for (int room = area.first; room <= area.last; ++room) oneWayOut += rulesOutOf(room) == 1;
        EXPECT_EQ(rules, area.rules);
        EXPECT_EQ(rules[0] + rules[1] + rules[2] + rules[3], area.total);
        EXPECT_EQ(oneWayOut, area.oneWayOut);
    }
}

// These 80 rooms add up to the All row's oneWayOut, and each area's share matches its own row.
TEST(ExitTable, RoomsWithASingleWayOut) {
    const std::set<int> expected = {
        1,   7,   9,   11,  13,  19,  56,  61,  71,  72,  78,  80,  87,  110, 112, 126,
        138, 142, 151, 158, 164, 175, 179, 205, 298, 299, 308, 358, 362, 367, 370, 377,
        398, 410, 425, 426, 441, 456, 468, 504, 507, 513, 527, 534, 540, 542, 547, 550,
        551, 554, 555, 561, 562, 563, 565, 573, 576, 579, 580, 591, 599, 600, 610, 614,
        636, 639, 645, 668, 669, 677, 679, 681, 683, 684, 688, 695, 700, 708, 713, 718};
    std::set<int> found;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (rulesOutOf(room) == 1) found.insert(room);
    }
    EXPECT_EQ(found, expected);
}

TEST(ExitHints, TheTwentyTwoTextsWithTheirRoomsAndCompassLetters) {
    struct Text {
        std::string_view hint;
        int rooms;
        std::string_view letters;  // the compass letters, in the hint's own order
    };
    const Text texts[] = {
        {"NORTH OR SOUTH", 153, "NS"},
        {"EAST OR WEST", 102, "EW"},
        {"NORTH OR EAST", 70, "NE"},
        {"EAST OR SOUTH", 59, "ES"},
        {"WEST OR SOUTH", 56, "WS"},
        {"NORTH OR WEST", 55, "NW"},
        {"NORTH, SOUTH, OR WEST", 36, "NSW"},
        {"NORTH, SOUTH, OR EAST", 27, "NSE"},
        {"WEST", 26, "W"},
        {"EAST, WEST, OR SOUTH", 23, "EWS"},
        {"EAST", 22, "E"},
        {"NORTH", 19, "N"},
        {"NORTH, EAST, OR WEST", 15, "NEW"},
        {"NORTH, SOUTH, EAST, OR WEST", 14, "NSEW"},
        {"SOUTH", 13, "S"},
        {"SOUTH OR EAST", 8, "SE"},
        {"WEST OR NORTH", 8, "WN"},
        {"SOUTH OR WEST", 5, "SW"},
        {"SOUTH, EAST, OR WEST", 3, "SEW"},
        {"EAST, WEST, OR NORTH", 2, "EWN"},
        {"EAST, WEST OR SOUTH", 1, "EWS"},
        {"WEST, EAST, OR SOUTH", 1, "WES"},
    };
    std::map<std::string_view, int> rooms;
    // The 22 counts add up to 718, one hint per room. The size check makes sure that no room
    // carries a text outside this list.
    for (int room = 1; room <= kRoomCount; ++room) ++rooms[world::exits::exitHint(room)];
    EXPECT_EQ(rooms.size(), std::size(texts));
    for (const Text& text : texts) {
        SCOPED_TRACE(text.hint);
        EXPECT_EQ(rooms[text.hint], text.rooms);
        // The compass lights a letter exactly when the word stands in the hint.
        for (int w = 0; w < 4; ++w) {
            const bool named = text.hint.find(kWords[w]) != std::string_view::npos;
            // The letters are the words' first letters N, E, S and W, which are all different, so
            // each letter stands for exactly one word.
            EXPECT_EQ(named, text.letters.find(kWords[w][0]) != std::string_view::npos);
        }
    }
    // The two odd spellings each belong to a single room; 474's hint lacks the comma before OR.
    EXPECT_EQ(world::exits::exitHint(474), "EAST, WEST OR SOUTH");
    EXPECT_EQ(world::exits::exitHint(640), "WEST, EAST, OR SOUTH");
    EXPECT_EQ(world::exits::exitHint(386), "NORTH, SOUTH, EAST, OR WEST");
}

TEST(ExitHints, EveryHintIsWellFormed) {
    std::array<int, 5> byWords{};
    for (int room = 1; room <= kRoomCount; ++room) {
        const std::string_view hint = world::exits::exitHint(room);
        EXPECT_TRUE(world::exits::hintWellFormed(hint)) << room << ": " << hint;
        int words = 0;
        for (std::string_view word : kWords) words += hint.find(word) != std::string_view::npos;
        ++byWords[words];
    }
    // Rooms counted by how many words their hint names. No hint names none; 26+22+19+13 = 80 name
    // one; 516 name two; 108 name three; and 14 name all four, matching the table above.
    EXPECT_EQ(byWords, (std::array<int, 5>{0, 80, 516, 108, 14}));
    EXPECT_EQ(world::exits::exitHint(1), "NORTH");
    EXPECT_EQ(world::exits::exitHint(718), "NORTH OR SOUTH");
}

// Each string breaks the hint shape in some way: lower case, stray or doubled spaces, an unknown
// or repeated word, a missing comma or space, a misplaced OR, or a dangling OR.
TEST(ExitHints, TheShapeCheckRejectsMalformedHints) {
    for (std::string_view bad :
         {"", "north", " NORTH", "NORTH ", "UP", "NORTHEAST", "NORTH OR NORTH", "NORTH,SOUTH",
          "NORTH, SOUTH", "NORTH OR SOUTH OR EAST", "NORTH, SOUTH, EAST OR WEST",
          "NORTH, SOUTH, OR EAST, OR WEST", "NORTH, OR SOUTH", "NORTH  OR SOUTH",
          "NORTH, SOUTH, EAST, WEST, OR NORTH", "NORTH OR"}) {
        EXPECT_FALSE(world::exits::hintWellFormed(bad)) << '"' << bad << '"';
    }
}

// Each mismatch is stored with whether the hint named the direction. true means a named exit with
// no rule (441 east, 718 south); false means a rule the hint leaves out (443 and 557 north).
TEST(ExitTable, HintAndRulesAgreeButInFourRooms) {
    std::set<std::tuple<int, Direction, bool>> disagreements;  // room, direction, named
    for (int room = 1; room <= kRoomCount; ++room) {
        for (Direction d : allDirections) {
            const bool named = hintNames(room, d);
            if (named != (destination(d, room) != 0)) disagreements.insert({room, d, named});
        }
    }
    const std::set<std::tuple<int, Direction, bool>> expected = {
        {441, Direction::East, true},
        {718, Direction::South, true},
        {443, Direction::North, false},
        {557, Direction::North, false},
    };
    EXPECT_EQ(disagreements, expected);
}

TEST(ExitTable, PassagesPairUpButForFourOneWayRules) {
    int paired = 0;
    std::set<std::tuple<int, Direction, int>> oneWay;
    for (Direction d : allDirections) {
        for (const ExitRule& rule : world::exits::exitRules(d)) {
            if (destination(opposite(d), rule.to) == rule.from) {
                ++paired;
            } else {
                oneWay.insert({rule.from, d, rule.to});
            }
        }
    }
    // Each two-way passage is found once from each end, so 744 passages give 1488 paired rules.
    // Adding the four one-way rules gives the 1492 of the All row.
    EXPECT_EQ(paired, 2 * 744);
    const std::set<std::tuple<int, Direction, int>> expected = {
        {417, Direction::North, 443},
        {443, Direction::North, 442},
        {557, Direction::North, 556},
        {650, Direction::West, 649},
    };
    EXPECT_EQ(oneWay, expected);
    // 443 and 442 are joined both ways besides the one-way rule.
    EXPECT_EQ(destination(Direction::East, 443), 442);
    EXPECT_EQ(destination(Direction::West, 442), 443);
}

TEST(ExitTable, EveryRoomHasARuleOutAndARuleIn) {
    // Indexed by room number, so slot 0 stays unused and kRoomCount + 1 entries are needed.
    std::vector<bool> in(kRoomCount + 1);
    for (Direction d : allDirections) {
        for (const ExitRule& rule : world::exits::exitRules(d)) in[rule.to] = true;
    }
    for (int room = 1; room <= kRoomCount; ++room) {
        EXPECT_GT(rulesOutOf(room), 0) << room;
        EXPECT_TRUE(in[room]) << room;
    }
}

TEST(ExitTable, CrossingsBetweenAreas) {
    // from, direction, to, and whether the to-room leads straight back.
    const std::set<std::tuple<int, Direction, int, bool>> expected = {
        {28, Direction::East, 47, true},     {47, Direction::West, 28, true},
        {32, Direction::West, 113, true},    {113, Direction::East, 32, true},
        {46, Direction::North, 176, true},   {176, Direction::South, 46, true},
        {89, Direction::North, 90, true},    {90, Direction::South, 89, true},
        {214, Direction::North, 222, true},  {222, Direction::South, 214, true},
        {221, Direction::West, 254, true},   {254, Direction::East, 221, true},
        {355, Direction::North, 386, true},  {386, Direction::South, 355, true},
        {474, Direction::South, 490, true},  {490, Direction::North, 474, true},
        {556, Direction::South, 560, true},  {560, Direction::North, 556, true},
        {557, Direction::North, 556, false}, {680, Direction::South, 685, true},
        {685, Direction::North, 680, true},
    };
    std::set<std::tuple<int, Direction, int, bool>> found;
    for (Direction d : allDirections) {
        for (const ExitRule& rule : world::exits::exitRules(d)) {
            // A rule crosses between areas when areaOf puts its two rooms in different areas. The
            // bool records whether the opposite rule leads straight back.
            if (areaOf(rule.from) != areaOf(rule.to)) {
                found.insert(
                    {rule.from, d, rule.to, destination(opposite(d), rule.to) == rule.from});
            }
        }
    }
    EXPECT_EQ(found, expected);
}

// Maze level four is a grid of 16 rows by 8 columns: every rule but three crossings leads to
// the neighbouring cell, and a room has a rule exactly where its hint names one (557's north
// crossing aside).
TEST(ExitTable, MazeLevelFourFollowsItsGrid) {
    // 557's north crossing is one-way into level three, while 560 and 556 are joined both ways.
    const std::map<std::pair<int, Direction>, int> crossings = {
        {{557, Direction::North}, 556},
        {{560, Direction::North}, 556},
        {{680, Direction::South}, 685},
    };
    // The room-number step per direction in a row-major grid of 8 columns: north and south move a
    // whole row.
    constexpr std::array<int, 4> step = {-8, 1, 8, -1};
    for (int room = 557; room <= 684; ++room) {
        // Row and column come from the room's offset from 557, the grid's first cell: room 570 is
        // offset 13, which is row 1, column 5.
        const int row = (room - 557) / 8;
        const int column = (room - 557) % 8;
        for (Direction d : allDirections) {
            SCOPED_TRACE(testing::Message() << room << " " << kWords[index(d)]);
            const int to = destination(d, room);
            const auto crossing = crossings.find({room, d});
            if (crossing != crossings.end()) {
                EXPECT_EQ(to, crossing->second);
                continue;
            }
            EXPECT_EQ(to != 0, hintNames(room, d));
            if (to == 0) continue;
            EXPECT_EQ(to, room + step[index(d)]);
            const int toRow = (to - 557) / 8;
            const int toColumn = (to - 557) % 8;
            // Catches wrapping at a row edge. East from 564 (row 0, column 7) would reach 565 (row
            // 1, column 0), a distance of 8 rather than 1.
            EXPECT_EQ(std::abs(toRow - row) + std::abs(toColumn - column), 1);
        }
    }
}

}  // namespace
