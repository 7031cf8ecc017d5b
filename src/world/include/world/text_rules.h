#pragma once

#include <cstddef>
#include <string_view>

#include "world/panel.h"
#include "world/room_record.h"

// The shape rules of the world's texts, as constant expressions so that the tables can
// check themselves at compile time (static_assert) and the data test can walk them all.
namespace world::text {

constexpr bool printableAscii(std::string_view s) {
    for (char c : s) {
        if (c < 32 || c > 126) return false;
    }
    return true;
}

constexpr bool endsWithoutBlank(std::string_view s) {
    return s.empty() || s.back() != ' ';
}

// Exactly `blanks` leading blanks, then a character that is not a blank.
constexpr bool indentedBy(std::string_view s, std::size_t blanks) {
    if (s.size() <= blanks) return false;
    for (std::size_t i = 0; i < blanks; ++i) {
        if (s[i] != ' ') return false;
    }
    return s[blanks] != ' ';
}

// The first word of a line, without its leading blanks.
constexpr std::string_view firstWord(std::string_view s) {
    const std::size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    s.remove_prefix(start);
    return s.substr(0, s.find(' '));
}

// A panel line: empty, or one blank and then text; printable ASCII; at most 79 wide.
constexpr bool panelLineOk(std::string_view s) {
    return s.empty() ||
           (indentedBy(s, 1) && s.size() <= 79 && printableAscii(s) && endsWithoutBlank(s));
}

// A line of prose in a panel or on a page: one blank and then text, printable ASCII, at
// most 79 wide.
constexpr bool proseLineOk(std::string_view s) {
    return !s.empty() && panelLineOk(s);
}

// The widest description line of a room: 80 in rooms 1-11, 79 elsewhere.
constexpr std::size_t descriptionWidth(int room) {
    return room <= 11 ? 80 : 79;
}

// What can be wrong with a room's description, line by line.
enum class LineFault {
    none,
    noText,             // the room has no description line
    lineAfterGap,       // a written line follows an empty one
    badIndent,          // the first line is indented by three blanks, the others by one
    tooWide,            // wider than the room's row (the value is the width)
    notPrintable,       // a character outside printable ASCII
    blankAtEnd,         // a blank at the end of the line
    notBrokenGreedily,  // the next line's first word would have fitted on this one
};

struct DescriptionFault {
    int line = 0;  // 1 for the first line, 0 for the whole text
    LineFault fault = LineFault::none;
    int value = 0;  // the width of a line that is too wide
};

// A room's description lines: the first indented by three blanks, the others by one,
// printable ASCII, no blank at the end, within the room's width, and broken greedily (the
// next line's first word would not have fitted on the line before it).
constexpr DescriptionFault descriptionFault(const rooms::RoomRecord& room) {
    const std::size_t count = room.lineCount();
    const std::size_t width = descriptionWidth(room.number);
    if (count == 0) return {0, LineFault::noText};
    for (std::size_t i = count; i < room.lines.size(); ++i) {
        if (!room.lines[i].empty()) return {static_cast<int>(i) + 1, LineFault::lineAfterGap};
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = room.lines[i];
        const int number = static_cast<int>(i) + 1;
        if (!indentedBy(line, i == 0 ? 3 : 1)) return {number, LineFault::badIndent};
        if (line.size() > width) {
            return {number, LineFault::tooWide, static_cast<int>(line.size())};
        }
        if (!printableAscii(line)) return {number, LineFault::notPrintable};
        if (!endsWithoutBlank(line)) return {number, LineFault::blankAtEnd};
        if (i + 1 < count && line.size() + 1 + firstWord(room.lines[i + 1]).size() <= width) {
            return {number, LineFault::notBrokenGreedily};
        }
    }
    return {};
}

constexpr bool descriptionOk(const rooms::RoomRecord& room) {
    return descriptionFault(room).fault == LineFault::none;
}

// A treasure hint line: a hyphen in column 1, at most 77 characters, printable ASCII.
constexpr bool treasureHintOk(std::string_view s) {
    return !s.empty() && s[0] == '-' && s.size() <= 77 && printableAscii(s) && endsWithoutBlank(s);
}

}  // namespace world::text
