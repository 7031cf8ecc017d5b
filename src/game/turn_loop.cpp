/*
 * Draws the main screen of each turn and reads one command, forever. turnLoop clears the screen,
 * prints spacer rows, the maze strip, the compass and the help line, then the current room's
 * banner, description and rule, and hands over to doCommand. The compass letters come from a
 * substring search in the room's exit hint.
 */
#include "game/turn_loop.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "game/command.h"
#include "maze_art.h"
#include "world/areas.h"
#include "world/exits.h"
#include "world/page_lines.h"
#include "world/rooms.h"

namespace game {

namespace {

// Whether the current room's exit hint names the direction word.
bool hintNames(const Session& session, std::string_view word) {
    // A substring match: any hint text containing the word counts, wherever it appears.
    const std::string_view hint = world::exits::exitHint(session.state.room);
    return hint.find(word) != std::string_view::npos;
}

}  // namespace

void mazeStrip(Session& session) {
    for (std::string_view row : kMazeStrip) session.out.print(mazeGlyphs(row));
}

void compass(Session& session) {
    console::Console& out = session.out;
    // Printing without a newline leaves the cursor on this row, so the N lands in column 39, over
    // the plus sign below.
    out.print(std::string(38, ' '), false);
    out.print(hintNames(session, "NORTH") ? "N" : "");
    // 36 blanks, one letter, " + ", one letter and 39 blanks make exactly 80 characters.
    std::string middle(36, ' ');
    middle += hintNames(session, "WEST") ? "W" : " ";
    middle += " + ";
    middle += hintNames(session, "EAST") ? "E" : " ";
    middle += std::string(39, ' ');
    out.print(middle);  // 80 characters: the new line after it takes no extra row
    out.print(std::string(38, ' '), false);
    out.print(hintNames(session, "SOUTH") ? "S" : "");
}

void showRoom(Session& session) {
    const int room = session.state.room;
    // A room number outside 1 to kRoomCount prints nothing here, leaving only the frame above.
    if (room < 1 || room > world::kRoomCount) return;
    console::Console& out = session.out;
    const world::Area& area = world::areaOf(room);
    out.print(world::bannerLine(area.title, area.bannerWidth));
    const world::rooms::RoomRecord* record = world::rooms::roomRecord(room);
    if (record != nullptr) {
        for (std::size_t i = 0; i < record->lineCount(); ++i) out.print(record->lines[i]);
    }
    out.print(world::ruleLine(world::ruleWidth(room)));
    if (record != nullptr && !record->treasureHint.empty() &&
        !session.state.has(*record->hintItem)) {
        out.print(record->treasureHint);
    }
}

void turnLoop(Session& session) {
    for (;;) {
        console::Console& out = session.out;
        out.clear();
        for (int i = 0; i < 3; ++i) out.print("");
        mazeStrip(session);
        out.print("");
        out.print("");
        compass(session);
        out.print("");
        out.print("If you are stuck just type HELP.");
        out.print("");
        showRoom(session);
        // Once the command has been handled, the loop clears and redraws the whole screen for the
        // next turn.
        doCommand(session);
    }
}

}  // namespace game
