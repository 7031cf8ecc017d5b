// Video drivers that draw into memory and show no window: the game must not run on
// invisibly but fail at once, as it does without a display.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;

class WindowlessDriver : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowlessDriver, PrintsOneLineAndExitsWithStatusOne) {
    const std::string driver = GetParam();
    const std::string err = scratch("windowless_" + driver + ".err");
    // With a display named (a dead one) and without: the driver is what counts.
    for (const std::string display : {"DISPLAY", "DISPLAY=:4093"}) {
        SCOPED_TRACE(display);
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid =
            spawn({VAULT_GAME}, {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=" + driver}, "", err);
        const auto status = waitExit(pid, 5s);
        if (!status) kill(pid);
        EXPECT_EQ(status, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        const std::string message = readFile(err);
        EXPECT_TRUE(std::regex_match(
            message, std::regex("Vault Beneath Quarrow's Dusk needs a graphical display: [^\n]*" +
                                driver + "[^\n]*\n")))
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(MemoryOnly, WindowlessDriver,
                         ::testing::Values("dummy", "offscreen", "evdev"));

}  // namespace
