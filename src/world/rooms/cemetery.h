/*
 * Holds the texts of rooms 113-175 as one constexpr table of RoomRecord entries, and checks that
 * table while compiling. Each record has its number and description lines. Room 126 alone also
 * carries a hint line and a pointer to a GameState member. The checks read a room's lines through
 * JoinedText as one text. mentions, capitalsOk with its helper isName, singleBlanks and sameText
 * scan that text. firstFailing applies a per-room test in table order and returns the first
 * failing room number, or 0. Each result sits in a constant that a static_assert compares with 0,
 * so any broken text stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/game_state.h"
#include "world/rooms/room_record.h"
#include "world/text_rules.h"

namespace world::rooms {

// Rooms 113-175: the Cemetery, a burial ground deep under the earth behind the village's
// cemetery gate (room 113 leads back east to it). Its tended rows, the apple tree of the
// Pelmarosse Relic (room 126, whose hint line shows until the Relic is taken), the haunted
// mists, the wastes of robbed graves and the caretaker's fire lead at last through the old
// mausoleum (172-174) to the necromancer's altar (175), the cemetery's far end. The banner
// and rule lines around each description are the room display's.
inline constexpr std::array<RoomRecord, 63> cemeteryRooms{{
    {113,
     {"   Beyond the gate a hushed burial ground opens beneath the rock. The air hangs",
      " thick and sweet with the smell of decay, and nothing stirs."}},
    {114,
     {"   A path cut deep into the earth winds down between banks of packed soil. The",
      " calm here is so heavy that you find yourself stepping softly, out of respect."}},
    {115,
     {"   Flowering trees lean over this neglected corner, their pale blossoms bright",
      " against the grey stones, as if nature alone were keeping the place alive."}},
    {116,
     {"   The grass between the graves is trimmed and the paths swept clean. Someone",
      " tends this ground with care: even these forgotten dead have a keeper."}},
    {117,
     {"   A little bridge of weathered planks spans a dry stream bed, where only",
      " smooth grey stones remain of the water that once ran here."}},
    {118,
     {"   In tidy rows the grave stones stand one after another into the gloom, each a",
      " quiet reminder that every living thing must one day die."}},
    {119,
     {"   The silence here is so complete that it seems to breathe beside you, a",
      " living presence in the dark, and a shiver runs down your spine."}},
    {120,
     {"   The path winds on past crooked old markers, each one telling of a life that",
      " was lived, loved and lost before the earth closed over it."}},
    {121,
     {"   A young woman in mourning black kneels beside a grave, her veil drawn low",
      " over her face. Whoever lies beneath was plainly dear to her."}},
    {122,
     {"   A wide field of head stones stretches out before you, row upon row beneath",
      " the rock, peaceful and perfectly still."}},
    {123,
     {"   An unseen cold settles around you on the path, creeping through your cloak",
      " and into your bones, as if warning you to tread carefully."}},
    {124,
     {"   A lone statue rises among the graves, carved from dark stone. It seems out",
      " of place here, and yet something about it demands your respect."}},
    {125,
     {"   A monk in a brown robe steps from the shadows and, to your surprise, calls",
      " out a kind greeting, his voice warm in this cold place."}},
    {126,
     {"   Only a lone apple tree stands here among the graves, its gnarled roots deep",
      " in the bones below: a quiet reminder that all that lives must fall."},
     "-Before you the Pelmarosse Relic hangs in the air, pulsing as if alive.",
     &shell::GameState::gotRelic},
    {127,
     {"   All is quiet for now, yet an uneasy feeling creeps over you: somewhere among",
      " the graves, unseen eyes are watching your every step."}},
    {128,
     {"   A bell tolls somewhere far away. In the distance a funeral service is being",
      " held, and you pause to observe the small gathering of mourners."}},
    {129,
     {"   Graves stand here in orderly rows, but the names carved upon them have long",
      " since worn away, and no one is left who remembers them."}},
    {130,
     {"   Everything around you turns hazy and unreal, the graves blurring at their",
      " edges as if the world itself were slowly coming apart."}},
    {131,
     {"   Fog rolls in over the graves and wraps itself around you, cold and damp,",
      " while the darkness deepens with every step you take."}},
    {132,
     {"   A huge old willow tree spreads its twisted boughs over the path, and they",
      " seem to mark the border between the living and the dead."}},
    {133,
     {"   The earth shakes beneath your feet as a tremor rolls through the cemetery.",
      " Cracks open between the graves, and the ground seems ready to collapse."}},
    {134,
     {"   Wisps of smoke seep from the split earth. Without warning the bony hand of a",
      " lost soul shoots up, seizes your ankle and tries to drag you under."}},
    {135,
     {"   The ground shudders again, and out of the fog a dark shape takes form and",
      " drifts slowly toward you, growing larger with every moment."}},
    {136,
     {"   Garbled whispers rise all around you in the dark, too faint to understand",
      " and too near to ignore. You are not alone here."}},
    {137,
     {"   The way ends abruptly. The ceiling of the cave has fallen in here, and a",
      " mound of rubble closes off this part of the cemetery for good."}},
    {138,
     {"   A broken bridge reaches out over the abyss, its timbers shattered and its",
      " ropes hanging loose. Beyond the break there is only blackness."}},
    {139,
     {"   Devastation lies all around, with trees split and stones overturned, yet the",
      " graves here remain untouched and strangely peaceful."}},
    {140,
     {"   An old, narrow track wanders through the earth between the graves, worn into",
      " the soil by feet that passed this way long ago."}},
    {141,
     {"   A long howl rises somewhere in the distance and fades, then comes again, as",
      " if something out there were calling to you by name."}},
    {142, {"   An open grave gapes in front of you, black and waiting."}},
    {143,
     {"   In the silence an owl sits on an old grave marker, its round eyes fixed on",
      " you, following every movement you make."}},
    {144,
     {"   A skeleton lies heaped beside a grave that someone has started to dig up,",
      " its bones left there as a warning to the next who tries."}},
    {145,
     {"   A broken shovel lies cast aside by the path, its blade snapped off in a",
      " jagged edge. It looks as though someone broke it on purpose."}},
    {146,
     {"   These are the graves of important people, marked by tall tombs and carved",
      " pillars. Trampled soil shows that someone has been busy here."}},
    {147,
     {"   A foul stench hangs in the air. An old woman rocks back and forth, waving",
      " smouldering incense to drive the evil spirits away."}},
    {148,
     {"   You wander on through this strange place, drawn deeper among the graves by a",
      " curiosity you cannot quite explain."}},
    {149,
     {"   A single red flower and a small wooden toy lie on a child's grave, left by",
      " someone who still cannot let go."}},
    {150,
     {"   For a moment a strange comfort settles over you. Nothing disturbs the dead",
      " here, and their rest feels deep and untroubled."}},
    {151,
     {"   A cloaked figure kneels before a single grave, hood drawn low, so still that",
      " it might have been carved from the stone itself."}},
    {152,
     {"   A gale rises and howls between the graves. The ground splits open in many",
      " places and seems about to cave in beneath you."}},
    {153,
     {"   A shiver passes through you. You are certain that something is watching you",
      " from among the graves, though nothing moves."}},
    {154,
     {"   Small orbs of light appear out of nowhere and dance in the darkness, bobbing",
      " and weaving between the graves like restless spirits."}},
    {155,
     {"   High, rough walls of rock rise on every side, a reminder that this graveyard",
      " lies deep under the earth. All around you is silent."}},
    {156,
     {"   A bitter cold pours from the stone walls, so fierce that your breath hangs",
      " before you in pale clouds and frost creeps over your sleeves."}},
    {157,
     {"   An eerie quiet fills the passage, yet the smell of woodsmoke and roasting",
      " meat drifts in: somewhere nearby a fire is cooking something."}},
    {158,
     {"   A ramshackle hut of scrap wood leans against the rock. Before it a small",
      " fire crackles, roasting what looks like a rabbit on a spit, and a dirty, tired",
      " caretaker looks up from the flames and nods you a silent greeting."}},
    {159,
     {"   The dirt here has been churned up, and among the clods lie broken stones and",
      " small bones, picked clean and scattered."}},
    {160,
     {"   An empty, silent wasteland stretches away into the dark. Nothing grows and",
      " nothing moves, and the presence of death is everywhere."}},
    {161,
     {"   This is a strange underground world that the living have long forgotten, and",
      " the stillness of it fills you with a creeping fear."}},
    {162,
     {"   Ahead a narrow way opens between the trees. The silence is heavy and close,",
      " and you dread what may be waiting for you there."}},
    {163,
     {"   A hidden trail winds through thick bushes and over sharp rocks that cut at",
      " your boots. With each step a great weight seems to press down on your",
      " shoulders, as though the cemetery itself wished to bury you."}},
    {164,
     {"   The skeleton of a woman lies sprawled on the ground, her bony fingers still",
      " clutching the jewelry she robbed from the graves. Whatever took her life in",
      " the end cared nothing for gold or silver."}},
    {165,
     {"   All around lie disturbed graves, dug up and robbed, their contents strewn",
      " across the earth. The dead here will never rest."}},
    {166,
     {"   You wander without any sense of direction through a bleak waste where every",
      " stretch looks like the last, grey and unchanging."}},
    {167,
     {"   Unexpectedly the air smells of perfume and freshly laid flowers, a gentle",
      " sweetness against the rot that fills the rest of this place."}},
    {168,
     {"   Everything here speaks of death: the crumbling graves, the bare bones, the",
      " cold air. It is the fate that no one escapes."}},
    {169,
     {"   A winding path threads its way through the dense undergrowth, and you cannot",
      " help but wonder where it will finally lead you."}},
    {170,
     {"   A grave has been dug here only recently, the earth still dark and loose, yet",
      " there is no stone or marker to tell for whom."}},
    {171,
     {"   An old track choked with weeds and creepers leads into an abandoned region,",
      " and everything about it fills you with dread."}},
    {172,
     {"   The entrance of an old mausoleum looms out of the dark, its stone front",
      " cracked with age. As you draw near, its heavy metal doors creak slowly open on",
      " their own, as if someone inside were expecting you."}},
    {173,
     {"   Huge stone slabs lie over the tombs of the dead in long rows, each carved",
      " with worn symbols. Burning torches in iron brackets throw a flickering light",
      " across the chilly walls."}},
    {174,
     {"   Rough tables stand about the hall, stained by gruesome experiments, with",
      " bodies lying cut open upon them. From deeper inside comes a faint chant in a",
      " strange language, summoning the spirits."}},
    {175,
     {"   At the far end of the hall the necromancer, robed in black, stands before an",
      " ancient altar with arms raised high, chanting the words of a dark rite, and",
      " all around you the dead begin to stir in their graves."}},
}};

// Compile-time checks of the texts above.
namespace cemetery_checks {

// Number of the first record. Adding it to an index names a room: index 13 gives room 126.
// Subtracting it from a room finds the record: room 158 gives index 45. Both only work while the
// records are in unbroken order.
inline constexpr int kFirstRoom = 113;

// The number of description lines of rooms 113-175, in room order: the prompt row of the
// main screen follows from it.
inline constexpr std::array<std::size_t, 63> kLineCounts{
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3};

// The names written with capitals: the one treasure of the cemetery. Every being here is
// named in small letters, as is every thing; any other capital begins a sentence.
inline constexpr std::string_view kNames[] = {"Pelmarosse", "Relic"};

// What a room's text must show, as a whole word or phrase in exactly this case: the things
// and beings that answer the player's commands there.
struct Mention {
    // Becomes a table index by subtracting kFirstRoom, so it must lie in 113-175. Anything else
    // would read past the array, which constant evaluation rejects.
    int room;
    // Matched in exact case, with no letter touching either end. "grave" for room 170 is found in
    // "A grave has", but inside "graves" the trailing 's' would reject it.
    std::string_view words;
};
// Several rooms have more than one entry; 158 has three. Each entry is checked on its own, in list
// order.
inline constexpr Mention kMentions[] = {{118, "grave stones"},
                                        {121, "young woman"},
                                        {122, "head stones"},
                                        {124, "statue"},
                                        {125, "monk"},
                                        {126, "apple tree"},
                                        {128, "funeral service"},
                                        {128, "observe"},
                                        {132, "willow tree"},
                                        {134, "lost soul"},
                                        {136, "whispers"},
                                        {138, "bridge"},
                                        {142, "open grave"},
                                        {143, "grave marker"},
                                        {143, "owl"},
                                        {145, "broken shovel"},
                                        {147, "old woman"},
                                        {149, "flower"},
                                        {149, "toy"},
                                        {151, "cloaked figure"},
                                        {154, "orbs of light"},
                                        {158, "fire"},
                                        {158, "rabbit"},
                                        {158, "caretaker"},
                                        {159, "small bones"},
                                        {164, "jewelry"},
                                        {165, "disturbed graves"},
                                        {170, "grave"},
                                        {174, "tables"},
                                        {175, "altar"},
                                        {175, "necromancer"}};

// A room's description lines read as one text: every line after the first begins with its
// one blank, so the lines joined end to end part the words by single blanks.
struct JoinedText {
    // Refers to the table's record; the lines are read in place and never copied.
    const RoomRecord& room;

    // Sum of the line lengths with no separator. The blank that opens each later line is the only
    // gap between two lines.
    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (const std::string_view& line : room.lines) n += line.size();
        return n;
    }
    // Subtracts line lengths until k falls inside a line. Room 142 has one line, so every index
    // below its length maps straight into it, and any index past it yields '\0'.
    constexpr char operator[](std::size_t k) const {
        for (const std::string_view& line : room.lines) {
            if (k < line.size()) return line[k];
            k -= line.size();
        }
        return '\0';
    }
};

// ASCII letters only; every other character, the blank included, marks the edge of a word or name.
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it.
constexpr bool mentions(const auto& text, std::string_view words) {
    // Takes any text with size() and operator[], so a hint line as std::string_view works as well
    // as JoinedText.
    const std::size_t size = text.size();
    // Tries each start where the phrase still fits. A text shorter than the phrase gives false
    // without a single comparison.
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        std::size_t n = 0;
        while (n < words.size() && text[at + n] == words[n]) ++n;
        // Needs a full match with a non-letter, or the text's edge, on each side. "apple tree" in
        // "a lone apple tree stands" passes, since blanks surround it.
        if (n == words.size() && (at == 0 || !isLetter(text[at - 1])) &&
            (at + n == size || !isLetter(text[at + n]))) {
            return true;
        }
    }
    return false;
}

// The letters of the word that begins at `at` form one of the names.
constexpr bool isName(const auto& text, std::size_t at) {
    // Reads only the run of letters from at, so punctuation after the word is left out: "Relic."
    // is compared as "Relic", five letters, and matches.
    std::size_t end = at;
    while (end < text.size() && isLetter(text[end])) ++end;
    for (std::string_view name : kNames) {
        // The lengths must agree first, so a longer word that begins with a name, such as
        // "Relics", is not accepted.
        if (name.size() != end - at) continue;
        std::size_t n = 0;
        while (n < name.size() && name[n] == text[at + n]) ++n;
        if (n == name.size()) return true;
    }
    return false;
}

// Every word that begins with a capital letter either begins a sentence or is a name.
constexpr bool capitalsOk(const auto& text) {
    // Starting with '.' lets the text's first word take a capital.
    char before = '.';  // the last character before the current word that is not a blank
    // Words are cut at blanks only and keep their punctuation. The word's last character becomes
    // `before` for the next word.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ') continue;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        // Only '.', '!' and '?' end a sentence; a colon does not. So in room 116 the word after
        // "care:" must stay small.
        const bool sentenceStart = before == '.' || before == '!' || before == '?';
        // In room 126's hint, "Pelmarosse" follows "the", so only isName lets it pass.
        if (text[at] >= 'A' && text[at] <= 'Z' && !sentenceStart && !isName(text, at)) {
            return false;
        }
        // text[at] is not a blank, so end - 1 is the word's last character; the loop's ++at then
        // steps past the blank at end.
        before = text[end - 1];
        at = end;
    }
    return true;
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(const auto& text) {
    // Skips the first line's indent of any width.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    // ++at steps past the first non-blank character, so text[at - 1] is always in range. An empty
    // or all-blank text passes. A blank at a line's end followed by a line's leading blank fails,
    // because the lines are read joined.
    for (++at; at < text.size(); ++at) {
        if (text[at] == ' ' && text[at - 1] == ' ') return false;
    }
    return true;
}

// Compares joined texts, so equal words with different line breaks still count as the same text.
// Unequal lengths end the comparison at once.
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
    // Stops at the first failing record in table order, so only the lowest failing room is
    // reported.
    for (std::size_t i = 0; i < cemeteryRooms.size(); ++i) {
        // Index 13 becomes room 126; this names the right room only while the records are in
        // order.
        if (!check(i, cemeteryRooms[i])) return kFirstRoom + static_cast<int>(i);
    }
    // 0 can mean success because no room here is numbered 0.
    return 0;
}

// The first room whose text repeats that of an earlier room, or 0.
constexpr int firstRepeatedText() {
    // Compares each record with all earlier ones: 63 × 62 / 2 = 1953 comparisons while compiling.
    // The later room of a matching pair is returned, by its own number.
    for (std::size_t i = 0; i < cemeteryRooms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (sameText(cemeteryRooms[i], cemeteryRooms[j])) return cemeteryRooms[i].number;
        }
    }
    return 0;
}

// The first room that does not show what it must, or 0.
constexpr int firstMissingMention() {
    // The first failing entry in list order decides the reported room.
    for (const Mention& m : kMentions) {
        // Room 158 maps to index 158 - 113 = 45.
        const RoomRecord& room = cemeteryRooms[static_cast<std::size_t>(m.room - kFirstRoom)];
        if (!mentions(JoinedText{room}, m.words)) return m.room;
    }
    return 0;
}

// Each check names the first room that fails it, or 0, so that a failed assertion shows
// the room.
inline constexpr int kRoomOutOfOrder = firstFailing([](std::size_t i, const RoomRecord& room) {
    // Each record's number must be 113 plus its index, so room 175 stands at index 62.
    return room.number == kFirstRoom + static_cast<int>(i);
});
// The line rules are text::descriptionOk's; this constant reports the first room it rejects.
inline constexpr int kBadLines =
    firstFailing([](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
// Index 29, room 142, expects 1; index 45, room 158, expects 3.
inline constexpr int kWrongLineCount = firstFailing(
    [](std::size_t i, const RoomRecord& room) { return room.lineCount() == kLineCounts[i]; });
// Runs over the joined lines, so a sentence ending on one line lets the next line begin with a
// capital.
inline constexpr int kStrayCapital =
    firstFailing([](std::size_t, const RoomRecord& room) { return capitalsOk(JoinedText{room}); });
inline constexpr int kDoubleBlank = firstFailing(
    [](std::size_t, const RoomRecord& room) { return singleBlanks(JoinedText{room}); });
// Every room but 126 must have an empty hint and a null hintFlag, a pointer to a GameState member.
inline constexpr int kBadHint = firstFailing([](std::size_t, const RoomRecord& room) {
    if (room.number != 126) return room.treasureHint.empty() && !room.hintFlag;
    // The tests must run in this order. mentions rejects any hint shorter than the 16 characters
    // of "Pelmarosse Relic", so substr(1) only sees a non-empty hint. There it drops the leading
    // '-' so that "Before" starts a sentence. On an empty hint it would throw std::out_of_range
    // and stop compilation.
    return text::treasureHintOk(room.treasureHint) &&
           room.hintFlag == &shell::GameState::gotRelic &&
           mentions(room.treasureHint, "Pelmarosse Relic") &&
           capitalsOk(room.treasureHint.substr(1));
});
// Both scans run once, while compiling, and their results are only read by the assertions below.
inline constexpr int kRepeatedText = firstRepeatedText();
inline constexpr int kMissingMention = firstMissingMention();

// Each assertion fails while its constant holds a room number, so the first broken text stops the
// build.
static_assert(kRoomOutOfOrder == 0, "one record per room, rooms 113-175 in order");
static_assert(kBadLines == 0,
              "description lines: indented, printable, within 79 columns, broken greedily");
static_assert(kWrongLineCount == 0, "each room has its number of description lines");
static_assert(kStrayCapital == 0, "capitals only for the Relic and at the start of a sentence");
static_assert(kDoubleBlank == 0, "single blanks between words");
static_assert(kBadHint == 0,
              "only room 126 has a hint line: the Relic's, shown until the Relic is taken");
static_assert(kRepeatedText == 0, "no two rooms share a text");
static_assert(kMissingMention == 0,
              "each room shows the things and beings that answer commands there");

}  // namespace cemetery_checks

}  // namespace world::rooms
