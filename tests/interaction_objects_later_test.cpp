// The things of the cemetery, the castle, the tower and the maze (the object table from
// its 40th entry on): each answers its own command in its own room, and nowhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/turn_loop.h"
#include "game_fixture.h"
#include "objects/table_checks.h"
#include "panel_support.h"
#include "world/characters.h"
#include "world/exits.h"
#include "world/interaction.h"
#include "world/objects.h"

namespace {

using namespace panels;

using world::InteractionEntry;

// The first entry of the object table that belongs to the cemetery.
constexpr std::size_t kFirstLater = 40;

// Entry n of the object table, counted from 1.
const InteractionEntry& objectEntry(std::size_t n) {
    return world::objects::objectTable()[n - 1];
}

std::span<const InteractionEntry> laterEntries() {
    return world::objects::objectTable().subspan(kFirstLater - 1);
}

// Every room in which the command shows something, with the screen of each key wait
// there. One key waits in the script at every room, so each panel takes exactly one.
std::map<int, std::vector<Screen>> roomsAnswering(std::string_view cmd) {
    RecordingConsole con;
    game::Session session(con);
    std::map<int, std::vector<Screen>> answered;
    for (int room = 1; room <= world::kRoomCount; ++room) {
        if (con.scriptDone()) con.press(console::Key::X);
        const std::size_t before = con.waits.size();
        session.state.room = room;
        session.state.command = cmd;
        walkBothTables(con, session.state);
        if (con.waits.size() > before) {
            answered[room].assign(con.waits.begin() + static_cast<std::ptrdiff_t>(before),
                                  con.waits.end());
        }
    }
    return answered;
}

int carriedTreasures(const world::GameState& g) {
    return g.has(world::Item::Shard) + g.has(world::Item::Relic) + g.has(world::Item::Crown) +
           g.has(world::Item::Dulk) + g.has(world::Item::Tear) + g.has(world::Item::Heart) +
           g.has(world::Item::Chalice) + g.has(world::Item::Mirror) + g.has(world::Item::Shield) +
           g.has(world::Item::Gauntlet);
}

class LaterObjects : public GameFixture {};

TEST_F(LaterObjects, TableHoldsTheWholeWorldsThings) {
    ASSERT_EQ(world::objects::objectTable().size(), 134u);
    EXPECT_EQ(laterEntries().front().room, 118);
    EXPECT_EQ(laterEntries().front().command, "EXAMINE GRAVE STONES");
    EXPECT_EQ(laterEntries().back().room, 551);
    EXPECT_EQ(laterEntries().back().command, "EXAMINE HOLY SPIRIT");
}

TEST_F(LaterObjects, EveryEntryShowsItsOwnPanelInItsRoomAndChangesNothing) {
    for (const InteractionEntry& e : laterEntries()) {
        SCOPED_TRACE(std::string(e.command) + " in room " + std::to_string(e.room));
        RecordingConsole con;
        game::Session session(con);
        for (int i = 0; i < 3; ++i) con.press(console::Key::X);
        session.state = {};
        session.state.take(world::Item::Lantern);
        session.state.take(world::Item::Sword);
        session.state.room = e.room;
        session.state.command = e.command;
        walkBothTables(con, session.state);
        ASSERT_EQ(con.waits.size(), 1u);
        EXPECT_EQ(con.waits[0], panelScreen(e));
        // The panel stays until the next turn clears it.
        EXPECT_EQ(con.rows(), panelScreen(e));
        EXPECT_EQ(session.state.room, e.room);
        EXPECT_EQ(session.state.command, e.command);
        EXPECT_EQ(session.state.has(world::Item::Lantern) + session.state.has(world::Item::Sword),
                  2);
        EXPECT_EQ(carriedTreasures(session.state), 0);
    }
}

// Each command of these things answers in its own room and in no other room of the world;
// the commands that several rooms share show a panel of their own in each of them.
TEST_F(LaterObjects, CommandsAnswerOnlyInTheirRooms) {
    const std::map<std::string_view, std::set<int>> shared = {
        {"EXAMINE ALTAR", {175, 510, 550}},   {"EXAMINE BED", {93, 414, 435, 519, 550}},
        {"EXAMINE BEDS", {230, 291}},         {"EXAMINE BONES", {501, 549}},
        {"TAKE BONES", {501, 549}},           {"EXAMINE BRIDGE", {40, 138}},
        {"EXAMINE CRATES", {109, 229, 363}},  {"EXAMINE PORTRAITS", {94, 177}},
        {"EXAMINE STATUES", {307, 359}},      {"READ MESSAGE", {72, 250}},
        {"SLEEP", {230, 291, 414, 435, 550}},
    };
    std::set<std::string_view> commands;
    for (const InteractionEntry& e : laterEntries()) commands.insert(e.command);
    for (std::string_view cmd : commands) {
        SCOPED_TRACE(std::string(cmd));
        std::set<int> expected;
        if (auto it = shared.find(cmd); it != shared.end()) {
            expected = it->second;
        } else {
            for (const InteractionEntry& e : laterEntries()) {
                if (e.command == cmd) expected.insert(e.room);
            }
            EXPECT_EQ(expected.size(), 1u) << "answers in several rooms";
        }
        const auto answered = roomsAnswering(cmd);
        std::set<int> rooms;
        std::set<Screen> panels;
        for (const auto& [room, waits] : answered) {
            rooms.insert(room);
            ASSERT_EQ(waits.size(), 1u) << "room " << room;
            panels.insert(waits[0]);
        }
        EXPECT_EQ(rooms, expected);
        EXPECT_EQ(panels.size(), rooms.size()) << "two rooms show the same panel";
    }
}

TEST_F(LaterObjects, EdgeCasesOfTheCemeteryCastleTowerAndMaze) {
    struct Case {
        int room;
        std::string_view cmd;
        std::size_t entry;  // position in the object table, counted from 1; 0 for nothing
    };
    const Case cases[] = {
        // The grave marker and the owl share room 143; the bridges are two.
        {143, "EXAMINE GRAVE MARKER", 50},
        {143, "EXAMINE OWL", 51},
        {143, "EXAMINE  OWL", 0},
        {143, "OWL", 0},
        {142, "EXAMINE OWL", 0},
        {138, "EXAMINE BRIDGE", 48},
        {40, "EXAMINE BRIDGE", 8},
        {117, "EXAMINE BRIDGE", 0},
        // The painted places are topics of the portrait room alone.
        {177, "HIGH POINT FOREST", 66},
        {177, "LAKE OF THE HIVE", 67},
        {176, "HIGH POINT FOREST", 0},
        {178, "LAKE OF THE HIVE", 0},
        {94, "HIGH POINT FOREST", 0},
        {177, "HIGH POINT  FOREST", 0},
        {177, "FOREST", 0},
        {177, "LAKE OF HIVE", 0},
        {177, "EXAMINE HIGH POINT FOREST", 0},
        {177, "EXAMINE PORTRAITS", 65},
        {94, "EXAMINE PORTRAITS", 20},
        // A panel title is not a command.
        {159, "EXAMINE SMALL BONES", 59},
        {159, "EXAMINE RABBIT BONES", 0},
        {159, "RABBIT BONES", 0},
        {159, "EXAMINE BONES", 0},
        {158, "EXAMINE RABBIT", 57},
        {158, "EAT RABBIT", 58},
        {158, "EAT RABBIT MEAT", 0},
        {159, "EAT RABBIT", 0},
        // Two messages: carved in the cave, scrawled in the tower's ash.
        {250, "READ MESSAGE", 82},
        {250, "EXAMINE MESSAGE", 81},
        {72, "READ MESSAGE", 13},
        {72, "EXAMINE MESSAGE", 0},
        // Three altars.
        {175, "EXAMINE ALTAR", 64},
        {510, "EXAMINE ALTAR", 120},
        {550, "EXAMINE ALTAR", 131},
        {174, "EXAMINE ALTAR", 0},
        {551, "EXAMINE ALTAR", 0},
        // Sleeping: refused or dreamt in five rooms, and only "SLEEP IN BED" in the temple.
        {230, "SLEEP", 77},
        {291, "SLEEP", 85},
        {414, "SLEEP", 97},
        {435, "SLEEP", 104},
        {550, "SLEEP", 133},
        {93, "SLEEP", 0},
        {519, "SLEEP", 0},
        {93, "SLEEP IN BED", 19},
        {230, "SLEEP IN BED", 0},
        {291, "SLEEP IN BEDS", 0},
        // Five beds.
        {93, "EXAMINE BED", 18},
        {414, "EXAMINE BED", 96},
        {435, "EXAMINE BED", 103},
        {519, "EXAMINE BED", 122},
        {550, "EXAMINE BED", 132},
        {230, "EXAMINE BED", 0},
        {291, "EXAMINE BED", 0},
        {230, "EXAMINE BEDS", 76},
        {291, "EXAMINE BEDS", 84},
        // Room 414 answers five commands.
        {414, "EXAMINE WALLPAPER", 95},
        {414, "EXAMINE DESK", 98},
        {414, "SEARCH DESK", 99},
        {414, "SEARCH BED", 0},
        // The portal only shows itself; the bones of 501 ask and answer their question.
        {355, "EXAMINE PORTAL", 89},
        {354, "EXAMINE PORTAL", 0},
        {355, "ENTER PORTAL", 0},
        {501, "EXAMINE BONES", 117},
        {501, "TAKE BONES", 118},
        {501, "WHY", 119},
        {549, "TAKE BONES", 130},
        {549, "WHY", 0},
        {500, "WHY", 0},
        {502, "WHY", 0},
        {501, "WHY NOT", 0},
        // Two kinds of statues, and the crates under the water beyond the weathered one.
        {307, "EXAMINE STATUES", 87},
        {359, "EXAMINE STATUES", 90},
        {359, "EXAMINE STATUE", 0},
        {363, "EXAMINE CRATES", 91},
        {359, "EXAMINE CRATES", 0},
        {229, "EXAMINE CRATES", 75},
        {229, "OPEN CRATE", 0},
        // The well, the stove, the iron door and the dresser.
        {453, "USE BUCKET", 111},
        {453, "USE WELL", 0},
        {452, "USE BUCKET", 0},
        {453, "USE TREASURES", 0},
        {436, "OPEN STOVE", 106},
        {484, "OPEN IRON DOOR", 116},
        {484, "OPEN DOOR", 0},
        {519, "OPEN DRESSER", 124},
        {519, "TAKE CLOTHES", 125},
        {435, "TAKE CARPET", 102},
        {402, "TAKE DRAWINGS", 94},
        // The same verb with a neighbouring room's noun.
        {527, "EXAMINE WEBS", 0},
        {534, "EXAMINE WEBS", 127},
        {544, "EXAMINE WEBS", 0},
        {544, "EXAMINE SPIDER WEBS", 128},
        {551, "EXAMINE HOLY SPIRIT", 134},
        {551, "HOLY SPIRIT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        RecordingConsole con;
        game::Session session(con);
        for (int i = 0; i < 3; ++i) con.press(console::Key::X);
        session.state.room = c.room;
        session.state.command = c.cmd;
        walkBothTables(con, session.state);
        if (c.entry == 0) {
            EXPECT_TRUE(con.waits.empty());
            EXPECT_EQ(con.rows(), kBlankScreen);
            continue;
        }
        const InteractionEntry& e = objectEntry(c.entry);
        EXPECT_EQ(e.room, c.room);
        EXPECT_EQ(e.command, c.cmd);
        ASSERT_EQ(con.waits.size(), 1u);
        EXPECT_EQ(con.waits[0], panelScreen(e));
    }
}

TEST_F(LaterObjects, SameTitleUnderDifferentCommands) {
    EXPECT_EQ(objectEntry(87).title, "Statues of Fallen Gods");
    EXPECT_EQ(objectEntry(90).title, "Statues");
    EXPECT_EQ(objectEntry(59).title, "Rabbit Bones");
    EXPECT_EQ(objectEntry(58).title, "Rabbit Meat");
    EXPECT_EQ(objectEntry(110).title, objectEntry(111).title);  // "Well" for the bucket too
    EXPECT_NE(panelScreen(objectEntry(110)), panelScreen(objectEntry(111)));
}

// The owl's command, typed and sent with Enter, still waits in the character queue when
// the panel appears: the panel stays up through those characters and a Shift, and one
// new key ends it.
TEST_F(LaterObjects, OwlPanelWaitsForOneFreshKey) {
    console.typeNow("examine owl\n");
    ASSERT_GT(console.pendingChars(), 0u);
    console.press(console::Key::LeftShift);
    console.release(console::Key::LeftShift);
    console.press(console::Key::X);

    session.state.room = 143;
    session.state.command = "EXAMINE OWL";
    walkBothTables(console, session.state);

    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.pendingChars(), 0u);
    EXPECT_EQ(console.rows(), panelScreen(objectEntry(51)));
}

// The replies that lead to a topic name it in words the player can read on one line and
// type in the same room; the bones' reply ends on its question.
TEST(LaterObjectChains, RepliesNameTheirTopics) {
    const ChainLink chains[] = {
        {177, "EXAMINE PORTRAITS", "HIGH POINT FOREST", "high point forest"},
        {177, "EXAMINE PORTRAITS", "LAKE OF THE HIVE", "lake of the hive"},
        {501, "TAKE BONES", "WHY", "why"},
    };
    for (const ChainLink& link : chains) expectLinkHolds(link);
    const auto bones = entriesFor(501, "TAKE BONES");
    ASSERT_EQ(bones.size(), 1u);
    EXPECT_TRUE(std::string_view(*(bones[0]->lines.end() - 1)).ends_with("Why?"));

    // Every bare word or phrase among these things is a topic that a reply above names.
    for (const InteractionEntry& e : laterEntries()) {
        if (world::tables::commandForm(e.command) != world::tables::CommandForm::Bare) continue;
        EXPECT_TRUE(
            std::any_of(std::begin(chains), std::end(chains),
                        [&](const auto& c) { return c.room == e.room && c.topic == e.command; }))
            << e.command << " in room " << e.room;
    }
}

// Typed at the prompt, through the input line and the command chain: each panel shows
// once, the next turn redraws the same room, and nothing is gained, lost or moved.
class LaterObjectsInPlay : public GameFixture {
  protected:
    // Start-up in the given room, then each command typed and sent with Enter, each
    // followed by a digit, which ends a panel's key wait and which the input line ignores;
    // then the quit word and the end prompt's key.
    std::vector<Screen> play(int room, std::initializer_list<std::string_view> commands,
                             std::string_view thenMove = {}) {
        fresh_ = std::make_unique<RecordingConsole>();
        played_ = std::make_unique<game::Session>(*fresh_);
        game::Session& session = *played_;
        game::startup(session);
        session.state.room = room;
        game::setDeadline(session);
        for (std::string_view command : commands) {
            fresh_->type(std::string(command) + "\n");
            fresh_->tap(console::Key::Digit1);
        }
        if (!thenMove.empty()) fresh_->type(std::string(thenMove) + "\n");
        fresh_->type("q\n");
        fresh_->tap(console::Key::Space);
        EXPECT_THROW(game::turnLoop(session), console::ProgramEnded);
        return fresh_->waits;
    }

    std::unique_ptr<RecordingConsole> fresh_;
    std::unique_ptr<game::Session> played_;  // the session of the last play
};

TEST_F(LaterObjectsInPlay, PanelsShowOnceAndLeaveTheGameAsItWas) {
    const struct {
        int room;
        std::initializer_list<std::string_view> typed;
        std::vector<std::size_t> panels;  // object entries, in the order shown
    } cases[] = {
        {143, {"examine owl", "Examine Grave Marker"}, {51, 50}},
        {143, {"examine  owl", "owl"}, {}},
        {177, {"lake of the hive", "EXAMINE PORTRAITS", "high point forest"}, {67, 65, 66}},
        {501, {"why", "take bones", "why"}, {119, 118, 119}},
        {549, {"take bones", "why"}, {130}},
        {453, {"use bucket", "use bucket"}, {111, 111}},
        {158, {"eat rabbit"}, {58}},
        {230, {"sleep"}, {77}},
        {414, {"search desk", "sleep", "examine bed"}, {99, 97, 96}},
        {519, {"open dresser", "take clothes"}, {124, 125}},
        {600, {"sleep", "examine bed", "examine altar"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        const std::vector<Screen> waits = play(c.room, c.typed);
        std::vector<Screen> panels;
        for (const Screen& s : waits) {
            // A panel's banner; the farewell screen opens with a rule line.
            if (s[0].size() == 79 && s[0].starts_with("__") && s[0][2] != '_') {
                panels.push_back(s);
            }
        }
        std::vector<Screen> expected;
        for (std::size_t n : c.panels) expected.push_back(panelScreen(objectEntry(n)));
        EXPECT_EQ(panels, expected);
        EXPECT_EQ(played_->state.room, c.room);
        EXPECT_EQ(played_->state.has(world::Item::Lantern) + played_->state.has(world::Item::Sword),
                  2);
        EXPECT_EQ(carriedTreasures(played_->state), 0);
    }
}

// The stove and the iron door stay shut in words only: the moves of their rooms lead
// where they led before.
TEST_F(LaterObjectsInPlay, OpeningChangesNoExit) {
    const struct {
        int room;
        std::string_view open;
    } cases[] = {{436, "open stove"}, {484, "open iron door"}};
    const struct {
        world::exits::Direction direction;
        std::string_view word;
    } moves[] = {{world::exits::Direction::North, "north"},
                 {world::exits::Direction::East, "east"},
                 {world::exits::Direction::South, "south"},
                 {world::exits::Direction::West, "west"}};
    for (const auto& c : cases) {
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(c.open) + ", then " + std::string(move.word));
            const int to = world::exits::destination(move.direction, c.room);
            play(c.room, {c.open}, move.word);
            EXPECT_EQ(played_->state.room, to == 0 ? c.room : to);
        }
    }
}

}  // namespace
