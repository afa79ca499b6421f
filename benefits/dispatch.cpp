// The one loop of the program: show a menu, act on the choice, go on with the menu the action names.
// No screen calls another, so any number of choices leaves the call stack as it was.
#include "benefits/program.hpp"

namespace benefits {
namespace {

Next dispatchMainMenu(Program& program, int item) {
  switch (item) {
    case 1:
      return Next::PersonalDataMenu;
    case 2:
      return Next::WageMenu;
    case 3:
      return calculateBenefit(program);
    case 4:
      return printBenefitReport(program);
    case 5:
      return showInstructions(program.ui);
    case 6:
      return showProgramLogic(program.ui);
    case 7:
      return showOrderingUpdates(program.ui);
    case 8:
      return exitProgram(program.ui);
    default:
      return Next::MainMenu;
  }
}

Next dispatchPersonalData(Program& program, int item) {
  // Until the data are complete every choice, the way back included, asks for them.
  if (!personalDataComplete(program.personal)) item = 2;
  switch (item) {
    case 1:
      return Next::MainMenu;
    case 2:
      return enterPersonalData(program);
    case 3:
      return enterBirthYear(program);
    case 4:
      return enterCurrentYear(program);
    case 5:
      return enterInflationRate(program);
    default:
      return Next::PersonalDataMenu;
  }
}

Next dispatchWageMenu(Program& program, int item) {
  switch (item) {
    case 1:
      return Next::MainMenu;
    case 2:
      return showWageTable(program);
    case 3:
      return enterInitialWages(program);
    case 4:
      return changeWages(program);
    case 5:
      return exitProgram(program.ui);
    default:
      return Next::WageMenu;
  }
}

void showMenu(Program& program, Next menu) {
  switch (menu) {
    case Next::MainMenu:
      showMainMenu(program);
      break;
    case Next::PersonalDataMenu:
      showPersonalDataMenu(program);
      break;
    case Next::WageMenu:
      showWageMenu(program);
      break;
    case Next::End:
      break;
  }
}

}  // namespace

Next dispatchChoice(Program& program) {
  const screen::MenuDefinition& menu = program.menu;
  if (menu.title == MAIN_MENU_TITLE) return dispatchMainMenu(program, menu.selection);
  if (menu.title == PERSONAL_DATA_TITLE) return dispatchPersonalData(program, menu.selection);
  if (menu.title == WAGE_MENU_TITLE) return dispatchWageMenu(program, menu.selection);
  return Next::MainMenu;
}

void runProgram(Program& program, Next next) {
  while (next != Next::End) {
    showMenu(program, next);
    next = dispatchChoice(program);
  }
}

void runBenefits(screen::Ui& ui) {
  Program program(ui);
  runProgram(program, showTitleScreen(ui));
}

}  // namespace benefits
