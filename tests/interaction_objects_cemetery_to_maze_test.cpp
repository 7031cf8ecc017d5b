// The things of the cemetery, the castle, the tower and the maze: each answers its own
// command in its own room, and nowhere else.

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
#include "panel_support.h"
#include "world/areas.h"
#include "world/characters.h"
#include "world/exits.h"
#include "world/interaction.h"
#include "world/objects.h"

namespace {

using namespace panels;

using world::InteractionEntry;

// The things of the cemetery, the castle, the tower and the maze.
std::span<const InteractionEntry> entriesFromTheCemetery() {
    return panels::entriesFromTheCemetery(world::objects::objectTable());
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

class CemeteryToMazeObjects : public GameFixture {};

TEST_F(CemeteryToMazeObjects, EveryEntryShowsItsOwnPanelInItsRoomAndChangesNothing) {
    for (const InteractionEntry& e : entriesFromTheCemetery()) {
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
TEST_F(CemeteryToMazeObjects, CommandsAnswerOnlyInTheirRooms) {
    const std::map<std::string_view, std::set<int>> shared = {
        {"EXAMINE ALTAR", {175, 510, 550}},   {"EXAMINE BED", {93, 414, 435, 519, 550}},
        {"EXAMINE BEDS", {230, 291}},         {"EXAMINE BONES", {501, 549}},
        {"TAKE BONES", {501, 549}},           {"EXAMINE BRIDGE", {40, 138}},
        {"EXAMINE CRATES", {109, 229, 363}},  {"EXAMINE PORTRAITS", {94, 177}},
        {"EXAMINE STATUES", {307, 359}},      {"READ MESSAGE", {72, 250}},
        {"SLEEP", {230, 291, 414, 435, 550}},
    };
    std::set<std::string_view> commands;
    for (const InteractionEntry& e : entriesFromTheCemetery()) commands.insert(e.command);
    for (std::string_view cmd : commands) {
        SCOPED_TRACE(std::string(cmd));
        std::set<int> expected;
        if (auto it = shared.find(cmd); it != shared.end()) {
            expected = it->second;
        } else {
            for (const InteractionEntry& e : entriesFromTheCemetery()) {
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

TEST_F(CemeteryToMazeObjects, EdgeCasesOfTheCemeteryCastleTowerAndMaze) {
    struct Case {
        int room;
        std::string_view cmd;
        bool answers;  // whether the object entry with this key shows its panel, or nothing shows
    };
    const Case cases[] = {
        // The first thing of the cemetery and the last of the maze.
        {118, "EXAMINE GRAVE STONES", true},
        {551, "EXAMINE HOLY SPIRIT", true},
        // The grave marker and the owl share room 143; the bridges are two.
        {143, "EXAMINE GRAVE MARKER", true},
        {143, "EXAMINE OWL", true},
        {143, "EXAMINE  OWL", false},
        {143, "OWL", false},
        {142, "EXAMINE OWL", false},
        {138, "EXAMINE BRIDGE", true},
        {40, "EXAMINE BRIDGE", true},
        {117, "EXAMINE BRIDGE", false},
        // The painted places are topics of the portrait room alone.
        {177, "HIGH POINT FOREST", true},
        {177, "LAKE OF THE HIVE", true},
        {176, "HIGH POINT FOREST", false},
        {178, "LAKE OF THE HIVE", false},
        {94, "HIGH POINT FOREST", false},
        {177, "HIGH POINT  FOREST", false},
        {177, "FOREST", false},
        {177, "LAKE OF HIVE", false},
        {177, "EXAMINE HIGH POINT FOREST", false},
        {177, "EXAMINE PORTRAITS", true},
        {94, "EXAMINE PORTRAITS", true},
        // A panel title is not a command.
        {159, "EXAMINE SMALL BONES", true},
        {159, "EXAMINE RABBIT BONES", false},
        {159, "RABBIT BONES", false},
        {159, "EXAMINE BONES", false},
        {158, "EXAMINE RABBIT", true},
        {158, "EAT RABBIT", true},
        {158, "EAT RABBIT MEAT", false},
        {159, "EAT RABBIT", false},
        // Two messages: carved in the cave, scrawled in the tower's ash.
        {250, "READ MESSAGE", true},
        {250, "EXAMINE MESSAGE", true},
        {72, "READ MESSAGE", true},
        {72, "EXAMINE MESSAGE", false},
        // Three altars.
        {175, "EXAMINE ALTAR", true},
        {510, "EXAMINE ALTAR", true},
        {550, "EXAMINE ALTAR", true},
        {174, "EXAMINE ALTAR", false},
        {551, "EXAMINE ALTAR", false},
        // Sleeping: refused or dreamt in five rooms, and only "SLEEP IN BED" in the temple.
        {230, "SLEEP", true},
        {291, "SLEEP", true},
        {414, "SLEEP", true},
        {435, "SLEEP", true},
        {550, "SLEEP", true},
        {93, "SLEEP", false},
        {519, "SLEEP", false},
        {93, "SLEEP IN BED", true},
        {230, "SLEEP IN BED", false},
        {291, "SLEEP IN BEDS", false},
        // Five beds.
        {93, "EXAMINE BED", true},
        {414, "EXAMINE BED", true},
        {435, "EXAMINE BED", true},
        {519, "EXAMINE BED", true},
        {550, "EXAMINE BED", true},
        {230, "EXAMINE BED", false},
        {291, "EXAMINE BED", false},
        {230, "EXAMINE BEDS", true},
        {291, "EXAMINE BEDS", true},
        // Room 414 answers five commands.
        {414, "EXAMINE WALLPAPER", true},
        {414, "EXAMINE DESK", true},
        {414, "SEARCH DESK", true},
        {414, "SEARCH BED", false},
        // The portal only shows itself; the bones of 501 ask and answer their question.
        {355, "EXAMINE PORTAL", true},
        {354, "EXAMINE PORTAL", false},
        {355, "ENTER PORTAL", false},
        {501, "EXAMINE BONES", true},
        {501, "TAKE BONES", true},
        {501, "WHY", true},
        {549, "TAKE BONES", true},
        {549, "WHY", false},
        {500, "WHY", false},
        {502, "WHY", false},
        {501, "WHY NOT", false},
        // Two kinds of statues, and the crates under the water beyond the weathered one.
        {307, "EXAMINE STATUES", true},
        {359, "EXAMINE STATUES", true},
        {359, "EXAMINE STATUE", false},
        {363, "EXAMINE CRATES", true},
        {359, "EXAMINE CRATES", false},
        {229, "EXAMINE CRATES", true},
        {229, "OPEN CRATE", false},
        // The well, the stove, the iron door and the dresser.
        {453, "USE BUCKET", true},
        {453, "USE WELL", false},
        {452, "USE BUCKET", false},
        {453, "USE TREASURES", false},
        {436, "OPEN STOVE", true},
        {484, "OPEN IRON DOOR", true},
        {484, "OPEN DOOR", false},
        {519, "OPEN DRESSER", true},
        {519, "TAKE CLOTHES", true},
        {435, "TAKE CARPET", true},
        {402, "TAKE DRAWINGS", true},
        // The same verb with a neighbouring room's noun.
        {527, "EXAMINE WEBS", false},
        {534, "EXAMINE WEBS", true},
        {544, "EXAMINE WEBS", false},
        {544, "EXAMINE SPIDER WEBS", true},
        {551, "EXAMINE HOLY SPIRIT", true},
        {551, "HOLY SPIRIT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " in room " + std::to_string(c.room));
        RecordingConsole con;
        game::Session session(con);
        for (int i = 0; i < 3; ++i) con.press(console::Key::X);
        session.state.room = c.room;
        session.state.command = c.cmd;
        walkBothTables(con, session.state);
        if (!c.answers) {
            EXPECT_TRUE(con.waits.empty());
            EXPECT_EQ(con.rows(), kBlankScreen);
            continue;
        }
        const InteractionEntry& e = objectEntry(c.room, c.cmd);
        ASSERT_EQ(con.waits.size(), 1u);
        EXPECT_EQ(con.waits[0], panelScreen(e));
    }
}

TEST_F(CemeteryToMazeObjects, SameTitleUnderDifferentCommands) {
    EXPECT_EQ(objectEntry(307, "EXAMINE STATUES").title, "Statues of Fallen Gods");
    EXPECT_EQ(objectEntry(359, "EXAMINE STATUES").title, "Statues");
    EXPECT_EQ(objectEntry(159, "EXAMINE SMALL BONES").title, "Rabbit Bones");
    EXPECT_EQ(objectEntry(158, "EAT RABBIT").title, "Rabbit Meat");
    const InteractionEntry& well = objectEntry(453, "EXAMINE WELL");
    const InteractionEntry& bucket = objectEntry(453, "USE BUCKET");
    EXPECT_EQ(well.title, bucket.title);  // "Well" for the bucket too
    EXPECT_NE(panelScreen(well), panelScreen(bucket));
}

// The owl's command, typed and sent with Enter, still waits in the character queue when
// the panel appears: the panel stays up through those characters and a Shift, and one
// new key ends it.
TEST_F(CemeteryToMazeObjects, OwlPanelWaitsForOneFreshKey) {
    ASSERT_NO_FATAL_FAILURE(
        answerJustTyped(console, session.state, 143, "EXAMINE OWL", console::Key::X));

    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.pendingChars(), 0u);
    EXPECT_EQ(console.rows(), panelScreen(objectEntry(143, "EXAMINE OWL")));
}

// The replies that lead to a topic name it in words the player can read on one line and
// type in the same room; the bones' reply ends on its question.
TEST(CemeteryToMazeObjectChains, RepliesNameTheirTopics) {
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
    for (const InteractionEntry& e : entriesFromTheCemetery()) {
        if (!isTopic(e.command)) continue;
        EXPECT_TRUE(
            std::any_of(std::begin(chains), std::end(chains),
                        [&](const auto& c) { return c.room == e.room && c.topic == e.command; }))
            << e.command << " in room " << e.room;
    }
}

// Typed at the prompt, through the input line and the command chain: each panel shows
// once, the next turn redraws the same room, and nothing is gained, lost or moved.
class CemeteryToMazeObjectsInPlay : public GameFixture {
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

TEST_F(CemeteryToMazeObjectsInPlay, PanelsShowOnceAndLeaveTheGameAsItWas) {
    const struct {
        int room;
        std::initializer_list<std::string_view> typed;
        std::vector<std::string_view> panels;  // the commands of the room's panels, in order
    } cases[] = {
        {143, {"examine owl", "Examine Grave Marker"}, {"EXAMINE OWL", "EXAMINE GRAVE MARKER"}},
        {143, {"examine  owl", "owl"}, {}},
        {177,
         {"lake of the hive", "EXAMINE PORTRAITS", "high point forest"},
         {"LAKE OF THE HIVE", "EXAMINE PORTRAITS", "HIGH POINT FOREST"}},
        {501, {"why", "take bones", "why"}, {"WHY", "TAKE BONES", "WHY"}},
        {549, {"take bones", "why"}, {"TAKE BONES"}},
        {453, {"use bucket", "use bucket"}, {"USE BUCKET", "USE BUCKET"}},
        {158, {"eat rabbit"}, {"EAT RABBIT"}},
        {230, {"sleep"}, {"SLEEP"}},
        {414, {"search desk", "sleep", "examine bed"}, {"SEARCH DESK", "SLEEP", "EXAMINE BED"}},
        {519, {"open dresser", "take clothes"}, {"OPEN DRESSER", "TAKE CLOTHES"}},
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
        for (std::string_view cmd : c.panels)
            expected.push_back(panelScreen(objectEntry(c.room, cmd)));
        EXPECT_EQ(panels, expected);
        EXPECT_EQ(played_->state.room, c.room);
        EXPECT_EQ(played_->state.has(world::Item::Lantern) + played_->state.has(world::Item::Sword),
                  2);
        EXPECT_EQ(carriedTreasures(played_->state), 0);
    }
}

// The stove and the iron door stay shut in words only: the moves of their rooms lead
// where they led before.
TEST_F(CemeteryToMazeObjectsInPlay, OpeningChangesNoExit) {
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
