#include "world/exits.h"

#include <string>

#include "exits/exit_tables.h"
#include "world/command_words.h"

namespace world::exits {

namespace {

// The shape of the tables, checked once here so that a slip in them stops the build.
constexpr bool hintsWellFormed() {
    if (!kExitHints[0].empty()) return false;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (!hintWellFormed(kExitHints[room])) return false;
    }
    return true;
}

// Every rule joins two different rooms of the world, and no room is the from-room of two
// rules of one direction, so a room has at most one way out per direction.
constexpr bool rulesSound(std::span<const ExitRule> rules) {
    std::array<bool, kRoomCount + 1> from{};
    for (const ExitRule& rule : rules) {
        if (rule.from < 1 || rule.from > kRoomCount || rule.to < 1 || rule.to > kRoomCount) {
            return false;
        }
        if (rule.to == rule.from || from[rule.from]) return false;
        from[rule.from] = true;
    }
    return true;
}

// Every room can be left by some rule and entered by some rule.
constexpr bool everyRoomJoined() {
    std::array<bool, kRoomCount + 1> out{};
    std::array<bool, kRoomCount + 1> in{};
    for (std::span<const ExitRule> rules : kExitTable) {
        for (const ExitRule& rule : rules) {
            out[rule.from] = true;
            in[rule.to] = true;
        }
    }
    for (int room = 1; room <= kRoomCount; ++room) {
        if (!out[room] || !in[room]) return false;
    }
    return true;
}

static_assert(hintsWellFormed(), "an exit hint is malformed");
static_assert(rulesSound(northRules) && rulesSound(eastRules) && rulesSound(southRules) &&
                  rulesSound(westRules),
              "an exit rule leaves the world, loops back or repeats its room");
static_assert(everyRoomJoined(), "a room has no way out or no way in");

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

std::string_view exitHint(int room) {
    return room >= 1 && room <= kRoomCount ? kExitHints[room] : std::string_view{};
}

std::span<const ExitRule> exitRules(Direction direction) {
    return kExitTable[static_cast<int>(direction)];
}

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
