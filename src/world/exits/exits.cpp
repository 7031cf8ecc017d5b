#include "world/exits.h"

#include <string>

#include "world/command_words.h"

namespace world::exits {

namespace {

// A movement command: when the command of the turn is one of the direction's three words,
// follow the current room's rule for that direction, if it has one.
bool move(Direction direction, GameState& state) {
    if (!words::isOneOf(state.command, words::kMoves[static_cast<int>(direction)])) return false;
    const int to = destination(direction, state.room);
    if (to == 0) return false;
    state.room = to;
    return true;
}

}  // namespace

int destination(Direction direction, int room) {
    for (const ExitRule& rule : exitRules(direction)) {
        if (rule.from == room) return rule.to;
    }
    return 0;
}

bool goNorth(GameState& state) {
    return move(Direction::North, state);
}
bool goEast(GameState& state) {
    return move(Direction::East, state);
}
bool goSouth(GameState& state) {
    return move(Direction::South, state);
}
bool goWest(GameState& state) {
    return move(Direction::West, state);
}

}  // namespace world::exits
