// The beings of the cemetery, the castle, the tower and the maze, and their conversations.

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "objects/table_checks.h"
#include "panel_support.h"
#include "world/characters.h"
#include "world/interaction.h"
#include "world/objects.h"

namespace {

using namespace panels;

// Where the character table leaves the temple behind: entries from here on (counted from 1)
// belong to the cemetery, the castle, the tower and the maze.
constexpr std::size_t kFirstLaterEntry = 54;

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

std::span<const world::InteractionEntry> laterEntries() {
    return world::characters::characterTable().subspan(kFirstLaterEntry - 1);
}

class LaterCharactersTest : public GameFixture {};

// Every command of these beings, tried in every room of the world: it shows the panel of
// each entry with its key, in room order, each once, and nothing anywhere else; and it
// leaves the room, the items and the clock as they were.
TEST_F(LaterCharactersTest, EachCommandShowsItsPanelsInTheirRoomsAndNowhereElse) {
    ASSERT_EQ(world::characters::characterTable().size(), 174u);
    std::set<std::string_view> commands;
    for (const world::InteractionEntry& e : laterEntries()) commands.insert(e.command);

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
TEST_F(LaterCharactersTest, CommandsAnswerOnlyInTheirRoomsAndOnlyExactly) {
    struct Case {
        int room;
        std::string_view cmd;
        std::size_t entry;  // position in the character table, counted from 1; 0 for nothing
    };
    const Case cases[] = {
        // The witch's name: four speakers, and not the witch herself.
        {18, "HAZIMYRA", 6},
        {44, "HAZIMYRA", 26},
        {53, "HAZIMYRA", 30},
        {186, "HAZIMYRA", 74},
        {718, "HAZIMYRA", 0},
        {187, "HAZIMYRA", 0},
        {718, "EXAMINE HAZIMYRA", 172},
        {718, "TALK TO HAZIMYRA", 173},
        {717, "TALK TO HAZIMYRA", 0},
        // The dragon's name: the priest, the necromancer, the dragon itself.
        {98, "SKARNIVULD", 44},
        {175, "SKARNIVULD", 67},
        {718, "SKARNIVULD", 174},
        {186, "SKARNIVULD", 0},
        {174, "SKARNIVULD", 0},
        // The King's chain, and the names that are no topics in his hall.
        {186, "ROYAL MAGES HOUSE", 75},
        {186, "ROYAL MAGE HOUSE", 0},
        {186, "ROYAL MAGES  HOUSE", 0},
        {186, "NORTHERN PROVINCE", 76},
        {185, "NORTHERN PROVINCE", 0},
        {187, "NORTHERN PROVINCE", 0},
        {718, "NORTHERN PROVINCE", 0},
        {186, "PROVINCE", 0},
        {186, "KELVORIN", 0},
        {186, "VESTROVANIA", 0},
        {91, "IVOSPHENAR", 0},
        {181, "DASTUN", 0},
        {231, "OSTRIGANE", 0},
        {186, "EXAMINE ADVISORS", 77},
        {186, "TALK TO ADVISORS", 78},
        // Topics of the castle and the tower in their own rooms only.
        {204, "KORDEVASH", 89},
        {186, "KORDEVASH", 0},
        {231, "NETTLEBRINE", 94},
        {228, "NETTLEBRINE", 0},
        // The shadows: the article belongs to the topic.
        {344, "THE SHADOWS", 121},
        {344, "SHADOWS", 0},
        {344, "THE  SHADOWS", 0},
        {332, "THE SHADOWS", 0},
        {332, "EXAMINE SHADOWS", 118},
        {344, "EXAMINE SHADOWS", 0},
        // Two adventurers, each in his own room; the weary one lies in room 367.
        {344, "EXAMINE ADVENTURER", 119},
        {367, "EXAMINE ADVENTURER", 125},
        {361, "EXAMINE ADVENTURER", 0},
        {344, "TALK TO ADVENTURER", 120},
        {367, "TALK TO ADVENTURER", 126},
        {367, "PORTAL", 127},
        {344, "PORTAL", 0},
        {355, "PORTAL", 0},
        {361, "EXAMINE VINES", 124},
        // The hermit's and the last priest's chains.
        {509, "OBBULAZAR", 148},
        {509, "CHILDREN", 149},
        {21, "CHILDREN", 0},
        {509, "JORL", 150},
        {509, "LORD", 0},
        {550, "PAVUN", 163},
        {550, "GOD", 164},
        {509, "GOD", 0},
        {550, "THE PAVUN", 0},
        // One command, several beings.
        {124, "EXAMINE STATUE", 56},
        {107, "EXAMINE STATUE", 49},
        {98, "EXAMINE PRIEST", 41},
        {198, "EXAMINE PRIEST", 85},
        {550, "EXAMINE PRIEST", 161},
        {293, "EXAMINE PRIEST", 0},
        {198, "TALK TO PRIEST", 86},
        {228, "EXAMINE GUARD", 90},
        {231, "EXAMINE GUARD", 92},
        {236, "EXAMINE GUARD", 95},
        {246, "EXAMINE GUARD", 97},
        {246, "TALK TO GUARD", 0},
        {299, "EXAMINE SKELETAL REMAINS", 108},
        {531, "EXAMINE SKELETAL REMAINS", 152},
        {537, "EXAMINE SKELETAL REMAINS", 153},
        {323, "TALK TO TULVAKIN SAGE", 114},
        {328, "TALK TO TULVAKIN SAGE", 116},
        {399, "EXAMINE FACELESS ENTITY", 130},
        {427, "EXAMINE FACELESS ENTITY", 138},
        {289, "EXAMINE WOMAN", 104},
        {121, "EXAMINE WOMAN", 0},
        {121, "EXAMINE YOUNG WOMAN", 54},
        // Only the stored forms answer.
        {394, "EXAMINE AUTOMATION GUARDIAN", 128},
        {394, "EXAMINE AUTOMATON GUARDIAN", 0},
        {357, "EXAMINE MERMAN", 122},
        {357, "EXAMINE MERMEN", 0},
        {708, "LOOKOUT WINDOW", 169},
        {708, "LOOK OUT WINDOW", 0},
        {708, "EXAMINE WINDOW", 0},
        {545, "OPEN COCOONS", 159},
        {545, "OPEN COCOON", 0},
        {539, "OPEN COCOON", 156},
        {539, "OPEN COCOONS", 0},
        {539, "TOUCH COCOON", 155},
        {539, "EXAMINE CONTENTS", 157},
        {693, "DRINK FROM STREAM", 166},
        {693, "DRINK STREAM", 0},
        // Beings that answer only some verbs.
        {134, "EXAMINE LOST SOUL", 59},
        {134, "TALK TO LOST SOUL", 0},
        {136, "LISTEN TO WHISPERS", 60},
        {136, "EXAMINE WHISPERS", 0},
        {136, "TALK TO WHISPERS", 0},
        {147, "TALK TO OLD WOMAN", 0},
        {151, "TALK TO CLOAKED FIGURE", 0},
        {181, "EXAMINE BARD", 70},
        {181, "LISTEN TO BARD", 71},
        {181, "TALK TO BARD", 0},
        {437, "LISTEN TO VOICE", 141},
        {437, "LISTEN TO VOICES", 0},
        {330, "EXAMINE VOICES", 117},
        {248, "TALK TO WINGED BEAST", 99},
        {248, "TALK TO BEAST", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        const std::vector<Screen> shown = panelsShown(c.room, c.cmd);
        if (c.entry == 0) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        const auto table = world::characters::characterTable();
        ASSERT_LE(c.entry, table.size());
        const world::InteractionEntry& e = table[c.entry - 1];
        EXPECT_EQ(e.room, c.room);
        EXPECT_EQ(e.command, c.cmd);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], panelScreen(e));
    }
}

TEST_F(LaterCharactersTest, SameWordsInSeveralRoomsShowDifferentPanels) {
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
TEST_F(LaterCharactersTest, TheDragonsPanelHasThreeParagraphsAndOneKeyWait) {
    console.typeNow("skarnivuld\n");
    console.press(console::Key::LeftShift);
    console.release(console::Key::LeftShift);
    console.press(console::Key::Space);

    session.state.room = 718;
    session.state.command = "SKARNIVULD";
    walkBothTables(console, session.state);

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
TEST(LaterCharacterChains, RepliesNameTheirTopics) {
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

    // A bare command is a topic, except the look out of the great window.
    std::size_t bare = 0;
    for (const world::InteractionEntry& e : laterEntries()) {
        const bool topic =
            world::tables::commandForm(e.command) == world::tables::CommandForm::Bare;
        if (!topic || e.command == "LOOKOUT WINDOW") continue;
        ++bare;
        EXPECT_TRUE(topics.contains({e.room, e.command})) << e.command << " in room " << e.room;
    }
    EXPECT_EQ(bare, topics.size());
}

}  // namespace
