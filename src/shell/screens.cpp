/*
 * Builds banner and rule lines and waits for a key.
 */
#include "shell/screens.h"

#include "console/console.h"
#include "shell/game_state.h"

namespace shell {

std::string bannerLine(std::string_view title, int width) {
    std::string line = "__";
    line += title;
    // A title longer than the width is returned whole, not cut. Example: a 26-character title at
    // width 79 gives 28 characters plus 51 underscores.
    if (static_cast<int>(line.size()) < width) line.append(width - line.size(), '_');
    return line;
}

std::string ruleLine(int width) {
    return std::string(width, '_');
}

void waitKey() {
    console::Console& out = con();
    // Draining first keeps keys typed earlier from ending the wait at once.
    while (!out.takeChars().empty()) {
    }
    while (out.takeChars().empty()) out.waitForKey();
}

}  // namespace shell
