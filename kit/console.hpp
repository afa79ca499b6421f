#pragma once
// The 25x80 text screen as a DOS program saw it. This model is the truth; a terminal backend only
// presents it. Every cell holds one code page 437 code and a colour pair.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

inline constexpr int ROWS = 25;
inline constexpr int COLUMNS = 80;
// Rows 1 to SCROLL_ROWS scroll; row 25 is reached only by positioning the cursor.
inline constexpr int SCROLL_ROWS = 24;

// Colour indexes of the 16-colour text palette; a text colour of 16 or more blinks.
enum Colour : std::uint8_t {
  BLACK = 0,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHT_GREY,
  DARK_GREY,
  LIGHT_BLUE,
  LIGHT_GREEN,
  LIGHT_CYAN,
  LIGHT_RED,
  LIGHT_MAGENTA,
  YELLOW,
  WHITE,
};
inline constexpr int BLINK = 16;

struct Cell {
  std::uint8_t ch = ' ';         // code page 437 code
  std::uint8_t fg = LIGHT_GREY;  // 0-15, plus BLINK
  std::uint8_t bg = BLACK;       // 0-15
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Console {
 public:
  Console() noexcept { clear(); }

  // Every cell blank in the current colours; cursor to (1, 1).
  void clear() noexcept;
  // Next text starts at (row, column); positions outside the screen are clamped.
  void locate(int row, int column) noexcept;
  void setCursorVisible(bool visible) noexcept {
    cursorVisible_ = visible;
    ++version_;
  }
  void setColour(int fg, int bg) noexcept;
  // Writes CP437 bytes at the cursor with the column-80 and scrolling rules.
  void write(std::string_view cp437) noexcept;
  void putChar(std::uint8_t code) noexcept;
  // A line end: column 1 of the next row, scrolling rows 1-24 when on row 24.
  void newLine() noexcept;
  // Writes blanks from the cursor up to column - 1.
  void advanceTo(int column) noexcept;

  [[nodiscard]] const Cell& cell(int row, int column) const noexcept { return cells_[index(row, column)]; }
  [[nodiscard]] int row() const noexcept { return row_; }
  [[nodiscard]] int column() const noexcept { return column_; }
  [[nodiscard]] bool cursorVisible() const noexcept { return cursorVisible_; }
  // True right after a character went into column 80 (the cursor shows there until the next one).
  [[nodiscard]] bool wrapPending() const noexcept { return wrapPending_; }
  [[nodiscard]] int fg() const noexcept { return fg_; }
  [[nodiscard]] int bg() const noexcept { return bg_; }
  // Counts the scrolls of rows 1-24 since start; lets the line editor follow its echo.
  [[nodiscard]] unsigned long scrollCount() const noexcept { return scrolls_; }
  // Grows with every change of a cell or of the cursor; a backend compares it to skip idle work.
  [[nodiscard]] unsigned long version() const noexcept { return version_; }

  // The characters of one row (1-25) as UTF-8, all 80 columns.
  [[nodiscard]] std::string rowText(int row) const;
  // Like rowText without trailing blanks.
  [[nodiscard]] std::string rowTextTrimmed(int row) const;
  // The 25 trimmed rows joined by '\n' (for golden-screen tests).
  [[nodiscard]] std::string screenText() const;

 private:
  static constexpr int index(int row, int column) noexcept { return (row - 1) * COLUMNS + (column - 1); }
  void scrollUp() noexcept;

  std::array<Cell, ROWS * COLUMNS> cells_{};
  int row_ = 1;
  int column_ = 1;
  // Set after a character went into column 80: the cursor stays there until the next character,
  // which then goes to column 1 of the next row, or a line end, which moves just one row.
  bool wrapPending_ = false;
  // As in a running BASIC program: the cursor shows only while an answer is typed.
  bool cursorVisible_ = false;
  std::uint8_t fg_ = LIGHT_GREY;
  std::uint8_t bg_ = BLACK;
  unsigned long scrolls_ = 0;
  unsigned long version_ = 0;
};

}  // namespace kit
