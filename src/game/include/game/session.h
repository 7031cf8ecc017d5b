#pragma once

#include "world/game_state.h"

namespace console {
class Console;
}

namespace game {

// One game: the console it runs on and the state of the play. Every routine of the game
// takes the session it works on.
struct Session {
    explicit Session(console::Console& console) : out(console) {}

    console::Console& out;
    world::GameState state;
};

}  // namespace game
