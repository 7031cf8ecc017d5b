// Movement and the compass through the whole game on the scripted console: typed commands
// go through the input line and the command chain, and each turn draws the room reached.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/turn_loop.h"
#include "game_fixture.h"
#include "world/rooms.h"

namespace {

using console::Key;
using Screen = std::vector<std::string>;

class MovementInPlay : public GameFixture {
  protected:
    // Start-up, then the turn loop from the given room on a fresh console, with the typed
    // commands, each sent with Enter, and at last the quit word and the key of the
    // end-of-program prompt.
    void play(int room, std::initializer_list<std::string_view> commands) {
        fresh_ = std::make_unique<console::ScriptedConsole>();
        played_ = std::make_unique<game::Session>(*fresh_);
        game::Session& session = *played_;
        game::startup(session);
        session.state.room = room;
        game::setDeadline(session);
        script(*fresh_, commands);
        EXPECT_THROW(game::turnLoop(session), console::ProgramEnded);
    }

    static void script(console::ScriptedConsole& keys,
                       std::initializer_list<std::string_view> commands) {
        for (std::string_view command : commands) keys.type(std::string(command) + "\n");
        keys.type("q\n");
        keys.tap(Key::Space);
    }

    const console::FrameLog& frames() const { return fresh_ ? fresh_->frames() : console.frames(); }

    // The screen of the first prompt of the game, before anything was typed.
    Screen firstPrompt() const {
        if (frames().empty()) {
            ADD_FAILURE() << "the input line never showed a frame";
            return Screen(30);
        }
        return frames().front();
    }

    // The first frame of the input line that shows the given text after the prompt.
    Screen screenWhileTyping(std::string_view typed) const {
        const std::string promptRow = "> " + std::string(typed);
        for (const Screen& frame : frames()) {
            for (const std::string& row : frame) {
                if (row == promptRow) return frame;
            }
        }
        ADD_FAILURE() << "no frame shows \"" << promptRow << '"';
        return Screen(30);
    }

    // A screen without what changes from one prompt to the next: the clock on row 2 and
    // the text typed after the prompt.
    static Screen withoutClockAndTyping(Screen screen) {
        screen[1].clear();
        for (std::string& row : screen) {
            if (row.starts_with(">")) row = ">";
        }
        return screen;
    }

    // The room whose description the screen shows, told by its first line on row 20.
    static void expectRoom(const Screen& screen, int room) {
        const world::rooms::RoomRecord* record = world::rooms::roomRecord(room);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(screen[19], record->lines[0]) << "room " << room;
    }

    std::unique_ptr<game::Session> played_;  // the session of the last play

  private:
    std::unique_ptr<console::ScriptedConsole> fresh_;
};

std::string cells(int blanks, std::string_view text) {
    return std::string(blanks, ' ') += text;
}

TEST_F(MovementInPlay, NorthTypedAfterTheStoryPagesLeadsFromRoom1ToRoom2) {
    console.tap(Key::Space);  // the title screen
    console.tap(Key::Space);  // the first story page
    console.tap(Key::Space);  // the second story page
    script(console, {"north"});
    EXPECT_THROW(game::playGame(session), console::ProgramEnded);
    expectRoom(screenWhileTyping("N"), 1);
    expectRoom(screenWhileTyping("Q"), 2);
    EXPECT_EQ(session.state.room, 2);
}

TEST_F(MovementInPlay, EveryWordingOfNorthMovesOneRoom) {
    for (std::string_view typed : {"north", " North ", "GO NORTH", "n", "Go North"}) {
        SCOPED_TRACE(testing::Message() << '"' << typed << '"');
        play(1, {typed});
        EXPECT_EQ(played_->state.room, 2);
        expectRoom(firstPrompt(), 1);
        expectRoom(screenWhileTyping("Q"), 2);
    }
}

TEST_F(MovementInPlay, ARefusedMoveRedrawsTheSameRoom) {
    for (std::string_view typed : {"south", "go  north", "northx", "w"}) {
        SCOPED_TRACE(testing::Message() << '"' << typed << '"');
        play(1, {typed});
        EXPECT_EQ(played_->state.room, 1);
        EXPECT_EQ(withoutClockAndTyping(screenWhileTyping("Q")),
                  withoutClockAndTyping(firstPrompt()));
    }
}

TEST_F(MovementInPlay, TheCompassShowsTheRoomsHint) {
    struct Case {
        int room;
        std::string row13;
        std::string row14;
        std::string row15;
    };
    const Case cases[] = {
        // "NORTH"
        {1, cells(38, "N"), cells(38, "+"), ""},
        // "NORTH, SOUTH, OR EAST": three words, no west
        {2, cells(38, "N"), cells(38, "+ E"), cells(38, "S")},
        // "EAST OR WEST", although only the west rule leads anywhere
        {441, "", cells(36, "W + E"), ""},
        // "EAST, WEST OR SOUTH"
        {474, "", cells(36, "W + E"), cells(38, "S")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room);
        play(c.room, {});
        const Screen screen = firstPrompt();
        EXPECT_EQ(screen[12], c.row13);
        EXPECT_EQ(screen[13], c.row14);
        EXPECT_EQ(screen[14], c.row15);
    }
}

TEST_F(MovementInPlay, Room441ShowsEastButOnlyWestLeadsAnywhere) {
    play(441, {"e", "west"});
    EXPECT_EQ(played_->state.room, 440);
    // "E" redraws room 441; "WEST" leads to room 440, whose hint is "NORTH OR EAST".
    EXPECT_EQ(withoutClockAndTyping(screenWhileTyping("W")), withoutClockAndTyping(firstPrompt()));
    const Screen room440 = screenWhileTyping("Q");
    EXPECT_EQ(room440[12], cells(38, "N"));
    EXPECT_EQ(room440[13], cells(38, "+ E"));
    EXPECT_EQ(room440[14], "");
}

}  // namespace
