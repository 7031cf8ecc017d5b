#include "world/items/panel.h"

#include "console/console.h"
#include "shell/game_state.h"
#include "shell/screens.h"

namespace world {

void showPanel(std::string_view title, const PanelLines& lines) {
    console::Console& out = shell::con();
    out.clear();
    out.print(shell::bannerLine(title));
    for (std::string_view line : lines) out.print(line);
    shell::waitKey();
}

}  // namespace world
