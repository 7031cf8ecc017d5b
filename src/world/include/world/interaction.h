#pragma once

#include <span>
#include <string_view>

#include "world/game_state.h"
#include "world/panel.h"

namespace console {
class Console;
}

namespace world {

// One answer of the world: in `room`, the exact command text `command` shows the panel
// `title` with `lines`.
struct InteractionEntry {
    int room;
    std::string_view command;
    std::string_view title;
    PanelLines lines;
};

// Walks a table in order and shows the panel of every entry whose command is the command
// of the turn and whose room is the current room.
void answerTable(std::span<const InteractionEntry> table, console::Console& out,
                 const GameState& state);

}  // namespace world
