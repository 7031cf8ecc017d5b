#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace console {

// An icon picture: its side in pixels and its ARGB pixels, row by row.
struct IconPicture {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

// Draws rows of cells in the window's glyphs, white on black, and scales the picture to
// size x size pixels, each pixel the average of the area of the picture that it covers,
// with the levels stretched so that the brightest pixel is white. The window icon and the
// icon files are drawn so.
IconPicture renderIcon(const std::vector<std::string>& rows, int size);

}  // namespace console
