#pragma once

#include <string>

#include "game/game.h"
#include "scripted_console.h"

// How a scripted game stopped.
struct GameRun {
    bool ended = false;         // the program ended (end-of-program prompt or close request)
    int status = -1;            // its exit status
    bool closeRequest = false;  // it ended by a close request
    bool scriptRanOut = false;  // the game waited for a key after the script's last one
};

// Plays a game in the session until the program ends or the script of its scripted
// console runs out; the session keeps the state the game was left in.
inline GameRun runScripted(game::Session& session) {
    try {
        game::playGame(session);
    } catch (const console::ProgramEnded& end) {
        return {true, end.status, end.closeRequest, false};
    } catch (const console::ScriptExhausted&) {
        return {false, -1, false, true};
    }
}

// The same in a session of its own.
inline GameRun runScripted(console::ScriptedConsole& console) {
    game::Session session(console);
    return runScripted(session);
}

// The three key presses that lead from the title screen through the story pages.
inline void skipIntro(console::ScriptedConsole& console) {
    console.type("\n\n\n");
}
