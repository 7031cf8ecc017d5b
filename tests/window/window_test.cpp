// Drives the real window under a virtual X server: the probe program draws a known screen
// through the console, and the tests read the window back pixel by pixel, type keys into
// it and close it the ways a player can.
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "font.h"
#include "game_runner.h"
#include "image.h"
#include "probe_screen.h"
#include "process.h"
#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;
using console::kGlyphHeight;
using console::kGlyphWidth;
using console::kRows;

TEST_F(WindowTest, ShowsEveryCellOfTheScreenAndTheKeysTyped) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    EXPECT_EQ(tool({XDOTOOL_PROGRAM, "getwindowname", window_}).out,
              std::string(probe::kCaption) + "\n");
    EXPECT_NE(tool({XDOTOOL_PROGRAM, "getwindowgeometry", window_}).out.find("Geometry: 640x480"),
              std::string::npos);

    const auto wrong = awaitScreen(probeScreen(0, 0, ""), "window_probe_screen.png");
    ASSERT_TRUE(wrong.empty()) << describe(wrong);

    // Capitals and punctuation, Enter, a cursor key, a Ctrl letter, a letter under Caps
    // Lock and the keypad's Enter.
    ASSERT_EQ(tool({XDOTOOL_PROGRAM, "type", "--delay", "20", "Hello, World"}).status, 0);
    key("Return");
    key("Up");
    key("ctrl+a");
    key("Caps_Lock");
    key("q");
    key("Caps_Lock");
    key("KP_Enter");
    const std::string typed("Hello, World\r\0H\x01Q\r", 18);
    // 12 characters, two of them with Shift, then Return, Up, Ctrl and a, Caps Lock twice,
    // q and the keypad's Enter.
    const int presses = 12 + 2 + 1 + 1 + 2 + 2 + 1 + 1;
    const auto echoed = awaitScreen(probeScreen(presses, presses, typed), "window_probe_echo.png");
    EXPECT_TRUE(echoed.empty()) << describe(echoed) << "\nthe window shows:\n"
                                << readRow(screenshot(), probe::kStatusRow) << "\n"
                                << readRow(screenshot(), probe::kEchoRow);

    close("close button");
    EXPECT_EQ(probeExit(3s), 0);
}

TEST_F(WindowTest, EndPromptShowsItsLineAndEndsOnAKeyThatTypes) {
    ASSERT_NO_FATAL_FAILURE(startProbe({"--end-prompt"}));
    console::ScriptedConsole expected;
    probe::drawScreen(expected);
    probe::showEcho(expected, 0, 0, "");
    expected.locate(kRows, 1);
    expected.print("Press any key to continue", false);
    const auto wrong = awaitScreen(expected.screen(), "window_end_prompt.png");
    ASSERT_TRUE(wrong.empty()) << describe(wrong);

    key("shift");
    EXPECT_FALSE(probeExit(300ms)) << "Shift alone ended the prompt";
    key("x");
    EXPECT_EQ(probeExit(3s), 0);
}

struct CloseCase {
    const char* mode;  // the probe's mode: what it is waiting in
    const char* how;   // the close request
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << (*c.mode ? c.mode : "key wait") << ", " << c.how;
}

class CloseRequest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRequest, EndsTheProgramWithStatusZero) {
    const CloseCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProbe(std::string(c.mode).empty()
                                           ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.mode}));
    // Let the probe draw its screen and settle into its wait; it must not end on its own.
    std::this_thread::sleep_for(150ms);
    ASSERT_FALSE(probeExit(0ms)) << "the probe ended before it was closed";
    close(c.how);
    EXPECT_EQ(probeExit(3s), 0);
}

// The probe waits for a key, sleeps in the pass limiter, or waits in the end prompt.
INSTANTIATE_TEST_SUITE_P(
    EveryWait, CloseRequest,
    ::testing::Values(CloseCase{"", "close button"}, CloseCase{"", "alt+F4"},
                      CloseCase{"", "ctrl+Pause"}, CloseCase{"--redraw30", "close button"},
                      CloseCase{"--redraw30", "alt+F4"}, CloseCase{"--redraw30", "ctrl+Pause"},
                      CloseCase{"--end-prompt", "close button"},
                      CloseCase{"--end-prompt", "alt+F4"}, CloseCase{"--end-prompt", "ctrl+Pause"}),
    [](const ::testing::TestParamInfo<CloseCase>& info) {
        const std::string mode = info.param.mode;
        const std::string how = info.param.how;
        return std::string(mode.empty()           ? "KeyWait"
                           : mode == "--redraw30" ? "PassLimiter"
                                                  : "EndPrompt") +
               (how == "close button" ? "CloseButton"
                : how == "alt+F4"     ? "AltF4"
                                      : "CtrlBreak");
    });

TEST_F(WindowTest, IconComesInBothSizesAsTheAverageOfItsGlyphsBrightenedToWhite) {
    ASSERT_NO_FATAL_FAILURE(startProbe());
    // SDL sets its own icon first; the console then replaces it with both sizes.
    std::vector<std::uint32_t> values;
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    do {
        const auto icon = tool({X11_TOOL, "icon", window_});
        std::istringstream in(icon.out);
        values.clear();
        for (std::uint32_t v; in >> v;) values.push_back(v);
    } while (values.size() != 2 + 32 * 32 + 2 + 16 * 16 &&
             std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(values.size(), 2u + 32 * 32 + 2 + 16 * 16);

    const console::Font& font = console::Font::builtIn();
    const std::vector<std::string> rows = probe::iconRows();
    const int side = static_cast<int>(rows.size()) * kGlyphHeight;  // 64 pixels
    auto lit = [&](int x, int y) {
        return font.pixel(static_cast<std::uint8_t>(rows[y / kGlyphHeight][x / kGlyphWidth]),
                          x % kGlyphWidth, y % kGlyphHeight);
    };
    std::size_t at = 0;
    for (const int size : {32, 16}) {
        ASSERT_EQ(values[at], static_cast<std::uint32_t>(size));
        ASSERT_EQ(values[at + 1], static_cast<std::uint32_t>(size));
        at += 2;
        // The lit source pixels under each icon pixel; the fullest block shows white.
        const int block = side / size;
        std::vector<int> counts;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                int count = 0;
                for (int dy = 0; dy < block; ++dy) {
                    for (int dx = 0; dx < block; ++dx) count += lit(x * block + dx, y * block + dy);
                }
                counts.push_back(count);
            }
        }
        const int fullest = *std::max_element(counts.begin(), counts.end());
        ASSERT_GT(fullest, 0);
        int wrong = 0;
        int grey = 0;
        int white = 0;
        for (const int count : counts) {
            const double level = 255.0 * count / fullest;
            const std::uint32_t pixel = values[at++];
            const int g = static_cast<int>(pixel & 0xFF);
            const bool ok = (pixel >> 24) == 0xFF && ((pixel >> 16) & 0xFF) == (pixel & 0xFF) &&
                            ((pixel >> 8) & 0xFF) == (pixel & 0xFF) && std::abs(g - level) <= 0.5;
            wrong += !ok;
            grey += g > 0 && g < 255;
            white += g == 255;
        }
        EXPECT_EQ(wrong, 0) << size << "x" << size << " icon";
        EXPECT_GT(grey, 0) << "the " << size << "x" << size << " icon was not averaged";
        EXPECT_GT(white, 0) << "the " << size << "x" << size << " icon has no white pixel";
    }
}

// The game itself, as a player meets it: the title screen and the story pages, the first
// turn, a move, and the quit word with its farewell and the end-of-program prompt.
TEST_F(WindowTest, GamePlaysFromTheTitleScreenToTheFarewell) {
    ASSERT_NO_FATAL_FAILURE(startProgram({VAULT_GAME}, "Vault Beneath Quarrow's Dusk"));
    EXPECT_EQ(tool({XDOTOOL_PROGRAM, "getwindowname", window_}).out,
              "Vault Beneath Quarrow's Dusk - v1.6\n");
    EXPECT_NE(tool({XDOTOOL_PROGRAM, "getwindowgeometry", window_}).out.find("Geometry: 640x480"),
              std::string::npos);
    struct Step {
        const char* keys;    // typed into the window
        const char* played;  // everything typed so far, for the scripted game
        const char* png;
        bool clock;
    };
    const Step steps[] = {
        {"", "", "game_title.png", false},
        {"\n", "\n", "game_story_page_one.png", false},
        {"\n\n", "\n\n\n", "game_room_1.png", true},
        {"north\n", "\n\n\nnorth\n", "game_room_2.png", true},
        {"quit\n", "\n\n\nnorth\nquit\n", "game_farewell.png", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.png);
        ASSERT_NO_FATAL_FAILURE(typeText(step.keys));
        const auto wrong = awaitScreen(gameScreenAfter(step.played), step.png, step.clock);
        ASSERT_TRUE(wrong.empty()) << describe(wrong);
        if (step.clock) {
            // The countdown stands on row 2 once the input line has presented its first pass.
            const std::regex countdown(R"( \[   3[0-9][0-9]:[ 0-9][0-9]  \])");
            std::string clock;
            const auto deadline = std::chrono::steady_clock::now() + 3s;
            do {
                clock = readRow(screenshot(), 2).substr(31, 14);
            } while (!std::regex_match(clock, countdown) &&
                     std::chrono::steady_clock::now() < deadline);
            EXPECT_TRUE(std::regex_match(clock, countdown)) << '"' << clock << '"';
        }
    }
    key("shift");
    EXPECT_FALSE(probeExit(300ms)) << "Shift alone ended the game";
    key("x");
    EXPECT_EQ(probeExit(3s), 0);
}

// The game as installed: `cmake --install` into a folder of its own puts the binary, the
// icon files and the menu entry there, and the menu entry's command starts the game.
TEST_F(WindowTest, InstalledGameStartsFromItsMenuEntry) {
    const std::string prefix = scratch("installed");
    const auto install =
        wintest::run({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix}, {}, 60s);
    ASSERT_EQ(install.status, 0) << install.out;

    // PNG files whose header gives each size as width and height.
    auto bigEndian = [](int v) {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
        return bytes;
    };
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::string png = wintest::readFile(prefix + "/share/icons/hicolor/" + side + "x" +
                                                  side + "/apps/quarrows-dusk.png");
        ASSERT_GE(png.size(), 24u) << side;
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n") << side;
        EXPECT_EQ(png.substr(12, 12), "IHDR" + bigEndian(size) + bigEndian(size)) << side;
    }

    std::istringstream entry(
        wintest::readFile(prefix + "/share/applications/quarrows-dusk.desktop"));
    std::string line;
    std::string exec;
    std::string icon;
    while (std::getline(entry, line)) {
        if (line.rfind("Exec=", 0) == 0) exec = line.substr(5);
        if (line.rfind("Icon=", 0) == 0) icon = line.substr(5);
    }
    EXPECT_EQ(exec, prefix + "/bin/quarrows-dusk");
    EXPECT_EQ(icon, "quarrows-dusk");
    ASSERT_FALSE(exec.empty());

    ASSERT_NO_FATAL_FAILURE(startProgram({exec}, "Vault Beneath Quarrow's Dusk"));
    const auto wrong = awaitScreen(gameScreenAfter(""), "installed_title.png");
    EXPECT_TRUE(wrong.empty()) << describe(wrong);
}

class NoDisplay : public ::testing::TestWithParam<const char*> {};

TEST_P(NoDisplay, PrintsOneLineAndExitsWithStatusOne) {
    const std::string display = GetParam();
    const std::string err = scratch("no_display.err");
    const pid_t pid = wintest::spawn(
        {CONSOLE_PROBE},
        {display.empty() ? "DISPLAY" : "DISPLAY=" + display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
        "", err);
    const auto status = wintest::waitExit(pid, 5s);
    if (!status) wintest::kill(pid);
    EXPECT_EQ(status, 1);
    const std::string message = wintest::readFile(err);
    EXPECT_TRUE(std::regex_match(
        message, std::regex("Vault Beneath Quarrow's Dusk needs a graphical display: [^\n]+\n")))
        << message;
}

// No display named at all, and one where no X server listens.
INSTANTIATE_TEST_SUITE_P(UnsetOrDead, NoDisplay, ::testing::Values("", ":4093"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "NoServer" : "Unset");
                         });

}  // namespace
