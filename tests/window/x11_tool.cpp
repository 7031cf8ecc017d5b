// Asks an X11 window to close the way a window manager's close button does (a
// WM_DELETE_WINDOW client message), prints its _NET_WM_ICON property as numbers, puts key
// symbols on a key of the server's keyboard (as a player's own layout would), or prints
// the symbols a key has, so that they can be put back.
//   x11_tool close WINDOW
//   x11_tool icon WINDOW
//   x11_tool map KEYCODE KEYSYM            the symbol on the plain and the shifted level
//   x11_tool map KEYCODE KEYSYM KEYSYM...  one symbol for each level, NoSymbol for none
//   x11_tool keysyms KEYCODE               the key's symbols, one for each level, as map
//                                          takes them
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool map = argc >= 4 && std::strcmp(argv[1], "map") == 0;
    const bool keysyms = argc == 3 && std::strcmp(argv[1], "keysyms") == 0;
    if (!map && !keysyms &&
        (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "icon") != 0))) {
        std::fprintf(stderr,
                     "usage: x11_tool close|icon WINDOW, x11_tool map KEYCODE KEYSYM..., "
                     "x11_tool keysyms KEYCODE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_tool: cannot open the display\n");
        return 1;
    }
    if (map) {
        // One symbol goes on the key's plain and shifted level alike.
        std::vector<KeySym> symbols;
        for (int i = 3; i < argc; ++i) {
            const KeySym symbol = XStringToKeysym(argv[i]);
            if (symbol == NoSymbol && std::strcmp(argv[i], "NoSymbol") != 0) {
                std::fprintf(stderr, "x11_tool: no key symbol %s\n", argv[i]);
                XCloseDisplay(display);
                return 1;
            }
            symbols.push_back(symbol);
        }
        if (symbols.size() == 1) symbols.push_back(symbols[0]);
        XChangeKeyboardMapping(display, std::atoi(argv[2]), static_cast<int>(symbols.size()),
                               symbols.data(), 1);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    if (keysyms) {
        // Every level the server keeps for a key, trailing empty ones left out.
        const auto keycode = static_cast<KeyCode>(std::atoi(argv[2]));
        int perKey = 0;
        KeySym* symbols = XGetKeyboardMapping(display, keycode, 1, &perKey);
        if (!symbols) perKey = 0;
        while (perKey > 0 && symbols[perKey - 1] == NoSymbol) --perKey;
        for (int i = 0; i < perKey; ++i) {
            if (i > 0) std::printf(" ");
            // A symbol without a name is written as its number, which map takes too.
            const char* name = symbols[i] == NoSymbol ? "NoSymbol" : XKeysymToString(symbols[i]);
            if (name) {
                std::printf("%s", name);
            } else {
                std::printf("0x%lx", static_cast<unsigned long>(symbols[i]));
            }
        }
        std::printf("\n");
        if (symbols) XFree(symbols);
        XCloseDisplay(display);
        return 0;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 0;
    if (std::strcmp(argv[1], "close") == 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    } else {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
        if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data) != Success ||
            format != 32) {
            status = 1;
        } else {
            const long* values = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i) {
                std::printf("%lu\n", static_cast<unsigned long>(values[i]) & 0xFFFFFFFFul);
            }
        }
        if (data) XFree(data);
    }
    XCloseDisplay(display);
    return status;
}
