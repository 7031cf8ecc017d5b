/*
 * Keeps the text grid of cells, each a character with two colours, and a one-based cursor that
 * writes move along. A write in the last column holds the cursor there, and the wrap happens only
 * at the next character, so a full row followed by a new line advances one row, not two.
 */
#include "console/screen.h"

#include <algorithm>

namespace console {

void Screen::clear() {
    cells_.fill(Cell{' ', fg_, bg_});
    row_ = 1;
    col_ = 1;
    held_ = false;
}

void Screen::clearRow(int row) {
    std::fill_n(cells_.begin() + (row - 1) * kColumns, kColumns, Cell{' ', fg_, bg_});
}

void Screen::locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kColumns);
    held_ = false;
}

void Screen::setColors(int fg, int bg) {
    fg_ = static_cast<std::uint8_t>(fg & 15);
    bg_ = static_cast<std::uint8_t>(bg & 15);
}

// A new line moves to column 1 of the next row. Taken on row 29 or 30 it scrolls rows
// 1-29 up by one and leaves the cursor on a cleared row 29: row 30 never scrolls.
void Screen::newLine() {
    held_ = false;
    col_ = 1;
    if (row_ < kRows - 1) {
        ++row_;
        return;
    }
    std::copy(cells_.begin() + kColumns, cells_.begin() + (kRows - 1) * kColumns, cells_.begin());
    clearRow(kRows - 1);
    row_ = kRows - 1;
}

void Screen::put(std::uint8_t ch) {
    if (held_) newLine();
    cells_[(row_ - 1) * kColumns + (col_ - 1)] = Cell{ch, fg_, bg_};
    if (col_ == kColumns) {
        held_ = true;
    } else {
        ++col_;
    }
}

void Screen::print(std::string_view text, bool newline) {
    if (!text.empty()) {
        // Example: at column 75 six cells remain, so a ten-character text starts on the next row;
        // text longer than a whole row still wraps cell by cell.
        const int rest = held_ ? 0 : kColumns - col_ + 1;
        if ((col_ > 1 || held_) && static_cast<int>(text.size()) > rest) newLine();
        for (char c : text) put(static_cast<std::uint8_t>(c));
    }
    if (newline) newLine();
}

std::string Screen::rowText(int row) const {
    std::string s(kColumns, ' ');
    for (int c = 0; c < kColumns; ++c)
        s[c] = static_cast<char>(cells_[(row - 1) * kColumns + c].ch);
    return s;
}

std::string Screen::rowTrimmed(int row) const {
    std::string s = rowText(row);
    // An all-blank row gives npos, and npos + 1 wraps to zero, so the result is empty.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace console
