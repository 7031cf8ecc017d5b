/*
 * Holds the texts of rooms 254-385 as one compile-time array of room records. Each record has its
 * number and its description lines, and room 298 also has a treasure hint line tied to a flag of
 * the game state. The checks in maze_one_checks run over that array during compilation. Each check
 * yields the number of the first room that breaks its rule, or 0, and one static_assert per rule
 * stops the build on any non-zero result. The text rules read a record's lines as one joined text
 * through JoinedText, so the same word and capital checks work on description lines and on a plain
 * string_view such as the hint.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 254-385: The Quindrelt, maze level one. From the dark passages behind the castle's
// great entrance over the rope bridges, past the stone dwellings and the refugees' cavern,
// through the hidden wall into the forgotten temple, where the Ashen Tear floats above the
// rubble of room 298, and on through the visions of other ages and places. Then the
// chambers of rot and whispers, the furnace room whose walls close in, the chasm and the
// vine-grown citadel, the stair to the portal room (355), where the game is won and the
// way down to level two begins, and the flooded ruins and tombs beyond it.
inline constexpr std::array<RoomRecord, 132> mazeOneRooms{{
    {254,
     {"   You stand at the mouth of a vast maze buried deep beneath the earth. Dark",
      " passages branch away from here on every side and run off into nothingness."}},
    {255,
     {"   The walls here are pitch black, carved out of the living rock by forgotten",
      " hands, and they swallow every last scrap of your lantern's light."}},
    {256,
     {"   A wailing wind rises from somewhere below and follows you down, moaning",
      " through the passages as you go further into the bottomless dark."}},
    {257,
     {"   A crushing silence settles over you, so deep and so complete that it presses",
      " on your mind. Down here, madness feels only a few steps away."}},
    {258,
     {"   Nothing grows and nothing stirs in this barren place. Slowly, like cold",
      " water rising around you, a quiet dread begins to take hold of you."}},
    {259,
     {"   Your lantern gives only a feeble flicker, and it is small comfort against",
      " the darkness that smothers everything beyond the reach of its light."}},
    {260,
     {"   The corridors of the maze wind and fold back on themselves until you lose",
      " all sense of direction and begin to doubt what is real."}},
    {261,
     {"   Two red eyes glare at you out of the void, unblinking and full of malice.",
      " They belong to some evil creature that you cannot name."}},
    {262,
     {"   Old hay lies spread across the floor, trampled flat, as if some person or",
      " beast makes its home here. Perhaps another wanderer, lost like you."}},
    {263,
     {"   A tingle runs down your back. Hidden eyes are following every move you make,",
      " though wherever you turn your lantern you see no one."}},
    {264,
     {"   An ancient rope bridge stretches away before you, its ropes frayed and its",
      " planks grey with age, leading off into endless shadow."}},
    {265,
     {"   The bridge creaks and sways beneath each step you take, and the noise echoes",
      " out through the huge, empty space around you and comes back again."}},
    {266,
     {"   Far away in the dark, two faint red eyes glow steadily. They do not blink",
      " and they do not move. They are watching you."}},
    {267,
     {"   In the heavy quiet your own breathing rasps harshly in your ears, and your",
      " heartbeat thuds so loudly that it alarms you."}},
    {268,
     {"   A shrill cry rings out from somewhere far away, and a bat flits past your",
      " face like a passing shadow before it vanishes into the dark."}},
    {269,
     {"   Small, plain stone houses have been cut into the walls of the maze here,",
      " built by people whose names were forgotten long ago."}},
    {270,
     {"   You step inside one of the carved stone houses. A simple bed stands against",
      " the wall, its blanket grey with dust, and nobody lies in it."}},
    {271,
     {"   The darkness plays tricks on you. Somewhere within it a voice calls you by",
      " your name, soft and familiar, and then falls silent."}},
    {272,
     {"   On the swaying rope bridge you glance down through the gaps in the planks",
      " and see the red, glowing eyes of a Gavvaruk lurking beneath you."}},
    {273,
     {"   Desperate scratches cover the walls, scored deep into the stone, left",
      " perhaps by someone who once tried to make a life down here."}},
    {274,
     {"   A foul smell of death hangs in the air and stops you in your tracks. Around",
      " you the maze seems to shift whenever you look away."}},
    {275,
     {"   Across the rope bridge a Yabbick waits for you, eerie and strange, its bulky",
      " shape swaying slowly from side to side as if in a trance."}},
    {276,
     {"   The passage opens into a cavern crowded with makeshift huts of scrap and",
      " hide, a shelter for people who fled from the world above."}},
    {277,
     {"   Smoke from a small fire of scavenged scraps stings the air and your eyes.",
      " Someone has kept it burning with whatever they could find."}},
    {278,
     {"   Little groups of desperate people huddle together in the gloom, fighting to",
      " survive while predators prowl without end in the dark."}},
    {279,
     {"   The silence is broken only by the steady drip of water falling from the",
      " ceiling into some hidden pit far below your feet."}},
    {280,
     {"   A shadow darts past at the edge of your sight, quick and purposeful. By the",
      " time you turn your head, it has already vanished."}},
    {281,
     {"   The dark, winding paths of the maze drain the strength from your legs, and",
      " every turn weighs a little heavier on your spirit."}},
    {282,
     {"   Far off, a faint chanting drifts through the dark. It keeps calling to you,",
      " and there is a strange appeal in its rise and fall."}},
    {283,
     {"   The ground shakes beneath you and a concealed wall grinds open, stone on",
      " stone, revealing a secret and mysterious world beyond it."}},
    {284,
     {"   A breathtaking ancient temple rises before you, its columns and arches",
      " forgotten by the world and hidden down here for ages."}},
    {285,
     {"   Deeper inside the temple, chanting voices and haunting tunes echo off the",
      " walls. The sound rises and falls and winds around you like a living thing,",
      " until it seems to come from the very stones and from inside your own head."}},
    {286,
     {"   The walls here are bare, stripped of every ornament long ago. Their",
      " emptiness speaks of loss more plainly than any ruin could."}},
    {287,
     {"   This forgotten world lies in ruins, kept alive only by the faith of the few",
      " people who still come to worship here in the dark."}},
    {288,
     {"   In your mind's eye you see this place as it once was in its glory: holy",
      " paintings glowing on every wall, precious relics gleaming in the niches,",
      " candles burning without number. All of it is long gone now."}},
    {289,
     {"   By a flickering fire a woman sits alone in an old chair, her eyes closed,",
      " chanting softly and steadily in a tongue you do not know."}},
    {290,
     {"   There is nothing to see here but empty, bare walls. Whatever they once meant",
      " to the people who raised them, they mean nothing any more."}},
    {291,
     {"   This was once a sleeping chamber. Its beds still stand in tidy rows,",
      " unspoiled by the years, and they recall the people who rested here."}},
    {292,
     {"   Old wooden tables stand clean and ready, laid with wooden dishes as if for a",
      " meal, or for a visitor expected at any moment."}},
    {293,
     {"   An elderly priest comes forward out of the gloom, calm and yet full of",
      " authority. His lined face shows every one of the long years he has spent",
      " preserving this sanctuary, and his eyes study you without a trace of fear."}},
    {294,
     {"   A low altar stands here bearing a modest offering of bread and dried",
      " flowers, laid before a god whose name you have never heard."}},
    {295,
     {"   A heavy silence fills the hall, broken only by one faint chant that floats",
      " like a ghost through the stale air and fades again."}},
    {296,
     {"   You roam through deserted halls and vacant rooms. Nothing moves in them, and",
      " whatever hope once lived here is long gone."}},
    {297,
     {"   Holding up your lantern, you enter a decaying ruin. Shadows stir at the edge",
      " of the light, and the rot around you hangs heavy in the air."}},
    {298,
     {"   A heap of jagged rubble chokes the passage and blocks any way on. Dust lies",
      " thick over every stone, a sign of how long this place has stood deserted."},
     "-The Ashen Tear hangs in the air here, wrapped in a holy radiance.",
     &shell::GameState::gotTear},
    {299,
     {"   Rubble blocks the passage ahead, and half buried beneath it lie the skeletal",
      " remains of a person who died here long ago."}},
    {300,
     {"   Along these twisting paths and tight halls you cannot shake the feeling that",
      " the place itself is spying on you, step by step."}},
    {301,
     {"   The passages end in a lightless chamber. When you raise your lantern, the",
      " shadows on its walls seem to move of their own accord."}},
    {302,
     {"   A sudden flash of light blinds you. When your sight returns, you stand in a",
      " strange age and a place beyond anything you could imagine."}},
    {303,
     {"   The calming scent of lavender fills the air. Then fire bursts suddenly from",
      " the floor and throws eerie shadows across the walls."}},
    {304,
     {"   A huge and mighty figure of stone towers before you and names itself Ruvvok,",
      " the age-old guardian of this forgotten realm."}},
    {305,
     {"   This is a broken world, shattered and strange, and nothing at all like the",
      " surface you once knew under the open sky."}},
    {306,
     {"   The ground beneath you turns jet black and everything fades away. In its",
      " place a shining golden land spreads out in every direction."}},
    {307,
     {"   A grand hall of white marble walls and floors stretches before you, lined",
      " with tall golden statues of gods who fell long ago."}},
    {308,
     {"   From a balcony you look down on a hidden people, flourishing in a city of",
      " their own that the outside world never reached."}},
    {309,
     {"   Soft harp music drifts through the air and mingles with the bustle of happy",
      " people going about their busy lives."}},
    {310,
     {"   A stranger among cheerful crowds in this lively place, you feel yourself",
      " drawn onward, toward some truth that is hidden from you."}},
    {311,
     {"   A Priestess stands in your way with her arms raised high, calling on the",
      " spirits to step in and turn you back."}},
    {312,
     {"   Everything melts away at once. When your head clears again, you are standing",
      " in the middle of total ruin."}},
    {313,
     {"   A cold wind carries a deep loneliness with it. Bleak land stretches away on",
      " every side, empty as far as you can see."}},
    {314,
     {"   Smashed tables and crates lie about on the ground, the leftovers of a world",
      " that is slowly falling into neglect."}},
    {315,
     {"   A grave memorial stands here to a vanished realm. It reminds you how fragile",
      " life is, and how soon it is forgotten."}},
    {316,
     {"   Bright light engulfs you, and suddenly you stand in the middle of a busy,",
      " colourful market full of noise and smells."}},
    {317,
     {"   A horn blasts out over the cheerful talk of the villagers as they go about",
      " their day, haggling, laughing and calling to one another."}},
    {318,
     {"   An odd calm falls over you. A pipe sticks out of the wall nearby, pouring a",
      " constant flow of water into a stone channel."}},
    {319,
     {"   Life goes on around you as if you were not there at all. Then a scream rings",
      " out, and everything goes dark again."}},
    {320,
     {"   Rags lie at your feet in the lantern light, torn and stained. The shadows",
      " crowd close around you, hinting at secrets they keep hidden."}},
    {321,
     {"   This chamber is unlike the rest of the maze. It was made for something",
      " darker, and the stink of death and rot assaults you the moment you step",
      " inside. Stains cover the floor, and you do not wish to know what made them."}},
    {322,
     {"   You walk on through a heavy gloom, and an unease grows in you with every",
      " step. Faint whispers echo from somewhere inside the walls of the maze, too low",
      " to understand, yet never quite silent."}},
    {323,
     {"   Out of nowhere the Tulvakin Sage stands before you, its body seemingly grown",
      " out of the walls and floor of the room itself."}},
    {324,
     {"   Grotesque mushrooms in unnatural colours sprout from every wall, and sticky",
      " slime runs between them in glistening trails. Filth and rot rule here, and the",
      " air is thick with their reek."}},
    {325,
     {"   An icy gust brings a sense of foreboding. Then the ground shakes and splits",
      " open beneath you, tearing wider and wider into a gaping chasm that looks as if",
      " it could swallow everything."}},
    {326,
     {"   The walls are gouged with frantic marks, scratched by prisoners who tried to",
      " escape from here and, by the look of it, never did."}},
    {327,
     {"   Distant laughter drifts through the passage, growing louder with every step",
      " you take. You spin around, certain that someone is right behind you, but there",
      " is nobody there at all."}},
    {328,
     {"   The Tulvakin Sage hangs from the ceiling above you, slime dripping from its",
      " twisted limbs, and it grins down at you slyly."}},
    {329,
     {"   The cold here is bitter. The strange angles of the walls and floor twist",
      " your sense of what is real and what is not."}},
    {330,
     {"   From hidden corners come voices and mocking laughter. They circle around you",
      " without end and wear away at your sanity."}},
    {331,
     {"   The warm glow of your lantern opens a thin path through the endless shadows,",
      " and you follow it, one careful step at a time."}},
    {332,
     {"   Your flickering lantern throws ghostly shapes onto the walls, shadows that",
      " seem to jeer at the doomed who pass this way."}},
    {333,
     {"   A spiral staircase winds down into the abyss, drawing you deeper into the",
      " grip of the maze with every turn of its steps."}},
    {334,
     {"   At the foot of the stairs you find a surprising room, its walls lined with",
      " shiny metal plates. The heat in here is fierce, as hot as the inside of a",
      " furnace, and sweat runs down your face at once."}},
    {335,
     {"   Corrosion spreads across the metal in scabs of green and brown. The air is",
      " close and stifling, and a sense of doom bears down on you."}},
    {336,
     {"   Scratching and pounding shake the walls, and you freeze. Someone or",
      " something on the other side wants to break in."}},
    {337,
     {"   A blinding flash of daylight breaks through a crack in the wall, and through",
      " it a horrible arm reaches in, its clawed fingers grasping at the empty air",
      " only inches away from you."}},
    {338,
     {"   The walls and floor heave and throb around you as if the room were a living",
      " thing, and you feel that it is mocking you."}},
    {339,
     {"   Grinding noises and faint cries of pain fill the passage. Every step forward",
      " is harder than the one before it."}},
    {340,
     {"   The walls shake and creep inward while the floor rolls beneath you. The room",
      " itself is trying to crush you."}},
    {341,
     {"   On instinct you leap clear, just before the room slams shut on the place",
      " where you were standing a heartbeat ago."}},
    {342,
     {"   The racket of turning gears shakes the walls and floor without pause, a",
      " grinding din that drowns out your own thoughts."}},
    {343,
     {"   The darkness gives way to a blinding light that floods all your senses at",
      " once, and for a long moment you can see nothing."}},
    {344,
     {"   An Adventurer sits alone on an old stool, studying you with silent interest.",
      " The meeting is as surprising as it is unsettling."}},
    {345,
     {"   An enormous, impossible walkway runs on before you without end, out into a",
      " shifting and uncertain realm."}},
    {346,
     {"   The walls ripple and flicker, one moment black emptiness, the next bright",
      " glimpses of a sunny world far away."}},
    {347,
     {"   Your lantern lights the mouth of a huge chasm that falls away into the dark.",
      " Far off, you hear the roar of rushing water."}},
    {348,
     {"   A rope bridge hangs over a pitch-black emptiness, swaying slightly in the",
      " cold air, as if inviting you to cross."}},
    {349,
     {"   Water wells up through cracks in the floor, and the air turns cold and damp.",
      " Ahead lies a realm that would be better forgotten."}},
    {350,
     {"   A towering citadel stands before you. Creeping vines have overgrown its",
      " walls and the wet floor at its feet."}},
    {351,
     {"   The sound of rushing water echoes through the rooms as you wade on through",
      " water that reaches up to your ankles."}},
    {352,
     {"   Far off, the water suddenly boils as a dark shape shoots past under the",
      " surface, and then it is gone."}},
    {353,
     {"   The air crackles with energy as you climb a narrow stair, step by worn step,",
      " toward an old and mysterious gate that waits at the top."}},
    {354,
     {"   Lightning crackles in the distance over the rising wind, and each flash",
      " makes the shadows flicker on the walls."}},
    {355,
     {"   A great portal swirls in the middle of this room, a spellbinding whirl of",
      " magic and living energy that hums in your bones."}},
    {356,
     {"   A forgotten, rocky land stretches away before you, and far in the distance a",
      " waterfall glitters in a pale light."}},
    {357,
     {"   Yellow eyes gleam deep in the shadows, cold and patient. The Mermen are",
      " watching you from the dark water."}},
    {358,
     {"   Crumbling stone pillars stand scattered about, all that remains of a great",
      " ceiling that fell long ago."}},
    {359,
     {"   A worn stone statue towers before you, dressed in the rusted armour of an",
      " ancient army. Lesser statues, weathered smooth, stand around it."}},
    {360, {"   An insane, chaotic world spreads out here, warped beyond all sense."}},
    {361,
     {"   Your lantern's flicker brings the vines around you to life, and they glow in",
      " sudden bursts of bright colour."}},
    {362,
     {"   This is a hidden, ageless refuge, untouched by any hand. Its far walls fade",
      " away endlessly into the darkness on every side of you."}},
    {363,
     {"   Smashed crates lie under the water at your feet. Something flits away",
      " between them, just out of sight."}},
    {364,
     {"   The water keeps climbing around you, cold and black, lapping higher at every",
      " step. Far away, a faint voice calls out your name."}},
    {365,
     {"   Broken statues and tumbled stones lie along the winding paths, their faces",
      " worn blank, relics of an age long gone by."}},
    {366,
     {"   Desperate cries reach you from somewhere far away, hoarse and broken. They",
      " draw you further and further into the maze."}},
    {367,
     {"   The cries come from an exhausted adventurer slumped against the wall, worn",
      " out, feverish and barely awake."}},
    {368,
     {"   The ground moves strangely beneath your feet, rising and sinking like a slow",
      " breath, as though the earth itself were alive and uneasy."}},
    {369,
     {"   The never-ending march through this realm wears away at your sanity, and the",
      " stifling mood pushes you to the edge."}},
    {370,
     {"   A shallow brook runs out from under a crumbling wall and on into the dark,",
      " its cold water flowing past your feet."}},
    {371,
     {"   A constant dripping sounds in the stillness, each drop landing with a soft,",
      " clear note, and it only deepens the strange quiet around you."}},
    {372,
     {"   Rising water swallows the decaying ruins here, turning them into a cold",
      " grave for all their secrets."}},
    {373,
     {"   The ground shakes as a Merman leaps out of the water and clings wildly to",
      " the wall, ready to attack."}},
    {374,
     {"   You come upon a stinking, gruesome pit where the dead have been dumped and",
      " left to rot. Bones and rags jut from the filth below."}},
    {375,
     {"   The walls ahead shake and fall, showering rubble into the dirty water with a",
      " roar that fills the passage."}},
    {376,
     {"   The stone floor under the water gives way. The flood drains off, and the",
      " whole room seems ready to cave in."}},
    {377,
     {"   This realm sinks into endless darkness. Its winding paths circle back on",
      " themselves maddeningly, until you no longer know where you began."}},
    {378,
     {"   The ceiling cracks with a groan and blocks of stone fall around you. The",
      " world seems about to be destroyed."}},
    {379,
     {"   In this flooded tomb the walls melt away before your eyes, stone and memory",
      " alike vanishing into the black water as if they had never been."}},
    {380,
     {"   The water grows deeper with each step you take, climbing past your knees, as",
      " the choking dark closes in around you."}},
    {381,
     {"   Shattered statues strew the path, the quiet graveyard of an ancient people",
      " whose glory has been worn away by time."}},
    {382,
     {"   Colourful walls are covered in detailed patterns and figures that recount",
      " the forgotten tales of the dead."}},
    {383,
     {"   This is a tomb whose holy peace has long been broken. The years and slow",
      " decay have cracked its seals and scattered what it once kept."}},
    {384,
     {"   Tight passages wind on and on, their rough stone walls pressing closer and",
      " closer around you as you go deeper."}},
    {385,
     {"   Heavy vines dangle from the walls here. As your light touches them they stir",
      " and squirm toward you, greedy and menacing."}},
}};

// Compile-time checks of the texts above.
namespace maze_one_checks {

// The room number of the first record. Record i belongs to room kFirstRoom + i, and a room number
// maps back to index room - kFirstRoom, so room 298 sits at index 44.
inline constexpr int kFirstRoom = 254;

// The number of description lines of rooms 254-385, in room order: the prompt row of the
// main screen follows from it.
inline constexpr std::array<std::size_t, 132> kLineCounts{
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 3, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2, 3, 3, 2, 3, 2, 2, 2, 2, 2, 2, 3,
    2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// The names of beings and treasures, written with capitals; any other word with a capital
// letter must begin a sentence.
inline constexpr std::string_view kNames[] = {"Gavvaruk",   "Yabbick", "Ruvvok", "Priestess",
                                              "Tulvakin",   "Sage",    "Mermen", "Merman",
                                              "Adventurer", "Ashen",   "Tear"};

// Beings whose names never lose their capital letter. (The adventurer is not among them:
// the one of room 344 is a name, the exhausted one of room 367 is not.)
inline constexpr std::string_view kSmallBeings[] = {"gavvaruk", "yabbick", "ruvvok", "priestess",
                                                    "tulvakin", "mermen",  "merman"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there.
struct Mention {
    // The room whose joined description must contain the words. It must lie in 254-385, since
    // firstMissingMention turns it straight into an array index.
    int room;
    // Compared case-sensitively and as a whole. A phrase such as "Tulvakin Sage" therefore needs
    // exactly one blank between its words, even where a line break falls between them.
    std::string_view words;
};
// Entries are looked up by room number, not by position, so the list needs no order and a room
// could appear more than once. Rooms 307 and 359 both ask for "statues". Case matters: room 344
// needs "Adventurer" and room 367 needs "adventurer".
inline constexpr Mention kMentions[] = {{272, "Gavvaruk"},
                                        {275, "Yabbick"},
                                        {289, "woman"},
                                        {291, "beds"},
                                        {292, "wooden dishes"},
                                        {293, "elderly priest"},
                                        {299, "skeletal remains"},
                                        {304, "Ruvvok"},
                                        {307, "statues"},
                                        {311, "Priestess"},
                                        {323, "Tulvakin Sage"},
                                        {324, "mushrooms"},
                                        {328, "Tulvakin Sage"},
                                        {330, "voices"},
                                        {332, "shadows"},
                                        {344, "Adventurer"},
                                        {355, "portal"},
                                        {357, "Mermen"},
                                        {359, "statues"},
                                        {361, "vines"},
                                        {363, "crates"},
                                        {367, "adventurer"}};

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
struct JoinedText {
    // Bound to a record of mazeOneRooms. The checks build a JoinedText only as a short-lived value
    // around a record of that static array.
    const RoomRecord& room;

    // The length of the joined text is the sum of the line lengths. Nothing is inserted between
    // lines, so the blank between two words at a line break must come from the leading blank of
    // the next line.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (const std::string_view& line : room.lines) n += line.size();
        return n;
    }
    // Finds character k of the joined text by walking the lines and subtracting each line's length
    // until k falls inside one. With lines of 5 and 4 characters, k = 7 skips the first line and
    // returns character 2 of the second. Every access rescans from the first line, which stays
    // cheap for records of one to three lines.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            if (k < line.size()) return line[k];
            k -= line.size();
        }
        // Past the end of the joined text a zero character comes back. Every check in this file
        // keeps its indices below size(), so it never relies on this value.
        return '\0';
    }
};

// Only ASCII letters count, so an apostrophe, hyphen, comma or digit ends a run of letters. The
// word "mind's" gives the letters "mind", and "pitch-black" has a word boundary at its hyphen.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The letters of `text` from `at` to `end` are exactly `word`.
constexpr bool spells(const auto& text, std::size_t at, std::size_t end, std::string_view word) {
    // Callers pass end not below at, so the unsigned difference is the span's length. A length
    // mismatch fails at once: the span "Mermans" never matches "Merman". Otherwise characters are
    // compared one by one, capitals included.
    if (end - at != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (text[at + i] != word[i]) return false;
    }
    return true;
}

// True when the span from at to end spells any entry of the list. It is used with kNames and
// kSmallBeings. A word that opens with a non-letter gives an empty span, which matches none of
// their entries.
constexpr bool listed(const auto& text, std::size_t at, std::size_t end, const auto& list) {
    for (std::string_view word : list) {
        if (spells(text, at, end, word)) return true;
    }
    return false;
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Tries every start position from 0 up to size - words.size(). When the phrase is longer than
    // the text, the loop never runs and the answer is false.
    const std::size_t size = text.size();
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        // A match counts only at word boundaries: the character before must be the text's start or
        // a non-letter, and the one after must be the text's end or a non-letter. So "beds" is
        // found in "Its beds still", but "statues" would not be found inside "statuesque".
        if (spells(text, at, at + words.size(), words) && (at == 0 || !isLetter(text[at - 1])) &&
            (at + words.size() == size || !isLetter(text[at + words.size()]))) {
            return true;
        }
    }
    return false;
}

// Every word that begins with a capital letter either begins a sentence or is a name, and
// no being's name is written in small letters.
constexpr bool capitalsOk(const auto& text) {
    const std::size_t size = text.size();
    char before = '.';  // the last character before the current word that is not a blank
    // Because before starts as '.', the first word of the text may carry a capital. Each pass
    // handles one blank-separated word: at marks its first character, end the blank after it, and
    // letters the end of its leading run of letters.
    for (std::size_t at = 0; at < size; ++at) {
        // Blanks between words are skipped one at a time.
        if (text[at] == ' ') continue;
        // end stops only at a blank or at the text's end, so punctuation stays part of the word;
        // "malice." keeps its full stop.
        std::size_t end = at;
        while (end < size && text[end] != ' ') ++end;
        // Only the leading letters are matched against the lists, so "Ruvvok," is checked as
        // "Ruvvok" and "mind's" as "mind".
        std::size_t letters = at;
        while (letters < end && isLetter(text[letters])) ++letters;
        // A word that opens with a non-letter, such as a quotation mark, is never treated as
        // capitalised.
        const bool capital = text[at] >= 'A' && text[at] <= 'Z';
        // A capital passes after a word ending in '.', '!' or '?', or when its letters are a
        // listed name. In room 261, "malice." ends the first line and " They" opens the second;
        // joined, "They" follows the full stop and passes. "An Adventurer" in room 344 passes only
        // because "Adventurer" is in kNames, since before is 'n' there.
        if (capital && before != '.' && before != '!' && before != '?' &&
            !listed(text, at, letters, kNames)) {
            return false;
        }
        // Apart from the capital test, a word whose letters spell a being's name in small letters
        // fails wherever it stands, so "the gavvaruk" would fail. "adventurer" is not in that list
        // and passes.
        if (listed(text, at, letters, kSmallBeings)) return false;
        // The word's last character, punctuation included, decides whether the next capital starts
        // a sentence. A comma or colon does not start one, so a capital after "glory:" fails
        // unless it begins a name.
        before = text[end - 1];
        // end is a blank or the text's end, so jumping there lets the loop's increment step past
        // that blank to the next word.
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // The indent before the first word may hold any number of blanks, so they are all skipped
    // first.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // Starting one past the first non-blank character keeps text[at - 1] inside the text and
    // outside the indent. For "   You stand" the scan begins at the 'o'. An empty or all-blank
    // text leaves nothing to scan and passes.
    for (++at; at < text.size(); ++at) {
        // Any two blanks in a row after the indent fail. This includes a trailing blank at the end
        // of one line meeting the leading blank of the next in the joined text.
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Compares the joined texts, so two rooms with the same words count as equal even if their lines
// break at different places.
constexpr bool sameText(const RoomRecord& a, const RoomRecord& b) {
    const JoinedText x{a};
    const JoinedText y{b};
    // Different lengths settle the question before any character is read.
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] != y[k]) return false;
    }
    return true;
}

// The first room whose record fails `check`, or 0 when all pass.
constexpr int firstFailing(auto check) {
    // Visits the records in array order and passes both index and record. A check can then compare
    // a record against kLineCounts[i] or against the number its position expects.
    for (std::size_t i = 0; i < mazeOneRooms.size(); ++i) {
        // Reports kFirstRoom + i, the room this position should hold, not the record's own number.
        // If the record at index 3 carried 258, the order check would report 257.
        if (!check(i, mazeOneRooms[i])) return kFirstRoom + static_cast<int>(i);
    }
    // No room in this range is numbered 0, so 0 can stand for "all records pass".
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0.
constexpr int firstRepeatedText() {
    // Each record is compared with every earlier one, 132 * 131 / 2 = 8646 pairs, all during
    // constant evaluation.
    for (std::size_t i = 0; i < mazeOneRooms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Of two equal texts, the later room is reported, by its own number.
            if (sameText(mazeOneRooms[i], mazeOneRooms[j])) return mazeOneRooms[i].number;
        }
    }
    return 0;
}

// The first room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // Entries are tried in list order, so with several failures the reported room is the first
    // failing entry's, not necessarily the lowest room number.
    for (const Mention& m : kMentions) {
        // The room number becomes an index by subtracting kFirstRoom. This finds the right record
        // only while the array is in room order, which kRoomOutOfOrder enforces, and only for
        // rooms 254-385.
        const RoomRecord& room = mazeOneRooms[static_cast<std::size_t>(m.room - kFirstRoom)];
        // The search runs on the joined text, so a phrase may straddle a line break. In room 299,
        // "skeletal" ends the first line and " remains" opens the second, which joins to "skeletal
        // remains".
        if (!mentions(JoinedText{room}, m.words)) return m.room;
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing([](std::size_t i, const RoomRecord& room) {
    // The index is cast to int so the comparison with the int room number involves no unsigned
    // conversion.
    return room.number == kFirstRoom + static_cast<int>(i);
});
// The per-line rules live in text::descriptionOk. This check only applies them to each record and
// reports the first record that fails.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// kLineCounts is indexed by position like the array, so both must list the rooms in the same order
// and have the same length.
inline constexpr int kWrongLineCount = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.lineCount() == kLineCounts[i]; });
// Runs capitalsOk on each record's joined text, so a sentence that ends on one line lets the next
// line open with a capital.
inline constexpr int kStrayCapital =
    firstFailing([](std::size_t, const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
// Uses the joined text so that blanks meeting across a line break are caught, not only doubled
// blanks inside one line.
inline constexpr int kDoubleBlank = firstFailing(
    [](std::size_t, const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Only room 298 may carry a hint. Every other record must have an empty hint and no flag.
inline constexpr int kBadHint = firstFailing([](std::size_t, const RoomRecord& room) {
    // A null pointer to member converts to false, so !room.hintFlag holds only when no flag is
    // set.
    if (room.number != 298) return room.treasureHint.empty() && !room.hintFlag;
    // For room 298, the hint must pass text::treasureHintOk, point at GameState::gotTear, and name
    // "Ashen Tear" as whole words. The capital check skips the hint's first character, the leading
    // '-', so "The" is read as a word of its own and its capital is allowed by the opening '.'.
    return text::treasureHintOk(room.treasureHint) && room.hintFlag == &shell::GameState::gotTear &&
           mentions(room.treasureHint, "Ashen Tear") && capitalsOk(room.treasureHint.substr(1));
});
// Needs no per-record callback, because it compares pairs of records rather than records one at a
// time.
inline constexpr int kRepeatedText = firstRepeatedText();
// Looks rooms up by number through kMentions instead of walking the array, so it does not go
// through firstFailing.
inline constexpr int kMissingMention = firstMissingMention();

// Checked first in reading order because the index-based checks below, and firstMissingMention,
// only point at the right rooms when this one holds.
static_assert(kRoomOutOfOrder == 0, "one record per room, rooms 254-385 in order");
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
static_assert(kWrongLineCount == 0, "each room has its number of description lines");
// Covers both halves of capitalsOk: a stray capital after a non-ending word, and a being's name in
// small letters anywhere.
static_assert(kStrayCapital == 0,
              "capitals only for names and at the start of a sentence, never a small name");
static_assert(kDoubleBlank == 0, "single blanks between words");
static_assert(kBadHint == 0,
              "only room 298 has a hint line: the Ashen Tear's, shown until the Tear is taken");
// A failure names the later of the two rooms. The earlier twin must be found by comparing texts.
static_assert(kRepeatedText == 0, "no two rooms share a text");
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");

}  // namespace maze_one_checks

}  // namespace world::rooms
