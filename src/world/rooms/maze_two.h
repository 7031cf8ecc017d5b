/*
 * Holds the description text of maze level two's 104 rooms as a constant table, together with
 * compile-time checks that keep that text consistent. Each record carries a room number and its
 * description lines, and two records also carry a treasure hint line and a pointer to a GameState
 * member. The checks view a room's lines as one joined character sequence through JoinedText and
 * scan it with the word-boundary and capital-letter helpers. Each rule is folded over the whole
 * table into a constant naming the first failing room, or 0, and static assertions demand 0 for
 * every rule, so an edit that breaks one stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 386-489: The Quindrelt, maze level two, a realm of clockwork and shifting walls.
// Room 386 is reached from the portal room of level one. The maze remakes itself into
// scenes of the world above (a ballroom, bedrooms, an empty village around rooms 444-456,
// a church in 457-463), then sinks into tunnels and a dungeon around a great pit, where the
// staircase of room 474 leads down to level three. Room 392 holds the Crystal Heart and
// room 468 the Ember Chalice. The banner and rule lines are the room display's.
inline constexpr std::array<RoomRecord, 104> mazeTwoRooms{{
    {386,
     {"   Beyond the portal the air is dry and smells of oil and old iron. From",
      " somewhere ahead comes the ticking of a vast clockwork, slow and patient, and",
      " the still walls throw every beat back at you, louder and louder."}},
    {387,
     {"   The walls around you will not hold still. Stone flows like wax and sets into",
      " new shapes, and each time you glance back, the passage has changed."}},
    {388,
     {"   Far off in the gloom, dimly lit by a sourceless glow, loom the inner works",
      " of what looks like an enormous clock, its wheels turning slowly."}},
    {389,
     {"   Your lantern barely dents the pitch darkness here. The air is cold and",
      " bleak, as if every hope that ever entered this place had long since left it."}},
    {390,
     {"   All is quiet here but for the grinding of hidden gears behind the walls,",
      " steady and regular as a heartbeat, never hurrying and never stopping."}},
    {391,
     {"   The path breaks off without warning at the lip of a black void, and cold air",
      " rises out of the depths to meet you. Far away in the abyss a lone lantern",
      " flickers over nothing, as if someone down there were still waiting."}},
    {392,
     {"   A cool draught whispers out of the dark and sets your lantern flame",
      " flickering, and the shadows lurch along the walls. The hair rises on the back",
      " of your neck: something unseen is watching you."},
     "-The Crystal Heart lies within the chest of a fallen skeleton.",
     &shell::GameState::gotHeart},
    {393,
     {"   A heap of rusted gears, bent rods and snapped springs lies piled against the",
      " wall, the remains of some clockwork machine whose purpose was lost long ago."}},
    {394,
     {"   Cogs and scrap scatter as an Automaton Guardian bursts from the litter and",
      " lunges at you, its silvery limbs moving in the stiff jerks of a machine."}},
    {395,
     {"   The walls shift and groan around you in strange, deliberate patterns,",
      " grinding stone on stone, as if the whole building were alive and stirring."}},
    {396,
     {"   The floor quakes and splits apart beneath your boots. You leap from one",
      " lurching platform to the next as they tilt and shift, fighting to escape."}},
    {397,
     {"   The maze seems to go on for ever, corridor folding into corridor, and you",
      " cannot help wondering what kind of builder dreamed up such a place."}},
    {398,
     {"   An open chasm yawns before you, brimming with darkness that your lantern",
      " cannot touch. Somewhere far below it, hidden gears grind on and on."}},
    {399,
     {"   A faceless entity rises out of the shadows, tall and silent, and a dread",
      " older than any memory rolls off it and settles cold in your stomach."}},
    {400,
     {"   Water seeps up between the flagstones and rises around your feet, icy and",
      " black, creeping higher with every step you take. The darkness presses closer",
      " here, and only the warm glow of your lantern gives you any comfort."}},
    {401,
     {"   You have wandered into a strange realm of enormous gears that mesh and turn",
      " on every side, climbing the walls and spinning overhead in a vast mechanical",
      " pageant. Their teeth bite together with a thunderous clatter."}},
    {402,
     {"   At the top of a flight of creaking stairs, the wall before you is covered",
      " from floor to ceiling with old and mysterious drawings in faded ink."}},
    {403,
     {"   The corridor slides beneath your feet, carrying you along in slow jerks, as",
      " if the whole floor were driven by the turning of some giant gear."}},
    {404,
     {"   A ghostly figure takes shape out of the darkness before you, a tormented",
      " spirit that flickers and fades and returns, its hollow eyes wide with fear."}},
    {405,
     {"   Walls slide aside with a rumble to uncover hidden rooms beyond, where torn",
      " and faded wallpaper still clings to the plaster in long, curling strips."}},
    {406,
     {"   Stone platforms rise and sink at random above a bottomless void. You time",
      " each step with care, for there is no telling which way the next will move."}},
    {407,
     {"   The walls spin and shift around you until they form the lanes and cottages",
      " of a village, which melts and rearranges itself before you take a step."}},
    {408,
     {"   Distant voices echo from nowhere as the room remakes itself into scenes of",
      " the world above: a market, a hearth, a sunlit field, each gone in a heartbeat."}},
    {409,
     {"   At the edge of a village a grave, weathered woodsman waits for you, dressed",
      " in the colours of the forest. He nods a greeting, but his eyes stay cold."}},
    {410,
     {"   A great opening gapes in the floor before you, its far edge lost in shadow.",
      " A heavy silence hangs over it, so deep that your own breathing sounds loud."}},
    {411,
     {"   The ground shakes beneath you, cracks spreading through the stone, and whole",
      " slabs of it begin to break off and fall away into the swirling mist below."}},
    {412,
     {"   Hissing and ragged breathing sound somewhere above your head. Then a goblin",
      " drops down from the shadows overhead, landing in a crouch before you, and it",
      " glares at you with glowing eyes, its misshapen body reeking faintly of death."}},
    {413,
     {"   Cold night air blows in through broken windows set high in the walls, while",
      " somewhere beyond them unseen gears clatter and drone without rest."}},
    {414,
     {"   This was a bedroom once, long ago. The wallpaper is peeling from the walls",
      " in faded strips, and the rest of the furnishings are gone; only a bare bed and",
      " an old desk of mismatched wood remain, standing where their owner left them."}},
    {415,
     {"   A ghoul crouches over an odd mechanism of wheels and levers, hissing to",
      " itself as it works the thing with frantic speed, its rotting fingers flying."}},
    {416,
     {"   Bare bookcases stand along the walls, their shelves empty of all but dust,",
      " and even they seem to drift a little further apart each time you look away."}},
    {417,
     {"   The floor breaks apart under you and tumbles away into the void, piece by",
      " piece, while a wicked laugh rings out from somewhere in the dark."}},
    {418,
     {"   Candles burn on every ledge and surface of this room, dripping wax, and",
      " their little flames throw restless, flickering shadows up the walls."}},
    {419,
     {"   A spiral staircase winds up into a ballroom of gilt and crystal, as splendid",
      " as on the night it was built, as if the long years had passed it by."}},
    {420,
     {"   Faint music drifts through the empty palace halls, and pale, ghostly dancers",
      " take shape out of the air and whirl across the floor in silent pairs."}},
    {421,
     {"   A huge pendulum swings to and fro above you with a deep metallic hum, its",
      " blade cutting the air, while fog gathers thick and grey around your knees."}},
    {422,
     {"   This is a dumping ground for cast-off clockwork, where old clock parts as",
      " big as wagons lie just as they were thrown, with corroded cogs and snapped",
      " springs strewn among them, and everything is furred with rust and dust."}},
    {423,
     {"   Wobbly stacks of wooden boxes lean against each other, ready to topple.",
      " Through the fog drifting between them, something stirs in the shadows."}},
    {424,
     {"   The ground falls away before you into a bottomless abyss, so lightless that",
      " the glow of your lantern simply dies at its edge."}},
    {425,
     {"   The darkness here is deep and heavy. For a moment a gleam of light breaks",
      " through from far above, a hint of the surface world, and then it is gone."}},
    {426,
     {"   The air turns icy all at once. Your breath hangs before you in white clouds,",
      " and frost creeps across the stones in the sudden chill."}},
    {427,
     {"   Nothing here looks as it should; this is an alien realm. A faceless entity",
      " rises silently from the ground before you, its form woven of shifting light."}},
    {428,
     {"   You stand behind the face of a giant clock, its great hands ticking onward",
      " above your head, each stroke shuddering through the iron frame around you.",
      " Pale moonlight falls through the frosted glass of the dial."}},
    {429,
     {"   A flash of lightning lights up the room, bleaching every stone white and",
      " briefly chasing off the gloom, before the darkness closes in again."}},
    {430,
     {"   A ghostly figure is suddenly standing right before you, and you stumble back",
      " with a start. It is a ghost in armour blackened by fire, and it does not move."}},
    {431,
     {"   A cold shiver runs through you. Nothing in this shifting, baffling world",
      " stays where it was, and you begin to doubt your own memory of the way."}},
    {432,
     {"   A piece of the wall falls in with a crash, and through the gap you see a",
      " violent storm raging outside, rain lashing down in sheets."}},
    {433,
     {"   Lightning flashes again and again through the cracks in the walls, and the",
      " wind wails through the passages like a banshee mourning the dead."}},
    {434,
     {"   This bleak space has been abandoned. A broken chair, a stool and a cold",
      " hearth tell of somebody's failed attempt to make a shelter here."}},
    {435,
     {"   A worn old carpet covers the floor, its pattern long faded, and a sagging",
      " bed of patched scraps stands against the wall."}},
    {436,
     {"   A simple cooking corner has been set up here, with a little corroded stove,",
      " a blackened pot and a shelf of chipped bowls."}},
    {437,
     {"   In the silence faint snatches of a bodiless conversation drift through the",
      " halls. One voice rises above the rest, thin and pleading."}},
    {438,
     {"   A crash booms along the stone corridors, and the echoes roll back to you",
      " again and again, each one deepening your sense that something is coming."}},
    {439,
     {"   The walls crumble further here and open onto a dark and menacing wilderness",
      " of twisted trees and black rock, stretching away under a starless sky."}},
    {440,
     {"   A narrow winding passage twists between the stones and leads you on to a",
      " concealed corridor, so well hidden you might easily have passed it by."}},
    {441,
     {"   A wind from nowhere sweeps through the chilly night air, and your lantern",
      " flame jumps and sways wildly in its glass."}},
    {442,
     {"   Every stride you take in this grim place seems to bring some dark end",
      " nearer. The walls lean in, and your footsteps sound like a slow countdown."}},
    {443,
     {"   The floor here is pocked with holes, some as small as a fist and some wide",
      " enough to swallow you whole, and every one drops into the void."}},
    {444,
     {"   You walk the bare streets of a deserted village. Doors stand open on empty",
      " rooms, and a heavy silence lies over everything like a shroud."}},
    {445,
     {"   Wrecked carts and wagons are strewn across the streets, wheels shattered and",
      " boards split open, and a foul stench of rot hangs in the air."}},
    {446,
     {"   Window shutters creak and bang as they sway in the wind that blows through",
      " the empty village, the only sound in all its lanes."}},
    {447,
     {"   Uneven cobbles slow your steps, heaved up by roots and frost. All around you",
      " the village is falling into ruin, roofs sagging and walls cracked."}},
    {448,
     {"   A decaying old tavern stands here, its windows boarded up, and above its",
      " door the weather-beaten tavern sign still sways and creaks."}},
    {449,
     {"   A sick unease creeps over you. The whole village feels like a gravestone,",
      " raised over lives that nobody remembers anymore."}},
    {450,
     {"   The feeling that you are being watched grows stronger with every step",
      " through these lifeless streets, though every window you check stands empty."}},
    {451,
     {"   A dense fog creeps in over the rooftops and fills the village, and before",
      " long you are lost in it, unable to see your own hand."}},
    {452,
     {"   Somewhere out in the fog the bell of a far-off church begins to ring, slow",
      " and hollow, and the sound seems to come from every side at once."}},
    {453,
     {"   In the centre of the village stands an old well, its stone rim worn smooth",
      " by the years, a wooden bucket hanging from a rope above it."}},
    {454,
     {"   An oppressive hush lies among the empty houses. Their dark windows seem to",
      " turn and follow your every step as you pass."}},
    {455,
     {"   Footsteps sound somewhere in the fog, matching your own and stopping when",
      " you stop. You are not alone here."}},
    {456,
     {"   The way is blocked by a fence of old boards, warped and split by the",
      " weather, yet still standing firm enough to bar your path."}},
    {457,
     {"   An old church rises out of the fog, its steeple crooked and its stones black",
      " with age. As you set your shoulder to the heavy door and heave it open, the",
      " bell above you rings out once more over the dead village."}},
    {458,
     {"   You stand in the dim entrance hall of the church. Its brick walls are",
      " streaked with gold that glints faintly in the light of your lantern."}},
    {459,
     {"   Rows of candles burn along the walls, and their small, steady flames hold",
      " back the shadows that crowd in from every corner."}},
    {460,
     {"   Water drips from somewhere above and gathers in cold pools on the stone",
      " floor, while outside the wind moans around the church walls."}},
    {461,
     {"   Pews stretch away before you without end, row after empty row, and far off",
      " an organ plays a haunting tune, though nobody sits at it that you can see."}},
    {462,
     {"   You stand before the timeworn altar of the church. Behind you, with a groan",
      " of old hinges, a secret door suddenly swings open in the wall."}},
    {463,
     {"   A narrow passage leads on from here, down and deeper into whatever the",
      " church has kept hidden beneath its stones."}},
    {464,
     {"   The walls drip with damp, and the weak light of your lantern barely holds",
      " off the darkness pressing in around you."}},
    {465,
     {"   A small, tight doorway opens in the rock, and you can only just squeeze",
      " through it sideways, scraping your shoulders on the stone."}},
    {466,
     {"   You stand at a crossroads deep underground, where tunnels branch off in",
      " every direction into the dark, each one as black as the next."}},
    {467, {"   Corroded chains hang on the walls, relics of a dungeon nobody remembers."}},
    {468,
     {"   The way ends abruptly at a wall of fitted stone. Whether it was raised to",
      " shut you in here, or to keep something else out, you cannot tell."},
     "-The Ember Chalice stands upon a rough old table by the wall.",
     &shell::GameState::gotChalice},
    {469,
     {"   The passage narrows until the walls brush both your shoulders, and you",
      " squeeze on through the tight stone corridor, breathing shallow."}},
    {470,
     {"   A vast chamber opens around a huge pit in its floor. Torches burn in iron",
      " brackets on the walls and cast long shadows across the stone."}},
    {471,
     {"   Nothing has disturbed this place for ages. A grey blanket of dust covers",
      " every surface, and your footprints are the only marks in it."}},
    {472,
     {"   Dust lies thick everywhere here, and the wind that moans up out of the",
      " nearby pit rises and falls like the breathing of something almost alive."}},
    {473,
     {"   A chill settles on you, and you search anxiously for a way out of this",
      " stifling place, where the air is stale and the walls feel close."}},
    {474,
     {"   A gigantic staircase winds downward from here, spiralling away into the",
      " depths of the maze, further into its underworld than you dare imagine."}},
    {475,
     {"   The wind howls louder here, and at the corner of your sight a figure seems",
      " to climb up out of the pit, though when you turn, nothing is there."}},
    {476,
     {"   An unnatural cold creeps into your bones here, a cold that no fire could",
      " drive out, and your fingers stiffen around the lantern."}},
    {477,
     {"   You hug the wall to keep clear of the edge of the pit, and from far below",
      " comes the sound of a woman crying, soft and endless."}},
    {478,
     {"   Water trickles down the walls in thin, glistening threads, and somewhere in",
      " the distance rushing water roars through unseen channels."}},
    {479,
     {"   A short stair leads down into a dark dungeon. The air below is thick with",
      " despair, as if the stones had soaked up every prisoner's grief."}},
    {480,
     {"   Deep gouges score the stone of the walls, the marks of prisoners who clawed",
      " at them with bare fingers in their hopeless struggle to escape."}},
    {481,
     {"   Great stone columns carry the roof of this chamber, and corroded chains hang",
      " from them, swaying gently though no breeze stirs the air."}},
    {482,
     {"   Smashed buckets lie scattered over the bumpy floor, their staves split and",
      " their iron hoops rusted, kicked aside long ago."}},
    {483,
     {"   A skeleton lies on a heap of rotten straw in the corner, its bones yellow",
      " and bare. It has lain there for who knows how long."}},
    {484,
     {"   An old iron door closes off a cell here, its surface pitted and eaten away",
      " by age and damp, its lock a lump of rust."}},
    {485, {"   An empty cell: a little hay on the floor, and otherwise only cold stone."}},
    {486,
     {"   A gaunt prisoner with hollow, fearful eyes shuffles out of the shadows",
      " toward you, his rags hanging from him and his chains dragging."}},
    {487,
     {"   The dungeon offers nothing but more of the same: bare, empty chambers of",
      " cold stone, one after another, each as silent as the last."}},
    {488,
     {"   The walls here bear ancient holy signs, carved deep into the stone by some",
      " desperate hand to keep the soul-hungry spirits at bay."}},
    {489,
     {"   A twisting path of stone ends before the grim, heavy gates of a dungeon,",
      " their iron bars black and their hinges thick with rust."}},
}};

namespace maze_two_checks {

// Position i of mazeTwoRooms and kLineCounts belongs to room kFirstRoom + i; firstFailing turns
// positions back into room numbers and firstMissingMention turns room numbers into positions with
// it.
inline constexpr int kFirstRoom = 386;

// The number of description lines of rooms 386-489, in room order: the prompt row of the
// main screen follows from it.
inline constexpr std::array<std::size_t, 104> kLineCounts{
    3, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    3, 2, 3, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2};

// The names of beings and treasures, written with capitals; any other word with a capital
// letter must begin a sentence.
inline constexpr std::string_view kNames[] = {"Automaton", "Guardian", "Crystal",
                                              "Heart",     "Ember",    "Chalice"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there, and the beings that meet the player.
struct Mention {
    // Used directly as an index after subtracting kFirstRoom, so it must lie within 386-489.
    int room;
    // Matched case-sensitively and only as a whole word or phrase, by mentions; a longer word that
    // merely contains it does not count.
    std::string_view words;
};
// A room may appear more than once, as 404 and 414 do; each entry is checked on its own, and the
// first failing entry in this order is the one reported.
inline constexpr Mention kMentions[] = {{394, "Automaton Guardian"},
                                        {399, "faceless entity"},
                                        {401, "gears"},
                                        {402, "drawings"},
                                        {404, "ghostly figure"},
                                        {404, "spirit"},
                                        {409, "woodsman"},
                                        {412, "goblin"},
                                        {414, "wallpaper"},
                                        {414, "bed"},
                                        {414, "desk"},
                                        {415, "ghoul"},
                                        {422, "old clock parts"},
                                        {427, "faceless entity"},
                                        {430, "ghostly figure"},
                                        {430, "ghost"},
                                        {435, "carpet"},
                                        {435, "bed"},
                                        {436, "stove"},
                                        {437, "voice"},
                                        {443, "holes"},
                                        {445, "wagons"},
                                        {448, "tavern sign"},
                                        {453, "well"},
                                        {453, "bucket"},
                                        {456, "fence"},
                                        {483, "skeleton"},
                                        {484, "iron door"},
                                        {486, "prisoner"}};

// The treasure rooms of the level: the hint line's flag, its length and the treasure it
// names.
struct Hint {
    // Looked up by hintOf for each record, so a room listed here must carry a hint line and any
    // room not listed must carry none.
    int room;
    // Compared as a member pointer with the record's hintFlag, so the hint must name exactly this
    // GameState member and not just any float member.
    float shell::GameState::*flag;
    // The full character count of the hint line, its leading mark included, since it is compared
    // with treasureHint.size().
    std::size_t length;
    // Must appear in the hint line as a whole phrase in this exact case.
    std::string_view treasure;
};
// Only these two rooms pass kBadHint with a hint line; adding a treasure room means adding an
// entry here as well as filling the record's hint fields.
inline constexpr Hint kHints[] = {{392, &shell::GameState::gotHeart, 62, "Crystal Heart"},
                                  {468, &shell::GameState::gotChalice, 61, "Ember Chalice"}};

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
struct JoinedText {
    // Holds a reference to the record, not a copy, so the view must not outlive it; here it only
    // ever wraps the static table entries.
    const RoomRecord& room;

    // The joined length is the plain sum of the line lengths, since nothing is inserted at the
    // joins.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        // Recomputed on every call; callers store it once in a local before looping.
        for (const std::string_view& line : room.lines) n += line.size();
        return n;
    }
    // Walks the lines each time, so one lookup costs time in proportion to the number of lines, at
    // most three per room in this table.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            // Example: with lines of 74 and 78 characters, index 80 is not below 74, so k drops to
            // 6 and character 6 of the second line is returned.
            if (k < line.size()) return line[k];
            // Subtracting the line's length turns k into an index into the next line.
            k -= line.size();
        }
        // An index past the end yields '\0' rather than failing; '\0' is not a letter, so a
        // boundary test that reads one position too far still sees a non-letter.
        return '\0';
    }
};

// ASCII letters only: digits, apostrophes, hyphens and punctuation all count as non-letters, which
// makes them word boundaries in mentions and ends the name part of a word in capitalsOk.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Works on any text with size() and operator[]: it is called with JoinedText for descriptions
    // and with a plain string_view for hint lines.
    const std::size_t size = text.size();
    // The bound keeps every text[at + n] inside the text while the phrase is compared; positions
    // too close to the end to hold the whole phrase are never tried.
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        std::size_t n = 0;
        while (n < words.size() && text[at + n] == words[n]) ++n;
        // A full match must also stand alone: in room 414 "bedroom" is rejected for "bed" because
        // a letter follows, while "bare bed and" is accepted.
        if (n == words.size() && (at == 0 || !isLetter(text[at - 1])) &&
            (at + n == size || !isLetter(text[at + n]))) {
            return true;
        }
    }
    return false;
}

// Checks whether text[at, end) equals one of kNames exactly; the caller passes end as the end of
// the word's leading letters, so a trailing comma or full stop is left out.
constexpr bool named(const auto& text, std::size_t at, std::size_t end) {
    for (std::string_view name : kNames) {
        // Names of the wrong length are skipped before any character is compared.
        if (name.size() != end - at) continue;
        bool same = true;
        // Compares every character even after a mismatch; the result is the same, it simply keeps
        // going.
        for (std::size_t i = 0; i < name.size(); ++i) same = same && name[i] == text[at + i];
        if (same) return true;
    }
    return false;
}

// Every word that begins with a capital letter either begins a sentence or is a name.
constexpr bool capitalsOk(const auto& text) {
    // The scan moves word by word, where a word is any run of characters other than blanks, so
    // punctuation stays attached to the word it touches.
    const std::size_t size = text.size();
    // Starting as '.' treats the very first word as the start of a sentence, which lets a
    // description begin with a capital letter.
    char before = '.';  // the last character before the current word that is not a blank
    for (std::size_t at = 0; at < size; ++at) {
        // Leading and repeated blanks are stepped over one at a time.
        if (text[at] == ' ') continue;
        std::size_t end = at;
        while (end < size && text[end] != ' ') ++end;
        // Only a capital that does not follow '.', '!' or '?' needs a name; a capital after a
        // colon, comma or closing quote counts as stray.
        if (text[at] >= 'A' && text[at] <= 'Z' && before != '.' && before != '!' && before != '?') {
            // Example: "Guardian," in room 394 follows "Automaton", so before is 'n'; the letter
            // run "Guardian" is found in kNames and the word passes.
            std::size_t letters = at;
            while (letters < end && isLetter(text[letters])) ++letters;
            if (!named(text, at, letters)) return false;
        }
        // end is always past at here, so end - 1 is the last character of this word and becomes
        // the judge of the next word's capital.
        before = text[end - 1];
        // Jumps to the blank after the word, or to size; the loop's own increment then moves past
        // that blank.
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // The first line's indent is skipped, since its several blanks are wanted and would otherwise
    // count as doubled blanks.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // Starting one past the first non-blank character means text[at - 1] is never part of the
    // indent; a text of blanks only leaves at past the end and passes.
    for (++at; at < text.size(); ++at) {
        // Because lines are joined without anything between them, a line that ends in a blank
        // before a line that begins with one also fails here.
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Compares the joined texts, so two rooms with the same words broken into lines at different
// places still count as the same text.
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

// Linear search over the two entries of kHints; null means the room is not a treasure room.
constexpr const Hint* hintOf(int room) {
    for (const Hint& hint : kHints) {
        if (hint.room == room) return &hint;
    }
    return nullptr;
}

// The first room whose record fails `check`, or 0 when all pass.
constexpr int firstFailing(auto check) {
    // check receives the position as well as the record, so a rule can compare against
    // per-position data such as kLineCounts.
    for (std::size_t i = 0; i < mazeTwoRooms.size(); ++i) {
        // The room is derived from the position, not read from the record, so a misnumbered record
        // is still reported by where it sits; example: a failure at i = 6 reports 392.
        if (!check(i, mazeTwoRooms[i])) return kFirstRoom + static_cast<int>(i);
    }
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0.
constexpr int firstRepeatedText() {
    // Compares each room with every earlier one, which is about 5,400 pairs for 104 rooms, all
    // during compilation.
    for (std::size_t i = 0; i < mazeTwoRooms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Returns the later room of the first matching pair, taken from the record's own
            // number rather than its position.
            if (sameText(mazeTwoRooms[i], mazeTwoRooms[j])) return mazeTwoRooms[i].number;
        }
    }
    return 0;
}

// The first room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // Entries are checked in kMentions order, and the room of the first one whose phrase is absent
    // is returned.
    for (const Mention& m : kMentions) {
        // Relies on records sitting at position room - kFirstRoom, which kRoomOutOfOrder confirms.
        const RoomRecord& room = mazeTwoRooms[static_cast<std::size_t>(m.room - kFirstRoom)];
        if (!mentions(JoinedText{room}, m.words)) return m.room;
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing([](std::size_t i, const RoomRecord& room) {
    return room.number == kFirstRoom + static_cast<int>(i);
});
// The line rules themselves are text::descriptionOk's; this only finds the first record it
// rejects.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// Pins each room to its entry in kLineCounts, so rewording that changes how many lines a room
// needs fails here until the table is updated too.
inline constexpr int kWrongLineCount = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.lineCount() == kLineCounts[i]; });
// Covers the joined description only; hint lines get their own capital check inside kBadHint.
inline constexpr int kStrayCapital =
    firstFailing([](std::size_t, const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
// Run on the joined text so that blanks at the joins between lines are checked as well.
inline constexpr int kDoubleBlank = firstFailing(
    [](std::size_t, const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Every record is checked both ways, so a hint line, or a hint flag, on a room missing from kHints
// fails as surely as a missing one.
inline constexpr int kBadHint = firstFailing([](std::size_t, const RoomRecord& room) {
    const Hint* hint = hintOf(room.number);
    // A room without an entry must have an empty hint line and a null flag.
    if (hint == nullptr) return room.treasureHint.empty() && !room.hintFlag;
    // For a treasure room the hint must pass treasureHintOk, name the listed flag, have the listed
    // length, contain the treasure as a whole phrase, and use capitals correctly once its first
    // character is dropped.
    return text::treasureHintOk(room.treasureHint) && room.hintFlag == hint->flag &&
           room.treasureHint.size() == hint->length &&
           mentions(room.treasureHint, hint->treasure) && capitalsOk(room.treasureHint.substr(1));
});
// Evaluated once here; any change to a description re-runs the pairwise comparison at compile
// time.
inline constexpr int kRepeatedText = firstRepeatedText();
// Also depends on kFirstRoom-based indexing, so a failure here is best read after kRoomOutOfOrder
// is 0.
inline constexpr int kMissingMention = firstMissingMention();

// Each assertion tests one constant, so when one fails, that constant's value is the room to look
// at.
static_assert(kRoomOutOfOrder == 0, "one record per room, rooms 386-489 in order");
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
static_assert(kWrongLineCount == 0, "each room has its number of description lines");
static_assert(kStrayCapital == 0, "capitals only for names and at the start of a sentence");
static_assert(kDoubleBlank == 0, "single blanks between words");
// Fails both for a treasure room whose hint line is wrong and for any other room that carries one.
static_assert(kBadHint == 0,
              "only rooms 392 and 468 have hint lines: the Heart's and the Chalice's, each "
              "shown until its treasure is taken");
// Compares whole texts only; two rooms sharing a single line of text still pass.
static_assert(kRepeatedText == 0, "no two rooms share a text");
// Covers only the phrases listed in kMentions; a new command target must be added there to be
// checked.
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");

}  // namespace maze_two_checks

}  // namespace world::rooms
