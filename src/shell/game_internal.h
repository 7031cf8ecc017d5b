#pragma once

namespace console {
class Console;
}

namespace shell {

// Binds the game to the console it runs on.
void useConsole(console::Console& console);

}  // namespace shell

namespace shell {

// Start-up: caption, icon, cleared screen, and the start values of the game state.
void startup();
// The deadline: six hours of the game clock from now.
void setDeadline();

}  // namespace shell
