#pragma once

#include <gtest/gtest.h>

#include "game/session.h"
#include "scripted_console.h"

// A test with a fresh game session on a fresh scripted console.
class GameFixture : public ::testing::Test {
  protected:
    console::ScriptedConsole console;
    game::Session session{console};
};
