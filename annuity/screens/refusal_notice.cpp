#include "annuity/screens/refusal_notice.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace annuity {
namespace {

// A reason longer than a row goes on over the next rows, broken between words and indented as its
// first row, so that no word is split at the screen's edge.
void writeReason(kit::Ui& ui, std::string_view text) {
  const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
  std::string line(text);
  while (line.size() > static_cast<std::size_t>(kit::COLUMNS)) {
    const std::size_t cut = line.rfind(' ', static_cast<std::size_t>(kit::COLUMNS));
    if (cut == std::string::npos || cut <= indent) break;
    ui.writeLine(std::string_view(line).substr(0, cut));
    line = std::string(indent, ' ') + line.substr(cut + 1);
  }
  ui.writeLine(line);
}

}  // namespace

void showRefusal(kit::Ui& ui, Refusal refusal) {
  ui.locate(12, 30);
  ui.writeLine("***** ERROR *****");
  ui.writeLine();
  ui.writeLine();
  writeReason(ui, refusalText(refusal));
  ui.pauseSeconds(3);
}

}  // namespace annuity
