/*
 * Shows fixed text pages and interprets short answers; showPage draws through writeLines, then
 * pressAnyKey holds the page until a key arrives.
 */
#include "kit/page.hpp"

namespace kit {

void writeLines(Ui& ui, std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    ui.locate(line.row, line.column);
    ui.writeLine(line.text);
  }
}

void pressAnyKey(Ui& ui) {
  ui.writeAt(23, 1, "Press any key to continue");
  (void)ui.waitForKey();
}

void showPage(Ui& ui, std::span<const PageLine> lines) {
  ui.normal();
  ui.clear();
  writeLines(ui, lines);
  pressAnyKey(ui);
}

char upperCased(Key key) noexcept {
  return key.extended() ? '\0' : codepage::upperCased(static_cast<char>(key.ch));
}

bool isYes(std::string_view answer) {
  // The whole answer must match: "yes" passes, but "yep" or "yes" with a blank around it does not.
  const std::string upper = codepage::upperCased(answer);
  return upper == "Y" || upper == "YES";
}

}  // namespace kit
