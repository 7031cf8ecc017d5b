#include "sdl_x11.h"

#include <SDL.h>

#ifdef VAULT_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace console {

void setX11Icons([[maybe_unused]] SDL_Window* window,
                 [[maybe_unused]] const std::vector<IconPicture>& icons) {
#ifdef VAULT_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    // A property of format 32 is handed to Xlib as an array of longs: width, height and
    // the pixels of each picture in turn.
    std::vector<long> data;
    for (const IconPicture& icon : icons) {
        data.push_back(icon.size);
        data.push_back(icon.size);
        for (std::uint32_t pixel : icon.argb) data.push_back(static_cast<long>(pixel));
    }
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, info.info.x11.window, netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    XFlush(display);
#endif
}

}  // namespace console
