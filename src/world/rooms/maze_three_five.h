/*
 * Holds the room texts of maze levels three to five as one constexpr table of RoomRecord entries,
 * and checks those texts entirely at compile time. Each record carries a room number and its
 * description lines. Four rooms also carry a treasure hint line and a pointer to the GameState
 * member that flags that treasure. Each check in the nested namespace walks the table through
 * small constexpr helpers and reduces to the number of the first room that breaks a rule, or to 0;
 * the static_asserts at the end require every result to be 0. The checks rely on the table holding
 * rooms 490 to 718 in order, one record each, so that a room's index is its number minus 490.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Maze level four is a run of identical corridors: all its rooms print this description.
inline constexpr std::array<std::string_view, 5> kLevelFourLines{
    "   You stand on the brink of the uncertain. The winding passages of the maze",
    " run off ahead of you, each one hinting at secrets and at danger."};

// Rooms 490-718: The Quindrelt, maze levels three to five. Level three (490-556): the
// swamp with the Hermit's island and the Obsidian Mirror (506, glimpsed again from 555), the
// deserted farm, and the caves of webs, cocoons and bones where the last Priest keeps his
// chapel, down to the pillars over the way to level four. Level four (557-684): identical
// corridors, the Shield of Eternity in 642. Level five (685-718): the underground forest,
// the witch's dungeon and enchanted halls with the Gauntlet of Dominion (710), and the
// throne room of Hazimyra (718).
inline constexpr std::array<RoomRecord, 229> mazeThreeFiveRooms{{
    {490,
     {"   You stand at the brink of a dark drop. Far below, a gloomy swamp stretches",
      " away under drifting mist, its black pools gleaming like dead eyes."}},
    {491,
     {"   You wade through the thick swamp, the mud sucking at your boots with every",
      " step, while the damp air clings to you like a burial shroud."}},
    {492,
     {"   Dead trees twist up out of the water and reach for you with claw-like",
      " branches. Hidden eyes seem to watch you from every knot and hollow."}},
    {493,
     {"   Frogs croak on every side of the swamp in a weird chorus that swells, falls",
      " away and swells again, as if the whole bog were breathing."}},
    {494,
     {"   You push through thick undergrowth. Deep in the swamp bright lights flicker",
      " wildly between the trunks, vanish, and flare up somewhere else."}},
    {495,
     {"   A rickety wooden platform creaks beneath your weight and rocks on the dark",
      " water. Its rotten planks sag lower with every step you take."}},
    {496,
     {"   You gather yourself and jump from the platform, landing hard on a patch of",
      " firm ground. Before you stands a weathered, crooked cabin, its roof sagging",
      " and its walls leaning as if one gust could tip it into the swamp."}},
    {497,
     {"   Inside the cabin all is chaos. Chairs lie smashed and shelves hang torn from",
      " the walls: the home stands wrecked and deserted, as if its owner fled."}},
    {498,
     {"   Empty walls and a bare floor surround you. Nothing has been left behind, and",
      " an eerie cold seeps from the very boards, as if the room remembered something."}},
    {499,
     {"   A rough pit for fires has been dug into the ground here. Its ashes are fresh",
      " and still faintly warm: someone sat beside it not long ago."}},
    {500,
     {"   A huge Toad rises out of the swamp, water streaming from its warty hide. Its",
      " blood-red eyes fix upon you, and it watches you hungrily."}},
    {501,
     {"   The ground of the island is strewn with bones, cracked and stained by the",
      " weather. They tell a grim tale of all who came here before you."}},
    {502,
     {"   Bright flashes burst far off over the swamp and light the mist in sickly",
      " colours, and a howl rolls across the water like the cry of the dead."}},
    {503,
     {"   Skeletal arms burst from the still water on either side and grab at your",
      " legs with bony fingers. You tear yourself free and stagger on."}},
    {504,
     {"   A wall of dense, twisted brush blocks the way ahead. Its thorny branches",
      " shift and creak as you watch, almost as if the thicket were alive."}},
    {505,
     {"   Grass grows up to your knees here at the misty edge of the swamp, brushing",
      " wetly against your legs as you move on through the grey haze."}},
    {506,
     {"   A world adrift in a boundless emptiness, with no floor, no sky and no",
      " horizon, only a silence that keeps its secrets and will never tell them."},
     "-The Obsidian Mirror hovers in the air before you, very still.",
     &shell::GameState::gotMirror},
    {507,
     {"   A deep croak rumbles out of the swamp, so low that you feel it in your",
      " chest. It is a warning of the dangers that wait beyond this place."}},
    {508,
     {"   Far away a slender wisp of smoke climbs skyward from the reeds. It may be a",
      " sign of life out here in the swamp, or it may be a warning."}},
    {509,
     {"   A tired Hermit rests beside a crackling fire after a long day of crab",
      " fishing, his nets and traps heaped at his side and still dripping."}},
    {510,
     {"   In this uncharted land an ancient altar rises from a small clearing, its",
      " stone worn smooth and cracked by more years than anyone could count."}},
    {511,
     {"   The ground feels as hard as rock beneath your feet. Nothing moves, no frog",
      " croaks and no reed stirs: everything here is eerily still."}},
    {512,
     {"   Silence and darkness close in around you, swallowing the last traces of",
      " light until even your lantern seems to shrink and falter."}},
    {513,
     {"   Ahead lies a void of utter darkness, deep and hungry. Something tells you",
      " that it would be wiser to turn back and keep to the known path."}},
    {514,
     {"   You come upon a deserted farm. Its fences lean, its tools lie rusting where",
      " they were dropped, and of its keepers there is no trace at all."}},
    {515,
     {"   Golden wheat grows up to your knees and sways in the wind across the fields,",
      " rippling like the sea and whispering as you wade through it."}},
    {516,
     {"   A sudden burst of beating wings explodes from the grain around you.",
      " Startled, you dive for cover and lie still until the flock has gone."}},
    {517,
     {"   Creeping low through the grain, you make out a farmhouse far off across the",
      " fields. Somewhere close by an owl calls into the gloom."}},
    {518,
     {"   You step inside the farmhouse and find a small, plain kitchen: a scrubbed",
      " table, a cold hearth and a few clay pots lined up on a shelf."}},
    {519,
     {"   A small bedroom, its corners dusty and its walls dark with soot, holds just",
      " one bed and a shabby dresser with sagging drawers."}},
    {520,
     {"   This storeroom is well stocked. Sacks of flour lean against the walls, dried",
      " fruit hangs on strings, and cured meat dangles from hooks."}},
    {521,
     {"   A calm, thoughtful farmer sits reading in an old chair beside a lamp. He",
      " looks up from his book, nods to you and bids you welcome."}},
    {522,
     {"   The wind screams down a broken-down track that winds between the rocks and",
      " vanishes into shadow, tugging at your clothes as it passes."}},
    {523,
     {"   A cave opening yawns in the rock before you. The wind moans in its throat",
      " like a mourner keening over a fresh grave."}},
    {524,
     {"   A slimy, shining film covers the walls of the cave. It glistens in your",
      " lantern light and comes away cold and sticky on your fingers."}},
    {525,
     {"   Something bangs against the walls in the stifling dark, slow and steady,",
      " like a fist on a coffin lid. The sound seems to come from everywhere."}},
    {526,
     {"   The air here is heavy and utterly still. It presses on your chest and seems",
      " to hold its breath, as if guarding secrets hidden in the rock."}},
    {527,
     {"   Dense webbing clings across the walls from floor to ceiling, spun by",
      " creatures that stay out of sight. Its strands quiver, though no wind blows."}},
    {528,
     {"   Step by careful step you make your way deeper into the depths. The shadows",
      " at the edge of your light seem to wait for you."}},
    {529,
     {"   A panicked voice calls out from the dark ahead. At the fringe of your",
      " lantern light a Robed Figure comes into view, its black garments in tatters."}},
    {530,
     {"   The flicker of your lantern barely lights the path ahead. Loose stones and",
      " sudden drops lurk at its edge, ready to betray a careless foot."}},
    {531,
     {"   In the middle of a bare chamber lie the skeletal remains of a traveller,",
      " still wrapped in rotted clothing. Here the journey came to its end."}},
    {532,
     {"   Going further underground, you step into a cold puddle. The icy water floods",
      " your boot, and a chill climbs slowly up your leg."}},
    {533,
     {"   The ground begins to shake. You put out your lantern and hide in a crevice,",
      " waiting in the blackness while rocks crash down, until the quake is over."}},
    {534,
     {"   A great open space stretches before you, crossed by huge shining webs that",
      " span the chasm like bridges from one wall to the other."}},
    {535,
     {"   You squeeze through a tight passage into a cave littered with splintered",
      " timber, beams and props left over from some old disaster."}},
    {536,
     {"   The air is damp and heavy. Dense cobwebs coat the walls and droop from the",
      " ceiling in grey veils that brush your face as you pass."}},
    {537,
     {"   Along the wall, under a thick coat of dust, lie skeletal remains that nobody",
      " has disturbed in a very long time. No footprints lead here."}},
    {538,
     {"   Somewhere ahead in the shadows someone cries out desperately for mercy,",
      " again and again, until the voice breaks into sobbing."}},
    {539,
     {"   A cocoon is fixed to the wall here, as large as a man and bound tight with",
      " silk. It is a grim hint of what could happen to you."}},
    {540,
     {"   The passage ends in a dead end. The stench of death hangs so thick here that",
      " it catches in your throat and makes your eyes water."}},
    {541,
     {"   A dark, narrow corridor opens here and slopes away downward. Its walls close",
      " in on both sides and draw you ever deeper underground."}},
    {542,
     {"   A dead end. From somewhere far off, faint groans of pain echo through the",
      " rock, rising and falling like the breath of the dying."}},
    {543,
     {"   The deeper you go, the hotter it grows. Sweat runs down your face, and",
      " tormented cries ring from all around you in the stifling dark."}},
    {544,
     {"   Fine spider webs hang over the walls and ceiling in countless layers. Their",
      " threads catch the faint light of your lantern and shimmer."}},
    {545,
     {"   In this foul chamber cocoons hang on the walls, row upon row. Something",
      " rustles within them, and now and then one of them twitches."}},
    {546,
     {"   Your lantern gutters, and in the total darkness an evil hissing rises close",
      " by. You freeze where you stand, not daring to breathe."}},
    {547,
     {"   A dark shape dashes past at the edge of your light, too fast to see clearly,",
      " and vanishes into a pit in the floor without a sound."}},
    {548,
     {"   A terrible scream rings out above you. Moments later a body drops from the",
      " darkness overhead and hits the ground at your feet."}},
    {549,
     {"   The floor is littered with the bones of the unlucky, skulls and ribs heaped",
      " in drifts. Somewhere close by a drum beats, slow and deep."}},
    {550,
     {"   A rough little room holds an altar of stone and timber, a plain bed of straw",
      " and ragged blankets in one corner and, seated on a stool beside the altar, a",
      " solemn Priest who watches you in silence with his hands folded."}},
    {551,
     {"   Overhead hangs the Holy Spirit, a rough and grotesque effigy of scrap wood",
      " with eight spindly legs and a human skull for its body."}},
    {552,
     {"   A yellow glint flashes in your lantern light from the dark ahead, vanishes",
      " and comes again. Something out there has its eyes on you."}},
    {553,
     {"   The ground slopes steeply here toward the edge of an abyss. Loose stones",
      " skitter away from your feet and fall without a sound."}},
    {554, {"   A bare, blank dead end. Nothing here but cold stone."}},
    {555,
     {"   A filthy chamber reeks of rot. Smashed boxes lie heaped in the corners among",
      " ragged clothing, broken bottles and rubbish trodden into the floor."},
     "-The Obsidian Mirror seems to hover before you, like an echo from afar.",
     &shell::GameState::gotMirror},
    {556,
     {"   You stand between two pillars of carved stone and look out over the chaos of",
      " the maze, its passages tangled far below you in the dark."}},
    {557, kLevelFourLines},
    {558, kLevelFourLines},
    {559, kLevelFourLines},
    {560, kLevelFourLines},
    {561, kLevelFourLines},
    {562, kLevelFourLines},
    {563, kLevelFourLines},
    {564, kLevelFourLines},
    {565, kLevelFourLines},
    {566, kLevelFourLines},
    {567, kLevelFourLines},
    {568, kLevelFourLines},
    {569, kLevelFourLines},
    {570, kLevelFourLines},
    {571, kLevelFourLines},
    {572, kLevelFourLines},
    {573, kLevelFourLines},
    {574, kLevelFourLines},
    {575, kLevelFourLines},
    {576, kLevelFourLines},
    {577, kLevelFourLines},
    {578, kLevelFourLines},
    {579, kLevelFourLines},
    {580, kLevelFourLines},
    {581, kLevelFourLines},
    {582, kLevelFourLines},
    {583, kLevelFourLines},
    {584, kLevelFourLines},
    {585, kLevelFourLines},
    {586, kLevelFourLines},
    {587, kLevelFourLines},
    {588, kLevelFourLines},
    {589, kLevelFourLines},
    {590, kLevelFourLines},
    {591, kLevelFourLines},
    {592, kLevelFourLines},
    {593, kLevelFourLines},
    {594, kLevelFourLines},
    {595, kLevelFourLines},
    {596, kLevelFourLines},
    {597, kLevelFourLines},
    {598, kLevelFourLines},
    {599, kLevelFourLines},
    {600, kLevelFourLines},
    {601, kLevelFourLines},
    {602, kLevelFourLines},
    {603, kLevelFourLines},
    {604, kLevelFourLines},
    {605, kLevelFourLines},
    {606, kLevelFourLines},
    {607, kLevelFourLines},
    {608, kLevelFourLines},
    {609, kLevelFourLines},
    {610, kLevelFourLines},
    {611, kLevelFourLines},
    {612, kLevelFourLines},
    {613, kLevelFourLines},
    {614, kLevelFourLines},
    {615, kLevelFourLines},
    {616, kLevelFourLines},
    {617, kLevelFourLines},
    {618, kLevelFourLines},
    {619, kLevelFourLines},
    {620, kLevelFourLines},
    {621, kLevelFourLines},
    {622, kLevelFourLines},
    {623, kLevelFourLines},
    {624, kLevelFourLines},
    {625, kLevelFourLines},
    {626, kLevelFourLines},
    {627, kLevelFourLines},
    {628, kLevelFourLines},
    {629, kLevelFourLines},
    {630, kLevelFourLines},
    {631, kLevelFourLines},
    {632, kLevelFourLines},
    {633, kLevelFourLines},
    {634, kLevelFourLines},
    {635, kLevelFourLines},
    {636, kLevelFourLines},
    {637, kLevelFourLines},
    {638, kLevelFourLines},
    {639, kLevelFourLines},
    {640, kLevelFourLines},
    {641, kLevelFourLines},
    {642, kLevelFourLines, "-The Shield of Eternity hangs displayed upon the wall before you.",
     &shell::GameState::gotShield},
    {643, kLevelFourLines},
    {644, kLevelFourLines},
    {645, kLevelFourLines},
    {646, kLevelFourLines},
    {647, kLevelFourLines},
    {648, kLevelFourLines},
    {649, kLevelFourLines},
    {650, kLevelFourLines},
    {651, kLevelFourLines},
    {652, kLevelFourLines},
    {653, kLevelFourLines},
    {654, kLevelFourLines},
    {655, kLevelFourLines},
    {656, kLevelFourLines},
    {657, kLevelFourLines},
    {658, kLevelFourLines},
    {659, kLevelFourLines},
    {660, kLevelFourLines},
    {661, kLevelFourLines},
    {662, kLevelFourLines},
    {663, kLevelFourLines},
    {664, kLevelFourLines},
    {665, kLevelFourLines},
    {666, kLevelFourLines},
    {667, kLevelFourLines},
    {668, kLevelFourLines},
    {669, kLevelFourLines},
    {670, kLevelFourLines},
    {671, kLevelFourLines},
    {672, kLevelFourLines},
    {673, kLevelFourLines},
    {674, kLevelFourLines},
    {675, kLevelFourLines},
    {676, kLevelFourLines},
    {677, kLevelFourLines},
    {678, kLevelFourLines},
    {679, kLevelFourLines},
    {680, kLevelFourLines},
    {681, kLevelFourLines},
    {682, kLevelFourLines},
    {683, kLevelFourLines},
    {684, kLevelFourLines},
    {685,
     {"   Tall trees rise all around you, their boughs swaying and groaning as though",
      " pushed by a strong wind, yet not a breath of air touches your face."}},
    {686,
     {"   The winding path draws you further into the forest. Every step is veiled in",
      " mystery, and the trees close ranks behind you as you go."}},
    {687,
     {"   Soft whispering comes from the hidden shadows all around, too faint to make",
      " out any words. Whenever you turn toward it, it falls silent."}},
    {688,
     {"   The ground shakes beneath you, and fine dust trickles down from the maze's",
      " ceilings high above the trees, settling on your shoulders."}},
    {689,
     {"   Far off, a dim shape wanders through the wilds between the trunks. It may be",
      " a person, or it may not; it never once turns your way."}},
    {690,
     {"   You follow the bends of the path, and with every turn the feeling grows that",
      " something is watching you from among the trees."}},
    {691,
     {"   A steep trail drops away toward a valley below. It runs on into uncharted",
      " land, where the forest swallows everything in gloom."}},
    {692,
     {"   Each careful step leads you deeper into a strange and puzzling world, where",
      " nothing grows quite as it should and the light has no source."}},
    {693,
     {"   A little stream babbles alongside the path, clear and cold. Its song calls",
      " to mind the world above, and the open sky you left behind."}},
    {694,
     {"   Fallen rocks and rubble choke the way forward. Every stone shifts underfoot,",
      " and one careless step could send you sprawling."}},
    {695,
     {"   The ground drops away at a cliff edge, high above the treetops of the",
      " forest. A cold wind rises from the depths and tugs at you."}},
    {696,
     {"   A world forgotten by time lies all around you, untouched and silent. For a",
      " moment you wonder what secrets it hides beneath its roots."}},
    {697,
     {"   Far off, smoke climbs into the still air. The smell of wood fires drifts",
      " toward you through the trees, homely and strangely out of place."}},
    {698,
     {"   The darkness thickens around you. Your lantern throws jumpy shadows that",
      " leap across the trunks and seem to move of their own accord."}},
    {699,
     {"   A silent, unholy place. The very air seems to resist you, thick and sullen,",
      " pushing back against every step you take."}},
    {700,
     {"   A wall of trees bars the way, their trunks grown together as tight as a",
      " fortress. Beyond them a strange glow flickers in the distance."}},
    {701,
     {"   The ground shakes beneath your feet before the entrance of the witch's",
      " dungeon. It is cut deep into the earth, a jagged mouth of rock ringed with",
      " broken stones, and a cold breath rises from it as if it were alive."}},
    {702,
     {"   A huge hall opens before you, with lofty arches and fine carvings on every",
      " wall. They speak of mighty sorcery, old beyond all memory."}},
    {703,
     {"   Music drifts from a chamber close by, soft and strange, and with it comes an",
      " otherworldly scent of lilies and smoke that clouds your thoughts."}},
    {704,
     {"   The witch's Apprentice steps out of the shadows, dressed all in black. She",
      " greets you with a friendly smile that you cannot quite puzzle out."}},
    {705,
     {"   The walls shake and crack around you, then fall away into nothing. Above you",
      " a starry night sky opens, vast and cold and impossibly deep."}},
    {706,
     {"   With each step you take, another star kindles overhead, flaring into being",
      " in the blackness as though the sky were answering you. Behind you a trail of",
      " new lights marks the way you came, glittering and silent."}},
    {707,
     {"   The hallway twists ahead of you, swelling and shrinking as if it were",
      " breathing. The walls feel warm to the touch, like living flesh."}},
    {708,
     {"   A huge window looks out on a wild and cursed land under a blood-red sky,",
      " where restless stars glimmer over a wilderness without end."}},
    {709,
     {"   You enter a ballroom of impossible splendour. Chandeliers hang in the air",
      " with nothing to hold them, and the floor mirrors a ceiling that is not there.",
      " Out of thin air a ghostly Specter takes shape, bowing to partners no one sees."}},
    {710,
     {"   Utter darkness presses in from every side, so thick it seems to swallow",
      " sound. Only the weak light of your lantern pierces it, and barely at that."},
     "-In the darkness the Gauntlet of Dominion glows with a dim red fire.",
     &shell::GameState::gotGauntlet},
    {711,
     {"   Light suddenly floods in from all sides, and you find yourself standing in a",
      " wide field where the grass glows softly around your feet."}},
    {712,
     {"   A cold breeze sweeps over you and chills you to the bone. Far away a wolf",
      " howls, long and lonely, and the sound does not fade."}},
    {713,
     {"   You stand at a cliff edge. Below you there is no ground at all, only a sky",
      " that flows past like a river of shifting colours."}},
    {714,
     {"   A jagged staircase rises from the ground and climbs into a boundless",
      " emptiness. Its top, if it has one, is lost in the void."}},
    {715,
     {"   Around you the seasons change violently. Burning summer scorches your skin,",
      " the leaves flame red and fall, and then winter rushes in, freezing your breath",
      " and crusting your cloak with ice, all within a few heartbeats."}},
    {716,
     {"   A long, silent hallway stretches ahead, lined with dark doors. Somewhere",
      " along it a woman laughs softly, though no one is in sight."}},
    {717,
     {"   At last the great doors of a lost kingdom's throne room stand before you,",
      " carved with crowns and tall as towers, their gilding long tarnished."}},
    {718,
     {"   You stand in the dim hall of the throne, lit only by torches that gutter in",
      " the drifting mist. At the far end the witch Hazimyra sits grinning upon a",
      " throne built from the bones of people, its high back crowned with skulls. She",
      " is veiled in black, and in the torchlight her face seems to shift and ripple,",
      " while her shadow behind her is far too large for any woman."}},
}};

// Compile-time checks of the texts above.
namespace maze_three_five_checks {

// The number of description lines of the rooms of maze level three (490-556) and of maze
// level five (685-718), in room order: the prompt row of the main screen follows from it.
// Every room of level four prints the two lines of kLevelFourLines.
inline constexpr std::array<std::size_t, 67> kLevelThreeLineCounts{
    2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 1, 2, 2};
// Entry k belongs to room 685 + k, so the 3 at index 16 is room 701 and the closing 5 is room 718;
// adding, removing or rewrapping a level five room's lines means changing its entry here.
inline constexpr std::array<std::size_t, 34> kLevelFiveLineCounts{
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3,
    2, 2, 2, 2, 3, 2, 2, 3, 2, 2, 2, 2, 2, 3, 2, 2, 5};

// Level four is the closed range 557 to 684, which is 128 rooms; the checks use this test to treat
// all of them as one shared text.
constexpr bool onLevelFour(int room) {
    // Both bounds are inclusive, so 556 still belongs to level three and 685 already belongs to
    // level five.
    return room >= 557 && room <= 684;
}

// Returns the line count a room must have: level three reads index room - 490, level four is fixed
// at 2, and level five reads index room - 685. For room 496 that is index 6 of the level three
// table, which gives 3. Only numbers 490 to 718 have entries.
constexpr std::size_t expectedLineCount(int room) {
    // Every number up to 556 is read from the level three table, so a number below 490 would wrap
    // to a huge size_t index here.
    if (room <= 556) return kLevelThreeLineCounts[static_cast<std::size_t>(room - 490)];
    // This test comes before the level five lookup, so numbers 557 to 684 never reach that table.
    if (onLevelFour(room)) return 2;
    // Reached only for numbers above 684; room 700 reads index 15, which is 2.
    return kLevelFiveLineCounts[static_cast<std::size_t>(room - 685)];
}

// The names of beings and treasures, written with capitals; any other word with a capital
// letter must begin a sentence.
inline constexpr std::string_view kNames[] = {
    "Toad",    "Hermit",   "Robed",    "Figure", "Priest", "Holy",     "Spirit",   "Apprentice",
    "Specter", "Hazimyra", "Obsidian", "Mirror", "Shield", "Eternity", "Gauntlet", "Dominion"};

// The beings that answer the player's commands never lose their capitals.
inline constexpr std::string_view kSmallBeings[] = {
    "toad", "hermit", "robed figure", "priest", "holy spirit", "apprentice", "specter", "hazimyra"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there.
struct Mention {
    // The room the phrase is looked for in; a number with no record in the table is never tested.
    int room;
    // Matched case-sensitively, and only where no ASCII letter touches either end of the phrase,
    // as mentions() checks.
    std::string_view words;
};
// A room appears once per required phrase, as 519 and 550 do, and each pair is checked on its own.
// A phrase must be spelled in the exact case of the text, so "Toad" would not match "toad".
inline constexpr Mention kMentions[] = {{500, "Toad"},         {501, "bones"},
                                        {509, "Hermit"},       {510, "altar"},
                                        {515, "wheat"},        {519, "bed"},
                                        {519, "dresser"},      {527, "webbing"},
                                        {529, "Robed Figure"}, {531, "skeletal remains"},
                                        {534, "webs"},         {537, "skeletal remains"},
                                        {539, "cocoon"},       {544, "spider webs"},
                                        {545, "cocoons"},      {548, "body"},
                                        {549, "bones"},        {550, "altar"},
                                        {550, "bed"},          {550, "Priest"},
                                        {551, "Holy Spirit"},  {693, "stream"},
                                        {704, "Apprentice"},   {708, "window"},
                                        {709, "Specter"},      {718, "Hazimyra"}};

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
struct JoinedText {
    // A borrowed reference, so a JoinedText must not outlive the record it reads; the checks build
    // it in place around a table entry or a record local to the calling function.
    const RoomRecord& room;

    // The total length of all the lines; empty lines add nothing, so kLevelFourLines measures as
    // its two written lines.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (const std::string_view& line : room.lines) n += line.size();
        // Together with operator[], this lets the text helpers treat a room exactly like one
        // string_view.
        return n;
    }
    // Maps a joined index to its line by subtracting the lengths of the earlier lines. With lines
    // of 75 and 70 characters, index 80 reads character 5 of the second line.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            if (k < line.size()) return line[k];
            // Subtracting only after the test keeps k below the remaining lines' total, so it
            // never wraps around.
            k -= line.size();
        }
        // An index at or past size() yields a NUL character, which isLetter counts as a
        // non-letter; the helpers below only read indexes below size().
        return '\0';
    }
};

// Counts ASCII letters only, so apostrophes, hyphens, commas and digits all end a word; "Hermit's"
// therefore begins with the name "Hermit".
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Takes any type with size() and operator[], so it serves both JoinedText and a plain
    // string_view such as a hint line.
    const std::size_t size = text.size();
    // Tries every start position where the phrase still fits; a phrase longer than the text tests
    // nothing and gives false.
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        // n counts how many leading characters of the phrase match at this position.
        std::size_t n = 0;
        while (n < words.size() && text[at + n] == words[n]) ++n;
        // A full match counts only if each side is a text end or a non-letter. So "bed" in room
        // 519 skips over "bedroom" and matches the later " bed ".
        if (n == words.size() && (at == 0 || !isLetter(text[at - 1])) &&
            (at + n == size || !isLetter(text[at + n]))) {
            // The first whole-word hit is enough; later positions are not scanned.
            return true;
        }
    }
    return false;
}

// True when the letters starting at position at spell one of kNames exactly.
constexpr bool isName(const auto& text, std::size_t at, std::size_t letters) {
    // Names are compared in the case they are written in kNames, so a capital word must match one
    // of them letter for letter.
    for (std::string_view name : kNames) {
        // A name of a different length is skipped, so "Holy" is accepted but a word whose letters
        // are "Holyman" is not.
        if (name.size() != letters) continue;
        std::size_t i = 0;
        while (i < letters && name[i] == text[at + i]) ++i;
        if (i == letters) return true;
    }
    return false;
}

// Every word that begins with a capital letter either begins a sentence or is a name, and
// no being that answers commands is written in small letters.
constexpr bool capitalsOk(const auto& text) {
    // Small-letter forms are looked for as whole phrases, case-sensitively. A room may say "Toad",
    // but any "toad" or "robed figure" fails it, while "toads" does not match because a letter
    // follows.
    for (std::string_view being : kSmallBeings) {
        if (mentions(text, being)) return false;
    }
    const std::size_t size = text.size();
    // Starting from '.' lets the first word of the text take a capital.
    char before = '.';  // the last character before the current word that is not a blank
    // Each pass handles one word, a maximal run of non-blank characters; at is moved to the word's
    // end, and the loop increment then steps over the blank.
    for (std::size_t at = 0; at < size; ++at) {
        // Blanks only separate words, so they are skipped before a word starts.
        if (text[at] == ' ') continue;
        std::size_t end = at;
        while (end < size && text[end] != ' ') ++end;
        // Only a word's first character is tested, and only when the previous word did not end in
        // '.', '!' or '?'. After a colon, a comma or a closing quote the word is mid-sentence, so
        // a capital "I" there fails because no name has one letter.
        if (text[at] >= 'A' && text[at] <= 'Z' && before != '.' && before != '!' && before != '?') {
            std::size_t letters = 0;
            while (at + letters < end && isLetter(text[at + letters])) ++letters;
            // Only the word's leading letters are matched against kNames, so "Robed" passes on its
            // own and the trailing period of "Toad." is ignored.
            if (!isName(text, at, letters)) return false;
        }
        // end is greater than at here because text[at] is not a blank, so end - 1 stays inside the
        // word. A word ending in '!' lets the next word open a sentence.
        before = text[end - 1];
        // Jumping to end avoids testing the inner letters of the word as if they started words.
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // The leading blanks are the first line's indent and are not counted as doubles.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // Starts one past the first non-blank, so text[at - 1] always exists and is never part of the
    // indent; a text of blanks only runs no iterations and passes.
    for (++at; at < text.size(); ++at) {
        // Joining adds no separator, so a line that ends in a blank followed by a line that starts
        // with its own blank shows up here as a double blank.
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Compares the joined characters, so two records with the same words but different line breaks
// count as the same text.
constexpr bool sameText(const RoomRecord& a, const RoomRecord& b) {
    const JoinedText x{a};
    const JoinedText y{b};
    // The length test first avoids a character-by-character walk whenever the sizes differ.
    if (x.size() != y.size()) return false;
    // Each JoinedText index walks the lines again, so this walk costs a little more per character
    // than a flat string would.
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] != y[k]) return false;
    }
    return true;
}

// Needs both the same line count and the same joined text, because sameText alone would accept the
// shared words wrapped onto different lines.
constexpr bool printsLevelFourLines(const RoomRecord& room) {
    // A record local to this function, numbered 557 and built from kLevelFourLines, serves as the
    // reference; its number is never compared.
    const RoomRecord levelFour{557, kLevelFourLines};
    return room.lineCount() == levelFour.lineCount() && sameText(room, levelFour);
}

// The first room whose record fails `check`, or 0 when all pass.
constexpr int firstFailing(auto check) {
    // Passes each record together with its index, so a check can test position, as kRoomOutOfOrder
    // does. 0 can mean success because the table holds only rooms 490 to 718.
    for (std::size_t i = 0; i < mazeThreeFiveRooms.size(); ++i) {
        // Stops at the lowest failing index, which is also the lowest failing room once the order
        // check holds.
        if (!check(i, mazeThreeFiveRooms[i])) return mazeThreeFiveRooms[i].number;
    }
    return 0;
}

// The same over the distinct texts: every room outside level four, and room 557 for the one
// text that all of level four prints (the line count check holds the others to it).
constexpr int firstFailingText(auto check) {
    // Walks the table in order and reports the lowest failing room among the distinct texts.
    for (const RoomRecord& room : mazeThreeFiveRooms) {
        // The level four rooms other than 557 are skipped, because kWrongLineCount already ties
        // their text to kLevelFourLines; once that check holds, testing 557 covers all 128.
        if (onLevelFour(room.number) && room.number != 557) continue;
        if (!check(room)) return room.number;
    }
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0. The rooms of level four
// share one text on purpose; no other room may repeat it or another room's text.
constexpr int firstRepeatedText() {
    // Every level three room comes before every level four room, so only this direct compare can
    // catch a level three room repeating their shared text.
    const RoomRecord levelFour{557, kLevelFourLines};
    for (std::size_t i = 0; i < mazeThreeFiveRooms.size(); ++i) {
        const RoomRecord& room = mazeThreeFiveRooms[i];
        // A level four room is never reported, since those rooms share one text by design.
        if (onLevelFour(room.number)) continue;
        if (sameText(room, levelFour)) return room.number;
        // Compares against every earlier record, which is quadratic in the table size. A repeat is
        // reported at the later room: if room 700 copied room 513's text, the result is 700.
        for (std::size_t j = 0; j < i; ++j) {
            if (sameText(room, mazeThreeFiveRooms[j])) return room.number;
        }
    }
    return 0;
}

// The first written room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // For each required phrase, every record with that room number is searched, and the scan stops
    // at the first missing phrase in kMentions order.
    for (const Mention& m : kMentions) {
        for (const RoomRecord& room : mazeThreeFiveRooms) {
            // Building the JoinedText inline keeps it within the lifetime of the table entry it
            // reads.
            if (room.number == m.room && !mentions(JoinedText{room}, m.words)) return m.room;
        }
    }
    return 0;
}

// The treasure whose hint line a room shows, by its flag and name; only four rooms have one.
struct Hint {
    // The room whose record must carry this hint.
    int room;
    // A pointer to a float member of GameState that the record's hintFlag must equal; both mirror
    // rooms name gotMirror.
    float shell::GameState::*flag;
    // The name the hint line must contain as a whole phrase, in this case.
    std::string_view treasure;
};
// Each room number appears once, so hintOk stops at the first match; rooms 506 and 555 both point
// at the mirror.
inline constexpr Hint kHints[] = {{506, &shell::GameState::gotMirror, "Obsidian Mirror"},
                                  {555, &shell::GameState::gotMirror, "Obsidian Mirror"},
                                  {642, &shell::GameState::gotShield, "Shield of Eternity"},
                                  {710, &shell::GameState::gotGauntlet, "Gauntlet of Dominion"}};

// A listed room must pass four tests: the shared format check text::treasureHintOk, the exact flag
// pointer, the treasure's full name and the capital rules. Every other room must have neither a
// hint nor a flag.
constexpr bool hintOk(const RoomRecord& room) {
    for (const Hint& hint : kHints) {
        if (hint.room == room.number) {
            // The capital check drops the hint's first character, which is '-' in every hint
            // shown, so the check starts at the first word with a sentence start before it.
            return text::treasureHintOk(room.treasureHint) && room.hintFlag == hint.flag &&
                   mentions(room.treasureHint, hint.treasure) &&
                   capitalsOk(room.treasureHint.substr(1));
        }
    }
    // An unlisted room with any hint text or any flag fails, so adding a hint to a room also means
    // adding a kHints entry for it.
    return room.treasureHint.empty() && room.hintFlag == nullptr;
}

// Finds the record by number and returns its hint length; a room with no record and a room without
// a hint both give 0.
constexpr std::size_t hintLength(int number) {
    for (const RoomRecord& room : mazeThreeFiveRooms) {
        // Room numbers are unique once the order check holds, so the first match is the only one.
        if (room.number == number) return room.treasureHint.size();
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.number == 490 + static_cast<int>(i); });
// Line format is judged by text::descriptionOk for every record, level four included.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// Every room must match its entry in the count tables. For a level four room the count is 2, and
// its text must also equal kLevelFourLines.
inline constexpr int kWrongLineCount = firstFailing([](std::size_t, const RoomRecord& room) {
    return room.lineCount() == expectedLineCount(room.number) &&
           (!onLevelFour(room.number) || printsLevelFourLines(room));
});
// Runs over the distinct texts only, so a capital error in the shared level four text is reported
// as room 557.
inline constexpr int kStrayCapital =
    firstFailingText([](const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
// Like kStrayCapital, this reports a doubled blank in the shared level four text as room 557.
inline constexpr int kDoubleBlank =
    firstFailingText([](const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Covers every record, so a hint added to a level four room other than 642 is caught as well.
inline constexpr int kBadHint =
    firstFailing([](std::size_t, const RoomRecord& room) { return hintOk(room); });
// Reports the later room of the first repeated pair that the scan finds.
inline constexpr int kRepeatedText = firstRepeatedText();
// Reports the room of the first kMentions entry that fails, not the lowest room number.
inline constexpr int kMissingMention = firstMissingMention();

// Index i must hold room 490 + i across all 229 records, so the numbers run 490 to 718 with no gap
// and no duplicate; expectedLineCount's indexing relies on this.
static_assert(mazeThreeFiveRooms.size() == 229 && kRoomOutOfOrder == 0,
              "one record per room, rooms 490-718 in order");
// kBadLines names the first room whose lines fail text::descriptionOk.
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
// A failure here can mean a wrong entry in the count tables as much as a wrong room text.
static_assert(kWrongLineCount == 0,
              "each room has its number of lines; every room of level four prints its shared text");
// Names and beings are taken from kNames and kSmallBeings, so a new capitalised being needs
// entries in both.
static_assert(kStrayCapital == 0,
              "capitals for names and at the start of a sentence only, and always for beings");
// Reports the first text with a doubled blank, including one that comes from joining two lines.
static_assert(kDoubleBlank == 0, "single blanks between words");
// Covers both halves of hintOk: listed rooms with a correct hint, and all other rooms with none.
static_assert(kBadHint == 0,
              "hint lines only in the rooms of the mirror, the shield and the gauntlet, each "
              "naming its treasure and shown until that treasure is taken");
// Editing a room so that it matches another room's joined text fails here even if the line breaks
// differ.
static_assert(kRepeatedText == 0, "no two rooms share a text, apart from those of level four");
// A kMentions entry keeps its phrase required, so rewording a room must keep those words intact.
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");
// Pins the hint lengths of rooms 506, 642 and 710, while room 555's hint is not pinned; editing
// one of the three pinned hints means updating its number here.
static_assert(hintLength(506) == 62 && hintLength(642) == 65 && hintLength(710) == 68,
              "the hint lines of the mirror, the shield and the gauntlet keep their lengths");

}  // namespace maze_three_five_checks

}  // namespace world::rooms
