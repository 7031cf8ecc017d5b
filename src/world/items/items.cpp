#include "world/items.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/console.h"
#include "items/item_table.h"
#include "world/command_words.h"
#include "world/panel.h"
#include "world/text_rules.h"

namespace world::items {

namespace {

// The room of the portal, where the five quest treasures are used.
constexpr int kPortalRoom = 355;

// Whether the command is exactly `verb`, one blank and `noun`.
bool isCommand(std::string_view cmd, std::string_view verb, std::string_view noun) {
    return cmd.size() == verb.size() + 1 + noun.size() && cmd.starts_with(verb) &&
           cmd[verb.size()] == ' ' && cmd.ends_with(noun);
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

// Each item once, in the order of its flag; a panel of one line or more, each well shaped and
// none empty, under a title whose banner leaves room for its fill; an inventory line; a
// treasure (and only a treasure) has a pickup room and a message; five quest treasures.
constexpr bool itemTableOk() {
    if (std::size(kItemTable) != kItemCount) return false;
    int quests = 0;
    for (std::size_t i = 0; i < std::size(kItemTable); ++i) {
        const ItemRecord& item = kItemTable[i];
        if (item.item != static_cast<Item>(i)) return false;
        if (item.panelLines.size() == 0) return false;
        for (std::string_view line : item.panelLines) {
            if (line.empty() || !text::panelLineOk(line)) return false;
        }
        if (!text::indentedBy(item.inventoryLine, 1) || !text::printableAscii(item.inventoryLine))
            return false;
        // The banner of the title must leave room for its fill.
        if (item.panelTitle.size() + 2 + 49 > 79) return false;
        const bool treasure = item.pickupRoom != 0;
        if (treasure == item.carriedAtStart || treasure == item.pickupMessage.empty()) return false;
        if (treasure &&
            (item.pickupMessage.front() != '-' || !text::printableAscii(item.pickupMessage)))
            return false;
        if (item.quest) ++quests;
    }
    return quests == 5;
}
static_assert(itemTableOk(), "an item record breaks the shape of the item table");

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

GameState startState() {
    GameState state;
    for (const ItemRecord& item : kItemTable) {
        if (item.carriedAtStart) state.take(item.item);
    }
    return state;
}

std::vector<std::string_view> inventoryLines(const GameState& state) {
    std::vector<std::string_view> lines;
    for (const ItemRecord& item : kItemTable) {
        if (state.has(item.item)) lines.push_back(item.inventoryLine);
    }
    return lines;
}

void examineItem(console::Console& out, const GameState& state) {
    for (const ItemRecord& item : kItemTable) {
        if (isCommand(state.command, words::kExamine, item.noun) && state.has(item.item)) {
            showPanel(out, item.panelTitle, item.panelLines);
        }
    }
}

void takeTreasure(console::Console& out, GameState& state) {
    for (const ItemRecord& item : kItemTable) {
        if (item.pickupRoom == 0) continue;
        if (isCommand(state.command, words::kTake, item.noun) && !state.has(item.item) &&
            state.room == item.pickupRoom) {
            state.take(item.item);
            // No clearing: the message lands where the input line left the cursor.
            out.print(item.pickupMessage);
        }
    }
}

bool wins(const GameState& state) {
    if (!words::isOneOf(state.command, words::kWinning)) return false;
    for (const ItemRecord& item : kItemTable) {
        if (item.quest && !state.has(item.item)) return false;
    }
    return state.room == kPortalRoom;
}

std::span<const ItemRecord> itemTable() {
    return kItemTable;
}

std::span<const std::string_view> winRows() {
    return kWinRows;
}

}  // namespace world::items
