/*
 * Shows fixed text pages from tables of placed lines; showPage combines the other two functions.
 */
#include "page.hpp"

namespace annuity {

void writeLines(screen::Ui& ui, std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    ui.locate(line.row, line.column);
    ui.writeLine(line.text);
  }
}

void pressAnyKey(screen::Ui& ui) {
  ui.writeAt(23, 1, "Press any key to continue");
  (void)ui.waitForKey();
}

// Colours are reset before clearing, so a preceding screen's colours don't carry over.
void showPage(screen::Ui& ui, std::span<const PageLine> lines) {
  ui.normal();
  ui.clear();
  writeLines(ui, lines);
  pressAnyKey(ui);
}

}  // namespace annuity
