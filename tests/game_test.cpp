// The game on the scripted console: start-up, the title screen and story pages, the
// main screen of a turn, the room records, the command chain's own words and the screens
// of the quit and help words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/command.h"
#include "game/turn_loop.h"
#include "game_fixture.h"
#include "game_runner.h"
#include "scripted_console.h"
#include "world/exits.h"
#include "world/game_state.h"
#include "world/rooms.h"

using console::Key;

namespace {

// The one-byte character the framed title pictures are built from; expected rows below are
// assembled from it rather than written out.
const std::string kGlyph = "\xA6";

// Returns n copies of kGlyph, for example glyphs(3) is three bytes; a count of zero or less gives
// an empty string.
std::string glyphs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kGlyph;
    return s;
}

// Plays in a session the fixture owns, so after a run a test can inspect both the console's screen
// and the state the game left in the session.
class Game : public ::testing::Test {
  protected:
    Game() { console.setIdleLimit(3); }

    GameRun play() { return runScripted(session); }

    console::ScriptedConsole console;
    // Declared after console, so console is constructed first and the session binds to a live
    // object; swapping the two members would hand the session an unconstructed console.
    game::Session session{console};
};

}  // namespace

// No keys are scripted, so the run stops on the title screen and only what start-up set is
// checked.
TEST_F(Game, StartUpSetsCaptionIconAndStartValues) {
    play();
    EXPECT_EQ(console.caption(), "Vault Beneath Quarrow's Dusk - v1.6");
    ASSERT_FALSE(console.icon().empty());
    const std::vector<std::string>& icon = console.icon();
    // With a character counted 8 wide and a row 16 tall, the picture is square when width equals
    // twice the row count, e.g. 32 characters by 16 rows gives 256 on both sides.
    EXPECT_EQ(icon.front().size() * 8, icon.size() * 16);  // a square picture
    // For an even row count this is the row just above the middle, e.g. index 7 of 16 rows.
    EXPECT_NE(icon[icon.size() / 2 - 1].find("Vault Beneath Quarrow's Dusk"), std::string::npos);
    const world::GameState& s = session.state;
    EXPECT_EQ(s.room, 1);
    EXPECT_EQ(s.has(world::Item::Lantern), 1);
    EXPECT_EQ(s.has(world::Item::Sword), 1);
    for (bool flag :
         {s.has(world::Item::Shard), s.has(world::Item::Relic), s.has(world::Item::Crown),
          s.has(world::Item::Dulk), s.has(world::Item::Tear), s.has(world::Item::Heart),
          s.has(world::Item::Chalice), s.has(world::Item::Mirror), s.has(world::Item::Shield),
          s.has(world::Item::Gauntlet)}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(s.deadline, 0);  // not set before the story pages are left
}

TEST_F(Game, TitleScreenAfterItsTwoScrolls) {
    const GameRun run = play();
    EXPECT_TRUE(run.scriptRanOut);  // waiting for its key
    EXPECT_EQ(console.row(1), "");
    EXPECT_EQ(console.row(2), "");
    // The heading is padded with underscores to 79 characters: 23 plus 56.
    EXPECT_EQ(console.row(3), "__Welcome_Adventurer_to" + std::string(56, '_'));
    EXPECT_EQ(console.row(4), "");
    EXPECT_EQ(console.row(5), "");
    EXPECT_EQ(console.row(6), std::string(26, ' ') + glyphs(28));
    EXPECT_EQ(console.row(7).substr(0, 33), std::string(32, ' ') + kGlyph);  // the entrance
    EXPECT_EQ(console.row(15),
              std::string(26, ' ') + kGlyph + " Vault Beneath Quarrow's Dusk" + kGlyph);
    EXPECT_EQ(console.row(26), std::string(26, ' ') + glyphs(28));
    // Every inner row of the frame matches the 57 characters of the title row: 26 blanks, a glyph,
    // the 29-character title and a glyph.
    for (int r = 8; r <= 24; ++r) EXPECT_EQ(console.row(r).size(), 57u) << r;
    EXPECT_EQ(console.row(27), "");
    EXPECT_EQ(console.row(28), " Press 'Enter' to read a story of ADVENTURE.");
    EXPECT_EQ(console.row(29), "");
    EXPECT_EQ(console.row(30), "");
}

TEST_F(Game, StoryPagesLayout) {
    struct Page {
        int enters;
        std::vector<int> widths;
        std::string continueLine;
    };
    // Page 1 follows one Enter and has 12 prose lines, so its continue line lands on row 18; page
    // 2 has 13 and puts it on row 19.
    const Page pages[] = {
        {1, {79, 76, 79, 77, 74, 76, 78, 75, 72, 76, 77, 60}, " Press 'Enter' to [CONTINUE]."},
        {2,
         {78, 77, 72, 75, 75, 70, 77, 70, 77, 76, 77, 73, 34},
         " Press 'Enter' to begin the ADVENTURE."},
    };
    for (const Page& page : pages) {
        console::ScriptedConsole c;
        c.setIdleLimit(3);
        for (int i = 0; i < page.enters; ++i) c.tap(Key::Enter);
        runScripted(c);
        EXPECT_EQ(c.row(1), "");
        EXPECT_EQ(c.row(2), "");
        EXPECT_EQ(c.row(3), "__Vault Beneath Quarrow's Dusk" + std::string(49, '_'));
        EXPECT_EQ(c.row(4), "");
        const int proseEnd = 4 + static_cast<int>(page.widths.size());
        for (int r = 5; r <= proseEnd; ++r) {
            const std::string line = c.row(r);
            EXPECT_EQ(static_cast<int>(line.size()), page.widths[r - 5]) << "page row " << r;
            // Each prose line is indented by exactly one blank.
            EXPECT_EQ(line[0], ' ');
            EXPECT_NE(line[1], ' ');
        }
        EXPECT_EQ(c.row(proseEnd + 1), "");
        EXPECT_EQ(c.row(proseEnd + 2), page.continueLine);
        for (int r = proseEnd + 3; r <= 30; ++r) EXPECT_EQ(c.row(r), "");
    }
}

// The tapNow Enter and the Shift press and release are scripted before the two taps, yet only the
// taps move the game on, so it stops on page 2.
TEST_F(Game, ThreeKeysLeadToTheFirstTurnAndEarlierKeysOrShiftDoNotCount) {
    console.tapNow(Key::Enter);  // pressed before the title screen was drawn
    console.press(Key::LeftShift);
    console.release(Key::LeftShift);
    console.tap(Key::Enter);
    console.tap(Key::Enter);
    play();
    EXPECT_EQ(console.row(19), " Press 'Enter' to begin the ADVENTURE.");  // still on page 2
    // A separate console with skipIntro's three Enters reaches the first turn, whose row 17
    // carries the help hint.
    console::ScriptedConsole third;
    third.setIdleLimit(3);
    skipIntro(third);
    runScripted(third);
    EXPECT_EQ(third.row(17), "If you are stuck just type HELP.");
}

TEST_F(Game, DeadlineCountsFromLeavingTheSecondPage) {
    console.advance(3600);  // an hour on the title screen
    console.tap(Key::Enter);
    console.tap(Key::Enter);
    console.advance(1800);  // half an hour on the second page
    console.tap(Key::Enter);
    play();
    // 3600 plus 1800 seconds had passed when page 2 was left, and the deadline lies 21600 seconds,
    // six hours, after that, which the clock shows as 360 minutes.
    EXPECT_NEAR(session.state.deadline, 5400.0 + 21600.0, 0.2);
    EXPECT_EQ(console.row(2).substr(31), " [   360: 0  ]");
}

TEST_F(Game, MainScreenOfTheFirstTurn) {
    skipIntro(console);
    play();
    EXPECT_EQ(console.row(1), "");
    EXPECT_EQ(console.row(2), std::string(31, ' ') + " [   360: 0  ]");
    EXPECT_EQ(console.row(3), "");
    for (int r = 4; r <= 10; ++r) {
        // rowText, unlike row, keeps trailing blanks, so columns can be indexed across the full
        // 80-character width.
        const std::string row = console.screen().rowText(r);
        EXPECT_EQ(row.substr(0, 3), "   ") << r;
        EXPECT_EQ(row.substr(76), "    ") << r;
        for (int c = 3; c < 76; ++c) {
            // The title on row 7 occupies zero-based columns 29 to 56, 28 characters, and is
            // exempt from the blank-or-glyph rule.
            if (r != 7 || c < 29 || c > 56) {
                EXPECT_TRUE(row[c] == ' ' || row[c] == '\xA6')
                    << "row " << r << " column " << c + 1;
            }
        }
    }
    EXPECT_EQ(console.screen().rowText(7).substr(29, 28), "Vault Beneath Quarrow's Dusk");
    EXPECT_EQ(console.row(11), "");
    EXPECT_EQ(console.row(12), "");
    EXPECT_EQ(console.row(13), std::string(38, ' ') + "N");
    EXPECT_EQ(console.row(14), std::string(38, ' ') + "+");
    EXPECT_EQ(console.row(15), "");
    EXPECT_EQ(console.row(16), "");
    EXPECT_EQ(console.row(17), "If you are stuck just type HELP.");
    EXPECT_EQ(console.row(18), "");
    EXPECT_EQ(console.row(19), "__Village of Kelvorin" + std::string(59, '_'));
    // The first description row starts with exactly three blanks.
    EXPECT_EQ(console.row(20).substr(0, 4).find_first_not_of(' '), 3u);
    // The description of room 1, then its full-width rule and the prompt.
    const int ruleRow = 20 + static_cast<int>(world::rooms::roomRecord(1)->lineCount());
    EXPECT_EQ(console.row(ruleRow), std::string(80, '_'));
    EXPECT_EQ(console.row(ruleRow + 1), ">");
    for (int r = ruleRow + 2; r <= 30; ++r) EXPECT_EQ(console.row(r), "");
}

class GameParts : public GameFixture {};

TEST_F(GameParts, CompassShowsTheLettersTheHintNames) {
    struct Case {
        int room;
        const char* hint;
        bool n, w, e, s;
    };
    const Case cases[] = {
        {1, "NORTH", true, false, false, false},
        {2, "NORTH, SOUTH, OR EAST", true, false, true, true},
        {5, "WEST OR NORTH", true, true, false, false},
        {474, "EAST, WEST OR SOUTH", false, true, true, true},
        {386, "NORTH, SOUTH, EAST, OR WEST", true, true, true, true},
    };
    // Each case first asserts that exitHint gives the hint wording, so the compass letters are
    // checked against that wording, not against the exit table.
    for (const Case& c : cases) {
        console::ScriptedConsole out;
        game::Session session(out);
        session.state.room = c.room;
        ASSERT_EQ(world::exits::exitHint(c.room), c.hint);
        game::compass(session);
        // 36 blanks, W or blank, " + ", E or blank and 39 blanks make exactly 80 characters; the
        // plus stands at index 38, under N and above S.
        const std::string middle = std::string(36, ' ') + (c.w ? "W" : " ") + " + " +
                                   (c.e ? "E" : " ") + std::string(39, ' ');
        EXPECT_EQ(out.row(1), c.n ? std::string(38, ' ') + "N" : "") << c.hint;
        EXPECT_EQ(out.screen().rowText(2), middle) << c.hint;
        EXPECT_EQ(out.row(3), c.s ? std::string(38, ' ') + "S" : "") << c.hint;
        EXPECT_EQ(out.cursorRow(), 4);  // the full middle row took one row
    }
}

// Normalising trims blanks at both ends and upper-cases, but keeps inner runs of blanks as typed;
// empty and all-blank input both give an empty string.
TEST(CommandNormalisation, UpperCaseAndNoBlanksAtTheEnds) {
    struct Case {
        const char* typed;
        const char* normal;
    };
    const Case cases[] = {
        {"north", "NORTH"},
        {"  North  ", "NORTH"},
        {"GO  NORTH", "GO  NORTH"},
        {" go north ", "GO NORTH"},
        {"", ""},
        {"   ", ""},
        {"Examine Cart", "EXAMINE CART"},
    };
    for (const Case& c : cases) {
        std::string cmd = c.typed;
        game::normaliseCommand(cmd);
        EXPECT_EQ(cmd, c.normal) << '"' << c.typed << '"';
    }
}

TEST_F(Game, QuitWordsShowTheFarewellAndEndWithStatusZero) {
    // Lower, upper and mixed case and blanks at the ends all select the quit screen.
    for (const char* word : {"q", "QUIT", "exit", " End "}) {
        console::ScriptedConsole c;
        c.setIdleLimit(3);
        skipIntro(c);
        c.type(std::string(word) + "\n");
        c.press(Key::LeftShift);  // no character: the prompt waits on
        c.release(Key::LeftShift);
        // X is the key that answers the end-of-program prompt and lets the run end.
        c.tap(Key::X);
        const GameRun run = runScripted(c);
        SCOPED_TRACE(word);
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(run.closeRequest);
        EXPECT_EQ(c.row(1), std::string(79, '_'));
        EXPECT_EQ(c.screen().rowText(2), std::string(80, ' '));
        EXPECT_EQ(c.row(3),
                  " Thank you for playing -Vault Beneath Quarrow's Dusk-. Until next time, the");
        EXPECT_EQ(c.row(4), " evil shall return.");
        EXPECT_EQ(c.row(6), std::string(79, '_'));
        for (int r = 7; r <= 29; ++r) EXPECT_EQ(c.row(r), "");
        EXPECT_EQ(c.row(30), "Press any key to continue");
    }
    // Shift alone gives no character and leaves the end-of-program prompt waiting.
    console::ScriptedConsole shiftOnly;
    shiftOnly.setIdleLimit(3);
    skipIntro(shiftOnly);
    shiftOnly.type("quit\n");
    shiftOnly.press(Key::RightShift);
    shiftOnly.release(Key::RightShift);
    // With no character after the Shift, the prompt is still waiting when the script runs out.
    EXPECT_TRUE(runScripted(shiftOnly).scriptRanOut);
    EXPECT_EQ(shiftOnly.row(30), "Press any key to continue");
}

TEST_F(Game, HelpScreenWaitsForAFreshKeyThenTheRoomIsRedrawn) {
    skipIntro(console);
    // The help screen ignores these already-queued characters, so the run stops there waiting.
    console.type("help\n");  // its characters still wait when the help screen appears
    play();
    EXPECT_EQ(console.row(1), "");
    EXPECT_EQ(console.row(2), std::string(79, '_'));
    // The box's blank row, built by appending: a literal put before a string goes through
    // the string's in-place insert, for which GCC at -O3 warns (-Wrestrict) of overlapping
    // copies that cannot happen.
    EXPECT_EQ(console.row(3), std::string("\\").append(77, ' ').append("\\"));
    EXPECT_EQ(console.row(4),
              "\\ Vault Beneath Quarrow's Dusk - Basic Controls                               \\");
    EXPECT_EQ(console.row(13),
              "\\ End                         - End's game                                    \\");
    EXPECT_EQ(console.row(16), std::string(79, '_'));
    // Rows 3 to 15 are all 79 characters, and on rows 6 to 13 the dash at index 30 lines up each
    // key with its description.
    for (int r = 3; r <= 15; ++r) {
        EXPECT_EQ(console.row(r).size(), 79u) << r;
        if (r >= 6 && r <= 13) {
            EXPECT_EQ(console.row(r)[30], '-') << r;
        }
    }
    EXPECT_EQ(console.row(17), "");
    EXPECT_EQ(console.row(18), "PRESS ANY KEY...");

    console::ScriptedConsole after;
    after.setIdleLimit(3);
    skipIntro(after);
    after.type("h\n");
    after.press(Key::LeftShift);  // Shift alone does not leave the help screen
    after.release(Key::LeftShift);
    after.tap(Key::Space);
    runScripted(after);
    EXPECT_EQ(after.row(17), "If you are stuck just type HELP.");
    // The prompt comes back one row below the rule, at 21 plus the record's line count.
    EXPECT_EQ(after.row(21 + static_cast<int>(world::rooms::roomRecord(1)->lineCount())), ">");
    // This is the fixture's session, played with "help", which left the player in room 1.
    EXPECT_EQ(session.state.room, 1);
}

TEST_F(Game, ACommandThatMatchesNothingRedrawsTheSameScreen) {
    skipIntro(console);
    console.type("dance wildly\n\n");
    play();
    // The first prompt's frame and the last one (after two unmatched commands) agree in
    // every row but the clock's and the typed text's.
    std::vector<std::string> last = console.rows();
    // The first presented frame is the first turn's prompt; only row 2, the clock, is cleared
    // before comparing.
    std::vector<std::string> first = console.frames().front();
    last[1].clear();
    first[1].clear();
    EXPECT_EQ(first, last);
    // The blank second command leaves the stored command empty.
    EXPECT_EQ(session.state.command, "");
    EXPECT_EQ(session.state.room, 1);
}

TEST_F(Game, TimeThatRunsOutOnTheHelpScreenEndsTheGameAtTheNextPrompt) {
    skipIntro(console);
    console.type("help\n");
    // No time passed before page 2 was left, so this is one second past the six-hour deadline.
    console.advance(6 * 3600 + 1);
    console.tap(Key::Space);  // leaves the help screen after the deadline
    console.tap(Key::Space);  // the end-of-program prompt's key
    const GameRun run = play();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(console.row(1), "__Game Over" + std::string(68, '_'));
    EXPECT_EQ(console.row(30), "Press any key to continue");
}

TEST_F(Game, CloseRequestEndsTheGameOnAnyScreen) {
    // Zero to three Enters put the close request on the title screen, page 1, page 2 and the first
    // turn's prompt in turn; each ends with status 0.
    for (int screens = 0; screens <= 3; ++screens) {
        console::ScriptedConsole c;
        c.setIdleLimit(3);
        for (int i = 0; i < screens; ++i) c.tap(Key::Enter);
        c.requestClose();
        const GameRun run = runScripted(c);
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(run.closeRequest);
        EXPECT_EQ(run.status, 0);
    }
}
