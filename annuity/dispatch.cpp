/*
 * Turns a menu choice into an action and runs the loop that joins the screens. A menu leaves its
 * title and selection in the program record; the title picks the handler, the selection picks the
 * action, and the returned NextScreen tells the loop which menu to draw. Actions return before the
 * next menu opens, so the call stack doesn't grow with use.
 */
#include "screens.hpp"

namespace annuity {
namespace {

struct ValueEntry {
  float AnnuityData::*field;
  int column;
  const char* prompt;
};

// DATA MENU items 2 to 6.
constexpr ValueEntry VALUE_ENTRIES[] = {
    {&AnnuityData::initialBalance, 15, "Enter your Initial Retirement Fund Balance - "},
    {&AnnuityData::interestPercent, 7, "Enter the Interest Rate on your Retirement Fund Balance, %/yr - "},
    {&AnnuityData::inflationPercent, 15, "Enter your assumed Inflation Rate, %/yr - "},
    {&AnnuityData::retirementAge, 15, "Enter your planned Retirement Age, years - "},
    {&AnnuityData::lifeExpectancyAge, 15, "Enter your Life Expectancy Age - "},
};

// The gate for leaving the DATA MENU; a NaN fails it as well, since its comparison with 0 is
// false.
bool allValuesPositive(const AnnuityData& data) noexcept {
  return data.initialBalance > 0 && data.interestPercent > 0 && data.inflationPercent > 0 &&
         data.retirementAge > 0 && data.lifeExpectancyAge > 0;
}

NextScreen enterValue(screen::Ui& ui, Program& program, const ValueEntry& entry) {
  // Whatever is typed, even the same value again, the last calculation no longer holds.
  program.calculationDone = false;
  ui.locate(22, entry.column);
  ui.reverse();
  // The number is stored unchecked through the entry's member pointer. A zero is accepted here and
  // holds the user back only when item 1 is chosen.
  program.data.*entry.field = ui.inputNumber(entry.prompt);
  ui.normal();
  return NextScreen::DataMenu;
}

NextScreen dispatchMainMenu(screen::Ui& ui, Program& program) {
  switch (program.menu.selection) {
    case 1:
      return NextScreen::DataMenu;
    case 2:
      return calculateWithdrawal(ui, program);
    case 3:
      return showCashFlow(ui, program);
    case 4:
      return showPrintResults(ui);
    case 5:
      return showAnnuityInstructions(ui);
    case 6:
      return showAnnuityProgramLogic(ui);
    case 7:
      return showAnnuityOrdering(ui);
    case 8:
      return exitAnnuity(ui);
    default:
      return NextScreen::MainMenu;
  }
}

NextScreen dispatchDataMenu(screen::Ui& ui, Program& program) {
  const int selection = program.menu.selection;
  // Item 1 leads out only once every value is above 0; otherwise the same menu is drawn again.
  if (selection == 1) return allValuesPositive(program.data) ? NextScreen::MainMenu : NextScreen::DataMenu;
  // The table starts at item 2, so selection 4 reads entry 2, the inflation rate. The range test
  // keeps the index within 0 to 4.
  if (selection >= 2 && selection <= 6)
    return enterValue(ui, program, VALUE_ENTRIES[static_cast<std::size_t>(selection - 2)]);
  return NextScreen::DataMenu;
}

}  // namespace

NextScreen dispatchAnnuityChoice(screen::Ui& ui, Program& program) {
  if (program.menu.title == MAIN_MENU_TITLE) return dispatchMainMenu(ui, program);
  if (program.menu.title == DATA_MENU_TITLE) return dispatchDataMenu(ui, program);
  return NextScreen::MainMenu;
}

NextScreen startAnnuity(screen::Ui& ui, Program& program) {
  // Drops everything from an earlier run: the values, both flags and the menu record.
  program = Program{};
  return showAnnuityTitleScreen(ui);
}

void runAnnuity(screen::Ui& ui) {
  Program program;
  NextScreen next = startAnnuity(ui, program);
  // End is tested before each menu, so any value other than MainMenu here means the DATA MENU.
  while (next != NextScreen::End)
    next = next == NextScreen::MainMenu ? showAnnuityMainMenu(ui, program) : showDataMenu(ui, program);
}

}  // namespace annuity
