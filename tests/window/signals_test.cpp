// SIGINT and SIGTERM end the game whatever it is doing: while it waits for an X server that
// takes the connection but never answers (a stopped Xvfb), with one line on stderr and
// killed by the signal; and once its window is open, as the close button does.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

#include "window_fixture.h"

namespace {

using namespace wintest;
using namespace std::chrono_literals;

struct SignalCase {
    int signal;
    const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

const SignalCase kSignals[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}};

std::string caseName(const ::testing::TestParamInfo<SignalCase>& info) {
    return info.param.name;
}

class SignalBeforeWindow : public ::testing::TestWithParam<SignalCase> {
  protected:
    void TearDown() override {
        wintest::kill(game_);
        // A stopped server ends only once it runs again.
        if (server_.pid > 0) ::kill(server_.pid, SIGCONT);
        stop(server_.pid);
    }

    XServer server_;
    pid_t game_ = -1;
};

TEST_P(SignalBeforeWindow, EndsTheGameAtOnceWithOneLine) {
    const SignalCase c = GetParam();
    server_ = startXvfb(scratch("stopped_xvfb.log"));
    ASSERT_GT(server_.pid, 0) << "Xvfb did not start:\n" << readFile(scratch("stopped_xvfb.log"));
    ASSERT_EQ(::kill(server_.pid, SIGSTOP), 0);

    const std::string err = scratch("stopped_display.err");
    game_ = spawn({VAULT_GAME},
                  {"DISPLAY=" + server_.display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, "", err);
    // The game connects and then waits for an answer that never comes.
    std::this_thread::sleep_for(500ms);
    ASSERT_FALSE(waitExit(game_, 0ms)) << "the game did not wait for the stopped server:\n"
                                       << readFile(err);

    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(game_, c.signal), 0);
    const auto status = waitExit(game_, 1s);
    const auto took = std::chrono::steady_clock::now() - sent;
    ASSERT_TRUE(status) << "the game still runs a second after " << c.name;
    game_ = -1;
    // Killed by the signal (or the status of one that was).
    EXPECT_EQ(status, 128 + c.signal);
    EXPECT_LT(took, 1s);
    const std::string message = readFile(err);
    EXPECT_TRUE(std::regex_match(message, std::regex("[^\n]+\n"))) << message;
}

INSTANTIATE_TEST_SUITE_P(StoppedServer, SignalBeforeWindow, ::testing::ValuesIn(kSignals),
                         caseName);

class SignalWithWindowOpen : public WindowTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalWithWindowOpen, EndsTheGameWithStatusZeroLikeTheCloseButton) {
    const SignalCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram({VAULT_GAME}, "Vault Beneath Quarrow's Dusk"));
    // The title screen, waiting for its key.
    const auto wrong = awaitScreen(gameScreenAfter(""), "signal_title.png");
    ASSERT_TRUE(wrong.empty()) << describe(wrong);
    ASSERT_EQ(::kill(probe_, c.signal), 0);
    EXPECT_EQ(probeExit(1s), 0);
    EXPECT_EQ(readFile(scratch("probe.err")), "");
}

INSTANTIATE_TEST_SUITE_P(TitleScreen, SignalWithWindowOpen, ::testing::ValuesIn(kSignals),
                         caseName);

}  // namespace
