#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wintest {

// A picture as 0xRRGGBB pixels, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a true-colour X window dump (as xwd writes it). Throws std::runtime_error for
// anything else.
Image readXwd(const std::string& bytes);

// Writes an 8-bit RGB PNG file (uncompressed deflate blocks).
void writePng(const Image& image, const std::string& path);

}  // namespace wintest
