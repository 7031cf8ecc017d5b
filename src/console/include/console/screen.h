#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 30;

// One character cell: a code page 437 byte and its colours (0-15).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 15;
    std::uint8_t bg = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

using Grid = std::array<Cell, kColumns * kRows>;

// The 80x30 text screen: its cells, the cursor, the printing and scrolling rules and the
// hidden page. Rows and columns count from 1, as the game places them.
class Screen {
  public:
    Screen() { clear(); }

    // Prints a string of single bytes from the cursor. A string that does not fit in the
    // rest of the row starts on the next row (unless the cursor is in column 1); a longer
    // one goes on in the following rows. A character printed in column 80 holds the cursor
    // there, so a full row and a new line take one row.
    void print(std::string_view text, bool newline);
    void clear();
    void clearRow(int row);
    void locate(int row, int col);
    void setColors(int fg, int bg);

    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }

    void copyToHiddenPage() { hidden_ = cells_; }
    void restoreFromHiddenPage() { cells_ = hidden_; }

    const Grid& cells() const { return cells_; }
    const Cell& at(int row, int col) const { return cells_[(row - 1) * kColumns + (col - 1)]; }
    // The bytes of one row, all 80 of them.
    std::string rowText(int row) const;
    // The bytes of one row without the blanks at its end.
    std::string rowTrimmed(int row) const;

  private:
    void newLine();
    void put(std::uint8_t ch);

    Grid cells_{};
    Grid hidden_{};
    int row_ = 1;
    int col_ = 1;
    bool held_ = false;  // a character was printed in column 80 and the cursor waits there
    std::uint8_t fg_ = 15;
    std::uint8_t bg_ = 0;
};

}  // namespace console
