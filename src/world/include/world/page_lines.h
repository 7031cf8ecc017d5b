#pragma once

#include <string>
#include <string_view>

namespace world {

// The frame lines of every page and room: "__" + title + "_" up to the given width, and a
// row of underscores.
std::string bannerLine(std::string_view title, int width = 79);
std::string ruleLine(int width = 79);

}  // namespace world
