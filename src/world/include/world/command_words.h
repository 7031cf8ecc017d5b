#pragma once

#include <array>
#include <string_view>

// The words of the command chain's own groups, each listed once: the chain tests the
// command of the turn against them, and the checks of the interaction tables make sure no
// room answers one of them. Then the verbs of the rooms' own commands, which tell what a
// command acts on.
namespace world::words {

inline constexpr std::array<std::string_view, 4> kQuit = {"END", "QUIT", "EXIT", "Q"};
inline constexpr std::array<std::string_view, 3> kHelp = {"HELP", "H", "?"};
inline constexpr std::array<std::string_view, 4> kInventory = {"INVENTORY", "INV", "ITEMS", "I"};
// The three words of each direction, in the order North, East, South, West.
inline constexpr std::array<std::array<std::string_view, 3>, 4> kMoves = {{
    {"GO NORTH", "NORTH", "N"},
    {"GO EAST", "EAST", "E"},
    {"GO SOUTH", "SOUTH", "S"},
    {"GO WEST", "WEST", "W"},
}};
inline constexpr std::array<std::string_view, 2> kWinning = {"USE FIVE TREASURES", "USE TREASURES"};
// A carried item's panel is "EXAMINE " and its noun; a treasure is taken with "TAKE ".
inline constexpr std::string_view kExamine = "EXAMINE";
inline constexpr std::string_view kTake = "TAKE";

// The verbs of the commands that act on a thing or being of a room: the verb, one blank and
// the name of what it acts on ("EXAMINE CART", "TALK TO OLD MAN", "SLEEP IN BED", "LOOKOUT
// WINDOW").
inline constexpr std::array<std::string_view, 13> kVerbs = {
    kExamine, "TALK TO", "LISTEN TO", "READ",       "OPEN",     kTake,     "EAT",
    "SEARCH", "TOUCH",   "USE",       "DRINK FROM", "SLEEP IN", "LOOKOUT",
};
// The verbs that rooms answer alone, with no name after them.
inline constexpr std::array<std::string_view, 3> kVerbsAlone = {"SLEEP", "PRAY", "OBSERVE"};

// What follows `verb` and one blank in the command ("LANTERN" of "EXAMINE LANTERN"); empty
// when the command does not begin so or holds nothing more.
constexpr std::string_view afterVerb(std::string_view command, std::string_view verb) {
    if (command.size() > verb.size() + 1 && command.starts_with(verb) &&
        command[verb.size()] == ' ') {
        return command.substr(verb.size() + 1);
    }
    return {};
}

// The name that a command acts on: the words after its verb ("OLD MAN" of "TALK TO OLD
// MAN"); empty for a command that does not begin with one of the verbs, such as a verb
// alone or a conversation topic.
constexpr std::string_view nameActedOn(std::string_view command) {
    for (std::string_view verb : kVerbs) {
        if (const std::string_view name = afterVerb(command, verb); !name.empty()) return name;
    }
    return {};
}

// Whether the command is exactly `verb`, one blank and `noun` ("EXAMINE LANTERN").
constexpr bool isVerbAnd(std::string_view command, std::string_view verb, std::string_view noun) {
    return !noun.empty() && afterVerb(command, verb) == noun;
}

// Whether the command is one of the words.
template <std::size_t N>
constexpr bool isOneOf(std::string_view command, const std::array<std::string_view, N>& list) {
    for (std::string_view word : list) {
        if (command == word) return true;
    }
    return false;
}

}  // namespace world::words
