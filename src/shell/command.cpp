/*
 * Reads and carries out one player command per turn. doCommand prints the prompt, reads a line
 * into the shared game state, normalises it, then runs commandChain, which calls the handler
 * groups in a fixed order. The quit words end the program through the farewell screen, and a
 * successful move skips every later group. The help and farewell screens are fixed text whose
 * widths are checked at compile time.
 */
#include "shell/command.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "console/console.h"
#include "input/input_line.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/characters/characters.h"
#include "world/exits/exits.h"
#include "world/items/items.h"
#include "world/objects/interaction.h"
#include "world/objects/objects.h"

namespace shell {

namespace {

// An exact match on the normalised command: "Q" matches the quit words but "QU" does not.
bool isOneOf(std::string_view cmd, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), cmd) != words.end();
}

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

// Evaluated in the static_assert, so a box row of any length other than 79 breaks the build.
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

// The groups of commands, tried in this order. A move ends the command at once; the quit
// words and the winning command end the program.
void commandChain() {
    const std::string& cmd = gameState.cmd;
    // farewellScreen is declared noreturn, so nothing after this line runs for a quit word.
    if (isOneOf(cmd, {"END", "QUIT", "EXIT", "Q"})) farewellScreen();
    // The help screen returns after its key wait, and the same command then goes on through the
    // rest of the chain.
    if (isOneOf(cmd, {"HELP", "H", "?"})) helpScreen();
    world::items::inventoryScreen();
    // The || operator tries north first and stops at the first move that reports true, so at most
    // one move happens per command.
    if (world::exits::goNorth() || world::exits::goEast() || world::exits::goSouth() ||
        world::exits::goWest()) {
        return;
    }
    world::items::examineItem();
    world::answerTable(world::objects::objectTable());
    world::answerTable(world::characters::characterTable());
    world::items::takeTreasure();
    world::items::useTreasures();
}

}  // namespace

// Worked example: "  go  north " becomes "GO  NORTH". The case is raised first, then the ends are
// trimmed, and the inner double blank stays.
void normaliseCommand(std::string& cmd) {
    for (char& c : cmd) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // For an all-blank command, find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // everything is erased and the command becomes empty.
    cmd.erase(cmd.find_last_not_of(' ') + 1);
    // On an empty string, find_first_not_of gives npos; taking the minimum with the size keeps the
    // erase count in range.
    cmd.erase(0, std::min(cmd.find_first_not_of(' '), cmd.size()));
}

void doCommand() {
    con().print("> ", false);
    // According to its declaration, this call does not return once the time runs out.
    gameState.cmd = input::grabInput();
    normaliseCommand(gameState.cmd);
    commandChain();
    // The common exit of every command: back to the turn loop, which draws the next turn.
}

// Prints a 79-wide frame of rules and blank rows around the two thank-you lines, then ends the
// program through the console.
void farewellScreen() {
    console::Console& out = con();
    out.clear();
    out.print(ruleLine());
    out.print(std::string(79, ' '));
    out.print(kFarewellThanks);
    out.print(kFarewellEvil);
    out.print(std::string(79, ' '));
    out.print(ruleLine());
    out.endOfProgram();
}

void helpScreen() {
    console::Console& out = con();
    out.clear();
    out.print("");
    out.print(ruleLine());
    for (std::string_view row : kHelpBox) out.print(row);
    out.print(ruleLine());
    out.print("");
    out.print("PRESS ANY KEY...");
    // waitKey first throws away characters typed earlier, so only a fresh key press closes the
    // box.
    waitKey();
}

}  // namespace shell
