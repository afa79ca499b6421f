#pragma once
// What the screen tests read off the virtual console: a row as text, a cell, and a run of cells,
// for any scripted run that holds its kit::Ui as `ui`.

#include <string>

#include "codepage/cp437.hpp"
#include "kit/console.hpp"
#include "kit/ui.hpp"

namespace test_support {

template <class Run>
class ScreenReading {
 public:
  [[nodiscard]] const kit::Console& console() const { return static_cast<const Run&>(*this).ui.console(); }
  // The row's text in UTF-8, without the blanks at its end.
  [[nodiscard]] std::string row(int r) const { return console().rowTextTrimmed(r); }
  [[nodiscard]] const kit::Cell& cell(int r, int c) const { return console().cell(r, c); }
  // The code page 437 characters of `length` cells from (r, c): columns stay columns even on rows
  // with frame characters, which take several bytes in the row's text.
  [[nodiscard]] std::string cells(int r, int c, int length) const {
    std::string text;
    for (int column = c; column < c + length && column <= kit::COLUMNS; ++column)
      text += static_cast<char>(cell(r, column).ch);
    return text;
  }
  // The same cells in UTF-8.
  [[nodiscard]] std::string at(int r, int c, int length) const {
    std::string text;
    for (const char ch : cells(r, c, length))
      codepage::appendUtf8(text, codepage::cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    return text;
  }
  [[nodiscard]] bool reverseAt(int r, int c) const {
    const kit::Cell& shown = cell(r, c);
    return shown.fg == kit::BLACK && shown.bg == kit::LIGHT_GREY;
  }
};

}  // namespace test_support
