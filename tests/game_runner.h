#pragma once

#include <string>

#include "console/scripted_console.h"
#include "shell/game.h"

// How a scripted game stopped.
struct GameRun {
    bool ended = false;         // the program ended (end-of-program prompt or close request)
    int status = -1;            // its exit status
    bool closeRequest = false;  // it ended by a close request
    bool scriptRanOut = false;  // the game waited for a key after the script's last one
};

// Plays the game on the scripted console until the program ends or the script runs out.
inline GameRun playGame(console::ScriptedConsole& console) {
    try {
        shell::runGame(console);
    } catch (const console::ProgramEnded& end) {
        return {true, end.status, end.closeRequest, false};
    } catch (const console::ScriptExhausted&) {
        return {false, -1, false, true};
    }
}

// The three key presses that lead from the title screen through the story pages.
inline void skipIntro(console::ScriptedConsole& console) {
    console.type("\n\n\n");
}
