/*
 * Shows a titled panel on a cleared screen and waits for a key.
 */
#include "world/panel.h"

#include "console/console.h"
#include "world/page_lines.h"

namespace world {

void showPanel(console::Console& out, std::string_view title, const PanelLines& lines) {
    out.clear();
    out.print(bannerLine(title));
    // Trailing empty lines are skipped, since PanelLines ends at its last written line.
    for (std::string_view line : lines) out.print(line);
    out.waitKey();
}

}  // namespace world
