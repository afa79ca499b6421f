// The general instructions, offered by the title screen and again as MAIN MENU item 5.
#include <array>
#include <string_view>

#include "benefits/screens/program.hpp"
#include "screen/page.hpp"

namespace benefits {
namespace {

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

// Only the start-up offer says where the instructions can be found again.
constexpr std::array<std::string_view, 2> START_UP_CLOSING = {
    "",
    "These instructions are also available under the INSTRUCTIONS heading.",
};

}  // namespace

void showInstructionsPage(kit::Ui& ui, InstructionsVariant variant) {
  const bool startUp = variant == InstructionsVariant::StartUp;
  ui.clear();
  const int headingRow = startUp ? 1 : 3;
  ui.writeAt(headingRow, 25, "GENERAL INSTRUCTIONS");
  kit::writeLines(ui, headingRow + 1, INSTRUCTION_LINES);
  if (startUp)
    kit::writeLines(ui, headingRow + 1 + static_cast<int>(INSTRUCTION_LINES.size()), START_UP_CLOSING);
  kit::pressAnyKey(ui);
}

Next showInstructions(kit::Ui& ui) {
  showInstructionsPage(ui, InstructionsVariant::Menu);
  return Next::MainMenu;
}

}  // namespace benefits
