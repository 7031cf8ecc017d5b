#pragma once

#include <string>
#include <vector>

namespace console {
class Console;
}

namespace shell {

// Runs the whole game on the given console: start-up, the title screen and story pages,
// the deadline and the endless turn loop. It ends only through the console's end of
// program (or a close request).
[[noreturn]] void runGame(console::Console& console);

// The window icon as rows of cells in the console's glyphs: a square of maze with the title
// across its middle row.
std::vector<std::string> iconRows();

}  // namespace shell
