// Measures a 640x480 window from outside, as the X server shows it, for the benchmark:
//   prompt_meter first-frame PROGRAM [ARGS...]
//       starts the program and reports the time from its start to the moment its window
//       first shows the picture on which it then settles, and how many other pictures it
//       showed before that
//   prompt_meter echo [--intro N] [--keys K]
//       types N Returns into the window (to get past the title and story pages), then K
//       keys, alternately a letter and Backspace, each after a quiet moment, and reports
//       the time from each key press to the moment the window shows its echo
// Keys go through the XTEST extension, the way a real keyboard's keys reach the server;
// the window is read back with XGetImage.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kCellHeight = 16;

double millisSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The first viewable top-level window of 640x480 pixels, or 0.
Window findWindow(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            a.width == kWidth && a.height == kHeight) {
            found = children[i];
        }
    }
    if (children) XFree(children);
    return found;
}

// The pixels of rows [firstRow, firstRow + rows) of cells, or empty when the window cannot
// be read (not yet viewable).
std::vector<std::uint32_t> grab(Display* display, Window window, int firstRow, int rows) {
    XImage* image = XGetImage(display, window, 0, firstRow * kCellHeight, kWidth,
                              rows * kCellHeight, AllPlanes, ZPixmap);
    if (!image) return {};
    // The raw bytes, row by row: enough to tell two pictures apart.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image->bytes_per_line) *
                                      image->height / 4);
    std::memcpy(pixels.data(), image->data, pixels.size() * 4);
    XDestroyImage(image);
    return pixels;
}

int firstFrame(Display* display, char** program) {
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program[0], program);
        _exit(127);
    }
    struct Seen {
        double at;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Seen> seen;
    Window window = 0;
    // Watch until the picture has stood still for a second (at most five seconds).
    while (millisSince(t0) < 5000 && (seen.empty() || millisSince(t0) - seen.back().at < 1000)) {
        if (!window) {
            window = findWindow(display);
            if (!window) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                continue;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        auto pixels = grab(display, window, 0, kHeight / kCellHeight);
        const double at = millisSince(t0);
        if (pixels.empty()) continue;
        if (seen.empty() || pixels != seen.back().pixels) seen.push_back({at, std::move(pixels)});
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (seen.empty()) {
        std::fprintf(stderr, "prompt_meter: no window appeared\n");
        return 1;
    }
    // The first time the final picture was on view, and the pictures shown before it.
    std::size_t first = seen.size() - 1;
    while (first > 0 && seen[first - 1].pixels == seen.back().pixels) --first;
    std::printf("first-frame-ms %.1f earlier-pictures %zu\n", seen[first].at, first);
    return 0;
}

using FakeKeyEvent = int (*)(Display*, unsigned int, Bool, unsigned long);

struct Keyboard {
    Display* display;
    FakeKeyEvent fake;
    void tap(KeySym sym) {
        const unsigned int code = XKeysymToKeycode(display, sym);
        fake(display, code, True, CurrentTime);
        fake(display, code, False, CurrentTime);
        XFlush(display);
    }
};

int echo(Display* display, int intro, int keys) {
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto fake = xtst ? reinterpret_cast<FakeKeyEvent>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
    if (!fake) {
        std::fprintf(stderr, "prompt_meter: the XTEST library is missing\n");
        return 1;
    }
    Window window = 0;
    for (const auto t0 = Clock::now(); !window && millisSince(t0) < 5000;) {
        window = findWindow(display);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!window) {
        std::fprintf(stderr, "prompt_meter: no window appeared\n");
        return 1;
    }
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    Keyboard keyboard{display, fake};
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < intro; ++i) {
        keyboard.tap(XK_Return);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));

    // Find the row where typing shows: rows 3-30 (row 2 holds the clock).
    constexpr int kFirst = 2;
    constexpr int kCount = kHeight / kCellHeight - kFirst;
    const auto before = grab(display, window, kFirst, kCount);
    keyboard.tap(XK_a);
    int echoRow = -1;
    for (const auto t0 = Clock::now(); echoRow < 0 && millisSince(t0) < 2000;) {
        const auto now = grab(display, window, kFirst, kCount);
        for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
            if (now[i] != before[i]) {
                echoRow = kFirst + static_cast<int>(i / (before.size() / kCount));
                break;
            }
        }
    }
    if (echoRow < 0) {
        std::fprintf(stderr, "prompt_meter: the window shows no echo of a key\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    std::mt19937 random(12345);
    std::vector<double> latencies;
    for (int k = 0; k < keys; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 200));
        const auto shown = grab(display, window, echoRow, 1);
        const auto t0 = Clock::now();
        keyboard.tap(k % 2 == 0 ? XK_BackSpace : XK_a);
        double at = -1;
        while (at < 0 && millisSince(t0) < 2000) {
            if (grab(display, window, echoRow, 1) != shown) at = millisSince(t0);
        }
        if (at < 0) {
            std::fprintf(stderr, "prompt_meter: key %d showed no echo\n", k);
            return 1;
        }
        latencies.push_back(at);
    }
    if (latencies.empty()) return 0;
    std::sort(latencies.begin(), latencies.end());
    std::printf("key-to-echo-ms median %.1f max %.1f min %.1f keys %zu\n",
                latencies[latencies.size() / 2], latencies.back(), latencies.front(),
                latencies.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "prompt_meter: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    if (argc >= 3 && std::strcmp(argv[1], "first-frame") == 0) return firstFrame(display, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "echo") == 0) {
        int intro = 0;
        int keys = 200;
        for (int i = 2; i + 1 < argc; i += 2) {
            if (std::strcmp(argv[i], "--intro") == 0) intro = std::atoi(argv[i + 1]);
            if (std::strcmp(argv[i], "--keys") == 0) keys = std::atoi(argv[i + 1]);
        }
        return echo(display, intro, keys);
    }
    std::fprintf(stderr,
                 "usage: prompt_meter first-frame PROGRAM [ARGS...]\n"
                 "       prompt_meter echo [--intro N] [--keys K]\n");
    return 2;
}
