// The game's window made smaller and larger than its picture, as a tiling window manager
// or a player does it: on the title screen, at the prompt while a command is typed, on a
// panel and at the end. The game goes on at every size, and once the window is back to
// its own size the whole screen shows again.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;
using console::kColumns;
using console::kGlyphHeight;
using console::kGlyphWidth;
using console::kRows;

constexpr int kWidth = kColumns * kGlyphWidth;
constexpr int kHeight = kRows * kGlyphHeight;

class WindowResize : public WindowTest {
  protected:
    void resize(int width, int height) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_EQ(tool({XDOTOOL_PROGRAM, "windowsize", "--sync", window_, std::to_string(width),
                        std::to_string(height)})
                      .status,
                  0);
        const std::string geometry = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_NE(tool({XDOTOOL_PROGRAM, "getwindowgeometry", window_}).out.find(geometry),
                  std::string::npos);
    }

    void expectRunning(const std::string& where) {
        // A failed update to the X server ends the program about a second later.
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(probeExit(0ms)) << "the game ended after the window shrank " << where << ":\n"
                                     << readFile(scratch("probe.err"));
    }

    void expectScreen(const std::string& played, const std::string& png, bool clock) {
        const auto wrong = awaitScreen(gameScreenAfter(played), png, clock);
        EXPECT_TRUE(wrong.empty()) << describe(wrong);
    }

    // The countdown on row 2 moves on.
    void expectClockTicking() {
        const std::regex countdown(R"( \[   3[0-9][0-9]:[ 0-9][0-9]  \])");
        std::string first;
        std::string clock;
        const auto deadline = std::chrono::steady_clock::now() + 4s;
        do {
            clock = readRow(screenshot(), 2).substr(31, 14);
            if (first.empty() && std::regex_match(clock, countdown)) first = clock;
        } while ((first.empty() || clock == first) && std::chrono::steady_clock::now() < deadline);
        EXPECT_TRUE(std::regex_match(clock, countdown)) << '"' << clock << '"';
        EXPECT_NE(clock, first) << "the countdown stands still";
    }
};

TEST_F(WindowResize, GameGoesOnAtAnySizeAndShowsTheWholeScreenWhenBack) {
    ASSERT_NO_FATAL_FAILURE(startProgram({VAULT_GAME}, "Vault Beneath Quarrow's Dusk"));
    // Keys go to the window whatever its size and wherever the pointer is.
    ASSERT_EQ(tool({XDOTOOL_PROGRAM, "windowfocus", "--sync", window_}).status, 0);
    expectScreen("", "resize_title.png", false);

    // The title screen: a key while the window is small draws the first story page.
    resize(320, 240);
    typeText("\n");
    expectRunning("on the title screen");
    resize(kWidth, kHeight);
    expectScreen("\n", "resize_story_page.png", false);

    // Down to a single pixel for the second story page and the first turn, then larger
    // than the picture: the picture stands at the top left, black beyond it.
    resize(1, 1);
    typeText("\n\n");
    expectRunning("to one pixel");
    resize(800, 600);
    {
        Image shot;
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        std::vector<std::string> wrong;
        int lit = 0;
        do {
            shot = screenshot();
            if (shot.width != 800 || shot.height != 600) continue;
            Image picture{kWidth, kHeight, {}};
            lit = 0;
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x) {
                    if (x < kWidth && y < kHeight) {
                        picture.rgb.push_back(shot.at(x, y));
                    } else {
                        lit += shot.at(x, y) != kBlack;
                    }
                }
            }
            wrong = wrongCells(picture, gameScreenAfter("\n\n\n"), true);
        } while ((!wrong.empty() || lit > 0) && std::chrono::steady_clock::now() < deadline);
        EXPECT_TRUE(wrong.empty()) << describe(wrong);
        EXPECT_EQ(lit, 0) << "pixels beyond the picture are not black";
    }
    resize(kWidth, kHeight);
    expectScreen("\n\n\n", "resize_first_turn.png", true);

    // At the prompt, while a command is typed and taken back in part.
    typeText("nor");
    resize(kWidth, 400);
    typeText("tx\bh");
    expectRunning("at the prompt");
    resize(200, kHeight);
    typeText("\n");
    expectRunning("as the command went");
    resize(kWidth, kHeight);
    const std::string north = "\n\n\nnortx\bh\n";
    expectScreen(north, "resize_moved.png", true);
    expectClockTicking();

    // On a panel, ended by a keypad key with Num Lock off.
    typeText("help\n");
    expectScreen(north + "help\n", "resize_help.png", false);
    resize(10, 10);
    key("KP_Home");
    expectRunning("on a panel");
    resize(kWidth, kHeight);
    expectScreen(north + "help\nx", "resize_after_help.png", true);
    expectClockTicking();

    // The farewell and the end prompt.
    resize(kWidth, 100);
    typeText("quit\n");
    expectRunning("at the farewell");
    resize(kWidth, kHeight);
    expectScreen(north + "help\nxquit\n", "resize_farewell.png", false);
    resize(kWidth / 2, kHeight / 2);
    key("KP_Begin");
    EXPECT_EQ(probeExit(3s), 0);
}

}  // namespace
