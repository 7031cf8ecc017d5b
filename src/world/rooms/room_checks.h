#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "world/areas.h"
#include "world/game_state.h"
#include "world/room_record.h"
#include "world/text_rules.h"

// Compile-time checks of the room descriptions. Each area file describes its rooms as an
// AreaRules (the names and beings of its texts, what its rooms must mention, its hint
// lines) and asserts these checks in its own translation unit, once per build. A check
// that fails names the room and the fault: the compiler's error shows the instantiation
// lineHolds<room, line, fault, value> or roomHolds<room, fault, detail>.
namespace world::rooms::checks {

// A word or phrase that a room's text must show, as a whole word in exactly this case: a
// being whose name has capitals, a word that the room answers without a verb, a being that
// meets the player. (That a room names what its commands act on follows from the
// interaction tables, which live apart from the rooms: the data test holds it.)
struct Mention {
    int room;
    std::string_view words;
};

// A treasure room's hint line: the treasure that hides it once taken, the treasure's name
// as the line must give it and, where it is fixed, the line's length (0 for any length).
struct HintLine {
    int room;
    Item treasure;
    std::string_view name;
    std::size_t length = 0;
};

// A run of rooms that all print one text on purpose (the corridors of maze level four).
struct SharedText {
    int first = 0;
    int last = -1;
    std::array<std::string_view, 5> lines{};
};

// The one room of an area whose text quotes someone, and how: one pair of quotation marks
// opening its first line and holding at least one character; with `oneWord`, one word.
struct Quote {
    int room = 0;
    bool oneWord = false;
};

// One area file's rooms and what their texts must hold.
struct AreaRules {
    std::span<const RoomRecord> rooms{};
    // The words that may begin with a capital letter where no sentence begins.
    std::span<const std::string_view> names{};
    // The beings, words or phrases, that are never written in small letters.
    std::span<const std::string_view> beings{};
    std::span<const Mention> mentions{};
    std::span<const HintLine> hints{};
    SharedText shared{};
    Quote quote{};
};

// What can be wrong with a room beyond the shape of its lines.
enum class RoomFault {
    none,
    outOfOrder,         // the records are not one per room, in room order, whole areas
    strayCapital,       // a capital letter that neither begins a sentence nor a name
    smallBeing,         // a being written in small letters (detail: its place in the list)
    doubleBlank,        // two blanks between words
    hintWhereNone,      // a hint line in a room that holds no treasure
    hintMissing,        // a treasure room without its hint line
    hintShape,          // not "-" and printable text within 77 columns
    hintWrongTreasure,  // the line names or is hidden by another treasure
    hintLength,         // the line is not of its fixed length (detail: its length)
    missingMention,     // a word the room must show is not there (detail: its place in
                        // the list of mentions)
    sharedTextBroken,   // a room of the shared run does not print the shared text
    quoteMarks,         // quotation marks where none belong, or of the wrong shape
};

struct LineFinding {
    int room = 0;
    text::DescriptionFault found{};
};

struct RoomFinding {
    int room = 0;
    RoomFault fault = RoomFault::none;
    int detail = 0;  // for a stray capital: its line * 100 + its column
};

template <int room, int line, text::LineFault fault, int value>
constexpr bool lineHolds() {
    static_assert(fault == text::LineFault::none,
                  "a room's description line breaks its shape: the room, the line, the fault "
                  "and the line's width stand in this instantiation");
    return true;
}

template <int room, RoomFault fault, int detail>
constexpr bool roomHolds() {
    static_assert(fault == RoomFault::none,
                  "a room's description breaks a rule of its area: the room, the fault and its "
                  "detail stand in this instantiation");
    return true;
}

template <LineFinding f>
inline constexpr bool linesHold = lineHolds<f.room, f.found.line, f.found.fault, f.found.value>();

template <RoomFinding f>
inline constexpr bool roomsHold = roomHolds<f.room, f.fault, f.detail>();

// A room's description lines read as one text: since every line after the first begins
// with its one blank, the lines joined end to end give single blanks between the words.
// Lines wider than a row are cut off here; the line shape check reports them.
class JoinedText {
  public:
    constexpr explicit JoinedText(const std::array<std::string_view, 5>& lines) {
        for (const std::string_view& line : lines) {
            const char* c = line.data();
            for (std::size_t i = 0; i < line.size() && size_ < kCapacity; ++i) {
                chars_[size_++] = c[i];
            }
        }
    }
    constexpr explicit JoinedText(const RoomRecord& room) : JoinedText(room.lines) {}

    constexpr std::string_view view() const { return {chars_, size_}; }

  private:
    // A plain array and plain indexing: in a constant expression GCC builds this text far
    // faster, and in far less memory, than through std::array and range loops.
    static constexpr std::size_t kCapacity = 5 * 80;
    char chars_[kCapacity]{};
    std::size_t size_ = 0;
};

// Where a place in the joined text stands in the room's lines: line * 100 + column.
constexpr int placeInLines(const RoomRecord& room, std::size_t at) {
    for (std::size_t i = 0; i < room.lines.size(); ++i) {
        if (at < room.lines[i].size()) return static_cast<int>((i + 1) * 100 + at + 1);
        at -= room.lines[i].size();
    }
    return 0;
}

// The two records have the same lines. (Only the written lines are compared: in a constant
// expression GCC 12 refuses to copy the unwritten lines that a record leaves to their
// defaults.)
constexpr bool sameLines(const RoomRecord& a, const std::array<std::string_view, 5>& lines) {
    std::size_t count = 0;
    while (count < lines.size() && !lines[count].empty()) ++count;
    if (a.lineCount() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (a.lines[i] != lines[i]) return false;
    }
    return true;
}

constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `words` stands in `text` with no letter directly before or after it. (The text checks
// walk the characters themselves: in a constant expression that costs the compiler far
// less time and memory than the string_view searches would.)
constexpr bool mentions(std::string_view text, std::string_view words) {
    const char* t = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at + words.size() <= size; ++at) {
        std::size_t n = 0;
        while (n < words.size() && t[at + n] == words[n]) ++n;
        if (n == words.size() && (at == 0 || !isLetter(t[at - 1])) &&
            (at + n == size || !isLetter(t[at + n]))) {
            return true;
        }
    }
    return false;
}

constexpr bool listed(std::string_view word, std::span<const std::string_view> list) {
    for (const std::string_view& entry : list) {
        if (entry == word) return true;
    }
    return false;
}

// The first being written in small letters: its place in the list, or -1.
constexpr int firstSmallBeing(std::string_view text, std::span<const std::string_view> beings) {
    for (std::size_t i = 0; i < beings.size(); ++i) {
        if (mentions(text, beings[i])) return static_cast<int>(i);
    }
    return -1;
}

// Where the first word stands that begins with a capital letter (also behind an opening
// quotation mark) but neither begins a sentence nor is one of the names; or text.size().
// A name is matched without the word's closing punctuation and a possessive "'s" ("King's"
// is the King's); a sentence ends with a word whose last character is '.', '!' or '?'.
constexpr std::size_t firstStrayCapital(std::string_view text,
                                        std::span<const std::string_view> names) {
    const char* t = text.data();
    const std::size_t size = text.size();
    bool sentenceStart = true;
    for (std::size_t at = 0; at < size; ++at) {
        if (t[at] == ' ') continue;
        std::size_t end = at;
        while (end < size && t[end] != ' ') ++end;
        if (!sentenceStart) {
            std::size_t from = at;
            while (from < end && t[from] == '"') ++from;
            if (from < end && t[from] >= 'A' && t[from] <= 'Z') {
                std::size_t to = end;
                while (to > from &&
                       std::string_view(".,;:!?\"").find(t[to - 1]) != std::string_view::npos) {
                    --to;
                }
                if (to - from > 2 && t[to - 2] == '\'' && t[to - 1] == 's') to -= 2;
                if (!listed(text.substr(from, to - from), names)) return from;
            }
        }
        sentenceStart = t[end - 1] == '.' || t[end - 1] == '!' || t[end - 1] == '?';
        at = end;
    }
    return size;
}

constexpr bool capitalsOk(std::string_view text, std::span<const std::string_view> names,
                          std::span<const std::string_view> beings) {
    return firstSmallBeing(text, beings) < 0 && firstStrayCapital(text, names) == text.size();
}

// After the first line's indent, words are parted by single blanks, also across lines.
constexpr bool singleBlanks(std::string_view text) {
    const char* t = text.data();
    std::size_t at = 0;
    while (at < text.size() && t[at] == ' ') ++at;
    for (++at; at < text.size(); ++at) {
        if (t[at] == ' ' && t[at - 1] == ' ') return false;
    }
    return true;
}

constexpr bool inSharedRun(const AreaRules& area, int room) {
    return room >= area.shared.first && room <= area.shared.last;
}

// The rooms after the first of the shared run repeat its text: their words are checked
// once, at the first room of the run.
constexpr bool repeatsSharedText(const AreaRules& area, int room) {
    return room > area.shared.first && room <= area.shared.last;
}

// One record per room, in room order, starting at the first room of an area and ending
// at the last room of an area.
constexpr RoomFinding recordsInOrder(const AreaRules& area) {
    const std::span<const RoomRecord> rooms = area.rooms;
    if (rooms.empty()) return {0, RoomFault::outOfOrder};
    const int first = rooms.front().number;
    if (first < 1 || first > kRoomCount || areaOf(first).firstRoom != first) {
        return {first, RoomFault::outOfOrder};
    }
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].number != first + static_cast<int>(i)) {
            return {first + static_cast<int>(i), RoomFault::outOfOrder};
        }
    }
    const int last = rooms.back().number;
    if (last > kRoomCount || areaOf(last).lastRoom != last) return {last, RoomFault::outOfOrder};
    return {};
}

// The checks that read every word of every text run over the rooms a part at a time, each
// part its own constant evaluation, so that none exceeds the compiler's budget of steps.
inline constexpr std::size_t kRoomsPerPart = 16;

constexpr std::size_t partCount(const AreaRules& area) {
    return (area.rooms.size() + kRoomsPerPart - 1) / kRoomsPerPart;
}

constexpr std::span<const RoomRecord> part(const AreaRules& area, std::size_t index) {
    const std::size_t first = index * kRoomsPerPart;
    const std::size_t left = area.rooms.size() - first;
    return area.rooms.subspan(first, left < kRoomsPerPart ? left : kRoomsPerPart);
}

// Indented, printable description lines within the room's width, broken greedily.
constexpr LineFinding firstBadLines(const AreaRules& area, std::size_t index) {
    for (const RoomRecord& room : part(area, index)) {
        if (repeatsSharedText(area, room.number)) continue;
        const text::DescriptionFault found = text::descriptionFault(room);
        if (found.fault != text::LineFault::none) return {room.number, found};
    }
    return {};
}

// The rooms of the shared run print the shared lines.
constexpr RoomFinding sharedRunHolds(const AreaRules& area) {
    for (const RoomRecord& room : area.rooms) {
        if (inSharedRun(area, room.number) && !sameLines(room, area.shared.lines)) {
            return {room.number, RoomFault::sharedTextBroken};
        }
    }
    return {};
}

// Capitals only for names and at the start of a sentence; no being in small letters.
constexpr RoomFinding capitalsHold(const AreaRules& area, std::size_t index) {
    for (const RoomRecord& room : part(area, index)) {
        if (repeatsSharedText(area, room.number)) continue;
        const JoinedText joined(room);
        const std::string_view text = joined.view();
        const int being = firstSmallBeing(text, area.beings);
        if (being >= 0) return {room.number, RoomFault::smallBeing, being};
        const std::size_t stray = firstStrayCapital(text, area.names);
        if (stray != text.size()) {
            return {room.number, RoomFault::strayCapital, placeInLines(room, stray)};
        }
    }
    return {};
}

constexpr RoomFinding blanksHold(const AreaRules& area, std::size_t index) {
    for (const RoomRecord& room : part(area, index)) {
        if (repeatsSharedText(area, room.number)) continue;
        if (!singleBlanks(JoinedText(room).view())) return {room.number, RoomFault::doubleBlank};
    }
    return {};
}

// Where the room's hint line stands in the area's list, or the list's size when the room
// has none. (An index, not a pointer: with the sanitizers on, GCC will not compare the
// address of a table with null in a constant expression.)
constexpr std::size_t hintIndex(const AreaRules& area, int room) {
    std::size_t k = 0;
    while (k < area.hints.size() && area.hints[k].room != room) ++k;
    return k;
}

// Only the treasure rooms have a hint line: of the right shape and length, naming the
// treasure with the names' capitals, and hidden by that treasure.
constexpr RoomFinding hintsHold(const AreaRules& area) {
    for (const RoomRecord& room : area.rooms) {
        const std::size_t k = hintIndex(area, room.number);
        if (k == area.hints.size()) {
            if (!room.treasureHint.empty() || room.hintItem) {
                return {room.number, RoomFault::hintWhereNone};
            }
            continue;
        }
        const HintLine& hint = area.hints[k];
        if (room.treasureHint.empty()) return {room.number, RoomFault::hintMissing};
        if (!text::treasureHintOk(room.treasureHint) ||
            !capitalsOk(room.treasureHint.substr(1), area.names, area.beings)) {
            return {room.number, RoomFault::hintShape};
        }
        if (room.hintItem != hint.treasure || !mentions(room.treasureHint, hint.name)) {
            return {room.number, RoomFault::hintWrongTreasure};
        }
        if (hint.length != 0 && room.treasureHint.size() != hint.length) {
            return {room.number, RoomFault::hintLength, static_cast<int>(room.treasureHint.size())};
        }
    }
    return {};
}

// Each room shows the words its mentions ask for; a mention of a room outside the file
// fails too.
constexpr RoomFinding mentionsHold(const AreaRules& area) {
    const int first = area.rooms.empty() ? 0 : area.rooms.front().number;
    for (std::size_t i = 0; i < area.mentions.size(); ++i) {
        const Mention& m = area.mentions[i];
        const int index = m.room - first;
        if (index < 0 || static_cast<std::size_t>(index) >= area.rooms.size() ||
            !mentions(JoinedText(area.rooms[static_cast<std::size_t>(index)]).view(), m.words)) {
            return {m.room, RoomFault::missingMention, static_cast<int>(i)};
        }
    }
    return {};
}

// Quotation marks stand only where the area's quote says.
constexpr RoomFinding quotesHold(const AreaRules& area) {
    for (const RoomRecord& room : area.rooms) {
        std::size_t marks = 0;
        for (const std::string_view& line : room.lines) {
            for (char c : line) marks += c == '"' ? 1 : 0;
        }
        if (room.number != area.quote.room) {
            if (marks != 0) return {room.number, RoomFault::quoteMarks};
            continue;
        }
        const std::string_view first = room.lines[0];
        const std::size_t open = first.find('"');
        const std::size_t close = open == std::string_view::npos ? open : first.find('"', open + 1);
        const bool shaped = marks == 2 && open == 3 && close != std::string_view::npos &&
                            close > open + 1 &&
                            (!area.quote.oneWord ||
                             first.substr(open, close - open).find(' ') == std::string_view::npos);
        if (!shaped) return {room.number, RoomFault::quoteMarks};
    }
    return {};
}

// The checks of one part of an area's rooms.
template <const AreaRules& area, std::size_t index>
constexpr bool partHolds() {
    static_assert(linesHold<firstBadLines(area, index)>);
    static_assert(roomsHold<capitalsHold(area, index)>);
    static_assert(roomsHold<blanksHold(area, index)>);
    return true;
}

template <const AreaRules& area, std::size_t... index>
constexpr bool allPartsHold(std::index_sequence<index...>) {
    return (partHolds<area, index>() && ...);
}

// Every check of one area file, each its own constant evaluation. An area file asserts
// AreaChecks<its rules>::hold.
template <const AreaRules& area>
struct AreaChecks {
    static_assert(roomsHold<recordsInOrder(area)>);
    static_assert(roomsHold<sharedRunHolds(area)>);
    static_assert(roomsHold<hintsHold(area)>);
    static_assert(roomsHold<mentionsHold(area)>);
    static_assert(roomsHold<quotesHold(area)>);
    static constexpr bool hold = allPartsHold<area>(std::make_index_sequence<partCount(area)>());
};

}  // namespace world::rooms::checks
