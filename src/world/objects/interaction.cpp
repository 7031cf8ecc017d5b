/*
 * Answers the command of the turn from a table of panels tied to rooms.
 */
#include "world/interaction.h"

namespace world {

void answerTable(std::span<const InteractionEntry> table, console::Console& out,
                 const GameState& state) {
    for (const InteractionEntry& entry : table) {
        // No break: every matching entry shows its panel, one after another in table order.
        if (entry.command == state.command && entry.room == state.room) {
            showPanel(out, entry.title, entry.lines);
        }
    }
}

}  // namespace world
