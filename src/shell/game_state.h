#pragma once

#include <array>
#include <string>
#include <string_view>

namespace console {
class Console;
}

namespace shell {

inline constexpr int kRoomCount = 718;

// The one record of game state. Every routine of the game reads and writes it directly.
struct GameState {
    float r = 0;  // the current room, 1-718
    // What the player carries: 1 once taken, never back to 0.
    float gotLantern = 0;
    float gotSword = 0;
    float gotShard = 0;
    float gotRelic = 0;
    float gotCrown = 0;
    float gotDulk = 0;
    float gotTear = 0;
    float gotHeart = 0;
    float gotChalice = 0;
    float gotMirror = 0;
    float gotShield = 0;
    float gotGauntlet = 0;
    double doom = 0;  // the game clock's reading at which the game is lost
    float minutes = 0;
    float seconds = 0;
    float gameTime = 0;  // the game's length in seconds
    // The exit hint of each room, by room number (entry 0 unused).
    std::array<std::string_view, kRoomCount + 1> directions{};
    std::string cmd;  // the command of the current turn
};

extern GameState gameState;

// The console the game runs on.
console::Console& con();

}  // namespace shell
