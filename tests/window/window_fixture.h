#pragma once

// The virtual X server that the window tests share, the programs they start in it, and
// reading the window back cell by cell.
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "font.h"
#include "game_runner.h"
#include "image.h"
#include "probe_screen.h"
#include "process.h"
#include "scripted_console.h"

namespace wintest {

using namespace std::chrono_literals;
using console::kColumns;
using console::kGlyphHeight;
using console::kGlyphWidth;
using console::kRows;

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline const std::string kOutDir = WINDOW_TEST_OUTPUT_DIR;  // where the screenshots are kept

// A folder of this test process's own for logs and window dumps, removed at the end.
inline std::string scratch(const std::string& name) {
    static const struct Folder {
        Folder() {
            char pattern[] = "/tmp/quarrows-dusk-window-test-XXXXXX";
            if (mkdtemp(pattern)) path = pattern;
        }
        ~Folder() {
            if (!path.empty()) std::filesystem::remove_all(path);
        }
        std::string path;
    } folder;
    return folder.path + "/" + name;
}

// The screen that the probe must show: its picture drawn on a scripted console.
inline console::Screen probeScreen(int presses, int releases, std::string_view typed) {
    console::ScriptedConsole expected;
    probe::drawScreen(expected);
    probe::showEcho(expected, presses, releases, typed);
    return expected.screen();
}

// The 16 rows of pixels of one cell, or nothing if a pixel is neither white nor black.
inline std::optional<console::Glyph> cellBits(const Image& shot, int row, int col) {
    console::Glyph bits{};
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < kGlyphWidth; ++x) {
            const std::uint32_t p = shot.at(col * kGlyphWidth + x, row * kGlyphHeight + y);
            if (p == kWhite) {
                bits[y] |= static_cast<std::uint8_t>(0x80 >> x);
            } else if (p != kBlack) {
                return std::nullopt;
            }
        }
    }
    return bits;
}

// Every cell that does not show its expected glyph in white on black; with `skipClock`,
// the game's countdown (row 2, columns 32-45) is left out, since it moves on in real time.
inline std::vector<std::string> wrongCells(const Image& shot, const console::Screen& expected,
                                           bool skipClock = false) {
    std::vector<std::string> wrong;
    if (shot.width != kColumns * kGlyphWidth || shot.height != kRows * kGlyphHeight) {
        wrong.push_back("the picture is " + std::to_string(shot.width) + "x" +
                        std::to_string(shot.height));
        return wrong;
    }
    const console::Font& font = console::Font::builtIn();
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            if (skipClock && row == 1 && col >= 31 && col < 45) continue;
            const std::uint8_t ch = expected.at(row + 1, col + 1).ch;
            const auto bits = cellBits(shot, row, col);
            if (!bits || *bits != font.glyph(ch)) {
                std::ostringstream s;
                s << "row " << row + 1 << " column " << col + 1 << " should show byte " << int(ch);
                wrong.push_back(s.str());
            }
        }
    }
    return wrong;
}

// Reads one row of the window back as text (the first byte whose glyph the cell shows).
inline std::string readRow(const Image& shot, int row) {
    const console::Font& font = console::Font::builtIn();
    std::string text;
    for (int col = 0; col < kColumns; ++col) {
        const auto bits = cellBits(shot, row - 1, col);
        char ch = '?';
        for (int b = 32; bits && b < 32 + 256; ++b) {
            if (font.glyph(static_cast<std::uint8_t>(b & 0xFF)) == *bits) {
                ch = static_cast<char>(b & 0xFF);
                break;
            }
        }
        text += ch;
    }
    return text;
}

inline std::string describe(const std::vector<std::string>& wrong) {
    std::string s = std::to_string(wrong.size()) + " wrong cells";
    for (std::size_t i = 0; i < wrong.size() && i < 8; ++i) s += "\n  " + wrong[i];
    return s;
}

// A virtual X server: its process and display name; no process if none could start.
struct XServer {
    pid_t pid = -1;
    std::string display;
};

// Starts Xvfb on one display; it writes the number to the pipe once it accepts
// connections, and closes the pipe without a word if the display is taken.
inline XServer startXvfb(int number, const std::string& log) {
    // Appended rather than joined with +: GCC 12 at -O3 takes the literal-plus-string
    // form for an overlapping copy (-Wrestrict) that cannot happen.
    std::string display = ":";
    display += std::to_string(number);
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = spawn({XVFB_PROGRAM, display, "-displayfd", std::to_string(fds[1]), "-screen",
                             "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                            {}, "", log);
    ::close(fds[1]);
    std::string said;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (said != std::to_string(number) + "\n") {
        stop(pid);
        return {};
    }
    return {pid, display};
}

// Starts Xvfb on a display number drawn from a wide range, so that test processes running
// side by side (and servers of earlier ones still shutting down) do not meet on one number.
// Its messages go to the file `log`.
inline XServer startXvfb(const std::string& log) {
    std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(getpid()));
    XServer server;
    for (int attempt = 0; attempt < 10 && server.pid <= 0; ++attempt) {
        server = startXvfb(1000 + static_cast<int>(random() % 30000), log);
    }
    return server;
}

// One virtual X server for the tests of a suite.
class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (xvfb_ > 0) return;
        const XServer server = startXvfb(scratch("xvfb.log"));
        xvfb_ = server.pid;
        display_ = server.display;
        ASSERT_GT(xvfb_, 0) << "Xvfb did not start:\n" << readFile(scratch("xvfb.log"));
    }

    static void TearDownTestSuite() {
        stop(xvfb_);
        xvfb_ = -1;
    }

    void TearDown() override { kill(probe_); }

    Result tool(std::vector<std::string> argv) { return run(argv, {"DISPLAY=" + display_}, 5s); }

    // Starts the probe and waits until its window carries its caption.
    void startProbe(std::vector<std::string> args = {}) {
        args.insert(args.begin(), CONSOLE_PROBE);
        startProgram(args, "console probe");
    }

    // Starts a program and waits until a window with the given name appears.
    // Its output goes to `outFile` if one is given.
    void startProgram(const std::vector<std::string>& args, const std::string& windowName,
                      const std::string& outFile = "") {
        probe_ = spawn(args, {"DISPLAY=" + display_}, outFile, scratch("probe.err"));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        do {
            const auto found = tool({XDOTOOL_PROGRAM, "search", "--name", windowName});
            window_ = found.out.substr(0, found.out.find('\n'));
            if (window_.empty()) std::this_thread::sleep_for(10ms);
        } while (window_.empty() && std::chrono::steady_clock::now() < deadline);
        ASSERT_FALSE(window_.empty()) << "the probe's window did not appear; exit status "
                                      << probeExit(0ms).value_or(-1) << ", error output:\n"
                                      << readFile(scratch("probe.err")) << "X server log:\n"
                                      << readFile(scratch("xvfb.log"));
    }

    Image screenshot() {
        const std::string path = scratch("window.xwd");
        std::remove(path.c_str());
        const auto shot = tool({XWD_PROGRAM, "-id", window_, "-silent", "-out", path});
        if (shot.status != 0) return {};
        return readXwd(readFile(path));
    }

    // Takes screenshots until the window shows `expected` or the time is up; returns the
    // cells still wrong in the last one, and saves it as a PNG.
    std::vector<std::string> awaitScreen(const console::Screen& expected, const std::string& png,
                                         bool skipClock = false) {
        Image shot;
        std::vector<std::string> wrong;
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        do {
            shot = screenshot();
            wrong = wrongCells(shot, expected, skipClock);
        } while (!wrong.empty() && std::chrono::steady_clock::now() < deadline);
        if (shot.width > 0) writePng(shot, kOutDir + "/" + png);
        return wrong;
    }

    void key(const std::string& keys) {
        ASSERT_EQ(tool({XDOTOOL_PROGRAM, "key", "--delay", "20", keys}).status, 0);
    }

    // Types text into the window: letters one by one, '\n' as Return, '\b' as BackSpace.
    void typeText(const std::string& text) {
        for (const char c : text) {
            if (c == '\n') {
                key("Return");
            } else if (c == '\b') {
                key("BackSpace");
            } else {
                ASSERT_EQ(
                    tool({XDOTOOL_PROGRAM, "type", "--delay", "40", std::string(1, c)}).status, 0);
            }
        }
    }

    void close(const std::string& how) {
        if (how == "close button") {
            ASSERT_EQ(tool({X11_TOOL, "close", window_}).status, 0);
        } else {
            key(how);
        }
    }

    std::optional<int> probeExit(std::chrono::milliseconds timeout) {
        const auto status = waitExit(probe_, timeout);
        if (status) probe_ = -1;
        return status;
    }

    inline static pid_t xvfb_ = -1;
    inline static std::string display_;
    pid_t probe_ = -1;
    std::string window_;
};

// The screen the game shows after the given keys, played on the scripted console: where
// the game waits once the keys are used up.
inline console::Screen gameScreenAfter(const std::string& keys) {
    console::ScriptedConsole game;
    game.setIdleLimit(3);
    game.type(keys);
    runScripted(game);
    return game.screen();
}

}  // namespace wintest
