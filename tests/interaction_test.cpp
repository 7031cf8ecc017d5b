#include "world/interaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "panel_support.h"
#include "world/characters.h"
#include "world/objects.h"

namespace {

using namespace panels;

// What one command showed.
struct Shown {
    std::vector<Screen> waits;  // the screen at each key wait, in order
    Screen last;                // the screen when the command was done
};

// Runs the two table walks of the command chain, objects first, for one command in one
// room, on a console of its own with `keys` key presses ready for the panels' key waits.
// Each press types one character, so every panel takes exactly one key wait.
Shown answer(int room, std::string_view cmd, int keys = 3) {
    RecordingConsole con;
    game::Session session(con);
    for (int i = 0; i < keys; ++i) con.press(static_cast<console::Key>(i));
    session.state.room = room;
    session.state.command = cmd;
    walkBothTables(con, session.state);
    return {con.waits, con.rows()};
}

class InteractionTest : public GameFixture {};

// ---------------------------------------------------------------------------------------
// The table walk itself, on a small table made for it.

constexpr std::array<world::InteractionEntry, 4> kWalkTable{{
    {5, "LOOK", "First", {{" The first answer."}}},
    {6, "LOOK", "Next Door", {{" The answer of another room."}}},
    {5, "LOOK AROUND", "Longer", {{" The answer to a longer command."}}},
    {5, "LOOK", "Second", {{" The second answer.", " It has two lines."}}},
}};
constexpr std::array<world::InteractionEntry, 1> kLaterTable{{
    {5, "LOOK", "Later Table", {{" The answer of the table walked next."}}},
}};

TEST_F(InteractionTest, WalkShowsEveryExactMatchOfItsRoomInTableOrder) {
    struct Case {
        int room;
        std::string_view cmd;
        std::vector<std::size_t> shown;  // positions in kWalkTable, then 4 for kLaterTable
    };
    const Case cases[] = {
        {5, "LOOK", {0, 3, 4}},
        {6, "LOOK", {1}},
        {7, "LOOK", {}},
        {5, "LOOK AROUND", {2}},
        {6, "LOOK AROUND", {}},
        {5, "LOOK  AROUND", {}},
        {5, "LOOK AROUN", {}},
        {5, "LOO", {}},
        {5, "LOOK AROUND NOW", {}},
        {5, "AROUND", {}},
        {5, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        RecordingConsole con;
        game::Session session(con);
        for (int i = 0; i < 5; ++i) con.press(static_cast<console::Key>(i));
        session.state.room = c.room;
        session.state.command = c.cmd;
        world::answerTable(kWalkTable, con, session.state);
        world::answerTable(kLaterTable, con, session.state);
        std::vector<Screen> expected;
        for (std::size_t i : c.shown)
            expected.push_back(panelScreen(i < 4 ? kWalkTable[i] : kLaterTable[0]));
        EXPECT_EQ(con.waits, expected);
        EXPECT_EQ(session.state.command, c.cmd);
        EXPECT_EQ(session.state.room, c.room);
    }
}

// ---------------------------------------------------------------------------------------
// The tables of the village, the cave and the temple.

TEST_F(InteractionTest, EveryEntryShowsItsOwnPanelOnceAndChangesNothing) {
    for (auto table : {world::objects::objectTable(), world::characters::characterTable()}) {
        for (const world::InteractionEntry& e : table) {
            SCOPED_TRACE(std::string(e.command) + " in room " + std::to_string(e.room));
            const Shown shown = answer(e.room, e.command);
            ASSERT_EQ(shown.waits.size(), 1u);
            EXPECT_EQ(shown.waits[0], panelScreen(e));
            // The panel stays until the next turn clears it.
            EXPECT_EQ(shown.last, panelScreen(e));
            EXPECT_EQ(shown.last[0].size(), 79u);
            // The walk reads the game state and cannot change it.
        }
    }
}

TEST_F(InteractionTest, KeyWaitDropsTheTypedCommandAndIgnoresShift) {
    // The letters of the command and its Enter still wait in the character queue.
    ASSERT_NO_FATAL_FAILURE(
        answerJustTyped(console, session.state, 18, "EXAMINE CART", console::Key::X));

    // Only the X ended the wait: the whole script was used and nothing is left over.
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.pendingChars(), 0u);
    EXPECT_EQ(console.row(1), "__Cart" + std::string(73, '_'));
    EXPECT_EQ(console.row(2), std::string(objectEntry(18, "EXAMINE CART").lines.lines[0]));
}

enum class From { Nothing, Objects, Characters };

TEST_F(InteractionTest, CommandsAnswerOnlyInTheirRoomsAndOnlyExactly) {
    struct Case {
        int room;
        std::string_view cmd;
        From from;  // the table whose entry with this key answers
    };
    const Case cases[] = {
        // The cart, and what is not its command.
        {18, "EXAMINE CART", From::Objects},
        {17, "EXAMINE CART", From::Nothing},
        {19, "EXAMINE CART", From::Nothing},
        {18, "EXAMINE  CART", From::Nothing},
        {18, "EXAMINE OLD CART", From::Nothing},
        {18, "EXAMINE", From::Nothing},
        {18, "CART", From::Nothing},
        // Two commands, one title.
        {27, "EXAMINE STONE BOWLS", From::Objects},
        {27, "TAKE OFFERINGS", From::Objects},
        {26, "TAKE OFFERINGS", From::Nothing},
        {40, "EXAMINE BRIDGE", From::Objects},
        {62, "EXAMINE BRIDGE", From::Nothing},
        // Statues: each answers in its own room only.
        {13, "EXAMINE STONE STATUE", From::Objects},
        {13, "EXAMINE STATUE", From::Nothing},
        {60, "EXAMINE GOLDEN STATUE", From::Objects},
        {60, "EXAMINE STATUE", From::Nothing},
        {92, "EXAMINE STATUE", From::Objects},
        {92, "EXAMINE STONE STATUE", From::Nothing},
        {107, "EXAMINE STATUE", From::Characters},
        {107, "EXAMINE GOLDEN STATUE", From::Nothing},
        {107, "TALK TO STATUE", From::Characters},
        {92, "TALK TO STATUE", From::Nothing},
        // Beds, crates and scrolls.
        {93, "SLEEP IN BED", From::Objects},
        {93, "SLEEP", From::Nothing},
        {109, "OPEN CRATE", From::Objects},
        {109, "OPEN CRATES", From::Nothing},
        {111, "TOUCH SCROLLS", From::Objects},
        {101, "TOUCH SCROLLS", From::Nothing},
        // Topics of the object table.
        {66, "CONVERSATION", From::Objects},
        {67, "CONVERSATION", From::Nothing},
        {90, "TEMPLE OF SOLACE", From::Objects},
        {91, "TEMPLE OF SOLACE", From::Nothing},
        // The King's guards, typed without the apostrophe.
        {7, "EXAMINE KINGS GUARD", From::Characters},
        {7, "TALK TO KINGS GUARD", From::Characters},
        {43, "EXAMINE KINGS GUARD", From::Characters},
        {43, "TALK TO KINGS GUARD", From::Characters},
        {7, "EXAMINE GUARD", From::Nothing},
        {7, "EXAMINE KING GUARD", From::Nothing},
        {44, "EXAMINE KINGS GUARD", From::Nothing},
        // Guards, women, priestesses and priests of several rooms.
        {34, "EXAMINE GUARD", From::Characters},
        {44, "EXAMINE GUARD", From::Characters},
        {34, "TALK TO GUARD", From::Characters},
        {44, "TALK TO GUARD", From::Characters},
        {30, "EXAMINE WOMAN", From::Characters},
        {22, "EXAMINE WOMAN", From::Nothing},
        {22, "EXAMINE ELDERLY WOMAN", From::Characters},
        {91, "EXAMINE PRIESTESS", From::Characters},
        {102, "EXAMINE PRIESTESS", From::Characters},
        {98, "EXAMINE PRIEST", From::Characters},
        {104, "EXAMINE PRIEST", From::Nothing},
        {112, "EXAMINE PRIEST", From::Nothing},
        {104, "EXAMINE OLD PRIEST", From::Characters},
        {98, "EXAMINE OLD PRIEST", From::Nothing},
        {112, "EXAMINE OLD PRIEST", From::Nothing},
        {112, "EXAMINE HEAD PRIEST", From::Characters},
        {98, "EXAMINE HEAD PRIEST", From::Nothing},
        {104, "EXAMINE HEAD PRIEST", From::Nothing},
        // Topics: one word, several rooms, several panels.
        {18, "HAZIMYRA", From::Characters},
        {44, "HAZIMYRA", From::Characters},
        {53, "HAZIMYRA", From::Characters},
        {19, "HAZIMYRA", From::Nothing},
        {30, "HAZIMYRA", From::Nothing},
        {718, "HAZIMYRA", From::Nothing},
        {53, "KELVORIN", From::Characters},
        {43, "KELVORIN", From::Nothing},
        {18, "TOO LATE", From::Characters},
        {18, "TOO", From::Nothing},
        {53, "TOO LATE", From::Nothing},
        {67, "HERO", From::Characters},
        {66, "HERO", From::Nothing},
        {13, "HERO", From::Nothing},
        {67, "ORC", From::Characters},
        {67, "QUEST FOR GLORY", From::Characters},
        {67, "QUEST FOR  GLORY", From::Nothing},
        {67, "GLORY", From::Nothing},
        {36, "PRICE", From::Characters},
        {67, "FAREWELL", From::Characters},
        {98, "IVOSPHENAR", From::Characters},
        {98, "SKARNIVULD", From::Characters},
        {91, "IVOSPHENAR", From::Nothing},
        {21, "EXAMINE CHILDREN", From::Characters},
        {21, "TALK TO CHILDREN", From::Characters},
        {21, "CHILDREN", From::Nothing},
        {107, "DOORWAY", From::Characters},
        // The blessing is asked for in the form the input line can type.
        {91, "TRAVELERS BLESSING", From::Characters},
        {91, "TRAVELERS  BLESSING", From::Nothing},
        {91, "BLESSING", From::Nothing},
        {91, "TRAVELERS", From::Nothing},
        {98, "TRAVELERS BLESSING", From::Nothing},
        {102, "TRAVELERS BLESSING", From::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        const Shown shown = answer(c.room, c.cmd);
        if (c.from == From::Nothing) {
            EXPECT_TRUE(shown.waits.empty());
            EXPECT_EQ(shown.last, kBlankScreen);
            continue;
        }
        const world::InteractionEntry& e =
            c.from == From::Objects ? objectEntry(c.room, c.cmd) : characterEntry(c.room, c.cmd);
        ASSERT_EQ(shown.waits.size(), 1u);
        EXPECT_EQ(shown.waits[0], panelScreen(e));
    }
}

TEST_F(InteractionTest, TopicsNeedNoEarlierCommandAndAnswerTheSameEachTime) {
    RecordingConsole con;
    game::Session session(con);
    for (int i = 0; i < 6; ++i) con.press(static_cast<console::Key>(i));
    const struct {
        int room;
        std::string_view cmd;
    } steps[] = {{18, "TOO LATE"},       {18, "TALK TO OLD MAN"}, {18, "TOO LATE"},
                 {111, "TOUCH SCROLLS"}, {111, "TOUCH SCROLLS"},  {111, "EXAMINE SCROLLS"}};
    for (const auto& step : steps) {
        session.state.room = step.room;
        session.state.command = step.cmd;
        world::answerTable(world::objects::objectTable(), con, session.state);
        world::answerTable(world::characters::characterTable(), con, session.state);
    }
    ASSERT_EQ(con.waits.size(), 6u);
    EXPECT_EQ(con.waits[0], panelScreen(*entriesFor(18, "TOO LATE").at(0)));
    EXPECT_EQ(con.waits[1], panelScreen(*entriesFor(18, "TALK TO OLD MAN").at(0)));
    EXPECT_EQ(con.waits[2], con.waits[0]);
    EXPECT_EQ(con.waits[3], panelScreen(*entriesFor(111, "TOUCH SCROLLS").at(0)));
    EXPECT_EQ(con.waits[4], con.waits[3]);
    EXPECT_EQ(con.waits[5], panelScreen(*entriesFor(111, "EXAMINE SCROLLS").at(0)));
}

// Each reply on the left names the topic on the right, in words the player can read and
// type in the same room.
TEST(InteractionChains, RepliesNameTheirTopics) {
    const ChainLink chains[] = {
        {18, "TALK TO OLD MAN", "TOO LATE", "too late"},
        {18, "TOO LATE", "HAZIMYRA", "hazimyra"},
        {30, "TALK TO WOMAN", "BABY", "baby"},
        {30, "BABY", "DEMON", "demon"},
        {36, "TALK TO FORTUNE TELLER", "FORTUNE", "fortune"},
        {44, "TALK TO GUARD", "BUSINESS", "business"},
        {44, "BUSINESS", "HAZIMYRA", "hazimyra"},
        {67, "TALK TO ORC", "QUEST FOR GLORY", "quest for glory"},
        {67, "QUEST FOR GLORY", "HERO", "hero"},
        {67, "HERO", "ORC", "orc"},
        {67, "EXAMINE ORC", "ORC", "orc"},
        {91, "TALK TO PRIESTESS", "TRAVELERS BLESSING", "traveler's blessing"},
        {98, "TALK TO PRIEST", "IVOSPHENAR", "ivosphenar"},
        {98, "IVOSPHENAR", "SKARNIVULD", "skarnivuld"},
        {98, "SKARNIVULD", "IVOSPHENAR", "ivosphenar"},
        {107, "TALK TO STATUE", "DOORWAY", "doorway"},
    };
    for (const ChainLink& link : chains) expectLinkHolds(link);
}

}  // namespace
