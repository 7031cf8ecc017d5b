#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "items/item_table.h"
#include "world/areas.h"
#include "world/command_words.h"
#include "world/interaction.h"
#include "world/text_rules.h"

// Compile-time checks over the interaction tables. The translation unit that defines a table
// runs them once: a mistyped command, a badly shaped panel, a room out of place or a clash
// with another command of the command chain stops the build and names the entry.
namespace world::tables {

// A command the input line can deliver: capital letters with single blanks between the
// words, no blank at either end, 3-27 characters.
constexpr bool commandOk(std::string_view c) {
    if (c.size() < 3 || c.size() > 27 || c.front() == ' ' || c.back() == ' ') return false;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == ' ') {
            if (c[i - 1] == ' ') return false;
        } else if (c[i] < 'A' || c[i] > 'Z') {
            return false;
        }
    }
    return true;
}

// A panel title: 3-22 printable characters.
constexpr bool titleOk(std::string_view t) {
    return t.size() >= 3 && t.size() <= 22 && text::printableAscii(t);
}

// Whether `c` is the verb `verb`, one blank and the noun of an item.
constexpr bool itemCommand(std::string_view c, std::string_view verb) {
    for (const items::ItemRecord& item : items::kItemTable) {
        if (words::isVerbAnd(c, verb, item.noun)) return true;
    }
    return false;
}

// Whether another group of the command chain answers `c` before or after the tables: the
// quit, help and inventory words, the four directions, the winning command, and the item
// panels and treasure pickups.
constexpr bool ownedByAnotherGroup(std::string_view c) {
    bool moveWord = false;
    for (const auto& directionWords : words::kMoves)
        moveWord = moveWord || words::isOneOf(c, directionWords);
    return moveWord || words::isOneOf(c, words::kQuit) || words::isOneOf(c, words::kHelp) ||
           words::isOneOf(c, words::kInventory) || words::isOneOf(c, words::kWinning) ||
           itemCommand(c, words::kExamine) || itemCommand(c, words::kTake);
}

// One part of a table: the entries of a run of areas, named by the titles of its first and
// last area.
struct Part {
    std::span<const InteractionEntry> entries;
    std::string_view firstArea;
    std::string_view lastArea;
};

// How many entries the parts hold together.
constexpr std::size_t entryCount(std::span<const Part> parts) {
    std::size_t count = 0;
    for (const Part& part : parts) count += part.entries.size();
    return count;
}

// The entries of the parts laid end to end, in the order given; N is their entryCount.
template <std::size_t N>
constexpr std::array<InteractionEntry, N> joined(std::span<const Part> parts) {
    std::array<InteractionEntry, N> all{};
    std::size_t at = 0;
    for (const Part& part : parts) {
        std::copy(part.entries.begin(), part.entries.end(), all.begin() + at);
        at += part.entries.size();
    }
    return all;
}

// What can be wrong with an entry.
enum class Fault {
    none,
    partAreas,              // a part names an area the world lacks, or overlaps the part before
    roomOutsideItsArea,     // the room lies outside the areas of the entry's part
    roomOutOfOrder,         // the room is lower than the room of the entry before
    commandNotTypable,      // the input line can never deliver the command
    commandOfAnotherGroup,  // the command chain answers the command before or after the tables
    titleShape,             // the title is not 3-22 printable characters
    panelEmpty,             // the panel has no line
    panelLineShape,         // a line is not empty or one blank and text, or wider than 79
    keyTwice,               // an entry before it has the same room and command
};

// The command of a faulty entry, as characters that a template argument can carry.
struct CommandText {
    char chars[32]{};
    std::size_t size = 0;
};

constexpr CommandText commandText(std::string_view c) {
    CommandText t;
    for (; t.size < c.size() && t.size < std::size(t.chars); ++t.size) t.chars[t.size] = c[t.size];
    return t;
}

// The first faulty entry of a table: its room, its place in the table (from 1), the fault,
// the line of the panel (from 1) or 0, the width of the text at fault, and its command.
struct EntryFault {
    int room = 0;
    int entry = 0;
    Fault fault = Fault::none;
    int line = 0;
    int width = 0;
    CommandText command{};
};

// Walks the parts in table order. Every entry must answer in a room of its part's areas,
// never lower than the room before; have a command that the player can type and that no
// other group answers, a title of the right size, and a panel of one line or more, each well
// shaped; and its key (room and command) must not stand before it. The rooms ascend and the
// parts' areas do not overlap, so the entries that could share its key stand just before it
// in its own part.
constexpr EntryFault firstFault(std::span<const Part> parts) {
    int previousRoom = 1;
    int lastRoomBefore = 0;  // the last room of the areas of the parts before
    int number = 0;
    for (const Part& part : parts) {
        const std::size_t firstArea = areaIndex(part.firstArea);
        const std::size_t lastArea = areaIndex(part.lastArea);
        const bool areasOk = firstArea <= lastArea && lastArea < kAreas.size() &&
                             kAreas[firstArea].firstRoom > lastRoomBefore;
        const int firstRoom = areasOk ? kAreas[firstArea].firstRoom : 0;
        const int lastRoom = areasOk ? kAreas[lastArea].lastRoom : 0;
        std::size_t roomStart = 0;  // where the entries of the current room begin in the part
        for (std::size_t i = 0; i < part.entries.size(); ++i) {
            const InteractionEntry& e = part.entries[i];
            ++number;
            EntryFault f{e.room, number, Fault::none, 0, 0, commandText(e.command)};
            if (!areasOk) {
                f.fault = Fault::partAreas;
            } else if (e.room < firstRoom || e.room > lastRoom) {
                f.fault = Fault::roomOutsideItsArea;
            } else if (e.room < previousRoom) {
                f.fault = Fault::roomOutOfOrder;
            } else if (!commandOk(e.command)) {
                f.fault = Fault::commandNotTypable;
                f.width = static_cast<int>(e.command.size());
            } else if (ownedByAnotherGroup(e.command)) {
                f.fault = Fault::commandOfAnotherGroup;
            } else if (!titleOk(e.title)) {
                f.fault = Fault::titleShape;
                f.width = static_cast<int>(e.title.size());
            } else if (e.lines.size() == 0) {
                f.fault = Fault::panelEmpty;
            }
            for (std::size_t l = 0; f.fault == Fault::none && l < e.lines.size(); ++l) {
                if (!text::panelLineOk(e.lines.lines[l])) {
                    f.fault = Fault::panelLineShape;
                    f.line = static_cast<int>(l) + 1;
                    f.width = static_cast<int>(e.lines.lines[l].size());
                }
            }
            if (i == 0 || e.room != previousRoom) roomStart = i;
            for (std::size_t j = roomStart; f.fault == Fault::none && j < i; ++j) {
                if (part.entries[j].command == e.command) f.fault = Fault::keyTwice;
            }
            if (f.fault != Fault::none) return f;
            previousRoom = e.room;
        }
        if (areasOk) lastRoomBefore = lastRoom;
    }
    return {};
}

// Fails to compile when Fault is not none; the compiler then prints the instantiation,
// and with it the room, the entry's place, the fault, the line, the width and the command.
template <int Room, int Entry, Fault F, int Line, int Width, char... Command>
constexpr bool entryOk() {
    static_assert(F == Fault::none,
                  "an interaction entry breaks a rule: the instantiation above names its room, "
                  "its place in the table, the fault, the panel line (0 for none), the width of "
                  "the text at fault and the command");
    return true;
}

template <EntryFault F, std::size_t... I>
constexpr bool spelledOut(std::index_sequence<I...>) {
    return entryOk<F.room, F.entry, F.fault, F.line, F.width, F.command.chars[I]...>();
}

// Use: static_assert(tables::noFault<tables::firstFault(parts)>());
template <EntryFault F>
constexpr bool noFault() {
    return spelledOut<F>(std::make_index_sequence<F.command.size>());
}

}  // namespace world::tables
