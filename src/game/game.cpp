#include "game/game.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "game/title_story.h"
#include "game/turn_loop.h"
#include "maze_art.h"
#include "world/items.h"

namespace game {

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

// The length of a game: six hours of the game clock.
constexpr double kGameSeconds = 360 * 60;

}  // namespace

std::vector<std::string> iconRows() {
    std::vector<std::string> rows;
    for (std::string_view row : kIconPicture) rows.push_back(mazeGlyphs(row));
    return rows;
}

void startup(Session& session) {
    console::Console& out = session.out;
    out.setCaption(std::string(kTitle) + " - " + std::string(kVersion));
    // The console is always the 80x30 text screen of 8x16 cells; the game draws in white
    // on black only.
    out.setColors(15, 0);
    out.clear();
    out.setIcon(iconRows());
    session.state = world::items::startState();
}

void setDeadline(Session& session) {
    session.state.deadline = session.out.gameClock() + kGameSeconds;
}

void runGame(console::Console& console) {
    Session session(console);
    playGame(session);
}

void playGame(Session& session) {
    startup(session);
    titleScreen(session);
    storyPages(session);
    setDeadline(session);
    turnLoop(session);
}

}  // namespace game
