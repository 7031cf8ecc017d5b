#include "world/items/items.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/items/item_table.h"
#include "world/items/panel.h"
#include "world/text_rules.h"

namespace world::items {

namespace {

// The room of the portal, where the five quest treasures are used.
constexpr float kPortalRoom = 355;

// Whether the command is exactly `verb`, one blank and `noun`.
bool isCommand(std::string_view cmd, std::string_view verb, std::string_view noun) {
    return cmd.size() == verb.size() + 1 + noun.size() && cmd.starts_with(verb) &&
           cmd[verb.size()] == ' ' && cmd.ends_with(noun);
}

bool carried(const ItemRecord& item) {
    return shell::gameState.*item.flag == 1;
}

// The win screen, row by row from row 1; an empty text is an empty row.
constexpr std::array<std::string_view, 21> kWinRows{
    "",  // the banner, built from its title
    "",
    " As the final treasure settles in your hand, a long, deep tremor runs",
    " through the maze, as though it knew at last that it had met its master.",
    " The portal before you, so threatening once, now shines with friendly warmth.",
    " You step through it and stand at the very brink of time, in air alive",
    " with power. The treasures you gathered glow with ancient energy, and together",
    " they reveal a long-kept secret: a glimpse of a world past imagining.",
    "",
    " Behind you the maze dissolves into dust and shadow, its age-old task done. You",
    " are the first ever to escape it, and you carry the legacy of its lost realms",
    " out with you. Its riddles stay unsolved, yet your name will be spoken",
    " among the bold few who went where no one else dared.",
    "",
    " Congratulations, brave explorer, on conquering the Vault Beneath Quarrow's",
    " Dusk!",
    "",
    " Thank you for playing. -Vault Beneath Quarrow's Dusk-",
    "",
    " Written and built by the makers of Vault Beneath Quarrow's Dusk.",
    "",
};

// The widths of the prose rows, 0 for rows that are empty or not prose.
constexpr std::array<std::size_t, 21> kWinProseWidths{0,  0,  69, 72, 77, 70, 78, 69, 0, 79, 77,
                                                      70, 53, 0,  0,  0,  0,  0,  0,  0, 0};

constexpr bool winRowsOk() {
    for (std::size_t i = 0; i < kWinRows.size(); ++i) {
        if (!text::panelLineOk(kWinRows[i])) return false;
        if (kWinProseWidths[i] != 0 && kWinRows[i].size() != kWinProseWidths[i]) return false;
    }
    // The congratulation breaks just before the last word of the game's title.
    return kWinRows[14].ends_with(" Beneath Quarrow's") && kWinRows[15] == " Dusk!" &&
           !kWinRows[19].empty();
}
static_assert(winRowsOk(), "a row of the win screen breaks its shape");

}  // namespace

void inventoryScreen() {
    const std::string& cmd = shell::gameState.cmd;
    if (cmd != "INVENTORY" && cmd != "INV" && cmd != "ITEMS" && cmd != "I") return;
    console::Console& out = shell::con();
    out.clear();
    out.print("INVENTORY...");
    out.print("");
    for (const ItemRecord& item : itemTable) {
        if (carried(item)) out.print(item.inventoryLine);
    }
    out.print("");
    out.print("PRESS ANY KEY...");
    shell::waitKey();
}

void examineItem() {
    for (const ItemRecord& item : itemTable) {
        if (isCommand(shell::gameState.cmd, "EXAMINE", item.noun) && carried(item)) {
            showPanel(item.panelTitle, item.panelLines);
        }
    }
}

void takeTreasure() {
    for (const ItemRecord& item : itemTable) {
        if (item.pickupRoom == 0) continue;
        float& flag = shell::gameState.*item.flag;
        if (isCommand(shell::gameState.cmd, "TAKE", item.noun) && flag == 0 &&
            shell::gameState.r == static_cast<float>(item.pickupRoom)) {
            flag = 1;
            // No clearing: the message lands where the input line left the cursor.
            shell::con().print(item.pickupMessage);
        }
    }
}

void useTreasures() {
    const std::string& cmd = shell::gameState.cmd;
    if (cmd != "USE FIVE TREASURES" && cmd != "USE TREASURES") return;
    for (const ItemRecord& item : itemTable) {
        if (item.quest && !carried(item)) return;
    }
    if (shell::gameState.r != kPortalRoom) return;
    winScreen();
}

void winScreen() {
    console::Console& out = shell::con();
    out.setColors(15, 0);
    out.clear();
    out.print(shell::bannerLine("Congratulations!"));
    for (std::size_t i = 1; i < kWinRows.size(); ++i) out.print(kWinRows[i]);
    // The characters of the winning command still wait in the queue and are not thrown
    // away here, so this wait ends at once and the end-of-program prompt follows.
    while (out.takeChars().empty()) out.waitForKey();
    out.endOfProgram();
}

}  // namespace world::items
