#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace console {
class Console;
}

namespace world {

// The lines of a text panel (at most eight). A line is empty or begins with one blank;
// unused places at the end stay empty, and a panel never ends with an empty line.
struct PanelLines {
    std::array<std::string_view, 8> lines{};

    constexpr std::size_t size() const {
        std::size_t n = lines.size();
        while (n > 0 && lines[n - 1].empty()) --n;
        return n;
    }
    constexpr const std::string_view* begin() const { return lines.data(); }
    constexpr const std::string_view* end() const { return lines.data() + size(); }
};

// The text panel: a cleared screen, the banner line of the title on row 1, the lines
// from row 2, then the key wait.
void showPanel(console::Console& out, std::string_view title, const PanelLines& lines);

}  // namespace world
