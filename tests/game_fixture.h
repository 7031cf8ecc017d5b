#pragma once

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "shell/game_internal.h"
#include "shell/game_state.h"

// A test with the game bound to a fresh scripted console and a fresh game state.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        shell::gameState = {};
        shell::useConsole(console);
    }

    console::ScriptedConsole console;
};
