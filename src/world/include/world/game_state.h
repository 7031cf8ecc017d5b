#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace world {

// The things the player can carry: the lantern and the sword from the start, then the ten
// treasures. Their order is the order of the item table and of the inventory lines.
enum class Item {
    Lantern,
    Sword,
    Shard,
    Relic,
    Crown,
    Dulk,
    Tear,
    Heart,
    Chalice,
    Mirror,
    Shield,
    Gauntlet
};
inline constexpr std::size_t kItemCount = static_cast<std::size_t>(Item::Gauntlet) + 1;

// The state of one game: where the player is, what they carry, when time runs out, and
// the command of the current turn.
struct GameState {
    int room = 1;
    std::array<bool, kItemCount> carried{};  // by Item; once taken, never put down
    double deadline = 0;                     // the game clock's reading at which the game is lost
    std::string command;

    bool has(Item item) const { return carried[static_cast<std::size_t>(item)]; }
    void take(Item item) { carried[static_cast<std::size_t>(item)] = true; }
};

}  // namespace world
