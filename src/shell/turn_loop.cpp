/*
 * Draws each turn's main screen from the shared game state and hands over to doCommand, forever.
 * The banner title comes from the first area whose last room is at or above the current room. The
 * banner and rule widths depend on the room number, and the compass reads the cached exit hint of
 * the current room.
 */
#include "shell/turn_loop.h"

#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "shell/command.h"
#include "shell/game_state.h"
#include "shell/maze_art.h"
#include "shell/screens.h"
#include "world/rooms/rooms.h"

namespace shell {

namespace {

struct Area {
    int lastRoom;
    std::string_view title;
};

// The areas of the world, by their last room, with the titles their banners carry.
constexpr std::array<Area, 11> kAreas = {{
    {46, "Village of Kelvorin"},
    {89, "Cazzamek Cave"},
    {112, "Temple of Solace"},
    {175, "The Cemetery"},
    {221, "The King's Castle"},
    {253, "The Tower"},
    {385, "The Quindrelt"},
    {489, "The Quindrelt_: Level Two"},
    {556, "The Quindrelt_: Level Three"},
    {684, "The Quindrelt_: Level Four"},
    {718, "The Quindrelt_: Level Five"},
}};

std::string_view areaTitle(int room) {
    for (const Area& area : kAreas) {
        if (room <= area.lastRoom) return area.title;
    }
    // A room past 718 matches no area and gets an empty title, so its banner is just underscores.
    return {};
}

// The rooms above ground have the full-width banner; the first ten rooms a full-width rule.
int bannerWidth(int room) {
    // Rooms 1-112 (the village, cave and temple) get 80 characters; every later room gets 79.
    return room <= 112 ? 80 : 79;
}
int ruleWidth(int room) {
    return room <= 10 ? 80 : 79;
}

bool hintNames(std::string_view word) {
    // The room is stored as a float; the cast truncates it to index the cached hints.
    const std::string_view hint = gameState.directions[static_cast<int>(gameState.r)];
    return hint.find(word) != std::string_view::npos;
}

}  // namespace

void mazeStrip() {
    for (std::string_view row : kMazeStrip) con().print(mazeGlyphs(row));
}

void compass() {
    console::Console& out = con();
    out.print(std::string(38, ' '), false);
    out.print(hintNames("NORTH") ? "N" : "");
    std::string middle(36, ' ');
    middle += hintNames("WEST") ? "W" : " ";
    middle += " + ";
    middle += hintNames("EAST") ? "E" : " ";
    middle += std::string(39, ' ');
    out.print(middle);  // 80 characters: the new line after it takes no extra row
    out.print(std::string(38, ' '), false);
    out.print(hintNames("SOUTH") ? "S" : "");
}

void showRoom() {
    const int room = static_cast<int>(gameState.r);
    if (room < 1 || room > kRoomCount) return;
    console::Console& out = con();
    out.print(bannerLine(areaTitle(room), bannerWidth(room)));
    const world::rooms::RoomRecord* record = world::rooms::roomRecord(room);
    if (record != nullptr) {
        for (std::size_t i = 0; i < record->lineCount(); ++i) out.print(record->lines[i]);
    }
    out.print(ruleLine(ruleWidth(room)));
    // hintFlag points to a carry flag in GameState; the hint shows while that flag is still 0,
    // meaning the treasure has not been taken.
    if (record != nullptr && !record->treasureHint.empty() && gameState.*(record->hintFlag) == 0) {
        out.print(record->treasureHint);
    }
}

void turnLoop() {
    for (;;) {
        console::Console& out = con();
        out.clear();
        for (int i = 0; i < 3; ++i) out.print("");
        mazeStrip();
        out.print("");
        out.print("");
        compass();
        out.print("");
        out.print("If you are stuck just type HELP.");
        out.print("");
        showRoom();
        // After the command is handled, the loop clears and redraws the screen for the next turn.
        doCommand();
    }
}

}  // namespace shell
