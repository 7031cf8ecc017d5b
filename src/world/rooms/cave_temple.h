/*
 * Holds the texts of rooms 47-112 as one constexpr table of RoomRecord entries, and checks that
 * table while compiling. Each record has its number and description lines. Room 71 alone also
 * carries a hint line and a pointer to a GameState member. The checks read a room's lines through
 * JoinedText, which presents them as one text without copying them. The scanners mentions,
 * capitalsOk, singleBlanks and sameText walk that text. firstFailing runs a per-room test over the
 * table in order and gives back the first failing room's number, or 0. Each result is kept in a
 * constant that a static_assert compares with 0, so a text that breaks a rule stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 47-89: Cazzamek Cave, from its mouth behind the village through the old mine
// workings, over the chasm, past the Wezzock nest and through the underground jungle to the
// temple's door. Rooms 90-112: the Temple of Solace, hollowed out of the rock at the cave's
// far end. Room 71 holds the Shard of Eternal Light; its hint line shows until it is taken.
inline constexpr std::array<RoomRecord, 66> caveTempleRooms{
    {{47,
      {"   You stand at the mouth of Cazzamek Cave. The path slopes down into a world",
       " under the ground that no map has charted, all shadows and quiet secrets."}},
     {48,
      {"   The tunnel walls are gouged by countless pickaxe blows, scars left by miners",
       " who toiled here long ago and never came back to the daylight."}},
     {49,
      {"   The tunnels twist deeper. From every crack and crevice you feel unseen eyes",
       " upon you, patient and unblinking, following your lantern."}},
     {50,
      {"   Water drips somewhere in the dark, each drop echoing as it falls into pools",
       " you cannot see. The cold damp creeps into your bones."}},
     {51,
      {"   Faint laughter drifts from the tunnel ahead, then breaks off into a terrible",
       " scream that stops you cold. After it, nothing but silence."}},
     {52,
      {"   Makeshift furniture of stretched animal skins and scrap wood crowds this",
       " hollow. Someone has been living down here in the dark."}},
     {53,
      {"   A tired Miner sits by a makeshift fire, staring into the flames. His beard",
       " is matted and his eyes are hollow; he has plainly lived alone for years."}},
     {54,
      {"   Here the cave begins to fall away beneath your feet, sloping ever downward,",
       " and the darkness beyond your lantern stretches on without end."}},
     {55,
      {"   It is so quiet here that every footstep sounds like a drum. The floor is",
       " rough and broken, and loose stones wait to trip the careless."}},
     {56,
      {"   The tunnel ends in a wall of fallen rock. Among the rubble lies a dusty old",
       " diary, its cover cracked, its owner nowhere to be seen."}},
     {57,
      {"   The tunnel floor tilts steeply toward a black drop. You must balance with",
       " every step, for one slip here would mean a fatal fall."}},
     {58,
      {"   An earth tremor rumbles through the tunnel and cracks the rock wall open.",
       " Behind the falling dust a hidden door stands revealed."}},
     {59,
      {"   A Stranger wrapped in a dark cloak bars the way, strangely calm, as though",
       " he had been expecting you all along."}},
     {60,
      {"   A golden statue stands here with its arms spread wide in welcome. In its",
       " soft gleam the cold cave feels oddly warm and homely."}},
     {61,
      {"   You stand on the brink of an enormous black chasm. Your lantern light falls",
       " into it and is swallowed whole, and from somewhere far below a bat calls out,",
       " its thin cry echoing off walls you cannot see."}},
     {62,
      {"   A winding, stony path leads to a rough and rickety bridge of rope and planks",
       " that sways in the moving air above the dark."}},
     {63,
      {"   A cool draught brushes past your face and is gone. In its wake comes a",
       " heavy, oppressive silence that presses on your ears."}},
     {64,
      {"   You edge across the flimsy bridge. It groans under your weight, planks",
       " creaking and ropes straining, and could fall apart at any moment."}},
     {65,
      {"   Safely across the bridge at last. Far-off voices echo through the tunnels,",
       " at once inviting and worrying, and you cannot tell whose they are."}},
     {66,
      {"   You creep along a wet, dark tunnel toward the flicker of a fire. Keeping to",
       " the shadows, you catch scraps of a hushed conversation: voices talk of escape,",
       " and of others who went into the maze and never came out."}},
     {67,
      {"   The voices are close now. With a growl a huge Orc steps out of the firelight",
       " and plants himself in your path, tusks bared and a notched axe in his fist,",
       " weighing whether you are worth the trouble."}},
     {68,
      {"   A reek of rot and old carrion hangs in the air, so thick you can taste it. A",
       " Wezzock nest must be close by."}},
     {69,
      {"   The stench grows stronger with every step. The air turns hot and damp,",
       " clinging to your skin like a wet cloth, and each breath is a labour that",
       " leaves you lightheaded and gasping."}},
     {70,
      {"   The heat here is hard to bear; sweat runs into your eyes and the rock is",
       " warm to the touch. An odd, regular hum throbs through the cave, rising and",
       " falling like the breathing of something vast."}},
     {71,
      {"   A huge Wezzock nest fills the chamber, a throbbing mass of wax and bone that",
       " pulses with a sickly inner glow. Wezzocks swarm over it in their hundreds,",
       " their wings droning, their many legs clicking on the stone."},
      "-The skeleton of a dead monk lies here, clutching the Shard of Eternal Light.",
      &shell::GameState::gotShard},
     {72,
      {"   The passage ends at a blank stone wall. Strange signs are scratched across",
       " it, and beneath them a message has been cut deep into the rock."}},
     {73,
      {"   A narrow stairway drops steeply into the depths. Its walls are thick with",
       " shadow, and the worn steps are slick beneath your boots."}},
     {74,
      {"   Your lantern reveals a great hall of tall pillars, each one carved with",
       " coiling serpents and forgotten faces. High above them a giant stone head gazes",
       " down on the hall with blank, heavy-lidded eyes."}},
     {75,
      {"   A large fountain stands in this chamber, still fed by some hidden spring;",
       " clear water spills over its rim and murmurs in the dark. The basin is free of",
       " moss, the steps are swept and fresh candles burn in the niches. Someone unseen",
       " still tends this old shrine with care."}},
     {76,
      {"   Old statues of gods or long-dead kings stand in a ring about a clearing,",
       " their stone faces worn smooth by the ages. Wherever you move, their empty eyes",
       " seem to follow you."}},
     {77,
      {"   Soft earth gives beneath your feet and tall trees rise around you, their",
       " leaves knitting into a roof overhead. Impossibly, a jungle grows here under",
       " the ground, lit by a pale glow that seeps from the rock."}},
     {78,
      {"   A deserted campsite lies in a small clearing. The embers of a fire still",
       " smoulder, and a bedroll and a half-packed sack lie beside them, but whoever",
       " camped here is gone and has left no tracks behind."}},
     {79,
      {"   The air is hot and heavy with moisture, and dense growth presses in on every",
       " side. Somewhere off in the green, unseen animals call and crash through the",
       " leaves, and some of the cries sound hungry."}},
     {80,
      {"   The plants end suddenly, as if cut with a blade, at the foot of a slab of",
       " smooth rock that rises like a wall. Its face is too sheer to climb and too",
       " smooth to hold a single vine."}},
     {81,
      {"   You push deeper into the underground jungle. The dim plants around you teem",
       " with strange life that slithers, buzzes and creeps."}},
     {82,
      {"   Gnarled Roots creep slowly out of the ground around you, twisting and",
       " probing as though feeling about for prey."}},
     {83,
      {"   A torn old tent sags between two trees, its canvas rotted through. Nearby,",
       " felled trees have been stripped of their bark and driven into the ground as",
       " sharpened stakes, their points facing outward."}},
     {84,
      {"   A heap of human bones lies across the trail, picked clean and gleaming pale",
       " in the lantern light. The smell of rot hangs thick in the air, and you cannot",
       " help wondering what fed here."}},
     {85,
      {"   The footing grows treacherous: roots snag your boots, mud sucks at every",
       " step and hidden holes gape beneath the leaves. For the first time you begin to",
       " wonder whether you should turn back."}},
     {86,
      {"   The tangled brush thins and gives way to open ground. Behind you the jungle",
       " closes up again like a curtain, and the air grows cool and still as you leave",
       " the green behind."}},
     {87,
      {"   The jungle ends and the familiar cave returns: a dark cavern whose walls",
       " close in tightly on every side. Water seeps down the cold stone and gathers in",
       " black puddles at your feet."}},
     {88,
      {"   A big silver bowl stands on a stone pedestal here, tarnished black with age.",
       " Once it received the offerings of the faithful to some forgotten god; now only",
       " dust and the husks of insects lie in it."}},
     {89,
      {"   Flickering torches in iron brackets light the entrance of a great temple,",
       " its face carved straight out of the living rock and worn smooth by time. The",
       " tall doorway stands open, breathing out a faint smell of incense. Behind you",
       " the path winds back toward the dark jungle, should your courage fail."}},
     {90,
      {"   You step into a hidden sanctuary that no stranger has entered for ages. The",
       " air is warm and sweet, heavy with the smell of fruit wine and honey, and",
       " somewhere deeper within a soft chant rises and fades."}},
     {91,
      {"   Halls cut deep into the rock of the cave stretch away into the half-light.",
       " Before you stands a Priestess in a brown hooded robe, calm and commanding, her",
       " gaze resting on you as if she already knows why you came."}},
     {92,
      {"   The air is misty with incense. At the foot of a large statue a Worshipper",
       " kneels in deep prayer, lips moving without a sound."}},
     {93,
      {"   Plain beds of straw are laid out on the stone floor, where tired visitors to",
       " the temple may rest for the night."}},
     {94,
      {"   A long corridor is lined with portraits that tell the temple's history: its",
       " glories, its disasters and the faces of those who lived through both."}},
     {95,
      {"   By the light of your lantern the ornate beauty of this hall of worship shows",
       " on every wall, in gilded carvings and painted vaults."}},
     {96,
      {"   At the top of a stair a narrow corridor leads off into darkness. The lantern",
       " light reaches only a few paces before the gloom swallows it."}},
     {97,
      {"   Faint, eerie music hangs in the air of this strange chamber, though no",
       " musician can be seen. Large urns stand at even spaces along its walls."}},
     {98,
      {"   A friendly Priest looks up from sorting his books and brass instruments for",
       " the day's study and welcomes you with a nod."}},
     {99,
      {"   A small kitchen smells of a good meal. A pot of stew bubbles over the fire,",
       " fresh ingredients are laid out on a scrubbed table, and bundles of herbs and",
       " onions hang from a shelf above it."}},
     {100,
      {"   A small, bare dining room holds a few rough tables and chairs. It is dark",
       " and silent, as though no one has dared to sit down here in years."}},
     {101,
      {"   The smell of old parchment fills this room. Everywhere lie ancient scrolls,",
       " on shelves, on a desk and on the floor, just where their readers left them",
       " long ago, curling with age."}},
     {102,
      {"   This is the inner sanctum. Candlelight glows on white stone, and a calm",
       " Priestess steps forward to welcome you. The whole room feels holy, and you",
       " find yourself speaking in a whisper."}},
     {103,
      {"   Sacred writings and symbols cover every wall from floor to ceiling, and",
       " shelves of ancient texts stand beneath them. They were set down to teach the",
       " faith and to prepare the temple's destined future leader."}},
     {104,
      {"   An Old Priest in a white robe stands alone in a bare room, holding nothing",
       " but a worn book with cracked covers. He is a picture of humble devotion, and",
       " his lips move silently as he reads."}},
     {105,
      {"   Deeper inside the temple the light fails. Dusty walls hung with cobwebs line",
       " a silent passage that leads on toward the darkness ahead, and your footsteps",
       " raise small clouds of grey."}},
     {106,
      {"   The corridor leads past a row of cells closed by rusted iron bars. Scratched",
       " tallies and a broken bowl are all that remain of prisoners long forgotten, and",
       " the shadows waver as your lantern passes."}},
     {107,
      {"   A huge statue of the God of Life stands guard over this room, its stone arms",
       " spread wide. Carved vines and sheaves of wheat wind about its feet, and its",
       " calm face gazes out as if it has been waiting for someone."}},
     {108,
      {"   Rotting, splintered wood lies strewn across the floor of this small room,",
       " the remains of shelves or doors. A cold draught stirs the dust and betrays the",
       " opening of a hidden back room."}},
     {109,
      {"   Stacked high against every wall, crates crowd the room, their lids nailed",
       " shut and their contents sealed for years. The air smells of musty old wood and",
       " mouse droppings."}},
     {110,
      {"   A dead end. The stone walls are scored with deep marks like claw scratches,",
       " left by someone desperate to dig a way through."}},
     {111,
      {"   A quiet study lit by candles. An old table bends under heavy old books and",
       " scrolls, and the flames burn straight and still in the windless air. It is a",
       " calm, reverent place, made for long thought."}},
     {112,
      {"   Faded banners hang above a plain wooden throne at the end of this hall. On",
       " it sits the Head Priest, who welcomes you with a smile that seems to know far",
       " too much about you and your errand."}}}};

// Compile-time checks of the texts above.
namespace cave_temple_checks {

// Number of the table's first record. Adding it to an index names a room: index 24 gives room 71.
// Subtracting it from a room finds the record: room 53 gives index 6. Both only work while the
// records stand in unbroken number order, which kRoomOutOfOrder proves.
inline constexpr int kFirstRoom = 47;

// The number of description lines of rooms 47-112, in room order: the prompt row of the
// main screen follows from it.
inline constexpr std::array<std::size_t, 66> kLineCounts{
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 3, 2,
    3, 3, 3, 2, 2, 3, 4, 3, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3, 4, 3,
    3, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3};

// The names of beings and treasures, written with capitals; any other word with a capital
// letter must begin a sentence.
inline constexpr std::string_view kNames[] = {
    "Cazzamek", "Cave",  "Miner",     "Stranger",   "Orc",     "Wezzock",
    "Wezzocks", "Roots", "Priestess", "Worshipper", "Priest",  "Old",
    "Head",     "God",   "Life",      "Shard",      "Eternal", "Light"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there.
struct Mention {
    // Turned into a table index by subtracting kFirstRoom, so it must lie in 47-112. A number
    // outside that range would read past the array, which constant evaluation rejects as an error.
    int room;
    // Matched exactly, case included, and no letter may touch either end of the match. So "Priest"
    // is not found inside "Priestess".
    std::string_view words;
};
// A room may appear more than once; room 99 has three entries. Each entry is checked on its own,
// and the first failing entry in this list gives its room to kMissingMention.
inline constexpr Mention kMentions[] = {{53, "Miner"},
                                        {58, "hidden door"},
                                        {60, "golden statue"},
                                        {66, "conversation"},
                                        {67, "Orc"},
                                        {71, "Wezzock nest"},
                                        {72, "message"},
                                        {82, "Roots"},
                                        {88, "silver bowl"},
                                        {91, "Priestess"},
                                        {92, "statue"},
                                        {93, "beds"},
                                        {94, "portraits"},
                                        {97, "urns"},
                                        {98, "Priest"},
                                        {99, "kitchen"},
                                        {99, "ingredients"},
                                        {99, "stew"},
                                        {101, "ancient scrolls"},
                                        {102, "Priestess"},
                                        {103, "ancient texts"},
                                        {103, "symbols"},
                                        {104, "Old Priest"},
                                        {106, "cells"},
                                        {107, "God of Life"},
                                        {109, "crates"},
                                        {111, "books"},
                                        {111, "scrolls"},
                                        {112, "Head Priest"},
                                        {112, "banners"}};

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
struct JoinedText {
    // Refers to the table's record without copying its lines; every access reads the lines in
    // place.
    const RoomRecord& room;

    // Plain sum of the line lengths, with no separator added. The blank that opens each later line
    // is therefore the only gap between two lines.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (const std::string_view& line : room.lines) n += line.size();
        return n;
    }
    // Subtracts each line's length from k until k falls inside a line. With lines of 78 and 70
    // characters, k = 80 passes the first line (80 - 78 = 2) and returns the second line's
    // character at index 2. Every lookup starts again from the first line.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            if (k < line.size()) return line[k];
            k -= line.size();
        }
        // An index at or past size() yields '\0' instead of failing. '\0' is neither a letter nor
        // a blank.
        return '\0';
    }
};

// ASCII letters only. Digits, marks and the blank all count as non-letters, and that is what marks
// word edges in mentions and the end of a name in capitalsOk.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Takes any text with size() and operator[]. It serves both JoinedText and a plain
    // std::string_view such as a hint line.
    const std::size_t size = text.size();
    // Tries every start position where the whole phrase still fits. When the text is shorter than
    // the phrase, the loop never runs and the result is false.
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        std::size_t n = 0;
        while (n < words.size() && text[at + n] == words[n]) ++n;
        // Needs a full match plus a non-letter, or the text's edge, on each side. For "Wezzock
        // nest" in room 71, the match in "A huge Wezzock nest fills" has a blank before and after
        // it, so it counts. A trailing 's', as in "Wezzocks", would reject it.
        if (n == words.size() && (at == 0 || !isLetter(text[at - 1])) &&
            (at + n == size || !isLetter(text[at + n]))) {
            return true;
        }
    }
    return false;
}

// Every word that begins with a capital letter either begins a sentence or is a name.
constexpr bool capitalsOk(const auto& text) {
    const std::size_t size = text.size();
    // Starting with '.' lets the very first word of the text take a capital.
    char before = '.';  // the last character before the current word that is not a blank
    // Words are cut at blanks only, so a word keeps its punctuation. "Cave." is one word, and its
    // final '.' becomes `before` for the next word.
    for (std::size_t at = 0; at < size; ++at) {
        if (text[at] == ' ') continue;
        std::size_t end = at;
        while (end < size && text[end] != ' ') ++end;
        // After anything but '.', '!' or '?', a capital needs a name; a comma or colon does not
        // start a sentence. In "Cazzamek Cave." the word "Cave" follows 'k', so it passes only
        // because kNames lists it.
        if (text[at] >= 'A' && text[at] <= 'Z' && before != '.' && before != '!' && before != '?') {
            // Only the word's leading run of letters is compared, so trailing punctuation is
            // ignored: "Light." is matched as "Light".
            std::size_t letters = at;
            while (letters < end && isLetter(text[letters])) ++letters;
            bool named = false;
            for (std::string_view name : kNames) {
                // The lengths must agree before the characters are compared. So "Priest" does not
                // accept "Priestess", and both are listed.
                if (name.size() == letters - at) {
                    bool same = true;
                    for (std::size_t i = 0; i < name.size(); ++i)
                        same = same && name[i] == text[at + i];
                    named = named || same;
                }
            }
            if (!named) return false;
        }
        // text[at] is not a blank, so end is past at and end - 1 is the word's last character.
        before = text[end - 1];
        // Moves to the blank after the word; the loop's ++at then steps past it.
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // Skips the first line's indent, however many blanks it has.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // ++at steps past the first non-blank character, so text[at - 1] is always in range. An empty
    // or all-blank text leaves at beyond size and passes. The lines are read joined, so a line
    // ending in a blank before a line that opens with one fails here too.
    for (++at; at < text.size(); ++at) {
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Compares the joined texts, so two rooms count as equal even when their line breaks fall in
// different places. Different lengths end the comparison at once.
constexpr bool sameText(const RoomRecord& a, const RoomRecord& b) {
    const JoinedText x{a};
    const JoinedText y{b};
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] != y[k]) return false;
    }
    return true;
}

// The first room whose record fails `check`, or 0 when all pass.
constexpr int firstFailing(auto check) {
    // Walks the table in order and stops at the first failure. Only the lowest failing room is
    // reported; a later fault shows up once this one passes.
    for (std::size_t i = 0; i < caveTempleRooms.size(); ++i) {
        // Adding kFirstRoom turns the index into a room number: index 24 gives room 71. This names
        // the right room only while the records are in order.
        if (!check(i, caveTempleRooms[i])) return kFirstRoom + static_cast<int>(i);
    }
    // 0 can mean success because no room in this table has the number 0.
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0.
constexpr int firstRepeatedText() {
    // Compares each record with every earlier one. For 66 records that is 66 × 65 / 2 = 2145
    // comparisons, all done while compiling.
    for (std::size_t i = 0; i < caveTempleRooms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Reports the later room of the pair, taken from its own number field.
            if (sameText(caveTempleRooms[i], caveTempleRooms[j])) return caveTempleRooms[i].number;
        }
    }
    return 0;
}

// The first room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // Entries are taken in list order, so the first failing entry decides the reported room.
    for (const Mention& m : kMentions) {
        // Room 53 maps to index 53 - 47 = 6.
        const RoomRecord& room = caveTempleRooms[static_cast<std::size_t>(m.room - kFirstRoom)];
        if (!mentions(JoinedText{room}, m.words)) return m.room;
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing([](std::size_t i, const RoomRecord& room) {
    // Each record's number must equal 47 plus its index: room 47 at index 0, room 112 at index 65.
    return room.number == kFirstRoom + static_cast<int>(i);
});
// The line rules live in text::descriptionOk; this constant only reports the first room it
// rejects.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// Compares each room's lineCount() with kLineCounts at the same index. Index 14, room 61, expects
// 3.
inline constexpr int kWrongLineCount = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.lineCount() == kLineCounts[i]; });
// Runs over the joined lines, so a sentence that ends on one line lets the next line begin with a
// capital.
inline constexpr int kStrayCapital =
    firstFailing([](std::size_t, const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
inline constexpr int kDoubleBlank = firstFailing(
    [](std::size_t, const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Every room but 71 must have an empty hint and a null hintFlag, which is a pointer to a GameState
// member.
inline constexpr int kBadHint = firstFailing([](std::size_t, const RoomRecord& room) {
    if (room.number != 71) return room.treasureHint.empty() && !room.hintFlag;
    // The order of these tests matters. mentions fails on any hint shorter than the 22-character
    // phrase, so substr(1) is reached only on a non-empty hint. There it drops the leading '-',
    // letting "The" count as a sentence start. On an empty hint, substr(1) would throw
    // std::out_of_range and halt compilation.
    return text::treasureHintOk(room.treasureHint) &&
           room.hintFlag == &shell::GameState::gotShard &&
           mentions(room.treasureHint, "Shard of Eternal Light") &&
           capitalsOk(room.treasureHint.substr(1));
});
// Evaluated once as a constant; the assertions below compare it and its neighbours with 0.
inline constexpr int kRepeatedText = firstRepeatedText();
inline constexpr int kMissingMention = firstMissingMention();

// Each assertion fails while its constant holds a room number, so the first text that breaks any
// rule stops the build.
static_assert(kRoomOutOfOrder == 0, "one record per room, rooms 47-112 in order");
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
static_assert(kWrongLineCount == 0, "each room has its number of description lines");
static_assert(kStrayCapital == 0, "capitals only for names and at the start of a sentence");
static_assert(kDoubleBlank == 0, "single blanks between words");
static_assert(kBadHint == 0,
              "only room 71 has a hint line: the Shard's, shown until the Shard is taken");
static_assert(kRepeatedText == 0, "no two rooms share a text");
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");

}  // namespace cave_temple_checks

}  // namespace world::rooms
