#pragma once

#include <string>

namespace shell {

// One command: the prompt, the input line, and the command chain.
void doCommand();
// Upper case, no blanks at either end; blanks between words stay as typed.
void normaliseCommand(std::string& cmd);
// The quit words: the farewell screen, then the end of the program.
[[noreturn]] void farewellScreen();
// The help words: the box of controls, then the key wait.
void helpScreen();

}  // namespace shell
