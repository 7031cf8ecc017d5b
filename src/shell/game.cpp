/*
 * Starts a game. It binds the console, resets the shared state, sets the caption, colours and maze
 * icon, gives each item flag its start value, and caches each room's exit hint. It then shows the
 * title and story, and fixes the deadline just before the endless turn loop, so time spent reading
 * the story is not counted.
 */
#include "shell/game.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "shell/game_internal.h"
#include "shell/game_state.h"
#include "shell/maze_art.h"
#include "shell/title_story.h"
#include "shell/turn_loop.h"
#include "world/exits/exits.h"
#include "world/items/item_table.h"

namespace shell {

namespace {

constexpr std::string_view kTitle = "Vault Beneath Quarrow's Dusk";
constexpr std::string_view kVersion = "v1.6";

// The window icon: a square of maze (32 cells by 16, 256 pixels a side) with the title
// across its middle row.
const std::vector<std::string_view> kIconPicture = {
    "################################", "#     #           #     #      #",
    "#  #  #  #######  #  #  #  #  ##", "#  #     #     #     #     #   #",
    "#  #######  #  #######  ###### #", "#        #  #        #  #      #",
    "######## #  ######## #  #  #####", "# Vault Beneath Quarrow's Dusk #",
    "#####  #  ########  #  #  ######", "#      #        #   #  #      #",
    "#  ######  ###  #  ######  #  ##", "#  #       #    #       #  #   #",
    "#  #  ######  #######   #  ##  #", "#     #                 #      #",
    "#  #  #  #######  ####  #####  #", "################################",
};

}  // namespace

std::vector<std::string> iconRows() {
    std::vector<std::string> rows;
    // Each picture row is converted through mazeGlyphs before it goes to the window icon.
    for (std::string_view row : kIconPicture) rows.push_back(mazeGlyphs(row));
    return rows;
}

void startup() {
    console::Console& out = con();
    out.setCaption(std::string(kTitle) + " - " + std::string(kVersion));
    // Every game starts in room 1.
    gameState.r = 1;
    // The console is always the 80x30 text screen of 8x16 cells; the game draws in white
    // on black only.
    out.setColors(15, 0);
    out.clear();
    out.setIcon(iconRows());
    for (const world::items::ItemRecord& item : world::items::itemTable) {
        // Each record holds a pointer to a member of GameState, so the item table alone decides
        // which carry flag each entry resets.
        gameState.*item.flag = item.startValue;
    }
    gameState.minutes = 360;
    gameState.seconds = 0;
    // 360 minutes * 60 + 0 seconds = 21600 seconds, six hours of game clock.
    gameState.gameTime = gameState.minutes * 60 + gameState.seconds;
    for (int room = 1; room <= kRoomCount; ++room) {
        // Entry 0 is left empty; the rooms are numbered from 1 to kRoomCount.
        gameState.directions[room] = world::exits::exitHint(room);
    }
}

void setDeadline() {
    // Example: with the clock at 1000.0 when the story ends, doom becomes 22600.0.
    gameState.doom = con().gameClock() + static_cast<double>(gameState.gameTime);
}

void runGame(console::Console& console) {
    useConsole(console);
    // The state is reset before startup so that every field startup does not set begins from its
    // default.
    gameState = {};
    startup();
    titleScreen();
    storyPages();
    setDeadline();
    turnLoop();
}

}  // namespace shell
