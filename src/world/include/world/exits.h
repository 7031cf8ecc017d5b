#pragma once

#include <array>
#include <span>
#include <string_view>

#include "world/game_state.h"

namespace world::exits {

enum class Direction { North, East, South, West };

// The four directions, in the order the command chain tries them.
inline constexpr std::array<Direction, 4> allDirections = {Direction::North, Direction::East,
                                                           Direction::South, Direction::West};

// One exit rule: a move in the rule's direction from room `from` leads to room `to`.
struct ExitRule {
    short from;
    short to;
};

// The exit hint of a room (1 to kRoomCount): the directions that the compass shows for it.
// The hints are a table of their own: a move follows the exit rules alone.
std::string_view exitHint(int room);

// The exit rules of a direction, in the order a move tries them.
std::span<const ExitRule> exitRules(Direction direction);

// Where a move in the given direction leads from a room: the to-room of the first rule of
// that direction whose from-room is the room, or 0 when the room cannot be left that way.
int destination(Direction direction, int room);

// The four movement commands. Each tests the command of the turn against its words and
// follows the current room's exit rule for its direction; it returns true when the player
// has moved, which ends the command.
bool goNorth(GameState& state);
bool goEast(GameState& state);
bool goSouth(GameState& state);
bool goWest(GameState& state);

// A hint is one to four of the words NORTH, EAST, SOUTH and WEST, each at most once: one
// word alone, two joined by " OR ", three as "A, B, OR C" (one room writes "A, B OR C"),
// four as "A, B, C, OR D".
constexpr bool hintWellFormed(std::string_view hint) {
    constexpr std::array<std::string_view, 4> words = {"NORTH", "EAST", "SOUTH", "WEST"};
    constexpr std::array<std::string_view, 3> separators = {", OR ", ", ", " OR "};
    std::array<bool, 4> seen{};
    std::array<std::string_view, 4> joins{};
    int count = 0;
    while (true) {
        int found = -1;
        for (int w = 0; w < 4; ++w) {
            if (hint.starts_with(words[w])) found = w;
        }
        if (found < 0 || seen[found]) return false;
        seen[found] = true;
        hint.remove_prefix(words[found].size());
        ++count;
        if (hint.empty()) break;
        if (count == 4) return false;
        std::string_view join;
        for (std::string_view s : separators) {
            if (join.empty() && hint.starts_with(s)) join = s;
        }
        if (join.empty()) return false;
        joins[count - 1] = join;
        hint.remove_prefix(join.size());
    }
    switch (count) {
        case 1:
            return true;
        case 2:
            return joins[0] == " OR ";
        case 3:
            return joins[0] == ", " && (joins[1] == ", OR " || joins[1] == " OR ");
        default:
            return joins[0] == ", " && joins[1] == ", " && joins[2] == ", OR ";
    }
}

}  // namespace world::exits
