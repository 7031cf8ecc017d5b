#pragma once

namespace console {
class Console;
}

namespace shell {

// Binds the game to the console it runs on.
void useConsole(console::Console& console);

}  // namespace shell
