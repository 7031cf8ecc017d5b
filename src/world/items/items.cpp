#include "world/items.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/console.h"
#include "items/item_table.h"
#include "world/areas.h"
#include "world/command_words.h"
#include "world/panel.h"
#include "world/text_rules.h"

namespace world::items {

namespace {

// The room of the portal, where the five quest treasures are used.
constexpr int kPortalRoom = 355;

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

// What can be wrong with an item record.
enum class ItemFault {
    none,
    notInFlagOrder,      // its item is not the one of its place in the table, or one is missing
    panelShape,          // no panel line, or a line empty, wider than 79 or not one blank and text
    inventoryLineShape,  // the inventory line is not one blank and printable text
    titleTooLong,        // the banner of the title leaves no room for its fill
    pickupFields,        // a treasure without a room of the world and a message, or the reverse
    pickupMessageShape,  // the message does not begin with a hyphen or is not printable
    questCount,          // not exactly five quest treasures (named at the last record)
};

// The first faulty record: its place in the table (from 1) and the fault.
struct ItemCheck {
    int record = 0;
    ItemFault fault = ItemFault::none;
};

// Each item once, in the order of its flag; a panel of one line or more, each well shaped and
// none empty, under a title whose banner leaves room for its fill; an inventory line; a
// treasure (and only a treasure) has a pickup room and a message; five quest treasures.
constexpr ItemCheck firstItemFault() {
    int quests = 0;
    for (std::size_t i = 0; i < std::size(kItemTable); ++i) {
        const ItemRecord& item = kItemTable[i];
        const int record = static_cast<int>(i) + 1;
        if (item.item != static_cast<Item>(i) || std::size(kItemTable) != kItemCount)
            return {record, ItemFault::notInFlagOrder};
        bool panelOk = item.panelLines.size() > 0;
        for (std::string_view line : item.panelLines) panelOk = panelOk && text::proseLineOk(line);
        if (!panelOk) return {record, ItemFault::panelShape};
        if (!text::indentedBy(item.inventoryLine, 1) || !text::printableAscii(item.inventoryLine))
            return {record, ItemFault::inventoryLineShape};
        if (item.panelTitle.size() + 2 + 49 > 79) return {record, ItemFault::titleTooLong};
        const bool treasure = item.pickupRoom != 0;
        if (treasure == item.carriedAtStart || treasure == item.pickupMessage.empty() ||
            item.pickupRoom < 0 || item.pickupRoom > kRoomCount)
            return {record, ItemFault::pickupFields};
        if (treasure &&
            (item.pickupMessage.front() != '-' || !text::printableAscii(item.pickupMessage)))
            return {record, ItemFault::pickupMessageShape};
        if (item.quest) ++quests;
    }
    if (quests != 5) return {static_cast<int>(std::size(kItemTable)), ItemFault::questCount};
    return {};
}

// Fails to compile when F is not none; the instantiation names the record and the fault.
template <int Record, ItemFault F>
constexpr bool itemRecordOk() {
    static_assert(F == ItemFault::none,
                  "an item record breaks the shape of the item table: the instantiation above "
                  "names its place in the table and the fault");
    return true;
}
constexpr ItemCheck kItemCheck = firstItemFault();
static_assert(itemRecordOk<kItemCheck.record, kItemCheck.fault>());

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
        if (words::isVerbAnd(state.command, words::kExamine, item.noun) && state.has(item.item)) {
            showPanel(out, item.panelTitle, item.panelLines);
        }
    }
}

void takeTreasure(console::Console& out, GameState& state) {
    for (const ItemRecord& item : kItemTable) {
        if (item.pickupRoom == 0) continue;
        if (words::isVerbAnd(state.command, words::kTake, item.noun) && !state.has(item.item) &&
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
