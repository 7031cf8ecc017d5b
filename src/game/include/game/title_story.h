#pragma once

#include "game/session.h"

namespace game {

// The title screen, printed on the screen that start-up cleared; ends with a key wait.
void titleScreen(Session& session);
// The two pages of the story, each ended with a key wait.
void storyPages(Session& session);

}  // namespace game
