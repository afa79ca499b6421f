// Small pieces the screens share.
#include "benefits/screens/program.hpp"

namespace benefits {

// Text that fits comes back unchanged; longer text is cut at a blank where there is one, and the
// dots count towards the width.
std::string fitted(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  constexpr std::string_view MORE = "...";
  const std::size_t room = width > MORE.size() ? width - MORE.size() : 0;
  // The search goes one character past the room, so a word ending exactly there stays whole: at
  // width 10, "monthly pay" has room 7 and becomes "monthly...".
  std::size_t cut = text.substr(0, room + 1).rfind(' ');
  if (cut == std::string_view::npos || cut == 0) cut = room;
  std::string_view kept = text.substr(0, cut);
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == ':' || kept.back() == ','))
    kept.remove_suffix(1);
  return std::string(kept) + std::string(MORE);
}

void showProblem(kit::Ui& ui, std::string_view problem) {
  const std::string line(problem);
  showProblem(ui, std::span<const std::string>(&line, 1));
}

void showProblem(kit::Ui& ui, std::span<const std::string> lines) {
  ui.normal();
  ui.clear();
  ui.reverse();
  int row = 10;
  for (const std::string& line : lines)
    ui.writeAt(row++, 1, fitted(line));
  ui.normal();
  ui.pauseSeconds(3);
}

}  // namespace benefits
