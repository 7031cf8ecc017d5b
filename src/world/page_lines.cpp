/*
 * Builds underscore lines of a given width: a titled banner padded with underscores, and a plain
 * rule.
 */
#include "world/page_lines.h"

namespace world {

std::string bannerLine(std::string_view title, int width) {
    std::string line = "__";
    line += title;
    if (static_cast<int>(line.size()) < width) line.append(width - line.size(), '_');
    return line;
}

std::string ruleLine(int width) {
    return std::string(width, '_');
}

}  // namespace world
