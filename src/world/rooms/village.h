/*
 * Holds the village's room descriptions as a compile-time table and checks them while compiling,
 * so a text mistake becomes a build error rather than a bad screen. kArea bundles the table with
 * its first room number, the per-room line counts, the words allowed a capital and the beings that
 * must keep one. checks::AreaChecks and the checks:: helpers evaluate that bundle, and each
 * static_assert at the end requires their result to be 0. The full-row rule is the one check
 * written out here: fillsRow looks a line up in kFullRows, and fullRowsOk applies that lookup to
 * every line of one room.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "rooms/room_checks.h"
#include "world/room_record.h"

namespace world::rooms {

// Rooms 1-46: the Village of Kelvorin, the decayed settlement where the game begins. Room
// 28 looks into Cazzamek Cave, room 32 stands at the cemetery gate and room 46 opens onto
// the castle. The banner and rule lines around each description are the room display's.
inline constexpr std::array<RoomRecord, 46> villageRooms{{
    {1,
     {"   You stand at the way into Kelvorin, a village that once prospered under the",
      " King's banner and has since sunk into ruin and mystery. Crooked roofs sag",
      " against the dusk, and whatever dangers emptied these streets remain a riddle."}},
    {2,
     {"   Deserted streets stretch away on every side, and nothing moves along them but",
      " the wind. It rattles loose shutters and drags dead leaves across the cobbles,",
      " and the sheer emptiness of the place sends a shiver through you."}},
    {3,
     {"   Abandoned houses line the lane, doors and windows boarded up with grey",
      " planks. They stand like silent sentinels over long years of neglect and sorrow,",
      " keeping a vigil that nobody asked of them."}},
    {4,
     {"   Footsteps sound behind you, slow and measured, yet when you turn there is",
      " nobody in sight. Through the fog that pools among the ruins drift faint,",
      " ghostly shapes, there one moment and gone the next."}},
    {5,
     {"   The air turns cold as you pass between empty houses. Their roofs have fallen",
      " in, and their ruined frames rise black against the darkening sky like the bones",
      " of old memories that nobody wishes to keep."}},
    {6,
     {"   Somewhere close by a door bangs shut, and the crack of it breaks the quiet.",
      " Whether it was meant as a threat or as an invitation, you cannot tell."}},
    {7,
     {"   Odd laughter rings out far off and dies away. Then a figure in dented armour",
      " steps into your path: a King's Guard, who bars the way and stares at you",
      " without blinking."}},
    {8,
     {"   Crude caricatures of the King are daubed across the walls and the paving",
      " stones, mocking his crown and his throne in smeared paint. The unrest of his",
      " people is written in every stroke."}},
    {9,
     {"   The lane ends in a blind wall. Rubbish lies heaped against it, undisturbed",
      " for years, and the sour smell of neglect hangs over everything."}},
    {10,
     {"   Hooded shapes drift about the square in their long, dark cloaks that hide all",
      " but their hands, pale fingers knotted together. They murmur endless prayers",
      " under their breath and never once look up at you."}},
    {11,
     {"   Broken carts lie tipped over along the verges, their wheels splintered, their",
      " beds empty. Once they rolled in laden with grain and fruit from the farms",
      " around, and the sight of them recalls better times that will not return."}},
    {12,
     {"   The houses along the way grow ever more ruined the further you go: first",
      " roofless, then mere hollow shells, until at last nothing remains of them but",
      " heaps of tumbled stone."}},
    {13,
     {"   A weather-worn stone statue of a hero rises above the rubble, a sword in one",
      " hand and a lantern raised in the other. His name is half forgotten now; he",
      " stands alone, a relic of another age."}},
    {14,
     {"   Worn paving stones run down a street that was busy once, loud with carts and",
      " hawkers and bargaining. Its old life sleeps now beneath a blanket of memories,",
      " and your footsteps echo where crowds once pushed."}},
    {15,
     {"   Lost souls wander silently through the haze, their faces blank and pale as",
      " chalk. They pass without a sound and without a glance, and the air grows chill",
      " wherever they have gone."}},
    {16,
     {"   An old church rises here, aged yet surprisingly well cared for, its door",
      " mended. Untouched by the ruin all around, it seems to beckon you inside."}},
    {17,
     {"   The fences here were put up by hands long gone, and now they rot where they",
      " stand, posts leaning and rails fallen into the weeds. Time lies heavy on",
      " everything, and even the wind seems tired."}},
    {18,
     {"   An old man pushes a squeaking hand cart silently down the empty street. He",
      " keeps his eyes on the cobbles and takes no heed of anything around him."}},
    {19,
     {"   Collapsed buildings have spilled across the street in a great heap of",
      " rubble, broken beams and shattered stone, and it blocks the way completely."}},
    {20,
     {"   Lightning flares across the sky and thunder rolls over the broken rooftops.",
      " In each sudden glare the shadows jump and writhe about you, twisting and",
      " lunging with the storm as if they had come alive."}},
    {21,
     {"   Thin smoke rises into the dusk from a fire somewhere out of sight. Among the",
      " ruins a handful of children run and play, and their laughter rings strangely",
      " out of place here."}},
    {22,
     {"   A dim, narrow alley squeezes between leaning walls. On a broken stool near",
      " its end sits an elderly woman, wrapped in a shawl, who fixes you with a stare",
      " that makes your skin crawl."}},
    {23,
     {"   The road rises slowly between empty houses. Their windows are dark and",
      " hollow, like eyes that have long since seen too much."}},
    {24,
     {"   A heavy silence settles over the street. You cannot shake the feeling of",
      " being watched, and a chill creeps slowly down your back."}},
    {25,
     {"   Eerie music floats on the wind, a reedy tune that rises and falls without",
      " end. With it comes the smell of food cooking somewhere far off, rich and",
      " smoky, making your stomach ache."}},
    {26,
     {"   In a rough camp of patched tents, villagers dance around a fire in spite of",
      " their grief, stamping and turning to a mournful beat. Their leader stands",
      " apart and gives you a look that you cannot read."}},
    {27,
     {"   Carved stone bowls, cut long ago to receive the offerings of the harvest,",
      " stand forsaken at the roadside, empty to a passing glance. Nobody kneels",
      " before them now, and nobody remembers whom they were meant to honour."}},
    {28,
     {"   Ahead the dark mouth of Cazzamek Cave gapes in the hillside, cold breath",
      " seeping from its throat. It seems to invite you in and warn you off at once."}},
    {29,
     {"   A crow calls sadly from a dead branch over this bleak place. Its cry echoes",
      " back from the ruins, menacing and yet strangely alive."}},
    {30,
     {"   A woman in white comes into sight on the road, pacing back and forth and",
      " wringing her hands, as if she were waiting for someone who is very late."}},
    {31,
     {"   Rusty iron fences run across the land in long, crooked rows, keeping the",
      " living apart from the graves of the dead beyond."}},
    {32,
     {"   The cemetery gate creaks and swings on its hinges in the wind, and in its",
      " groaning you almost hear voices calling from beyond."}},
    {33,
     {"   The houses here are shuttered tight, their doors bolted and barred, as if",
      " sealed against ghosts that nobody wants to let in."}},
    {34,
     {"   At a battered gate stands a Guard of the King's army, silent and still. He",
      " faces you squarely and does not say a word."}},
    {35,
     {"   The last inhabitants of Kelvorin roam the streets in rags, searching every",
      " doorway and gutter for a scrap of food or a shred of hope."}},
    {36,
     {"   A Fortune Teller in bright, many-coloured robes blocks your path and studies",
      " your face, murmuring a prophecy whose words trouble you deeply."}},
    {37,
     {"   Carts stand abandoned along the road, still half loaded, left by owners who",
      " fled in haste from some threat that no one dares to name."}},
    {38,
     {"   Walls of crumbling stone line the path, pocked and blackened, the weary",
      " survivors of an attack that came long ago."}},
    {39,
     {"   The ground here is pitted and scarred by old battles. Rusted blades and",
      " broken shields still show through the grass, and the land has not healed."}},
    {40,
     {"   An old wooden bridge crosses a shallow river that murmurs over its stones.",
      " Its worn planks creak and sag under every step you take."}},
    {41,
     {"   Villagers with grey, blank faces shuffle past you. Whatever cheer they once",
      " had lies buried under a dark spell that none of them can break."}},
    {42,
     {"   The path winds upward, twisting between rocks and thorn, toward the castle",
      " gate that looms far ahead against the sky."}},
    {43,
     {"   The King's Guard watches you closely as you approach the huge wooden doors",
      " that bar the way, one hand gripping the shaft of his halberd."}},
    {44,
     {"   \"Halt!\" booms a loud voice, and a stern Guard in golden armour steps out",
      " before you. He demands to know what business you have with the King."}},
    {45,
     {"   Heavy stone walls close in on either side as the way leads past several",
      " checkpoints, each one watched by armed men."}},
    {46,
     {"   The last doors groan open with a long creak, and beyond them lies the faded",
      " splendour of a ruined kingdom, grand and sorrowful in the dusk."}},
}};

namespace village_checks {

// How many lines each village description takes, room by room: the room display puts the
// prompt on the row after the rule line, so a reworded description must keep its count.
inline constexpr std::array<std::size_t, 46> kLineCounts{
    3, 3, 3, 3, 3, 2, 3, 3, 2, 3, 3, 3, 3, 3, 3, 2, 3, 2, 2, 3, 3, 3, 2,
    2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// The only description lines of the village that fill all 80 columns of their row.
struct FullRow {
    // The room's number as stored in RoomRecord::number, not a position in villageRooms.
    int room;
    // Zero-based index into that room's lines: {3, 1} means the second line of room 3.
    std::size_t line;
};
// Any line of exactly 80 characters that is missing from this list makes kLineNotFillingRow
// non-zero and stops the build. So does a listed line of any other length.
inline constexpr FullRow kFullRows[] = {{2, 0}, {3, 1}, {5, 1}, {10, 0}, {11, 0}};

// Linear search of kFullRows, constexpr so that it can run inside the compile-time check. Example:
// fillsRow(5, 1) is true, while fillsRow(5, 0) and fillsRow(6, 1) are false.
constexpr bool fillsRow(int room, std::size_t line) {
    for (const FullRow& row : kFullRows) {
        // Both fields must match; matching on the line index alone would also accept the same line
        // of every other room.
        if (row.room == room && row.line == line) return true;
    }
    return false;
}

// True when, for every line of the room, "measures exactly 80 characters" and "is listed in
// kFullRows" give the same answer. A room with no listed line passes only if none of its lines
// measures exactly 80.
constexpr bool fullRowsOk(const RoomRecord& room) {
    // Only the first lineCount() entries of lines are read, so unused slots of the record play no
    // part.
    for (std::size_t line = 0; line < room.lineCount(); ++line) {
        if ((room.lines[line].size() == 80) != fillsRow(room.number, line)) return false;
    }
    return true;
}

// The capitalised names of the village texts: beings, the village and the cave. Every
// other thing is written in small letters.
inline constexpr std::string_view kNames[] = {"King",     "Guard",    "Fortune", "Teller",
                                              "Kelvorin", "Cazzamek", "Cave"};
// Beings that must never lose their capital letter.
inline constexpr std::string_view kSmallBeings[] = {"king", "guard"};

// No treasure lies in the village, and no room shows a hint line.
inline constexpr checks::Area kArea{.rooms = villageRooms,
                                    .firstRoom = 1,
                                    .lineCounts = kLineCounts,
                                    .names = kNames,
                                    .beings = kSmallBeings};

using Failing = checks::AreaChecks<kArea>;
// Runs fullRowsOk over the area's rooms, and the lambda ignores its index argument. The assertion
// below needs the result to be 0.
inline constexpr int kLineNotFillingRow = checks::firstFailing(
    kArea, [](std::size_t, const RoomRecord& room) { return fullRowsOk(room); });
// The options point the quotation check at room 44, whose description opens with the single quoted
// word "Halt!". The assertion below needs the result to be 0.
inline constexpr int kBadQuotes = checks::firstBadQuotes(kArea, {.room = 44, .oneWord = true});

// Like every assertion here, this one fails the build with its message when the check reports
// anything but 0. Reordering, dropping or duplicating a record is therefore caught at compile
// time.
static_assert(Failing::outOfOrder == 0, "one record per room, rooms 1-46 in order");
// The counts of 2 and 3 add up to 46, the size of kLineCounts, so every entry must be 2 or 3. The
// first row of the array holds six 2s and seventeen 3s, and the second row holds twenty 2s and
// three 3s: 26 and 20.
static_assert(std::ranges::count(kLineCounts, 2) == 26 && std::ranges::count(kLineCounts, 3) == 20,
              "the village has 26 descriptions of two lines and 20 of three");
// Ties kFullRows to the text. Rewording a listed line so that it no longer reaches column 80
// breaks the build, and so does bringing an unlisted line to exactly 80. Either way the list must
// be updated along with the text.
static_assert(kLineNotFillingRow == 0, "only the listed lines fill all 80 columns of their row");
// kArea is given no hint data, and badHint, like the other Failing members, must be 0 for the file
// to compile.
static_assert(Failing::badHint == 0, "no room of the village has a hint line");
// kNames gives the words allowed a capital, and kSmallBeings gives the small forms that must not
// appear. Writing "king" or "guard" in small letters therefore fails here, as does a capital on a
// word outside kNames.
static_assert(Failing::strayCapital == 0,
              "a village description capitalises a thing or lowers a being");
// Room 44's call is the only quoted text. A quotation mark added in any other room stops the
// build.
static_assert(kBadQuotes == 0, "quotation marks belong only around the call in room 44");

}  // namespace village_checks

}  // namespace world::rooms
