#pragma once
// Fixed text pages: lines placed at their rows and columns, and the closing key pause.

#include <span>
#include <string_view>

#include "screen/ui.hpp"

namespace annuity {

struct PageLine {
  int row;
  int column;
  std::string_view text;
};

// Writes each line at its place, ended by a line end, in the current colours.
void writeLines(screen::Ui& ui, std::span<const PageLine> lines);
// "Press any key to continue" at row 23, column 1, then one key.
void pressAnyKey(screen::Ui& ui);
// Clears the screen, writes the page in the normal colours and waits for one key.
void showPage(screen::Ui& ui, std::span<const PageLine> lines);

}  // namespace annuity
