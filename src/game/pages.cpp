/*
 * Builds the full-screen pages: help, inventory and the three endings. Each clears the screen and
 * prints fixed or state-derived rows; help and inventory end with a key wait and return to the
 * command, while farewell, win and game over hand over to the console's end of program.
 * Compile-time checks pin the widths of the fixed rows.
 */
#include "game/pages.h"

#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "world/items.h"
#include "world/page_lines.h"

namespace game {

namespace {

// Backslashes frame the box; each doubled backslash in the source is one character, so the row is
// 79 wide.
constexpr std::string_view kBoxBlank =
    "\\                                                                             \\";

// The box of controls, framed by rules, every row 79 characters wide.
constexpr std::array<std::string_view, 13> kHelpBox = {
    kBoxBlank,
    "\\ Vault Beneath Quarrow's Dusk - Basic Controls                               \\",
    kBoxBlank,
    "\\ North, South, East, or West - Move in available location                    \\",
    "\\ Examine - Item or Object    - Allows the player to examine an item or object\\",
    "\\ Use - Item                  - Use and item                                  \\",
    "\\ Take - Item                 - Take or move an Item                          \\",
    "\\ Talk                        - Talk to another character                     \\",
    "\\ inventory                   - View your inventory                           \\",
    "\\ Help                        - Brings up this screen                         \\",
    "\\ End                         - End's game                                    \\",
    kBoxBlank,
    "\\ *Everything from items, characters, and objects have a capital letter.*     \\",
};

// Every box row must be exactly 79 characters; a row edited to another width fails the build
// through the static_assert below.
constexpr bool boxRowsFit() {
    for (std::string_view row : kHelpBox) {
        if (row.size() != 79) return false;
    }
    return true;
}
static_assert(boxRowsFit());

constexpr std::string_view kFarewellThanks =
    " Thank you for playing -Vault Beneath Quarrow's Dusk-. Until next time, the    ";
constexpr std::string_view kFarewellEvil =
    " evil shall return.                                                            ";
static_assert(kFarewellThanks.size() == 79 && kFarewellEvil.size() == 79);

constexpr std::array<std::string_view, 3> kGameOverProse = {
    " Your lantern sputters out, and a darkness older than the stones swallows you.",
    " The realm has claimed another victim, a name lost among the forgotten dead.",
    " The witch's moon has risen. Your quest is over; the dragon begins to wake.",
};
// The prose rows are pinned to their exact lengths, so a changed sentence needs its number changed
// here too.
static_assert(kGameOverProse[0].size() == 78 && kGameOverProse[1].size() == 76 &&
              kGameOverProse[2].size() == 75);

constexpr std::string_view kGameOverPrompt =
    " Press 'Enter' to Begin Your Descent back into reality.              ";
static_assert(kGameOverPrompt.size() == 69);

// The foot of the help and inventory pages: an empty row, the call for a key, the wait.
void pressAnyKey(console::Console& out) {
    out.print("");
    out.print("PRESS ANY KEY...");
    // Help and inventory return to the command chain after this wait.
    out.waitKey();
}

}  // namespace

void helpScreen(Session& session) {
    console::Console& out = session.out;
    out.clear();
    out.print("");
    out.print(world::ruleLine());
    // The box sits between two rule lines, after a blank first row.
    for (std::string_view row : kHelpBox) out.print(row);
    out.print(world::ruleLine());
    pressAnyKey(out);
}

void inventoryScreen(Session& session) {
    console::Console& out = session.out;
    out.clear();
    out.print("INVENTORY...");
    out.print("");
    // The inventory rows come from the current game state, one print each.
    for (std::string_view line : world::items::inventoryLines(session.state)) out.print(line);
    pressAnyKey(out);
}

void farewellScreen(Session& session) {
    console::Console& out = session.out;
    out.clear();
    out.print(world::ruleLine());
    // Blank rows of full box width frame the two message rows.
    out.print(std::string(79, ' '));
    out.print(kFarewellThanks);
    out.print(kFarewellEvil);
    out.print(std::string(79, ' '));
    out.print(world::ruleLine());
    out.endOfProgram();
}

void winScreen(Session& session) {
    console::Console& out = session.out;
    // Colours are reset to white on black before the clear, so the page is drawn in them.
    out.setColors(15, 0);
    out.clear();
    out.print(world::bannerLine("Congratulations!"));
    const auto rows = world::items::winRows();
    // Printing starts at index 1, so the first of winRows is left out.
    for (std::size_t i = 1; i < rows.size(); ++i) out.print(rows[i]);
    // The characters of the winning command still wait in the queue and are not thrown
    // away here, so this wait ends at once and the end-of-program prompt follows.
    while (out.takeChars().empty()) out.waitForKey();
    out.endOfProgram();
}

void gameOverScreen(Session& session) {
    console::Console& out = session.out;
    out.clear();
    out.print(world::bannerLine("Game Over"));
    out.print("");
    for (std::string_view line : kGameOverProse) out.print(line);
    out.print("");
    out.print(kGameOverPrompt);
    // The page is presented before the end of the program takes over.
    out.present();
    out.endOfProgram();
}

}  // namespace game
