#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "items/item_table.h"
#include "world/command_words.h"
#include "world/interaction.h"
#include "world/text_rules.h"

// Compile-time checks over the interaction tables: the object and character tables assert
// them so that a mistyped command, a panel of the wrong size or a clash with another command
// of the command chain stops the build.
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
    for (const items::ItemRecord& item : items::itemTable) {
        if (c.size() == verb.size() + 1 + item.noun.size() && c.starts_with(verb) &&
            c[verb.size()] == ' ' && c.ends_with(item.noun)) {
            return true;
        }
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

// Every entry of `table` has a room of the world (at most `lastRoom`), a command the
// player can type and no other group answers, a title of the right size, and a panel with
// exactly the given number of well-shaped lines; and the rooms never go back down.
constexpr bool entriesOk(std::span<const InteractionEntry> table,
                         std::span<const std::size_t> lineCounts, int lastRoom) {
    if (table.size() != lineCounts.size()) return false;
    int previousRoom = 1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const InteractionEntry& e = table[i];
        if (e.room < previousRoom || e.room > lastRoom) return false;
        if (!commandOk(e.command) || ownedByAnotherGroup(e.command)) return false;
        if (!titleOk(e.title) || !text::panelOk(e.lines, lineCounts[i])) return false;
        previousRoom = e.room;
    }
    return true;
}

// No key (command and room) stands twice in the two tables together.
constexpr bool keysUnique(std::span<const InteractionEntry> objects,
                          std::span<const InteractionEntry> characters) {
    const std::size_t total = objects.size() + characters.size();
    auto at = [&](std::size_t i) -> const InteractionEntry& {
        return i < objects.size() ? objects[i] : characters[i - objects.size()];
    };
    for (std::size_t i = 0; i < total; ++i) {
        for (std::size_t j = i + 1; j < total; ++j) {
            if (at(i).room == at(j).room && at(i).command == at(j).command) return false;
        }
    }
    return true;
}

// The parts laid end to end, in the order given.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// Every entry of `table` answers in a room between `first` and `last`: the rooms of the
// area its part of the table belongs to.
constexpr bool roomsWithin(std::span<const InteractionEntry> table, int first, int last) {
    for (const InteractionEntry& e : table) {
        if (e.room < first || e.room > last) return false;
    }
    return true;
}

// How many different rooms hold entries. The rooms of a table never go back down, so a
// new room is one that differs from the room of the entry before.
constexpr std::size_t roomCount(std::span<const InteractionEntry> table) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i == 0 || table[i].room != table[i - 1].room) ++count;
    }
    return count;
}

// How many panels of `table` have exactly `lines` lines.
constexpr std::size_t panelsOfSize(std::span<const InteractionEntry> table, std::size_t lines) {
    std::size_t count = 0;
    for (const InteractionEntry& e : table) {
        if (e.lines.size() == lines) ++count;
    }
    return count;
}

// The forms a command takes: a verb with its object ("EXAMINE CART"), a verb alone
// ("SLEEP", "PRAY"), or a bare word or phrase, the conversation topics.
enum class CommandForm {
    Examine,
    Read,
    Take,
    Open,
    Sleep,
    SleepInBed,
    Eat,
    Search,
    Pray,
    Observe,
    Touch,
    Use,
    TalkTo,
    ListenTo,
    DrinkFrom,
    Bare,
};

constexpr CommandForm commandForm(std::string_view c) {
    struct Verb {
        std::string_view text;
        bool takesObject;
        CommandForm form;
    };
    constexpr Verb verbs[] = {
        {"EXAMINE", true, CommandForm::Examine},
        {"READ", true, CommandForm::Read},
        {"TAKE", true, CommandForm::Take},
        {"OPEN", true, CommandForm::Open},
        {"SLEEP IN BED", false, CommandForm::SleepInBed},
        {"SLEEP", false, CommandForm::Sleep},
        {"EAT", true, CommandForm::Eat},
        {"SEARCH", true, CommandForm::Search},
        {"PRAY", false, CommandForm::Pray},
        {"OBSERVE", false, CommandForm::Observe},
        {"TOUCH", true, CommandForm::Touch},
        {"USE", true, CommandForm::Use},
        {"TALK TO", true, CommandForm::TalkTo},
        {"LISTEN TO", true, CommandForm::ListenTo},
        {"DRINK FROM", true, CommandForm::DrinkFrom},
    };
    for (const Verb& v : verbs) {
        if (v.takesObject
                ? c.size() > v.text.size() + 1 && c.starts_with(v.text) && c[v.text.size()] == ' '
                : c == v.text) {
            return v.form;
        }
    }
    return CommandForm::Bare;
}

// How many commands of `table` take the form `form`.
constexpr std::size_t commandsOfForm(std::span<const InteractionEntry> table, CommandForm form) {
    std::size_t count = 0;
    for (const InteractionEntry& e : table) {
        if (commandForm(e.command) == form) ++count;
    }
    return count;
}

}  // namespace world::tables
