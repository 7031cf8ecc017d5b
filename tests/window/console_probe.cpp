// A small program that drives the real window the way the game does, for the window
// tests and the benchmark:
//   console_probe                  draws the probe screen, presents it, then echoes every
//                                  key under automatic refresh until the window is closed
//   console_probe --redraw30       redraws a changing line 30 times a second through the
//                                  pass limiter and explicit presentation, like the input line
//   console_probe --end-prompt     draws the probe screen and runs the end-of-program prompt
//   --first-frame <epoch micros>   prints the time from that moment to the first frame shown
//   --log-keys                     while echoing, also prints every key event ("event CODE")
//                                  and every typed entry ("chars" and its bytes in hex)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "probe_screen.h"
#include "window/sdl_console.h"

namespace {

long long epochMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void echoKeys(console::SdlConsole& window, bool logKeys) {
    window.setAutoRefresh(true);
    int presses = 0;
    int releases = 0;
    std::string typed;
    for (;;) {
        window.waitForKey();
        while (const int code = window.takeKeyEvent()) {
            ++(code > 0 ? presses : releases);
            if (logKeys) std::printf("event %d\n", code);
        }
        for (std::string chars = window.takeChars(); !chars.empty(); chars = window.takeChars()) {
            typed += chars;
            if (logKeys) {
                std::printf("chars");
                for (const char c : chars) std::printf(" %02x", static_cast<unsigned char>(c));
                std::printf("\n");
            }
        }
        if (logKeys) std::fflush(stdout);
        probe::showEcho(window, presses, releases, typed);
    }
}

[[noreturn]] void redraw30(console::SdlConsole& window) {
    window.copyToHiddenPage();
    for (long pass = 0;; ++pass) {
        window.limitPasses(30);
        window.restoreFromHiddenPage();
        window.locate(2, 32);
        std::string line = " [ pass " + std::to_string(pass) + " ]";
        window.print(line);
        window.locate(25, 1 + static_cast<int>(pass % 60));
        window.print("\xA6\xA6\xA6", false);
        while (window.takeKeyEvent() != 0) {
        }
        window.present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = "echo";
    long long startedAt = 0;
    bool logKeys = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--redraw30") == 0) {
            mode = "redraw30";
        } else if (std::strcmp(argv[i], "--end-prompt") == 0) {
            mode = "end-prompt";
        } else if (std::strcmp(argv[i], "--log-keys") == 0) {
            logKeys = true;
        } else if (std::strcmp(argv[i], "--first-frame") == 0 && i + 1 < argc) {
            startedAt = std::atoll(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: console_probe [--redraw30|--end-prompt] "
                         "[--first-frame EPOCH_MICROS] [--log-keys]\n");
            return 2;
        }
    }

    console::SdlConsole window;
    window.setCaption(probe::kCaption);
    window.setIcon(probe::iconRows());
    probe::drawScreen(window);
    probe::showEcho(window, 0, 0, "");
    window.present();
    if (startedAt != 0) {
        std::printf("first-frame-ms %.1f\n", (epochMicros() - startedAt) / 1000.0);
        std::fflush(stdout);
    }

    if (mode == "redraw30") redraw30(window);
    if (mode == "end-prompt") window.endOfProgram();
    echoKeys(window, logKeys);
}
