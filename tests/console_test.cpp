/*
 * Tests the console layer on fixed cases. It covers the Screen's 80-column text grid (printing,
 * wrapping, scrolling of rows 1-29 with row 30 left alone, and the hidden page), numberField's
 * fixed-width number text, the two capped key queues, the Keyboard's key-to-code mapping, and the
 * ScriptedConsole that drives them from a script. ScriptedConsole supplies simulated time through
 * advanceNow, so the pass limiter and game clock tests read exact millisecond values without
 * waiting. Each test builds its own objects and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/key_queues.h"
#include "console/keyboard.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "scripted_console.h"

using console::Key;
using console::Screen;

namespace {

std::string repeat(char c, int n) {
    return std::string(n, c);
}

}  // namespace

// Printing with false leaves the cursor after the text, so the next print continues the same row.
// Printing with true moves to column 1 of the next row, which is why the cursor ends at row 3,
// column 1.
TEST(ScreenPrinting, LinesWithAndWithoutNewLine) {
    Screen s;
    s.print("abc", false);
    s.print("def", true);
    s.print("ghi", true);
    EXPECT_EQ(s.rowTrimmed(1), "abcdef");
    EXPECT_EQ(s.rowTrimmed(2), "ghi");
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorCol(), 1);
}

// Wrapping is decided per string: a string that does not fit the rest of the row moves whole to
// the next row rather than being split at column 80.
TEST(ScreenPrinting, StringThatDoesNotFitTheRestOfTheRowStartsOnTheNextRow) {
    Screen s;
    s.print("> ", false);
    s.print(repeat('A', 78), true);  // fits exactly in columns 3-80
    EXPECT_EQ(s.rowText(1), "> " + repeat('A', 78));
    EXPECT_EQ(s.cursorRow(), 2);

    Screen t;
    t.print("> ", false);
    t.print(repeat('B', 79), true);  // one too many: the whole string moves down
    EXPECT_EQ(t.rowTrimmed(1), ">");
    EXPECT_EQ(t.rowTrimmed(2), repeat('B', 79));
    EXPECT_EQ(t.cursorRow(), 3);
}

TEST(ScreenPrinting, LongStringGoesOnInTheNextRowsFromColumnOne) {
    Screen s;
    // 200 characters fill rows 1 and 2 with 80 each and put 40 on row 3; the new line then leaves
    // the cursor on row 4.
    s.print(repeat('x', 200), true);
    EXPECT_EQ(s.rowText(1), repeat('x', 80));
    EXPECT_EQ(s.rowText(2), repeat('x', 80));
    EXPECT_EQ(s.rowTrimmed(3), repeat('x', 40));
    EXPECT_EQ(s.cursorRow(), 4);
}

// A string ending exactly at column 80 and then a new line take one row, not two, so "next" lands
// on row 2.
TEST(ScreenPrinting, FullRowAndNewLineTakeOneRow) {
    Screen s;
    s.print(repeat('_', 80), true);
    s.print("next", true);
    EXPECT_EQ(s.rowTrimmed(2), "next");
    Screen held;
    held.print(repeat('_', 80), false);
    EXPECT_EQ(held.cursorRow(), 1);
    EXPECT_EQ(held.cursorCol(), 80);
    held.print("z", false);  // the held cursor moves on to the next row first
    EXPECT_EQ(held.rowTrimmed(2), "z");
}

TEST(ScreenScrolling, NewLineOnRow29ScrollsRowsOneTo29AndNeverRow30) {
    Screen s;
    s.locate(30, 1);
    s.print("bottom", false);
    s.locate(1, 1);
    for (int i = 1; i <= 29; ++i) s.print("line " + std::to_string(i), true);
    EXPECT_EQ(s.rowTrimmed(1), "line 2");
    EXPECT_EQ(s.rowTrimmed(28), "line 29");
    EXPECT_EQ(s.rowTrimmed(29), "");
    EXPECT_EQ(s.rowTrimmed(30), "bottom");
    EXPECT_EQ(s.cursorRow(), 29);
    EXPECT_EQ(s.cursorCol(), 1);
    // A new line taken on row 30 scrolls too and leaves the cursor on row 29.
    s.locate(30, 7);
    s.print("", true);
    EXPECT_EQ(s.rowTrimmed(1), "line 3");
    EXPECT_EQ(s.cursorRow(), 29);
    EXPECT_EQ(s.rowTrimmed(30), "bottom");
}

TEST(ScreenControl, ClearLocateAndCursorReport) {
    Screen s;
    s.print("hello", false);
    s.locate(12, 34);
    EXPECT_EQ(s.cursorRow(), 12);
    EXPECT_EQ(s.cursorCol(), 34);
    s.print("X", false);
    EXPECT_EQ(s.at(12, 34).ch, 'X');
    EXPECT_EQ(s.cursorCol(), 35);
    s.clear();
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorCol(), 1);
    for (int r = 1; r <= console::kRows; ++r) EXPECT_EQ(s.rowTrimmed(r), "");
}

TEST(ScreenControl, HiddenPageRestoresEveryCellExactly) {
    Screen s;
    s.setColors(14, 1);
    for (int r = 1; r <= 30; ++r) {
        s.locate(r, 1);
        std::string row;
        // Every byte value from 0 to 255 is printed somewhere, control values included, so the
        // comparison passes only if each cell comes back exactly.
        for (int c = 0; c < 80; ++c) row += static_cast<char>((r * 80 + c) % 256);
        s.print(row, false);
    }
    const console::Grid before = s.cells();
    s.copyToHiddenPage();
    s.setColors(15, 0);
    s.clear();
    s.print("scribble", true);
    s.restoreFromHiddenPage();
    EXPECT_TRUE(s.cells() == before);
}

TEST(NumberField, RoundsPadsSignsAndWidens) {
    struct Case {
        double value;
        int width;
        const char* text;
    };
    // Values are rounded half away from zero (2.5 gives 3, -2.5 gives -3) and right-aligned in the
    // width. A negative value keeps its sign even when it rounds to 0. A result wider than the
    // field comes out whole after a "%": -10 in 2 gives "%-10".
    const Case cases[] = {
        {360, 4, " 360"}, {5, 4, "   5"},   {7, 2, " 7"},         {42, 2, "42"},
        {2.5, 2, " 3"},   {-2.5, 3, " -3"}, {0.49, 2, " 0"},      {-0.3, 2, "-0"},
        {-7, 2, "-7"},    {-10, 2, "%-10"}, {12345, 4, "%12345"}, {-1000, 4, "%-1000"},
        {0, 2, " 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(console::numberField(c.value, c.width), c.text) << c.value << " in " << c.width;
    }
}

// The character queue stops at 15 and ignores presses past that, while the event queue still
// records all 20.
TEST(KeyQueues, CharacterQueueHoldsFifteenPressesAndDropsNewOnes) {
    console::KeyQueues q;
    for (int i = 0; i < 20; ++i) q.addPress('a' + i, std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(q.charCount(), 15u);
    EXPECT_EQ(q.eventCount(), 20u);
    EXPECT_EQ(q.takeChars(), "a");
    // takeChars returns one press's characters per call, so this empties presses 2 to 15.
    for (int i = 1; i < 15; ++i) q.takeChars();
    EXPECT_EQ(q.takeChars(), "");  // presses 16-20 left no characters
    // A two-character code takes one place.
    q.addPress(256 * 72, std::string{'\0', 72});
    EXPECT_EQ(q.takeChars(), (std::string{'\0', 72}));
}

TEST(KeyQueues, EventQueueKeeps8191AndDropsTheOldest) {
    console::KeyQueues q;
    // 8193 releases go into a queue that keeps 8191, so releases 1 and 2 are dropped and the
    // oldest left is 3. takeEvent returns 0 once the queue is empty.
    for (int i = 1; i <= 8193; ++i) q.addRelease(i);
    EXPECT_EQ(q.eventCount(), 8191u);
    EXPECT_EQ(q.takeEvent(), 3);
    EXPECT_EQ(q.charCount(), 0u);
    while (q.takeEvent() != 0) {
    }
    EXPECT_EQ(q.takeEvent(), 0);
}

TEST(Keyboard, CodesAndCharactersOfKeys) {
    console::Keyboard kb;
    struct Case {
        Key key;
        int code;
        std::string chars;
    };
    const Case plain[] = {
        {Key::A, 'a', "a"},
        {Key::Z, 'z', "z"},
        {Key::Space, 32, " "},
        {Key::Enter, 13, "\r"},
        {Key::KeypadEnter, 13, "\r"},
        {Key::Backspace, 8, "\b"},
        {Key::Digit7, '7', "7"},
        {Key::Apostrophe, '\'', "'"},
        {Key::Escape, 27, "\x1b"},
        {Key::Tab, 9, "\t"},
        {Key::Up, 256 * 72, std::string{'\0', 72}},
        {Key::F1, 256 * 59, std::string{'\0', 59}},
        {Key::LeftShift, console::kCodeLeftShift, ""},
    };
    // Each key is released after its press so that no key stays held into the next case. Letters
    // give lower-case codes, and keys such as Up give 256 times their second byte, e.g. 256 * 72
    // with the characters NUL and 72.
    for (const Case& c : plain) {
        const console::Stroke s = kb.press(c.key);
        EXPECT_EQ(s.code, c.code) << static_cast<int>(c.key);
        EXPECT_EQ(s.chars, c.chars) << static_cast<int>(c.key);
        kb.release(c.key);
    }
}

// release returns minus the code the key has when it is let go, so the same Q gives -'Q' while
// Shift is held and -'q' after.
TEST(Keyboard, ShiftCapsLockCtrlAndAlt) {
    console::Keyboard kb;
    kb.press(Key::LeftShift);
    EXPECT_EQ(kb.press(Key::Q).code, 'Q');
    EXPECT_EQ(kb.press(Key::Slash).chars, "?");
    EXPECT_EQ(kb.release(Key::Q), -'Q');
    kb.release(Key::LeftShift);
    EXPECT_EQ(kb.release(Key::Q), -'q');  // minus the code the key gives when let go

    kb.press(Key::CapsLock);
    kb.release(Key::CapsLock);
    EXPECT_EQ(kb.press(Key::G).chars, "G");
    kb.press(Key::RightShift);
    EXPECT_EQ(kb.press(Key::G).chars, "g");  // Shift undoes Caps Lock for letters
    kb.release(Key::RightShift);
    kb.press(Key::CapsLock);

    kb.press(Key::LeftCtrl);
    // With Ctrl held the code stays the plain letter, while the characters become the control
    // character.
    const console::Stroke ctrlC = kb.press(Key::C);
    EXPECT_EQ(ctrlC.code, 'c');
    EXPECT_EQ(ctrlC.chars, "\x03");
    const console::Stroke ctrlJ = kb.press(Key::J);  // a line feed gives the code of Enter
    EXPECT_EQ(ctrlJ.code, 13);
    EXPECT_EQ(ctrlJ.chars, "\n");
    kb.press(Key::LeftShift);
    EXPECT_EQ(kb.press(Key::C).code, 'C');
    kb.release(Key::LeftShift);
    kb.release(Key::LeftCtrl);

    kb.press(Key::LeftAlt);
    EXPECT_EQ(kb.press(Key::N).code, 'n');
    kb.release(Key::LeftAlt);
}

// type turns each character into key events, and H needs Shift, so "Hi\n" becomes eight steps;
// each waitForKey consumes exactly one. Characters are then taken back one press per call, with
// Enter as "\r".
TEST(ScriptedConsoleKeys, TypingFeedsBothQueuesOneStepPerWait) {
    console::ScriptedConsole c;
    c.type("Hi\n");
    // Shift, H, H up, Shift up, i, i up, Enter, Enter up: one key event per wait.
    int waits = 0;
    while (!c.scriptDone()) {
        c.waitForKey();
        ++waits;
    }
    EXPECT_EQ(waits, 8);
    EXPECT_EQ(c.takeKeyEvent(), console::kCodeLeftShift);
    EXPECT_EQ(c.takeKeyEvent(), 'H');
    EXPECT_EQ(c.takeKeyEvent(), -'H');
    EXPECT_EQ(c.takeChars(), "H");
    EXPECT_EQ(c.takeChars(), "i");
    EXPECT_EQ(c.takeChars(), "\r");
    EXPECT_EQ(c.takeChars(), "");
    // Waiting after the script has run out throws instead of blocking.
    EXPECT_THROW(c.waitForKey(), console::ScriptExhausted);
}

namespace {

// A console that exposes the pass limiter's timing.
class LimiterProbe : public console::ScriptedConsole {
  public:
    // Reads the limiter's clock in milliseconds, while advanceNow takes seconds, so 0.020 means 20
    // ms.
    double now() { return steadyMillis(); }
};

}  // namespace

// At 30 passes the period is 1000/30 = 33.33 ms, and thirty calls after the first land at exactly
// 1000 ms. A pass that is 50 ms late lies 16.7 ms past the 1066.67 point, and the call after it
// still lands on the grid at 1100. After a stall of one second, the next pass comes one period
// after the stalled one.
TEST(PassLimiter, HoldsPassesToOneGridWithoutBurstAfterAStall) {
    LimiterProbe c;
    c.setIdleLimit(1000000);
    c.limitPasses(30);  // the first call of the run returns at once
    EXPECT_DOUBLE_EQ(c.now(), 0.0);
    for (int i = 0; i < 30; ++i) c.limitPasses(30);
    EXPECT_NEAR(c.now(), 1000.0, 0.01);  // thirty periods of 33 1/3 ms, not cut to 33
    c.advanceNow(0.020);                 // a pass 20 ms into the period waits for the grid
    c.limitPasses(30);
    EXPECT_NEAR(c.now(), 1000.0 + 1000.0 / 30, 0.01);
    c.advanceNow(0.050);  // a pass 50 ms past its point: 16.7 ms late, the grid holds
    c.limitPasses(30);
    const double afterLate = c.now();
    c.limitPasses(30);
    EXPECT_NEAR(c.now(), 1000.0 + 3 * 1000.0 / 30, 0.01);
    c.advanceNow(1.0);  // a stall of a second: the grid starts again from this pass
    c.limitPasses(30);
    const double afterStall = c.now();
    c.limitPasses(30);
    EXPECT_NEAR(c.now() - afterStall, 1000.0 / 30, 0.01);  // no burst of quick passes
    EXPECT_GT(afterLate, 0);
}

// The clock moves in whole tenths of a second: after 0.05 s it reads 0, after 0.1 s it reads 0.1,
// and six hours later it reads 21600.1.
TEST(GameClock, CountsWholeTenthsSteadily) {
    console::ScriptedConsole c;
    EXPECT_EQ(c.gameClock(), 0.0);
    c.advanceNow(0.05);
    EXPECT_EQ(c.gameClock(), 0.0);
    c.advanceNow(0.05);
    EXPECT_DOUBLE_EQ(c.gameClock(), 0.1);
    c.advanceNow(6 * 3600.0);
    EXPECT_DOUBLE_EQ(c.gameClock(), 21600.1);
    const double before = c.gameClock();
    EXPECT_GE(c.gameClock(), before);
}

// endOfProgram never returns; it ends by throwing ProgramEnded. Shift's press and release give no
// character, so the wait goes on until Space, and Space's release is left in the script.
TEST(EndOfProgram, PromptOnRow30DiscardsTypedKeysAndWaitsForACharacter) {
    console::ScriptedConsole c;
    c.print("keep me");
    c.tapNow(Key::A);  // typed before the prompt: thrown away
    c.present();       // explicit presentation was on
    c.press(Key::LeftShift);
    c.release(Key::LeftShift);
    c.tap(Key::Space);
    try {
        c.endOfProgram();
        FAIL() << "the end of program returned";
    } catch (const console::ProgramEnded& end) {
        EXPECT_EQ(end.status, 0);
        EXPECT_FALSE(end.closeRequest);
    }
    EXPECT_EQ(c.row(30), "Press any key to continue");
    EXPECT_EQ(c.row(1), "keep me");
    EXPECT_TRUE(c.autoRefresh());
    EXPECT_FALSE(c.scriptDone());  // Space's release was never needed
}
