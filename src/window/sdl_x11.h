#pragma once

#include <vector>

#include "window/icon.h"

struct SDL_Window;

namespace console {

// Gives an X11 window its icon in every size at once (_NET_WM_ICON), so that the window
// manager and the task bar pick the size they need. Does nothing where the window is not
// an X11 window.
void setX11Icons(SDL_Window* window, const std::vector<IconPicture>& icons);

}  // namespace console
