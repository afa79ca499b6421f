// The opening screen: name, version and maker in a frame, then the question about the instructions.
#include <string_view>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {
namespace {

void lineAt(kit::Ui& ui, int row, int column, std::string_view text) {
  ui.locate(row, column);
  ui.writeLine(text);
}

}  // namespace

Next showTitleScreen(kit::Ui& ui, int dataYear) {
  ui.normal();
  ui.clear();
  lineAt(ui, 8, 23, "MERIDOX");
  ui.writeAt(9, 33, "Version");
  ui.writeNumber(static_cast<float>(dataYear));
  ui.writeLine();
  lineAt(ui, 11, 34, "Produced by");
  lineAt(ui, 12, 32, "Tollimere");
  ui.writeAt(14, 25, "Copyright");
  ui.writeNumber(static_cast<float>(dataYear));
  ui.writeLine("Tollimere");
  ui.drawBox(20, 60, 6, 16);
  // A key pressed during the pause is left waiting, so it answers the question below.
  ui.pauseSeconds(2);
  ui.reverse();
  lineAt(ui, 20, 10, "Would you like to review the General Instructions? (Y/N)");
  ui.normal();
  if (kit::upperCased(ui.waitForKey()) == 'Y') showInstructionsPage(ui, InstructionsVariant::StartUp);
  return Next::MainMenu;
}

}  // namespace benefits
