#include "world/objects/interaction.h"

#include "shell/game_state.h"

namespace world {

void answerTable(std::span<const InteractionEntry> table) {
    for (const InteractionEntry& entry : table) {
        if (entry.command == shell::gameState.cmd && entry.room == shell::gameState.r) {
            showPanel(entry.title, entry.lines);
        }
    }
}

}  // namespace world
