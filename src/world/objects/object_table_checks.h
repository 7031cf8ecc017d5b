#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "world/objects/interaction.h"

// Compile-time checks over the object table as a whole, beside those that every
// interaction table shares (table_checks.h).
namespace world::tables {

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
