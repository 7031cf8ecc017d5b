#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Maze level four is a run of identical corridors: all its rooms print this description.
inline constexpr std::array<std::string_view, 5> kLevelFourLines{
    "   You stand on the brink of the uncertain. The winding passages of the maze",
    " run off ahead of you, each one hinting at secrets and at danger."};

// Rooms 490-718: The Quindrelt, maze levels three to five. Written so far: the rooms of
// the Obsidian Mirror (506, and 555, which glimpses it from afar), of the Shield of
// Eternity and of the Gauntlet of Dominion.
inline constexpr std::array<RoomRecord, 4> mazeThreeFiveRooms{{
    {506,
     {"   A world adrift in a boundless emptiness, with no floor, no sky and no",
      " horizon, only a silence that keeps its secrets and will never tell them."},
     "-The Obsidian Mirror hovers in the air before you, very still.",
     &shell::GameState::gotMirror},
    {555,
     {"   A filthy chamber reeks of rot. Smashed boxes lie heaped in the corners among",
      " ragged clothing, broken bottles and rubbish trodden into the floor."},
     "-The Obsidian Mirror seems to hover before you, like an echo from afar.",
     &shell::GameState::gotMirror},
    {642, kLevelFourLines, "-The Shield of Eternity hangs displayed upon the wall before you.",
     &shell::GameState::gotShield},
    {710,
     {"   Utter darkness presses in from every side, so thick it seems to swallow",
      " sound. Only the weak light of your lantern pierces it, and barely at that."},
     "-In the darkness the Gauntlet of Dominion glows with a dim red fire.",
     &shell::GameState::gotGauntlet},
}};

static_assert(std::ranges::all_of(mazeThreeFiveRooms, [](const RoomRecord& room) {
    return room.number >= 490 && room.number <= 718 && text::descriptionOk(room) &&
           (room.hintFlag == nullptr ? room.treasureHint.empty()
                                     : text::treasureHintOk(room.treasureHint));
}));
static_assert(std::ranges::find(mazeThreeFiveRooms, 506, &RoomRecord::number)->lineCount() == 2);
static_assert(
    std::ranges::find(mazeThreeFiveRooms, 506, &RoomRecord::number)->treasureHint.size() == 62);
static_assert(std::ranges::find(mazeThreeFiveRooms, 555, &RoomRecord::number)->lineCount() == 2);
static_assert(std::ranges::find(mazeThreeFiveRooms, 642, &RoomRecord::number)->lineCount() == 2);
static_assert(
    std::ranges::find(mazeThreeFiveRooms, 642, &RoomRecord::number)->treasureHint.size() == 65);
static_assert(std::ranges::find(mazeThreeFiveRooms, 710, &RoomRecord::number)->lineCount() == 2);
static_assert(
    std::ranges::find(mazeThreeFiveRooms, 710, &RoomRecord::number)->treasureHint.size() == 68);

}  // namespace world::rooms
