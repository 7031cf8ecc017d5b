/*
 * Holds the records of rooms 176-253 as one constexpr array, followed by compile-time checks of
 * their texts. Each check reduces to an int constant: the number of the first room that fails, or
 * 0. The constant comes from firstFailing or from a loop of its own, and a static_assert at the
 * end demands 0. JoinedText presents a room's lines as one string, and mentions, wordListed,
 * capitalsOk and singleBlanks read it as words separated by blanks. Array position and room number
 * are tied through kFirstRoom, so kLineCounts, kMentions and the array size must change together
 * with the rooms.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 176-221: The King's Castle, from its cracked gates through the halls of the court
// to the throne room (186, the King's Crown), past the princess, a priest and the Royal
// Wizard, down hidden stairs to the foot of the watchtower (214) and on to the great
// entrance of the maze (221). Rooms 222-253: The Tower, the castle's old watchtower, its
// stairs and storm-swept walkways, where the winged beast guards the Fangspire of Dulk
// (248). The banner and rule lines around each description are the room display's.
inline constexpr std::array<RoomRecord, 78> castleTowerRooms{{
    {176,
     {"   You stand before the castle's main gates, huge and ancient, their timbers",
      " split by deep cracks and their iron bands red with rust. A heavy hush lies",
      " over the old stones, which seem to remember better days."}},
    {177,
     {"   Crooked portraits of long-gone nobles hang along the walls, so caked with",
      " dirt that their faces and the far places of the kingdom behind them are barely",
      " seen. A rotten smell clings to everything here."}},
    {178,
     {"   A Knight of the King's Guard in shining armour greets you with a curt nod.",
      " He stands firm and watchful at his post, one gauntleted hand resting on the",
      " hilt of his sword, his eyes never leaving the shadows of the hall."}},
    {179,
     {"   A courtyard opens around a large stone fountain, its basin carved with",
      " leaping fish. Clear water spills over the rim with a soft and soothing murmur,",
      " and for a moment the weariness of the road slips from your shoulders."}},
    {180,
     {"   Long tables groan under roast meats, bread and jugs of dark wine, and nobles",
      " in rich silks laugh and drink as though no shadow lay over the land."}},
    {181,
     {"   A Bard wanders the hall with his lute, singing a ballad of heroes of old,",
      " and every listener hangs on the rise and fall of his voice."}},
    {182,
     {"   A scent of perfume hangs in the air among silk hangings, silver plate and",
      " gilded chairs. The guests gathered here turn to look at you, and in their",
      " tired faces you read relief and a fragile hope."}},
    {183,
     {"   Twisting corridors turn back upon themselves and echo your footsteps, until",
      " you no longer know which way you came and a quiet unease settles over you."}},
    {184,
     {"   The royal crest hangs upon the wall among faded tapestries and heirlooms",
      " handed down through the long rule of the King's family."}},
    {185,
     {"   Guests chat quietly in a room bathed in a soft golden glow, while music from",
      " some unseen corner wraps their murmured words in its gentle strains."}},
    {186,
     {"   You stand in the throne room beneath a high vaulted ceiling lost in shadow.",
      " Upon a grand throne of carved oak and gold sits the King, and around him his",
      " advisors murmur in low voices, falling silent as their eyes turn toward you."},
     "-On a stone pedestal beside the throne rests the King's Crown.",
     &shell::GameState::gotCrown},
    {187,
     {"   Tired troops rest on benches along the walls, their swords close at hand and",
      " their gear battered and caked with mud from the fighting outside."}},
    {188,
     {"   The room is full of hushed tones. People cast nervous glances at one another",
      " and lean close to speak, fearfully, of the darkness that grows outside the",
      " castle walls and creeps a little nearer every night."}},
    {189,
     {"   Winding corridors branch into dark alcoves where your lantern light barely",
      " reaches, and many of the doors you pass are sealed shut."}},
    {190,
     {"   A knot of nobles stands whispering its discontent behind jewelled hands. As",
      " you come near the murmuring breaks off, and they watch you pass in cold",
      " silence, their narrowed eyes full of suspicion."}},
    {191,
     {"   Quiet music drifts after you as you walk on through halls that grow ever",
      " more splendid, their floors gleaming and their ceilings gilded."}},
    {192,
     {"   An empty ballroom spreads before you in crushing splendour. Gold and jewels",
      " set into its walls glimmer faintly in the gloom, proof of the kingdom's",
      " riches, yet no dancer has crossed this floor in a long, long time."}},
    {193,
     {"   An eerie quiet fills this wing of the castle. You set each foot down with",
      " care, uneasy about what may be waiting further on."}},
    {194,
     {"   Candles burn in iron holders along the stone walls, their small flames",
      " flickering and throwing warm light across the old blocks. For a brief moment",
      " you feel strangely welcome here, as if the castle had been waiting for you."}},
    {195,
     {"   A broad hallway is lined with paintings of the royal family, generation",
      " after generation, telling their story through years of glory and of grief."}},
    {196,
     {"   In a grim hall you come upon Princess Tessaria, standing alone by a cold",
      " hearth in her rich gown. She meets your eyes with a calm and quiet strength."}},
    {197,
     {"   The castle's halls stretch on and on without end, but you press forward,",
      " eager to see where the winding path will lead you."}},
    {198,
     {"   A Priest in black with a grave and worried face steps into your path. He",
      " raises a trembling hand and murmurs a blessing over your journey."}},
    {199,
     {"   A cold draught sweeps through the room and sets the candles guttering, their",
      " flames bending low. Then something unseen and icy brushes against your arm,",
      " and a shiver runs through you from head to heel."}},
    {200,
     {"   The floor trembles beneath your feet, and from somewhere far away comes a",
      " slow, rhythmic tapping, like a warning of some evil yet to come."}},
    {201,
     {"   The passage narrows until the walls nearly brush your shoulders, and the",
      " darkness presses in close around your lantern like a living thing."}},
    {202,
     {"   You climb a winding stair into a dim chamber that feels full of threat. The",
      " air is heavy and stale, and every breath seems to stifle you."}},
    {203,
     {"   A smell of mint hangs in the air. Before you stands a tired, stooped figure",
      " who seems very old and very wise, watching you in silence."}},
    {204,
     {"   In a secluded chamber the Royal Wizard, a mighty sorcerer in blue robes,",
      " bends over his scrolls and instruments, absorbed in his learned work."}},
    {205,
     {"   Tables are heaped high with old books, ancient tomes of secret lore bound in",
      " cracked leather, their pages thick with dust and forgotten knowledge."}},
    {206,
     {"   With a grinding of stone on stone, a section of the wall slides aside and",
      " reveals a hidden passage leading away into the dark."}},
    {207,
     {"   You creep quietly along a chilly stone corridor where water trickles down",
      " the walls, and every shadow seems to keep a secret of its own."}},
    {208,
     {"   A narrow staircase winds downward, step after worn step, toward a place that",
      " you feel certain will stay with you for the rest of your days."}},
    {209,
     {"   In the unsteady light of your lantern, strange shapes seem to shift and",
      " crawl across the walls, vanishing whenever you turn to look at them."}},
    {210,
     {"   At the top of the stairs lies an uneasy room, its dark corners heaped with",
      " shapeless things that were forgotten long ago."}},
    {211,
     {"   The walls narrow and grow black with soot. Turning a corner, you find a",
      " small old hearth, its grate empty and its stones long cold."}},
    {212,
     {"   The wind howls beyond the stone walls, filling the room with eerie echoes,",
      " and a bitter chill seeps through every crack."}},
    {213,
     {"   Beside a long staircase rotten beams lie broken where they fell, and the",
      " last one still standing bends dangerously under the weight of the rock above."}},
    {214,
     {"   You stand at the foot of an old watchtower. Its weathered walls rise up and",
      " up into the gloom until its top is lost from view."}},
    {215,
     {"   Your surroundings seem to change as you walk, walls and doorways shifting",
      " just beyond sight, as if something were drawing you toward the maze."}},
    {216,
     {"   The path beneath you suddenly becomes something else entirely, and you find",
      " yourself standing in a strange and alien place."}},
    {217,
     {"   Two huge pillars rise on either side of you, carved with worn figures, the",
      " work of builders whose names were lost ages ago."}},
    {218,
     {"   A long staircase leads down before you, step after step, until it vanishes",
      " into a darkness that seems to have no bottom."}},
    {219,
     {"   At the foot of the stairs a dense fog swirls and coils about your legs,",
      " thick as wool and cold as the grave, hiding the way ahead."}},
    {220,
     {"   Blood-chilling screams ring off the stone walls out of the darkness, but no",
      " matter how you listen, you cannot tell where they come from."}},
    {221,
     {"   You stand before the great entrance of the maze. Though nothing stirs, you",
      " feel hidden eyes upon you, and unease fills you."}},
    {222,
     {"   You climb a tall winding staircase. The old wooden treads creak and sag",
      " beneath every step, and with each groan of the timber you fear they might snap",
      " and drop you into the darkness below."}},
    {223,
     {"   A cold wind rushes past you without pause, tugging at your cloak and moaning",
      " through the gaps in the stones. Only the weak, wavering light of your lantern",
      " cuts through the gloom around you."}},
    {224,
     {"   Fine dust coats the walls, and cobwebs sway from the ceiling in faint",
      " currents of air that you cannot feel."}},
    {225,
     {"   Through a wide open arch you look out over the forest that rings the village",
      " far below, a dark sea of treetops under the heavy sky. The air smells of pine",
      " needles and of wet soil."}},
    {226,
     {"   A faint tremor runs through the stones beneath you, and distant thunder",
      " rolls across the sky, warning of a storm to come."}},
    {227,
     {"   Lightning flashes across the sky and throws strange shadows over the tower.",
      " In its cold glare the carved stone seems almost to come alive, faces and claws",
      " leaping from the walls before the dark swallows them again."}},
    {228,
     {"   A single Guard keeps watch at his post here, his eyes fixed on the dark",
      " country stretching away beyond the tower walls."}},
    {229,
     {"   Old crates are piled carelessly against the walls, some broken open and some",
      " still sealed, all of them long forgotten under the dust."}},
    {230,
     {"   A makeshift bedroom, bare but for a few simple beds where the watchmen",
      " snatch what little sleep their duties allow them."}},
    {231,
     {"   A Guard sprawls in a chair with his helmet on his knee, off duty and",
      " savouring a few rare moments of ease."}},
    {232,
     {"   Near the castle's upper exit the wind grows loud, whistling through the",
      " doorway. What lies beyond it is yet to be seen."}},
    {233,
     {"   It grows ever darker outside, and a heavy cold settles into the stones and",
      " deepens around you the longer you linger here."}},
    {234,
     {"   A deafening bolt of lightning tears across the sky, and for a moment you are",
      " dazzled, blinking at the afterglow."}},
    {235,
     {"   The old stone walkway is uneven underfoot, its stones pushed up and rocking",
      " loose beneath your feet."}},
    {236,
     {"   Your sudden arrival startles a Guard standing here, and his hand jumps to",
      " his sword before he sees who you are."}},
    {237,
     {"   You push open a squeaking door onto a messy storeroom, where sacks, barrels",
      " and broken tools lie heaped in careless confusion."}},
    {238,
     {"   You are alone in a gloomy, barren place of cracked stone and still shadow,",
      " and its bleakness weighs heavily upon your spirit."}},
    {239,
     {"   In total silence you watch the small flame of your lantern struggle against",
      " the darkness that presses in on every side."}},
    {240,
     {"   A worn-out Lookout, hollow-eyed from endless nights awake on the walls,",
      " welcomes you with a weary wave."}},
    {241,
     {"   Music drifts faintly into the room from somewhere. In the middle of the",
      " floor lies a firepit, cold and unused for ages."}},
    {242,
     {"   The Bard's tune swells louder around you, yet when you look about there is",
      " nobody with you at all."}},
    {243, {"   A mournful wind follows you along the rough stone walkway."}},
    {244,
     {"   Just ahead of you a stone tears loose and tumbles to the ground far below,",
      " and you wonder whether you should go on."}},
    {245,
     {"   Jagged lightning flares along the far horizon, lighting the clouds from",
      " within, and a chill of fear runs through you."}},
    {246,
     {"   You stop short. A Guard lies dead on the ground, his armour torn to shreds,",
      " slain by some unseen power."}},
    {247,
     {"   Deep scratches gouge the rock of the floor, long and parallel like the marks",
      " of great claws, and the reek of death hangs thick in the air."}},
    {248,
     {"   A piercing shriek splits the air and a winged beast lands before you, its",
      " leathery wings spread wide and its red eyes glowing, fixed on you alone."},
     "-A dead Mage lies crumpled nearby, still gripping the Fangspire of Dulk.",
     &shell::GameState::gotDulk},
    {249,
     {"   \"This place is cursed, and I have not yet learned all its secrets,\" you",
      " think to yourself as you press on."}},
    {250,
     {"   Nothing but the howling wind keeps you company here. In the ash of an old",
      " firepit on the floor, someone has scrawled a strange message."}},
    {251,
     {"   From the lookout point an endless forest stretches away below you, and",
      " beyond it faraway lands are barely visible in the haze."}},
    {252,
     {"   A deserted, dead place. Nothing stirs, nothing grows, and there is nothing",
      " but silence all around you."}},
    {253,
     {"   Cold fear creeps into you as you pass through a dead, soundless world where",
      " every step rings hollow."}},
}};

// Compile-time checks of the texts above.
namespace castle_tower_checks {

// Position i in castleTowerRooms and in kLineCounts belongs to room kFirstRoom + i, in both
// directions: room 248 sits at index 72, and a failure at index 10 is reported as room 186.
inline constexpr int kFirstRoom = 176;

// The number of description lines of rooms 176-253, in room order: the prompt row of the
// main screen follows from it.
inline constexpr std::array<std::size_t, 78> kLineCounts{
    3, 3, 3, 3, 2, 2, 3, 2, 2, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 2, 2, 2, 3, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2, 3, 2, 3,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// The names of beings and treasures, written with capitals; any other word with a capital
// letter must begin a sentence. "I" is the hero's own word in the thought of room 249.
inline constexpr std::string_view kNames[] = {
    "King",   "Knight",  "Guard", "Bard",  "Princess",  "Tessaria", "Priest", "Royal",
    "Wizard", "Lookout", "Mage",  "Crown", "Fangspire", "Dulk",     "I"};

// Beings that must never lose their capital letter.
inline constexpr std::string_view kSmallBeings[] = {"king",   "knight", "guard",    "bard",
                                                    "priest", "wizard", "tessaria", "mage"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there.
struct Mention {
    // Must lie in 176-253, because firstMissingMention turns it straight into an array index by
    // subtracting kFirstRoom.
    int room;
    // Compared case for case, and may span a line break, since JoinedText joins lines with a
    // single blank: "Princess Tessaria" would match even if the two words fell on different lines.
    std::string_view words;
};
// One room may need several mentions, as 186 does with throne, King and advisors; entries are
// checked in this order and the first one missing stops the scan, so the order need not follow the
// rooms.
inline constexpr Mention kMentions[] = {
    {177, "portraits"},    {178, "Knight"},       {181, "Bard"},      {184, "crest"},
    {186, "throne"},       {186, "King"},         {186, "advisors"},  {187, "troops"},
    {188, "hushed tones"}, {190, "nobles"},       {195, "paintings"}, {196, "Princess Tessaria"},
    {198, "Priest"},       {204, "Royal Wizard"}, {205, "old books"}, {213, "beams"},
    {228, "Guard"},        {229, "crates"},       {230, "beds"},      {231, "Guard"},
    {236, "Guard"},        {240, "Lookout"},      {241, "firepit"},   {242, "Bard"},
    {244, "stone"},        {246, "Guard"},        {247, "scratches"}, {248, "winged beast"},
    {250, "message"},      {251, "lookout point"}};

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
struct JoinedText {
    // Held by reference, so a JoinedText must not outlive its record; every use here builds it
    // over an entry of castleTowerRooms inside one expression or function.
    const RoomRecord& room;

    // No separators are added: with room 176's first line ending in "timbers" and its second
    // starting " split", the joined text reads "timbers split" with one blank, so the size is just
    // the sum of the line lengths.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (const std::string_view& line : room.lines) n += line.size();
        return n;
    }
    // Finds the line that holds k by subtracting each line's length in turn; an index equal to the
    // first line's length lands on the leading blank of the second line. A zero-length line is
    // passed over, since k can never be below its size.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            if (k < line.size()) return line[k];
            k -= line.size();
        }
        // Past the end it yields '\0', which is neither a letter, a blank nor a quotation mark, so
        // it matches nothing any scanner here looks for.
        return '\0';
    }
};

// ASCII letters only: an apostrophe, hyphen or quotation mark ends a word, so "King's" reads as
// the word "King" both in mentions and in wordListed.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Accepts a JoinedText or a plain string_view, as hintOk passes the hint line itself.
    const std::size_t size = text.size();
    // Tries every start where the phrase still fits; at + words.size() <= size keeps every text[at
    // + n] below size.
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        std::size_t n = 0;
        while (n < words.size() && text[at + n] == words[n]) ++n;
        // The boundary test lets punctuation touch the phrase but not letters: "Guard" matches in
        // "Guard lies" and in "Guard's", not in "Guards". The start and end of the text count as
        // boundaries.
        if (n == words.size() && (at == 0 || !isLetter(text[at - 1])) &&
            (at + n == size || !isLetter(text[at + n]))) {
            return true;
        }
    }
    return false;
}

// The letters of the word that starts at `at` (after any opening quotation mark) equal
// one entry of `list`.
constexpr bool wordListed(const auto& text, std::size_t at, const auto& list) {
    // Exact case and exact length: the letter run from at must have the entry's size, so "It" does
    // not match "I" and "guards" does not match "guard".
    const std::size_t size = text.size();
    // Only one mark is skipped, which is enough for the single quoted thought in room 249.
    if (at < size && text[at] == '"') ++at;
    // A position on punctuation gives an empty run, which matches no entry, since every listed
    // word has letters.
    std::size_t end = at;
    while (end < size && isLetter(text[end])) ++end;
    for (std::string_view entry : list) {
        // The size test comes first, so the letter comparison below never reads beyond the run.
        if (entry.size() != end - at) continue;
        bool same = true;
        for (std::size_t i = 0; i < entry.size(); ++i) same = same && entry[i] == text[at + i];
        if (same) return true;
    }
    return false;
}

// Every word that begins with a capital letter (also behind an opening quotation mark)
// either begins a sentence or is a name, and no being's name is written in small letters.
constexpr bool capitalsOk(const auto& text) {
    // Works token by token, a token being a run of non-blank characters; sentenceStart begins true
    // so the text's first word may be capitalised, and each token decides it for the next.
    const std::size_t size = text.size();
    bool sentenceStart = true;
    for (std::size_t at = 0; at < size; ++at) {
        if (text[at] == ' ') continue;
        std::size_t end = at;
        while (end < size && text[end] != ' ') ++end;
        // The letter behind an opening quotation mark decides, but only when the token holds more
        // than the mark.
        const char first = text[at] == '"' && at + 1 < end ? text[at + 1] : text[at];
        if (first >= 'A' && first <= 'Z' && !sentenceStart && !wordListed(text, at, kNames)) {
            return false;
        }
        // Applied wherever the word stands, at a sentence start or not; because wordListed
        // compares whole letter runs, "guard" and "guard's" fail while "guards" passes.
        if (wordListed(text, at, kSmallBeings)) return false;
        // Trailing quotation marks are stepped over, so a sentence closing inside a quotation
        // still ends there; a token of marks only keeps last at its first character.
        std::size_t last = end - 1;
        while (last > at && text[last] == '"') --last;
        sentenceStart = text[last] == '.' || text[last] == '!' || text[last] == '?';
        // Jumps to the blank after the token; the loop's ++at then moves past it.
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // Skips the first line's indent, leaving at on the first non-blank; starting the loop one
    // further makes text[at - 1] always valid. Because JoinedText keeps each continuation line's
    // leading blank, a line ending in a blank shows up here as a double blank.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // An empty or all-blank text leaves at on size, the loop never runs and the check passes.
    for (++at; at < text.size(); ++at) {
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Quotation marks stand only in room 249, as one pair on its first line around the hero's
// thought.
constexpr bool quotesOk(const RoomRecord& room) {
    // Counts marks on every line the record reports through lineCount.
    std::size_t marks = 0;
    for (std::size_t i = 0; i < room.lineCount(); ++i) {
        for (char c : room.lines[i]) marks += c == '"' ? 1 : 0;
    }
    // Every other room must hold no mark at all.
    if (room.number != 249) return marks == 0;
    const std::string_view first = room.lines[0];
    // If the first line holds no mark, open is npos and the open == 3 test below fails.
    const std::size_t open = first.find('"');
    const std::size_t close = first.find('"', open + 1);
    // Two marks in the whole record, both on the first line: the opening one right after the
    // three-blank indent and the closing one with at least one character between them.
    return marks == 2 && open == 3 && close != std::string_view::npos && close > open + 1;
}

// Compares the joined texts, so two rooms whose lines break at different places but read alike
// count as the same text.
constexpr bool sameText(const RoomRecord& a, const RoomRecord& b) {
    const JoinedText x{a};
    const JoinedText y{b};
    // Different lengths settle it before any character walk.
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] != y[k]) return false;
    }
    return true;
}

// A treasure room's hint line names its treasure, is governed by that treasure's flag and
// keeps the names' capitals; every other room has none.
constexpr bool hintOk(const RoomRecord& room) {
    // Only rooms 186 and 248 carry a treasure; the expected name and GameState flag are picked by
    // room number, and the record must point at that very member, gotCrown or gotDulk.
    std::string_view treasure;
    float shell::GameState::*flag = nullptr;
    if (room.number == 186) {
        treasure = "King's Crown";
        flag = &shell::GameState::gotCrown;
    } else if (room.number == 248) {
        treasure = "Fangspire of Dulk";
        flag = &shell::GameState::gotDulk;
    } else {
        // Any other room passes only with an empty hint and a null flag.
        return room.treasureHint.empty() && room.hintFlag == nullptr;
    }
    // The treasure must appear as a whole phrase: in "rests the King's Crown." the full stop after
    // "Crown" is no letter. substr(1) drops the hint's first character, the dash in both hints
    // shown, so capitalsOk sees "On" or "A" as a sentence start and accepts King, Mage, Fangspire
    // and Dulk through kNames.
    return text::treasureHintOk(room.treasureHint) && room.hintFlag == flag &&
           mentions(room.treasureHint, treasure) && capitalsOk(room.treasureHint.substr(1));
}

// The first room whose record fails `check`, or 0 when all pass.
constexpr int firstFailing(auto check) {
    // Hands each check both index and record, so a check can consult a per-position table such as
    // kLineCounts. The reported room is computed from the index, not read from the record, so it
    // stays right even when the record's own number is what is wrong.
    for (std::size_t i = 0; i < castleTowerRooms.size(); ++i) {
        if (!check(i, castleTowerRooms[i])) return kFirstRoom + static_cast<int>(i);
    }
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0.
constexpr int firstRepeatedText() {
    // Compares each room with every earlier one, 3003 pairs for 78 rooms, and reports the later
    // room of the first repeated pair by its own number field.
    for (std::size_t i = 0; i < castleTowerRooms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (sameText(castleTowerRooms[i], castleTowerRooms[j])) {
                return castleTowerRooms[i].number;
            }
        }
    }
    return 0;
}

// The first room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // Walks kMentions in list order; the entry {251, "lookout point"} reads index 75 of the array.
    for (const Mention& m : kMentions) {
        const RoomRecord& room = castleTowerRooms[static_cast<std::size_t>(m.room - kFirstRoom)];
        if (!mentions(JoinedText{room}, m.words)) return m.room;
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing([](std::size_t i, const RoomRecord& room) {
    // Ties each record's number to its place: index 0 must be 176 and index 77 must be 253, so a
    // missing, doubled or swapped room is caught.
    return room.number == kFirstRoom + static_cast<int>(i);
});
// Passes each whole record to text::descriptionOk and reports the first room it rejects.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// Compares against kLineCounts at the same index: room 243, at index 67, must have exactly 1 line,
// and it does.
inline constexpr int kWrongLineCount = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.lineCount() == kLineCounts[i]; });
// Reads the lines through JoinedText, so a sentence that ends on one line carries its sentence
// start over to the next.
inline constexpr int kBadCapital =
    firstFailing([](std::size_t, const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
// Runs over JoinedText so the check spans line breaks, not only the inside of each line.
inline constexpr int kDoubleBlank = firstFailing(
    [](std::size_t, const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Gets the record rather than its text, since quotesOk needs the room number and the first line
// alone.
inline constexpr int kBadQuotes =
    firstFailing([](std::size_t, const RoomRecord& room) { return quotesOk(room); });
// hintOk also needs the room number, so it too takes the record.
inline constexpr int kBadHint =
    firstFailing([](std::size_t, const RoomRecord& room) { return hintOk(room); });
// Not built on firstFailing, as it needs pairs of rooms rather than one room at a time.
inline constexpr int kRepeatedText = firstRepeatedText();
// Looks rooms up from kMentions instead of walking the array.
inline constexpr int kMissingMention = firstMissingMention();

// The checks are independent of one another: each constant is computed over all rooms by itself,
// so several may name different rooms at once.
static_assert(kRoomOutOfOrder == 0, "one record per room, rooms 176-253 in order");
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
static_assert(kWrongLineCount == 0, "each room has its number of description lines");
static_assert(kBadCapital == 0,
              "capitals only for names and at the start of a sentence; beings keep theirs");
static_assert(kDoubleBlank == 0, "single blanks between words");
static_assert(kBadQuotes == 0, "quotation marks only around the hero's thought in room 249");
static_assert(kBadHint == 0,
              "hint lines only in rooms 186 and 248, naming the Crown and the Fangspire");
static_assert(kRepeatedText == 0, "no two rooms share a text");
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");

}  // namespace castle_tower_checks

}  // namespace world::rooms
