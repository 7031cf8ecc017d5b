#include "stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace console {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

// Writes a line to stderr with the one call a signal handler may make for it.
void writeLine(std::string_view line) {
    while (!line.empty()) {
        const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}

void setDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Only calls that are safe in a signal handler: sigaction, write and raise.
void endBeforeWindow(int signal) {
    // Both signals get their default action first, so that a second one that comes in
    // meanwhile ends the process without a second line.
    for (const int stop : kStopSignals) setDefault(stop);
    writeLine(signal == SIGINT
                  ? "Vault Beneath Quarrow's Dusk: interrupted before its window opened\n"
                  : "Vault Beneath Quarrow's Dusk: terminated before its window opened\n");
    // The signal is blocked while its handler runs: it takes its default action, and ends
    // the process, as soon as the handler returns.
    raise(signal);
}

void endLikeClose(int) {
    std::_Exit(0);
}

void handleStopSignals(void (*handler)(int)) {
    for (const int signal : kStopSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = handler;
        // Neither handler runs while the other one does.
        sigemptyset(&action.sa_mask);
        for (const int stop : kStopSignals) sigaddset(&action.sa_mask, stop);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void endOnStopSignalsBeforeWindow() {
    handleStopSignals(endBeforeWindow);
}

void endOnStopSignalsLikeClose() {
    handleStopSignals(endLikeClose);
}

void releaseStopSignals() {
    for (const int signal : kStopSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        if (current.sa_handler == endBeforeWindow || current.sa_handler == endLikeClose) {
            setDefault(signal);
        }
    }
}

}  // namespace console
