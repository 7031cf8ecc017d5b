#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace console {

// An icon picture: its side in pixels and its ARGB pixels, row by row.
struct IconPicture {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

// Gives an X11 window its icon in every size at once (_NET_WM_ICON), so that the window
// manager and the task bar pick the size they need. Does nothing where the window is not
// an X11 window.
void setX11Icons(SDL_Window* window, const std::vector<IconPicture>& icons);

}  // namespace console
