#pragma once

#include <array>
#include <string_view>

// The words of the command chain's own groups, each listed once: the chain tests the
// command of the turn against them, and the checks of the interaction tables make sure no
// room answers one of them.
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

// Whether the command is exactly `verb`, one blank and `noun` ("EXAMINE LANTERN").
constexpr bool isVerbAnd(std::string_view command, std::string_view verb, std::string_view noun) {
    return command.size() == verb.size() + 1 + noun.size() && command.starts_with(verb) &&
           command[verb.size()] == ' ' && command.ends_with(noun);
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
