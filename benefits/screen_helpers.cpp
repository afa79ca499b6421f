// Small pieces the screens share.
#include "benefits/program.hpp"

namespace benefits {

// Changes only the letters a to z, whatever the locale; other bytes, accented letters among them,
// stay as they are.
std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// An extended key gives a null character, so it cannot be mistaken for a letter.
char upperKey(screen::Key key) noexcept {
  if (key.extended()) return '\0';
  const char c = static_cast<char>(key.ch);
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only "Y" and "YES" count, in either case; an empty answer or one with blanks around it means no.
bool isYes(std::string_view answer) {
  const std::string upper = upperCased(answer);
  return upper == "Y" || upper == "YES";
}

void pressAnyKeyToContinue(screen::Ui& ui) {
  ui.writeAt(23, 1, "Press any key to continue");
  ui.waitForKey();
}

void writePageLines(screen::Ui& ui, int firstRow, std::span<const std::string_view> lines) {
  ui.locate(firstRow, 1);
  for (std::string_view line : lines)
    ui.writeLine(line);
}

std::string fitted(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  constexpr std::string_view MORE = "...";
  const std::size_t room = width > MORE.size() ? width - MORE.size() : 0;
  // Looking one character past the room keeps a word that ends exactly there: "disk is full:
  // retry" at width 16 has room 13, finds the blank at 13 and becomes "disk is full...".
  std::size_t cut = text.substr(0, room + 1).rfind(' ');
  if (cut == std::string_view::npos || cut == 0) cut = room;
  std::string_view kept = text.substr(0, cut);
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == ':' || kept.back() == ','))
    kept.remove_suffix(1);
  return std::string(kept) + std::string(MORE);
}

void showProblem(screen::Ui& ui, std::string_view problem) {
  const std::string line(problem);
  // The span points at the local string, which outlives the call.
  showProblem(ui, std::span<const std::string>(&line, 1));
}

void showProblem(screen::Ui& ui, std::span<const std::string> lines) {
  ui.normal();
  ui.clear();
  ui.reverse();
  int row = 10;
  for (const std::string& line : lines)
    ui.writeAt(row++, 1, fitted(line));
  ui.normal();
  ui.pauseSeconds(3);
}

void setMenu(screen::MenuDefinition& menu, std::string_view title, int leftColumn, int topRow,
             std::initializer_list<std::string_view> items) {
  // Starting afresh drops items left by a longer menu.
  menu = screen::MenuDefinition{};
  menu.title = title;
  menu.background = screen::BLACK;
  menu.foreground = screen::LIGHT_GREY;
  menu.leftColumn = leftColumn;
  menu.topRow = topRow;
  menu.itemCount = static_cast<int>(items.size());
  // Items are stored from slot 1, matching the 1-based selection that the dispatcher switches on.
  int i = 1;
  for (std::string_view item : items)
    menu.items[static_cast<std::size_t>(i++)] = item;
  menu.selection = 1;
}

}  // namespace benefits
