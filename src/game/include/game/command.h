#pragma once

#include <string>

#include "game/session.h"

namespace game {

// One command: the prompt, the input line, and the command chain. When the time runs out
// at the prompt, the game-over page ends the program.
void doCommand(Session& session);
// The groups of commands, tried in their fixed order on the command of the turn.
void commandChain(Session& session);
// Upper case, no blanks at either end; blanks between words stay as typed.
void normaliseCommand(std::string& command);

}  // namespace game
