#include "world/exits/exits.h"

#include <string>

#include "shell/game_state.h"

namespace world::exits {

namespace {

// The shape of the tables, checked once here so that a slip in them stops the build.
constexpr bool hintsWellFormed() {
    if (!directions[0].empty()) return false;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (!hintWellFormed(directions[room])) return false;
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
    for (std::span<const ExitRule> rules : exitTable) {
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
static_assert(northRules.size() == 401 && eastRules.size() == 346 && southRules.size() == 398 &&
              westRules.size() == 347);
static_assert(rulesSound(northRules) && rulesSound(eastRules) && rulesSound(southRules) &&
                  rulesSound(westRules),
              "an exit rule leaves the world, loops back or repeats its room");
static_assert(everyRoomJoined(), "a room has no way out or no way in");

// A movement command: when the command of the turn is one of the direction's three words,
// follow the current room's rule for that direction, if it has one.
bool move(Direction direction, std::string_view goWord, std::string_view word,
          std::string_view letter) {
    const std::string& cmd = shell::gameState.cmd;
    if (cmd != goWord && cmd != word && cmd != letter) return false;
    const int room = static_cast<int>(shell::gameState.r);
    const int to = destination(direction, room);
    if (to == 0) return false;
    shell::gameState.r = static_cast<float>(to);
    return true;
}

}  // namespace

std::string_view exitHint(int room) {
    return room >= 1 && room <= kRoomCount ? directions[room] : std::string_view{};
}

bool goNorth() {
    return move(Direction::North, "GO NORTH", "NORTH", "N");
}
bool goEast() {
    return move(Direction::East, "GO EAST", "EAST", "E");
}
bool goSouth() {
    return move(Direction::South, "GO SOUTH", "SOUTH", "S");
}
bool goWest() {
    return move(Direction::West, "GO WEST", "WEST", "W");
}

}  // namespace world::exits
