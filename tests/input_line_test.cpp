#include "input/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/command.h"
#include "game_fixture.h"
#include "scripted_console.h"

using console::Key;

namespace {

class InputLine : public GameFixture {
  protected:
    InputLine() {
        session.state.deadline = 21600;
        console.setIdleLimit(3);
    }

    // The prompt on the given row, as the command routine leaves it, with the rows above
    // filled so that scrolling shows.
    void prompt(int row) {
        for (int r = 1; r < row; ++r) {
            console.locate(r, 1);
            console.print("row " + std::to_string(r), false);
        }
        console.locate(row, 1);
        console.print("> ", false);
    }

    std::string readLine(int row = 23) {
        prompt(row);
        return input::grabInput(console, session.state.deadline).value_or("(time ran out)");
    }

    // Reads a line on another console, against this test's deadline.
    std::string readLineOn(console::ScriptedConsole& other) {
        return input::grabInput(other, session.state.deadline).value_or("(time ran out)");
    }
};

}  // namespace

TEST_F(InputLine, LettersAreTakenInCapitalsAndOtherKeysChangeNothing) {
    struct Case {
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"north\n", "NORTH"},
        {"GO North\n", "GO NORTH"},
        {"  look  \n", "  LOOK  "},  // blanks stay where they were typed
        {"a1b2?c'd-e.\n", "ABCDE"},  // digits and punctuation are ignored
        {"abc\b\bx\n", "AX"},        // Backspace takes back the last character
        {"\b\b\bq\n", "Q"},          // Backspace on nothing does nothing
        {"\t\x1bz\n", "Z"},          // Tab and Esc are ignored
        {"\n", ""},
    };
    for (const Case& c : cases) {
        console::ScriptedConsole fresh;
        fresh.setIdleLimit(3);
        fresh.locate(23, 1);
        fresh.print("> ", false);
        fresh.type(c.typed);
        EXPECT_EQ(readLineOn(fresh), c.result) << c.typed;
    }
}

TEST_F(InputLine, ShiftCapsLockAltAndCtrlLetters) {
    console.press(Key::CapsLock);
    console.release(Key::CapsLock);
    console.tap(Key::B);  // Caps Lock: capital
    console.press(Key::LeftShift);
    console.tap(Key::C);  // Shift with Caps Lock: small, stored as capital
    console.release(Key::LeftShift);
    console.press(Key::LeftAlt);
    console.tap(Key::D);  // Alt held: the letter still counts
    console.release(Key::LeftAlt);
    console.press(Key::LeftCtrl);
    console.tap(Key::E);  // Ctrl held: the letter's code
    console.tap(Key::Up);
    console.tap(Key::F5);
    console.tap(Key::J);  // Ctrl+J is a line feed: it ends the line like Enter
    EXPECT_EQ(readLine(), "BCDE");
}

TEST_F(InputLine, AnEditShowsInTheFrameOfTheNextPass) {
    console.tap(Key::H);
    console.tap(Key::I);
    console.tap(Key::Enter);
    EXPECT_EQ(readLine(23), "HI");
    // The script gives one key event a pass from the second pass on: H down, H up, I down,
    // I up, Enter down. Each pass draws the text before it takes its key.
    const auto& frames = console.frames();
    std::vector<std::string> promptRows;
    for (const auto& frame : frames) promptRows.push_back(frame[22]);
    EXPECT_EQ(promptRows, (std::vector<std::string>{">", ">", "> H", "> H", "> HI", "> HI"}));
    for (const auto& frame : frames) {
        EXPECT_EQ(frame[29], "");  // row 30 stays blank
        EXPECT_EQ(frame[1].substr(31), " [   360: 0  ]");
    }
}

TEST_F(InputLine, ReturnLeavesCursorRefreshAndTypedCharactersAsTheInputLineMustLeaveThem) {
    console.tapNow(Key::X);  // typed before the prompt: the drain throws it away
    console.type("North\n");
    EXPECT_EQ(readLine(), "NORTH");
    EXPECT_EQ(console.cursorRow(), 3);
    EXPECT_EQ(console.cursorCol(), 1);
    EXPECT_TRUE(console.autoRefresh());
    // The characters of the command wait on, as typed, with the Enter after them.
    for (const char* entry : {"N", "o", "r", "t", "h", "\r"}) EXPECT_EQ(console.takeChars(), entry);
    EXPECT_EQ(console.takeChars(), "");
    // The screen is the last presented frame.
    EXPECT_EQ(console.rows(), console.frames().back());
    EXPECT_EQ(console.row(23), "> NORTH");
}

TEST_F(InputLine, OnlyFifteenKeyPressesWaitInTheCharacterQueue) {
    console.type("abcdefghijklmnopqr\n");
    EXPECT_EQ(readLine(), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(console.pendingChars(), 15u);
    std::string waiting;
    for (std::string c = console.takeChars(); !c.empty(); c = console.takeChars()) waiting += c;
    EXPECT_EQ(waiting, "abcdefghijklmno");
}

TEST_F(InputLine, TheDrainEmptiesFullQueues) {
    for (int i = 0; i < 9000; ++i) console.tapNow(Key::Z);
    EXPECT_EQ(console.pendingEvents(), 8191u);
    EXPECT_EQ(console.pendingChars(), 15u);
    console.type("y\n");
    EXPECT_EQ(readLine(), "Y");
}

TEST_F(InputLine, WhereLongTextLandsAndHowTheViewScrolls) {
    struct Case {
        int promptRow;
        int length;
        int promptShownOn;  // where the prompt stands in the frame
        int firstTextRow;   // where the text starts (column 3 of the prompt row when equal)
    };
    const Case cases[] = {
        {23, 78, 23, 23},  {23, 79, 23, 24},  {23, 80, 23, 24},  {23, 81, 23, 24},
        {26, 160, 26, 27}, {26, 161, 25, 26}, {26, 241, 24, 25}, {22, 480, 22, 23},
        {22, 481, 21, 22}, {22, 561, 20, 21}, {25, 240, 25, 26}, {25, 241, 24, 25},
    };
    for (const Case& c : cases) {
        console::ScriptedConsole fresh;
        fresh.setIdleLimit(3);
        const std::string text(c.length, 'a');
        fresh.type(text + "\n");
        for (int r = 1; r < c.promptRow; ++r) {
            fresh.locate(r, 1);
            fresh.print("row " + std::to_string(r), false);
        }
        fresh.locate(c.promptRow, 1);
        fresh.print("> ", false);
        EXPECT_EQ(readLineOn(fresh).size(), static_cast<std::size_t>(c.length));
        const auto& frame = fresh.frames().back();
        const std::string upper(c.length, 'A');
        SCOPED_TRACE("prompt row " + std::to_string(c.promptRow) + ", " + std::to_string(c.length) +
                     " characters");
        if (c.firstTextRow == c.promptShownOn) {
            EXPECT_EQ(frame[c.promptShownOn - 1], "> " + upper);
        } else {
            EXPECT_EQ(frame[c.promptShownOn - 1], ">");
            std::string shown;
            for (int r = c.firstTextRow; r <= 29 && !frame[r - 1].empty(); ++r)
                shown += frame[r - 1];
            EXPECT_EQ(shown, upper);
        }
        const int shift = c.promptRow - c.promptShownOn;
        if (shift > 0) {
            EXPECT_EQ(frame[28], "");  // row 29 blank once the view has scrolled
        }
        EXPECT_EQ(frame[29], "");
        // The clock stands on row 2 over whatever the scroll brought there.
        EXPECT_EQ(frame[1].substr(31, 6), " [   3");
        EXPECT_EQ(frame[1].substr(44), "]");
        EXPECT_EQ(frame[0], "row " + std::to_string(1 + shift));
        EXPECT_EQ(fresh.cursorRow(), 3);
        EXPECT_EQ(fresh.cursorCol(), 1);
    }
}

TEST_F(InputLine, BackspaceBringsTheViewBackDown) {
    console.type(std::string(161, 'w'));
    console.tap(Key::Backspace);
    console.tap(Key::Enter);
    EXPECT_EQ(readLine(26).size(), 160u);
    const auto& frames = console.frames();
    const auto& scrolled = frames[frames.size() - 3];  // drawn with 161 characters
    EXPECT_EQ(scrolled[24], ">");
    EXPECT_EQ(frames.back()[25], ">");  // 160 characters: the prompt back on row 26
}

TEST(ClockDisplay, ShowsWholeMinutesAndSecondsZeroToFiftyNine) {
    struct Case {
        double remaining;
        const char* display;
    };
    const Case cases[] = {
        {21600.0, " [   360: 0  ]"},
        {21599.9, " [   360: 0  ]"},
        {21599.6, " [   360: 0  ]"},
        {21599.5, " [   360: 0  ]"},
        {21599.4, " [   359:59  ]"},
        {21600.5, " [   360: 1  ]"},
        {21600.4, " [   360: 0  ]"},
        {300.0, " [     5: 0  ]"},
        {67.0, " [     1: 7  ]"},
        {59.5, " [     1: 0  ]"},
        {59.4, " [     0:59  ]"},
        {0.5, " [     0: 1  ]"},
        {0.4, " [     0: 0  ]"},
        {0.1, " [     0: 0  ]"},
        {0.0, " [     0: 0  ]"},
        {-3.0, " [     0: 0  ]"},
        {21599.999999999996, " [   360: 0  ]"},
        {59.50000000000001, " [     1: 0  ]"},
        {59.49999999999999, " [     1: 0  ]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(input::clockDisplay(c.remaining), c.display) << c.remaining;
}

TEST_F(InputLine, ClockCountsDownOnRowTwo) {
    console.advance(90.0);
    console.type("x\n");
    readLine();
    EXPECT_EQ(console.frames().front()[1].substr(31), " [   360: 0  ]");
    EXPECT_EQ(console.frames().back()[1].substr(31), " [   358:30  ]");
}

namespace {

// A scripted console that notes the moment of every presented frame.
class TimedConsole : public console::ScriptedConsole {
  public:
    void present() override {
        millis.push_back(steadyMillis());
        ScriptedConsole::present();
    }
    std::vector<double> millis;
};

// The clock display of every presented frame.
std::vector<std::string> clocks(const console::ScriptedConsole& c) {
    std::vector<std::string> out;
    for (const auto& frame : c.frames()) out.push_back(frame[1].substr(31));
    return out;
}

}  // namespace

TEST_F(InputLine, AQuietPromptWakesWhenTheClockDisplayChangesAndNotBetween) {
    TimedConsole timed;
    timed.setIdleLimit(3);
    timed.advance(10.0);  // ten seconds without a key
    timed.tap(Key::Enter);
    timed.locate(23, 1);
    timed.print("> ", false);
    EXPECT_EQ(readLineOn(timed), "");
    // A pass at the start, one at each tenth where the display turns to the next second,
    // and the one that takes Enter when it arrives.
    std::vector<double> expected = {0};
    for (int s = 0; s < 10; ++s) expected.push_back(s * 1000.0 + 600.0);
    expected.push_back(10000.0);
    ASSERT_EQ(timed.millis.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(timed.millis[i], expected[i], 0.01) << "pass " << i + 1;
    std::vector<std::string> shown = {" [   360: 0  ]"};
    for (int s = 59; s >= 50; --s) shown.push_back(" [   359:" + std::to_string(s) + "  ]");
    shown.push_back(" [   359:50  ]");
    EXPECT_EQ(clocks(timed), shown);
}

TEST_F(InputLine, AKeyAfterAQuietMomentIsTakenAtOnceAndShowsOnePassLater) {
    TimedConsole timed;
    timed.setIdleLimit(3);
    timed.advance(0.25);
    timed.tap(Key::X);
    timed.advance(0.25);
    timed.tap(Key::Y);
    timed.tap(Key::Enter);
    timed.locate(23, 1);
    timed.print("> ", false);
    EXPECT_EQ(readLineOn(timed), "XY");
    const double period = 1000.0 / 30;
    // X down at 250 ms, taken at once; its frame shows the text before it, the next pass
    // shows X and takes X up. Y down arrives 250 ms later, a burst of Y up and Enter
    // follows pass for pass.
    const std::vector<double> expected = {
        0, 250, 250 + period, 500 + period, 500 + 2 * period, 500 + 3 * period};
    ASSERT_EQ(timed.millis.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(timed.millis[i], expected[i], 0.01) << "pass " << i + 1;
    std::vector<std::string> promptRows;
    for (const auto& frame : timed.frames()) promptRows.push_back(frame[22]);
    EXPECT_EQ(promptRows, (std::vector<std::string>{">", ">", "> X", "> X", "> XY", "> XY"}));
}

// The command routine at a prompt whose time runs out: the input line gives up and the
// game-over page ends the program.
class TimeOut : public InputLine {
  protected:
    // Fills the rows above the prompt, then runs the command routine from that row.
    void commandAt(int promptRow) {
        prompt(promptRow);
        console.locate(promptRow, 1);
        game::doCommand(session);
    }

    // Runs the command routine until the program ends; returns whether it ended with
    // status 0.
    bool runToEnd(int promptRow = 23) {
        try {
            commandAt(promptRow);
        } catch (const console::ProgramEnded& end) {
            return end.status == 0 && !end.closeRequest;
        }
        ADD_FAILURE() << "the command routine returned after the time was up";
        return false;
    }

    void expectGameOverScreen() {
        EXPECT_EQ(console.row(1), "__Game Over" + std::string(68, '_'));
        EXPECT_EQ(console.row(2), "");
        EXPECT_EQ(console.row(3).size(), 78u);
        EXPECT_EQ(console.row(4).size(), 76u);
        EXPECT_EQ(console.row(5).size(), 75u);
        EXPECT_EQ(console.row(6), "");
        EXPECT_EQ(console.row(7), " Press 'Enter' to Begin Your Descent back into reality.");
        EXPECT_EQ(console.screen().rowText(7).substr(0, 69),
                  " Press 'Enter' to Begin Your Descent back into reality." + std::string(14, ' '));
        for (int r = 8; r <= 29; ++r) EXPECT_EQ(console.row(r), "") << r;
        EXPECT_EQ(console.row(30), "Press any key to continue");
    }
};

TEST_F(TimeOut, ExactlyZeroEndsTheGame) {
    console.advanceNow(21599.9);
    session.state.deadline = 21600.0 + 0.0;  // after one more tenth the reading equals it
    console.advance(0.1);
    console.idle(1);  // the pass that reads the deadline exactly
    console.tap(Key::Space);
    EXPECT_TRUE(runToEnd());
    expectGameOverScreen();
}

TEST_F(TimeOut, TheDeadlineWakesAQuietPromptAtOnce) {
    TimedConsole timed;
    game::Session played(timed);
    played.state.deadline = session.state.deadline;
    timed.advanceNow(21598.0);
    timed.advance(100.0);  // nobody types; the time runs out on the way
    timed.locate(23, 1);
    try {
        game::doCommand(played);
        FAIL() << "returned";
    } catch (const console::ScriptExhausted&) {
        // The end-of-program prompt waits with the script used up.
    }
    // Two, one and no seconds left, then the game-over screen as the clock reaches the
    // deadline, not a moment later.
    const std::vector<double> expected = {21598000.0, 21598600.0, 21599600.0, 21600000.0};
    ASSERT_EQ(timed.millis.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(timed.millis[i], expected[i], 0.01) << "frame " << i + 1;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i + 1 < timed.frames().size(); ++i)
        shown.push_back(timed.frames()[i][1].substr(31));
    EXPECT_EQ(shown,
              (std::vector<std::string>{" [     0: 2  ]", " [     0: 1  ]", " [     0: 0  ]"}));
    EXPECT_EQ(timed.frames().back()[0], "__Game Over" + std::string(68, '_'));
}

TEST_F(TimeOut, TimeUsedUpOnAnotherScreenEndsTheGameOnTheFirstPass) {
    console.advanceNow(30000);
    console.tap(Key::A);
    EXPECT_TRUE(runToEnd());
    expectGameOverScreen();
    EXPECT_EQ(console.framesPresented(), 1u);  // the game-over screen alone was presented
    EXPECT_TRUE(console.autoRefresh());
}

TEST_F(TimeOut, TheLastPresentedPassIsTheLastWithTimeLeftAndEnterDoesNotReturn) {
    console.advanceNow(21599.0);
    console.type("look");
    console.advance(5.0);
    console.tap(Key::Enter);  // taken on the pass that finds the time up
    console.tap(Key::Z);
    EXPECT_TRUE(runToEnd());
    const auto& frames = console.frames();
    ASSERT_GE(frames.size(), 2u);
    const auto& lastPass = frames[frames.size() - 2];
    EXPECT_EQ(lastPass[22], "> LOOK");
    EXPECT_NE(lastPass[1].find("[     0:"), std::string::npos);
    EXPECT_EQ(frames.back()[0], "__Game Over" + std::string(68, '_'));
}

TEST_F(TimeOut, KeysTypedBeforeTheEndDoNotEndThePromptButAKeyAfterItDoes) {
    console.advanceNow(21599.8);
    console.type("abc");  // still waiting in the character queue at the time-out
    console.idle(10);
    console.press(Key::LeftShift);  // gives no character
    console.release(Key::LeftShift);
    try {
        commandAt(23);
        FAIL() << "returned";
    } catch (const console::ScriptExhausted&) {
        // The end-of-program prompt is still waiting: nothing typed before it ended it.
    }
    expectGameOverScreen();
}

TEST_F(InputLine, CloseRequestEndsTheProgramAtOnce) {
    console.type("ab");
    console.requestClose();
    prompt(24);
    try {
        input::grabInput(console, session.state.deadline);
        FAIL() << "returned";
    } catch (const console::ProgramEnded& end) {
        EXPECT_EQ(end.status, 0);
        EXPECT_TRUE(end.closeRequest);
    }
}
