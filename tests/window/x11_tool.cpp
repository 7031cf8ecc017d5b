// Asks an X11 window to close the way a window manager's close button does (a
// WM_DELETE_WINDOW client message), prints its _NET_WM_ICON property as numbers, or puts
// a key symbol on a key of the server's keyboard (as a player's own layout would).
//   x11_tool close WINDOW
//   x11_tool icon WINDOW
//   x11_tool map KEYCODE KEYSYM
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool map = argc == 4 && std::strcmp(argv[1], "map") == 0;
    if (!map &&
        (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "icon") != 0))) {
        std::fprintf(stderr, "usage: x11_tool close|icon WINDOW, x11_tool map KEYCODE KEYSYM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_tool: cannot open the display\n");
        return 1;
    }
    if (map) {
        // The symbol on the key's plain and shifted level alike.
        KeySym symbols[2];
        symbols[0] = symbols[1] = XStringToKeysym(argv[3]);
        const int keycode = std::atoi(argv[2]);
        if (symbols[0] == NoSymbol) {
            std::fprintf(stderr, "x11_tool: no key symbol %s\n", argv[3]);
            XCloseDisplay(display);
            return 1;
        }
        XChangeKeyboardMapping(display, keycode, 2, symbols, 1);
        XSync(display, False);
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
