#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "world/game_state.h"
#include "world/room_record.h"
#include "world/text_rules.h"

// Compile-time checks of the room descriptions, shared by the area files. Each area file
// describes its run of rooms as an Area (its line counts, names, beings, mentions and hint
// lines) and asserts these checks over it through AreaChecks. Every check gives the number
// of the first room that fails it, or 0, so that a failed assertion names the room.
namespace world::rooms::checks {

// A word or phrase that a room's text must show, as a whole word in exactly this case: a
// thing or being that answers the player's commands there.
struct Mention {
    int room;
    std::string_view words;
};

// A treasure room's hint line: the flag that hides it once the treasure is taken, the
// treasure it must name and, where it is fixed, its length (0 for any length).
struct HintLine {
    int room;
    Item flag;
    std::string_view treasure;
    std::size_t length = 0;
};

// A run of rooms that all print one text on purpose (the corridors of maze level four).
// The text is checked once, at the first room of the run, and may repeat only within it.
struct SharedText {
    int first = 0;
    int last = -1;
    std::array<std::string_view, 5> lines{};
};

// One area's run of consecutive rooms and what its texts must hold.
struct Area {
    std::span<const RoomRecord> rooms{};
    int firstRoom = 0;
    // The number of description lines of each room, in room order: the prompt row of the
    // main screen follows from it.
    std::span<const std::size_t> lineCounts{};
    // The words that may begin with a capital letter where no sentence begins.
    std::span<const std::string_view> names{};
    // The beings, words or phrases, that are never written in small letters.
    std::span<const std::string_view> beings{};
    std::span<const Mention> mentions{};
    std::span<const HintLine> hints{};
    SharedText shared{};
};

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

constexpr std::size_t joinedSize(const std::array<std::string_view, 5>& lines) {
    std::size_t n = 0;
    for (const std::string_view& line : lines) n += line.size();
    return n;
}

// The two records have the same lines. (Only the written lines are compared: in a constant
// expression GCC 12 refuses to copy the unwritten lines that a record leaves to their
// defaults.)
constexpr bool sameLines(const RoomRecord& a, const RoomRecord& b) {
    if (a.lineCount() != b.lineCount()) return false;
    for (std::size_t i = 0; i < a.lineCount(); ++i) {
        if (a.lines[i] != b.lines[i]) return false;
    }
    return true;
}

// The two texts read the same, wherever their lines break.
constexpr bool sameText(const std::array<std::string_view, 5>& a,
                        const std::array<std::string_view, 5>& b) {
    return joinedSize(a) == joinedSize(b) && JoinedText(a).view() == JoinedText(b).view();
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

// Every word that begins with a capital letter (also behind an opening quotation mark)
// either begins a sentence or is one of the names, and none of the beings is written in
// small letters. A name is matched without the word's closing punctuation and a possessive
// "'s" ("King's" is the King's); a sentence ends with a word whose last character is '.',
// '!' or '?'.
constexpr bool capitalsOk(std::string_view text, std::span<const std::string_view> names,
                          std::span<const std::string_view> beings) {
    for (const std::string_view& being : beings) {
        if (mentions(text, being)) return false;
    }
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
                if (!listed(text.substr(from, to - from), names)) return false;
            }
        }
        sentenceStart = t[end - 1] == '.' || t[end - 1] == '!' || t[end - 1] == '?';
        at = end;
    }
    return true;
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

// The first room of the area whose record fails `check(index, record)`, or 0.
constexpr int firstFailing(const Area& area, auto check) {
    for (std::size_t i = 0; i < area.rooms.size(); ++i) {
        if (!check(i, area.rooms[i])) return area.firstRoom + static_cast<int>(i);
    }
    return 0;
}

// The room prints the area's shared text and is not the first room of its run.
constexpr bool repeatsSharedText(const Area& area, int room) {
    return room > area.shared.first && room <= area.shared.last;
}

constexpr bool inSharedRun(const Area& area, int room) {
    return room >= area.shared.first && room <= area.shared.last;
}

// The same as firstFailing over the distinct texts only: the rooms that repeat the shared
// text are left to the line count check, which holds them to it.
constexpr int firstFailingText(const Area& area, auto check) {
    return firstFailing(area, [&](std::size_t, const RoomRecord& room) {
        return repeatsSharedText(area, room.number) || check(room);
    });
}

// One record per room, in room order.
constexpr int firstOutOfOrder(const Area& area) {
    return firstFailing(area, [&](std::size_t i, const RoomRecord& room) {
        return room.number == area.firstRoom + static_cast<int>(i);
    });
}

// Indented, printable description lines within the room's width, broken greedily.
constexpr int firstBadLines(const Area& area) {
    return firstFailing(
        area, [](std::size_t, const RoomRecord& room) { return text::descriptionOk(room); });
}

// Each room has its number of description lines, and the rooms of the shared run print
// the shared lines.
constexpr int firstWrongLineCount(const Area& area) {
    const int failing = firstFailing(area, [&](std::size_t i, const RoomRecord& room) {
        return i < area.lineCounts.size() && room.lineCount() == area.lineCounts[i] &&
               (!inSharedRun(area, room.number) ||
                sameLines(room, RoomRecord{room.number, area.shared.lines}));
    });
    if (failing != 0 || area.lineCounts.size() == area.rooms.size()) return failing;
    return area.firstRoom + static_cast<int>(area.rooms.size());
}

constexpr int firstStrayCapital(const Area& area) {
    return firstFailingText(area, [&](const RoomRecord& room) {
        return capitalsOk(JoinedText(room).view(), area.names, area.beings);
    });
}

constexpr int firstDoubleBlank(const Area& area) {
    return firstFailingText(
        area, [](const RoomRecord& room) { return singleBlanks(JoinedText(room).view()); });
}

// Where the room's hint line stands in the area's list, or the list's size when the room
// has none. (An index, not a pointer: with the sanitizers on, GCC will not compare the
// address of a table with null in a constant expression.)
constexpr std::size_t hintIndex(const Area& area, int room) {
    std::size_t k = 0;
    while (k < area.hints.size() && area.hints[k].room != room) ++k;
    return k;
}

// Only the treasure rooms have a hint line: of the right shape and length, naming the
// treasure with the names' capitals, and hidden by the treasure's flag.
constexpr int firstBadHint(const Area& area) {
    return firstFailing(area, [&](std::size_t, const RoomRecord& room) {
        const std::size_t k = hintIndex(area, room.number);
        if (k == area.hints.size()) {
            return room.treasureHint.empty() && !room.hintItem;
        }
        const HintLine& hint = area.hints[k];
        return text::treasureHintOk(room.treasureHint) && room.hintItem == hint.flag &&
               (hint.length == 0 || room.treasureHint.size() == hint.length) &&
               mentions(room.treasureHint, hint.treasure) &&
               capitalsOk(room.treasureHint.substr(1), area.names, area.beings);
    });
}

// No room repeats the text of an earlier room; the rooms of the shared run share theirs on
// purpose, and no other room may repeat it.
constexpr int firstRepeatedText(const Area& area) {
    const bool hasShared = area.shared.first <= area.shared.last;
    for (std::size_t i = 0; i < area.rooms.size(); ++i) {
        const RoomRecord& room = area.rooms[i];
        if (inSharedRun(area, room.number)) continue;
        bool repeated = hasShared && sameText(room.lines, area.shared.lines);
        for (std::size_t j = 0; j < i && !repeated; ++j) {
            repeated = !inSharedRun(area, area.rooms[j].number) &&
                       sameText(room.lines, area.rooms[j].lines);
        }
        if (repeated) return area.firstRoom + static_cast<int>(i);
    }
    return 0;
}

// Each room shows what it must; a mention of a room outside the area fails too.
constexpr int firstMissingMention(const Area& area) {
    for (const Mention& m : area.mentions) {
        const int index = m.room - area.firstRoom;
        if (index < 0 || static_cast<std::size_t>(index) >= area.rooms.size() ||
            !mentions(JoinedText(area.rooms[static_cast<std::size_t>(index)]).view(), m.words)) {
            return m.room;
        }
    }
    return 0;
}

// The checks of one area. Each is its own constant evaluation, which keeps each within the
// compiler's budget of operations, and each is a constant whose value a failed assertion
// shows: the first failing room ("the comparison reduces to '(53 == 0)'"). The rules that
// read the same for every area are asserted here, when an area file instantiates this
// (the error then names the area's kArea and the file's line); each area file asserts the
// others with its own words.
template <const Area& area>
struct AreaChecks {
    static constexpr int outOfOrder = firstOutOfOrder(area);
    static constexpr int badLines = firstBadLines(area);
    static constexpr int wrongLineCount = firstWrongLineCount(area);
    static constexpr int strayCapital = firstStrayCapital(area);
    static constexpr int doubleBlank = firstDoubleBlank(area);
    static constexpr int badHint = firstBadHint(area);
    static constexpr int repeatedText = firstRepeatedText(area);
    static constexpr int missingMention = firstMissingMention(area);

    static_assert(badLines == 0,
                  "description lines: indented, printable, within the row (80 columns in rooms "
                  "1-11, 79 elsewhere), broken greedily");
    static_assert(wrongLineCount == 0,
                  "each room has its number of description lines; the rooms of a shared run "
                  "print its text");
    static_assert(doubleBlank == 0, "single blanks between words");
    static_assert(repeatedText == 0, "no two rooms share a text, apart from a shared run");
    static_assert(missingMention == 0,
                  "each room shows the things and beings that answer commands there");
};

// The one room whose text quotes someone, and how: one pair of quotation marks opening
// its first line and holding at least one character; with `oneWord`, a single word.
struct Quote {
    int room;
    bool oneWord;
};

// Quotation marks stand only where `quote` says.
constexpr int firstBadQuotes(const Area& area, Quote quote) {
    return firstFailing(area, [quote](std::size_t, const RoomRecord& room) {
        std::size_t marks = 0;
        for (const std::string_view& line : room.lines) {
            for (char c : line) marks += c == '"' ? 1 : 0;
        }
        if (room.number != quote.room) return marks == 0;
        const std::string_view first = room.lines[0];
        const std::size_t open = first.find('"');
        if (marks != 2 || open != 3) return false;
        const std::size_t close = first.find('"', open + 1);
        return close != std::string_view::npos && close > open + 1 &&
               (!quote.oneWord ||
                first.substr(open, close - open).find(' ') == std::string_view::npos);
    });
}

}  // namespace world::rooms::checks
