#pragma once

// Ways through the world by its exit rules, for the tests that walk it.

#include <deque>
#include <string>
#include <vector>

#include "world/areas.h"
#include "world/exits.h"

namespace ways {

using world::exits::allDirections;
using world::exits::destination;
using world::exits::Direction;

constexpr int kRoomCount = world::kRoomCount;

// The letter of a direction's one-letter command, and back.
inline char letterOf(Direction d) {
    return "NESW"[static_cast<int>(d)];
}
inline Direction directionOf(char letter) {
    switch (letter) {
        case 'N':
            return Direction::North;
        case 'E':
            return Direction::East;
        case 'S':
            return Direction::South;
        default:
            return Direction::West;
    }
}

// Fewest moves from one room to every room (-1 where it cannot be reached), the number of
// different fewest-move routes to each, and the move by which a first fewest-move route
// enters each room.
struct Ways {
    int start = 0;
    std::vector<int> moves;
    std::vector<long long> routes;
    std::vector<int> cameFrom;
    std::vector<Direction> cameBy;

    // The one-letter commands of a fewest-move route from the start to `to` ("" where
    // `to` is the start or cannot be reached).
    std::string routeTo(int to) const {
        std::string letters;
        if (moves[to] < 0) return letters;
        for (int room = to; room != start; room = cameFrom[room]) {
            letters.insert(letters.begin(), letterOf(cameBy[room]));
        }
        return letters;
    }
};

inline Ways waysFrom(int start) {
    Ways ways{start, std::vector<int>(kRoomCount + 1, -1),
              std::vector<long long>(kRoomCount + 1, 0), std::vector<int>(kRoomCount + 1, 0),
              std::vector<Direction>(kRoomCount + 1, Direction::North)};
    ways.moves[start] = 0;
    ways.routes[start] = 1;
    std::deque<int> queue = {start};
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        for (Direction d : allDirections) {
            const int to = destination(d, room);
            if (to == 0) continue;
            if (ways.moves[to] < 0) {
                ways.moves[to] = ways.moves[room] + 1;
                ways.cameFrom[to] = room;
                ways.cameBy[to] = d;
                queue.push_back(to);
            }
            if (ways.moves[to] == ways.moves[room] + 1) ways.routes[to] += ways.routes[room];
        }
    }
    return ways;
}

}  // namespace ways
