#pragma once

namespace shell {

// The title screen, printed on the screen that start-up cleared; ends with a key wait.
void titleScreen();
// The two pages of the story, each ended with a key wait.
void storyPages();

}  // namespace shell
