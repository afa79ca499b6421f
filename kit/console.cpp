/*
 * Keeps the grid of cells and the cursor as text goes out. write hands each byte to putChar, which
 * stores it in the current colours; filling column 80 only sets wrapPending_, and the next putChar
 * or newLine changes the row, scrolling from row 24. The text readers turn cells back into UTF-8
 * without changing any state.
 */
#include "kit/console.hpp"

#include <algorithm>

#include "codepage/cp437.hpp"

namespace kit {

void Console::clear() noexcept {
  cells_.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  column_ = 1;
  wrapPending_ = false;
  ++version_;
}

void Console::locate(int row, int column) noexcept {
  row_ = std::clamp(row, 1, ROWS);
  column_ = std::clamp(column, 1, COLUMNS);
  wrapPending_ = false;
  ++version_;
}

void Console::setColour(int fg, int bg) noexcept {
  // Out-of-range values wrap by mask rather than clamp: a background of 16 becomes 0.
  fg_ = static_cast<std::uint8_t>(fg & 31);
  bg_ = static_cast<std::uint8_t>(bg & 15);
}

void Console::scrollUp() noexcept {
  // Rows 1-24 move up; row 25 stays. The new row takes the current background, as on DOS.
  std::copy(cells_.begin() + COLUMNS, cells_.begin() + SCROLL_ROWS * COLUMNS, cells_.begin());
  std::fill(cells_.begin() + (SCROLL_ROWS - 1) * COLUMNS, cells_.begin() + SCROLL_ROWS * COLUMNS,
            Cell{' ', fg_, bg_});
  ++scrolls_;
}

void Console::newLine() noexcept {
  wrapPending_ = false;
  column_ = 1;
  if (row_ == SCROLL_ROWS) {
    scrollUp();
  } else if (row_ < SCROLL_ROWS) {
    ++row_;
  }
  // Row 25 never scrolls; a line end there stays on it (no screen of the programs does this).
  ++version_;
}

// No byte acts as a control code: 13 fills a cell like any other, and line ends come only through
// newLine.
void Console::putChar(std::uint8_t code) noexcept {
  if (wrapPending_) newLine();
  cells_[index(row_, column_)] = Cell{code, fg_, bg_};
  if (column_ == COLUMNS) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
  ++version_;
}

void Console::write(std::string_view cp437) noexcept {
  for (char c : cp437)
    putChar(static_cast<std::uint8_t>(c));
}

void Console::advanceTo(int column) noexcept {
  // From column 5, 8 blanks columns 5 to 7; 81 is clamped to 80, so column 80 stays unwritten.
  column = std::clamp(column, 1, COLUMNS);
  while (!wrapPending_ && column_ < column)
    putChar(' ');
}

std::string Console::rowText(int row) const {
  std::string out;
  out.reserve(COLUMNS);
  for (int c = 1; c <= COLUMNS; ++c)
    codepage::appendUtf8(out, codepage::cp437ToUnicode(cell(row, c).ch));
  return out;
}

std::string Console::rowTextTrimmed(int row) const {
  std::string out = rowText(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, erasing everything.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string Console::screenText() const {
  std::string out;
  for (int r = 1; r <= ROWS; ++r) {
    out += rowTextTrimmed(r);
    if (r < ROWS) out += '\n';
  }
  return out;
}

}  // namespace kit
