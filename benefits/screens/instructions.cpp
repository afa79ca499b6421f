// The general instructions, offered by the title screen and again as MAIN MENU item 5.
#include <vector>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {
namespace {

// As the MAIN MENU shows them; the start-up offer shows them two rows higher.
constexpr kit::PageLine INSTRUCTION_LINES[] = {
    {3, 25, "GENERAL INSTRUCTIONS"},
    {5, 1, "To operate this program use the UP / DOWN keys to move the highlighted cursor"},
    {6, 1, "to the menu item of your choice and then press ENTER."},
    {8, 1, "The first screen is the MAIN MENU. Selection of PERSONAL DATA will call up the"},
    {9, 1, "PERSONAL DATA Menu. Enter your name, year of birth, and the current year when"},
    {10, 1, "requested by the highlighted questions that appear at the bottom of the screen."},
    {12, 1, "Return to the MAIN MENU to Enter your WAGE DATA. Previously entered wage data"},
    {13, 1, "will be recalled if you enter the same name in the PERSONNAL DATA Menu."},
    {15, 1, "You may then CALCULATE, and may then PRINT, your MONTHLY BENEFIT PAYMENTS."},
    {17, 1, "You may review the INSTRUCTIONS, PROGRAM LOGIC, and information on ORDERING of"},
    {18, 1, "companion programs, or EXIT back to DOS, at any time."},
    {20, 1, "You may return to each menu item, but if you change any data the program will"},
    {21, 1, "force you to recalculate your monthly payments before you can print them out."},
};

// Only the start-up offer says where the instructions can be found again, below the lines moved up.
constexpr kit::PageLine START_UP_CLOSING = {
    21, 1, "These instructions are also available under the INSTRUCTIONS heading."};
constexpr int START_UP_SHIFT = 2;

}  // namespace

void showInstructionsPage(kit::Ui& ui, InstructionsVariant variant) {
  if (variant == InstructionsVariant::Menu) {
    kit::showPage(ui, INSTRUCTION_LINES);
    return;
  }
  std::vector<kit::PageLine> page;
  for (const kit::PageLine& line : INSTRUCTION_LINES)
    page.push_back({line.row - START_UP_SHIFT, line.column, line.text});
  page.push_back(START_UP_CLOSING);
  kit::showPage(ui, page);
}

Next showInstructions(kit::Ui& ui) {
  showInstructionsPage(ui, InstructionsVariant::Menu);
  return Next::MainMenu;
}

}  // namespace benefits
