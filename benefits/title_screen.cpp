// The opening screen and the general instructions, which MAIN MENU item 5 shows again.
#include <array>
#include <string_view>

#include "benefits/program.hpp"

namespace benefits {
namespace {

// Each string takes one screen row, and the two page variants leave little to spare: a longer list
// would run into the prompt on row 23.
constexpr std::array<std::string_view, 18> INSTRUCTION_LINES = {
    "",
    "To operate this program use the UP / DOWN keys to move the highlighted cursor",
    "to the menu item of your choice and then press ENTER.",
    "",
    "The first screen is the MAIN MENU. Selection of PERSONAL DATA will call up the",
    "PERSONAL DATA Menu. Enter your name, year of birth, and the current year when",
    "requested by the highlighted questions that appear at the bottom of the screen.",
    "",
    "Return to the MAIN MENU to Enter your WAGE DATA. Previously entered wage data",
    "will be recalled if you enter the same name in the PERSONNAL DATA Menu.",
    "",
    "You may then CALCULATE, and may then PRINT, your MONTHLY BENEFIT PAYMENTS.",
    "",
    "You may review the INSTRUCTIONS, PROGRAM LOGIC, and information on ORDERING of",
    "companion programs, or EXIT back to DOS, at any time.",
    "",
    "You may return to each menu item, but if you change any data the program will",
    "force you to recalculate your monthly payments before you can print them out.",
};

void lineAt(screen::Ui& ui, int row, int column, std::string_view text) {
  ui.locate(row, column);
  ui.writeLine(text);
}

}  // namespace

// Both variants end on row 21. At start-up the list fills rows 2 to 19, then come a blank row and
// the extra sentence; from the menu it starts two rows lower, on row 4, and has no extra sentence.
// The key that ends the wait is discarded.
void showInstructionsPage(screen::Ui& ui, InstructionsVariant variant) {
  const bool startUp = variant == InstructionsVariant::StartUp;
  ui.clear();
  ui.writeAt(startUp ? 1 : 3, 25, "GENERAL INSTRUCTIONS");
  ui.locate(startUp ? 2 : 4, 1);
  for (std::string_view line : INSTRUCTION_LINES)
    ui.writeLine(line);
  if (startUp) {
    ui.writeLine();
    ui.writeLine("These instructions are also available under the INSTRUCTIONS heading.");
  }
  ui.writeAt(23, 1, "Press any key to continue");
  ui.waitForKey();
}

Next showInstructions(screen::Ui& ui) {
  showInstructionsPage(ui, InstructionsVariant::Menu);
  return Next::MainMenu;
}

// The main menu follows whatever key is pressed; the answer only decides whether the instructions
// are shown first.
Next showTitleScreen(screen::Ui& ui) {
  ui.normal();
  ui.clear();
  lineAt(ui, 8, 23, "MERIDOX");
  // The number has no position of its own: it continues where the word before it ends, so the two
  // calls must stay together.
  ui.writeAt(9, 33, "Version");
  ui.writeNumber(static_cast<float>(DATA_YEAR));
  ui.writeLine();
  lineAt(ui, 11, 34, "Produced by");
  lineAt(ui, 12, 32, "Tollimere");
  ui.writeAt(14, 25, "Copyright");
  ui.writeNumber(static_cast<float>(DATA_YEAR));
  ui.writeLine("Tollimere");
  // The frame spans rows 6 to 16, which encloses the text on rows 8 to 14; the question on row 20
  // stays outside it.
  ui.drawBox(20, 60, 6, 16);
  // A key pressed during the pause is left waiting, so it answers the question below.
  ui.pauseSeconds(2);
  ui.reverse();
  lineAt(ui, 20, 10, "Would you like to review the General Instructions? (Y/N)");
  // Normal colours return before the wait, so the instructions page does not inherit the reverse
  // video of the question.
  ui.normal();
  if (upperKey(ui.waitForKey()) == 'Y') showInstructionsPage(ui, InstructionsVariant::StartUp);
  return Next::MainMenu;
}

}  // namespace benefits
