// The beings of the cemetery, the castle, the tower and the maze, and their conversations.

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "panel_support.h"
#include "world/areas.h"
#include "world/characters.h"
#include "world/interaction.h"
#include "world/objects.h"

namespace {

using namespace panels;

// The screens at the key waits of one command in one room, on a console of its own with a
// few key presses ready (each press types one character, so each panel takes one press).
std::vector<Screen> panelsShown(int room, std::string_view cmd) {
    RecordingConsole con;
    game::Session session(con);
    for (char c : std::string_view("xyz")) con.press(console::letterKey(c));
    session.state.room = room;
    session.state.command = cmd;
    walkBothTables(con, session.state);
    return con.waits;
}

// The beings of the cemetery, the castle, the tower and the maze.
std::span<const world::InteractionEntry> entriesFromTheCemetery() {
    return panels::entriesFromTheCemetery(world::characters::characterTable());
}

class CemeteryToMazeCharacters : public GameFixture {};

// Every command of these beings, tried in every room of the world: it shows the panel of
// each entry with its key, in room order, each once, and nothing anywhere else; and it
// leaves the room, the items and the clock as they were.
TEST_F(CemeteryToMazeCharacters, EachCommandShowsItsPanelsInTheirRoomsAndNowhereElse) {
    std::set<std::string_view> commands;
    for (const world::InteractionEntry& e : entriesFromTheCemetery()) commands.insert(e.command);

    for (std::string_view cmd : commands) {
        SCOPED_TRACE(std::string(cmd));
        std::vector<Screen> expected;
        for (int room = 1; room <= world::kRoomCount; ++room) {
            for (const world::InteractionEntry* e : entriesFor(room, cmd))
                expected.push_back(panelScreen(*e));
        }
        ASSERT_FALSE(expected.empty());

        RecordingConsole con;
        game::Session session(con);
        for (std::size_t i = 0; i < expected.size(); ++i) con.press(console::Key::X);
        for (int room = 1; room <= world::kRoomCount; ++room) {
            session.state.room = room;
            session.state.command = cmd;
            // A panel more than expected finds no key left and ends the test here. The
            // walk reads the state and cannot change it.
            ASSERT_NO_THROW(walkBothTables(con, session.state)) << "room " << room;
        }
        EXPECT_EQ(con.waits, expected);
        EXPECT_TRUE(con.scriptDone());
    }
}

// Same words in several rooms, near-misses of the stored words, and beings that answer only
// some verbs.
TEST_F(CemeteryToMazeCharacters, CommandsAnswerOnlyInTheirRoomsAndOnlyExactly) {
    struct Case {
        int room;
        std::string_view cmd;
        bool answers;  // whether the character entry with this key shows its panel, or nothing
    };
    const Case cases[] = {
        // The witch's name: four speakers, and not the witch herself.
        {18, "HAZIMYRA", true},
        {44, "HAZIMYRA", true},
        {53, "HAZIMYRA", true},
        {186, "HAZIMYRA", true},
        {718, "HAZIMYRA", false},
        {187, "HAZIMYRA", false},
        {718, "EXAMINE HAZIMYRA", true},
        {718, "TALK TO HAZIMYRA", true},
        {717, "TALK TO HAZIMYRA", false},
        // The dragon's name: the priest, the necromancer, the dragon itself.
        {98, "SKARNIVULD", true},
        {175, "SKARNIVULD", true},
        {718, "SKARNIVULD", true},
        {186, "SKARNIVULD", false},
        {174, "SKARNIVULD", false},
        // The King's chain, and the names that are no topics in his hall.
        {186, "ROYAL MAGES HOUSE", true},
        {186, "ROYAL MAGE HOUSE", false},
        {186, "ROYAL MAGES  HOUSE", false},
        {186, "NORTHERN PROVINCE", true},
        {185, "NORTHERN PROVINCE", false},
        {187, "NORTHERN PROVINCE", false},
        {718, "NORTHERN PROVINCE", false},
        {186, "PROVINCE", false},
        {186, "KELVORIN", false},
        {186, "VESTROVANIA", false},
        {91, "IVOSPHENAR", false},
        {181, "DASTUN", false},
        {231, "OSTRIGANE", false},
        {186, "EXAMINE ADVISORS", true},
        {186, "TALK TO ADVISORS", true},
        // Topics of the castle and the tower in their own rooms only.
        {204, "KORDEVASH", true},
        {186, "KORDEVASH", false},
        {231, "NETTLEBRINE", true},
        {228, "NETTLEBRINE", false},
        // The shadows: the article belongs to the topic.
        {344, "THE SHADOWS", true},
        {344, "SHADOWS", false},
        {344, "THE  SHADOWS", false},
        {332, "THE SHADOWS", false},
        {332, "EXAMINE SHADOWS", true},
        {344, "EXAMINE SHADOWS", false},
        // Two adventurers, each in his own room; the weary one lies in room 367.
        {344, "EXAMINE ADVENTURER", true},
        {367, "EXAMINE ADVENTURER", true},
        {361, "EXAMINE ADVENTURER", false},
        {344, "TALK TO ADVENTURER", true},
        {367, "TALK TO ADVENTURER", true},
        {367, "PORTAL", true},
        {344, "PORTAL", false},
        {355, "PORTAL", false},
        {361, "EXAMINE VINES", true},
        // The hermit's and the last priest's chains.
        {509, "OBBULAZAR", true},
        {509, "CHILDREN", true},
        {21, "CHILDREN", false},
        {509, "JORL", true},
        {509, "LORD", false},
        {550, "PAVUN", true},
        {550, "GOD", true},
        {509, "GOD", false},
        {550, "THE PAVUN", false},
        // One command, several beings.
        {124, "EXAMINE STATUE", true},
        {107, "EXAMINE STATUE", true},
        {98, "EXAMINE PRIEST", true},
        {198, "EXAMINE PRIEST", true},
        {550, "EXAMINE PRIEST", true},
        {293, "EXAMINE PRIEST", false},
        {198, "TALK TO PRIEST", true},
        {228, "EXAMINE GUARD", true},
        {231, "EXAMINE GUARD", true},
        {236, "EXAMINE GUARD", true},
        {246, "EXAMINE GUARD", true},
        {246, "TALK TO GUARD", false},
        {299, "EXAMINE SKELETAL REMAINS", true},
        {531, "EXAMINE SKELETAL REMAINS", true},
        {537, "EXAMINE SKELETAL REMAINS", true},
        {323, "TALK TO TULVAKIN SAGE", true},
        {328, "TALK TO TULVAKIN SAGE", true},
        {399, "EXAMINE FACELESS ENTITY", true},
        {427, "EXAMINE FACELESS ENTITY", true},
        {289, "EXAMINE WOMAN", true},
        {121, "EXAMINE WOMAN", false},
        {121, "EXAMINE YOUNG WOMAN", true},
        // Only the stored forms answer.
        {394, "EXAMINE AUTOMATION GUARDIAN", true},
        {394, "EXAMINE AUTOMATON GUARDIAN", false},
        {357, "EXAMINE MERMAN", true},
        {357, "EXAMINE MERMEN", false},
        {708, "LOOKOUT WINDOW", true},
        {708, "LOOK OUT WINDOW", false},
        {708, "EXAMINE WINDOW", false},
        {545, "OPEN COCOONS", true},
        {545, "OPEN COCOON", false},
        {539, "OPEN COCOON", true},
        {539, "OPEN COCOONS", false},
        {539, "TOUCH COCOON", true},
        {539, "EXAMINE CONTENTS", true},
        {693, "DRINK FROM STREAM", true},
        {693, "DRINK STREAM", false},
        // Beings that answer only some verbs.
        {134, "EXAMINE LOST SOUL", true},
        {134, "TALK TO LOST SOUL", false},
        {136, "LISTEN TO WHISPERS", true},
        {136, "EXAMINE WHISPERS", false},
        {136, "TALK TO WHISPERS", false},
        {147, "TALK TO OLD WOMAN", false},
        {151, "TALK TO CLOAKED FIGURE", false},
        {181, "EXAMINE BARD", true},
        {181, "LISTEN TO BARD", true},
        {181, "TALK TO BARD", false},
        {437, "LISTEN TO VOICE", true},
        {437, "LISTEN TO VOICES", false},
        {330, "EXAMINE VOICES", true},
        {248, "TALK TO WINGED BEAST", true},
        {248, "TALK TO BEAST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        const std::vector<Screen> shown = panelsShown(c.room, c.cmd);
        if (!c.answers) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        const world::InteractionEntry& e = characterEntry(c.room, c.cmd);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], panelScreen(e));
    }
}

TEST_F(CemeteryToMazeCharacters, SameWordsInSeveralRoomsShowDifferentPanels) {
    const struct {
        std::string_view cmd;
        std::vector<int> rooms;
    } groups[] = {
        {"HAZIMYRA", {18, 44, 53, 186}},         {"SKARNIVULD", {98, 175, 718}},
        {"EXAMINE GUARD", {228, 231, 236, 246}}, {"EXAMINE SKELETAL REMAINS", {299, 531, 537}},
        {"EXAMINE ADVENTURER", {344, 367}},      {"EXAMINE PRIEST", {98, 198, 550}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(std::string(group.cmd));
        std::set<Screen> panels;
        for (int room : group.rooms) {
            const std::vector<Screen> shown = panelsShown(room, group.cmd);
            ASSERT_EQ(shown.size(), 1u) << "room " << room;
            panels.insert(shown[0]);
        }
        EXPECT_EQ(panels.size(), group.rooms.size());
    }
}

// The dragon's panel in the throne room: two lines of the witch's change, an empty row, her
// cry, an empty row, three lines of the dragon's flight; one fresh key press leaves it.
TEST_F(CemeteryToMazeCharacters, TheDragonsPanelHasThreeParagraphsAndOneKeyWait) {
    ASSERT_NO_FATAL_FAILURE(
        answerJustTyped(console, session.state, 718, "SKARNIVULD", console::Key::Space));

    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.pendingChars(), 0u);
    EXPECT_EQ(console.row(1), "__Skarnivuld" + std::string(67, '_'));
    const bool textRow[] = {true, true, false, true, false, true, true, true, false};
    for (int row = 2; row <= 10; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(console.row(row).empty(), !textRow[row - 2]);
    }
    EXPECT_NE(console.row(2).find("Hazimyra's"), std::string::npos);
    EXPECT_EQ(session.state.room, 718);
}

// Each reply on the left names the topic on the right, as whole words on one line that the
// player can read and type in the same room; and every topic of these rooms is in a chain.
TEST(CemeteryToMazeCharacterChains, RepliesNameTheirTopics) {
    const ChainLink chains[] = {
        {175, "TALK TO NECROMANCER", "SKARNIVULD", "skarnivuld"},
        {186, "TALK TO KING", "HAZIMYRA", "hazimyra"},
        // The house is named with its apostrophe, which the typed command leaves out.
        {186, "HAZIMYRA", "ROYAL MAGES HOUSE", "royal mage's house"},
        {186, "ROYAL MAGES HOUSE", "NORTHERN PROVINCE", "northern province"},
        {204, "TALK TO ROYAL WIZARD", "KORDEVASH", "kordevash"},
        {231, "TALK TO GUARD", "NETTLEBRINE", "nettlebrine"},
        {344, "TALK TO ADVENTURER", "THE SHADOWS", "the shadows"},
        {367, "TALK TO ADVENTURER", "PORTAL", "portal"},
        {509, "TALK TO HERMIT", "OBBULAZAR", "obbulazar"},
        {509, "OBBULAZAR", "CHILDREN", "children"},
        {509, "CHILDREN", "JORL", "jorl"},
        {550, "TALK TO PRIEST", "PAVUN", "pavun"},
        {550, "PAVUN", "GOD", "god"},
        {718, "TALK TO HAZIMYRA", "SKARNIVULD", "skarnivuld"},
    };
    std::set<std::pair<int, std::string_view>> topics;
    for (const ChainLink& link : chains) {
        expectLinkHolds(link);
        topics.insert({link.room, link.topic});
    }

    // Every topic of these rooms is one of the chains'.
    std::size_t tableTopics = 0;
    for (const world::InteractionEntry& e : entriesFromTheCemetery()) {
        if (!isTopic(e.command)) continue;
        ++tableTopics;
        EXPECT_TRUE(topics.contains({e.room, e.command})) << e.command << " in room " << e.room;
    }
    EXPECT_EQ(tableTopics, topics.size());
}

}  // namespace
