#include "game/command.h"

#include <algorithm>
#include <optional>

#include "console/console.h"
#include "game/pages.h"
#include "input/input_line.h"
#include "world/characters.h"
#include "world/command_words.h"
#include "world/exits.h"
#include "world/interaction.h"
#include "world/items.h"
#include "world/objects.h"

namespace game {

void normaliseCommand(std::string& command) {
    for (char& c : command) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    command.erase(command.find_last_not_of(' ') + 1);
    command.erase(0, std::min(command.find_first_not_of(' '), command.size()));
}

// The groups of commands, tried in this order. A move ends the command at once; the quit
// words and the winning command end the program.
void commandChain(Session& session) {
    console::Console& out = session.out;
    world::GameState& state = session.state;
    namespace words = world::words;
    if (words::isOneOf(state.command, words::kQuit)) farewellScreen(session);
    if (words::isOneOf(state.command, words::kHelp)) helpScreen(session);
    if (words::isOneOf(state.command, words::kInventory)) inventoryScreen(session);
    if (world::exits::goNorth(state) || world::exits::goEast(state) ||
        world::exits::goSouth(state) || world::exits::goWest(state)) {
        return;
    }
    world::items::examineItem(out, state);
    world::answerTable(world::objects::objectTable(), out, state);
    world::answerTable(world::characters::characterTable(), out, state);
    world::items::takeTreasure(out, state);
    if (world::items::wins(state)) winScreen(session);
}

void doCommand(Session& session) {
    session.out.print("> ", false);
    std::optional<std::string> typed = input::grabInput(session.out, session.state.deadline);
    if (!typed) gameOverScreen(session);
    session.state.command = std::move(*typed);
    normaliseCommand(session.state.command);
    commandChain(session);
    // The common exit of every command: back to the turn loop, which draws the next turn.
}

}  // namespace game
