// The one loop of the program: show a menu, act on the item it returns, go on with the menu the
// action names. No screen calls another, so any number of choices leaves the call stack as it was.
#include "benefits/screens/program.hpp"

namespace benefits {

Next dispatch(Program& program, MainChoice choice) {
  switch (choice) {
    case MainChoice::PersonalData:
      return Next::PersonalDataMenu;
    case MainChoice::WageData:
      return Next::WageMenu;
    case MainChoice::Calculate:
      return calculateBenefit(program);
    case MainChoice::Print:
      return printBenefitReport(program);
    case MainChoice::Instructions:
      return showInstructions(program.ui);
    case MainChoice::ProgramLogic:
      return showProgramLogic(program.ui, program.personal.dataYear);
    case MainChoice::Ordering:
      return showOrderingUpdates(program.ui, program.personal.dataYear);
    case MainChoice::Exit:
      return exitProgram(program.ui, program.personal.dataYear);
  }
  return Next::MainMenu;
}

Next dispatch(Program& program, PersonalDataChoice choice) {
  // Until the data are complete every choice, the way back included, asks for them.
  if (!personalDataComplete(program.personal)) choice = PersonalDataChoice::Name;
  switch (choice) {
    case PersonalDataChoice::ReturnToMainMenu:
      return Next::MainMenu;
    case PersonalDataChoice::Name:
      return enterPersonalData(program);
    case PersonalDataChoice::BirthYear:
      return enterBirthYear(program);
    case PersonalDataChoice::CurrentYear:
      return enterCurrentYear(program);
    case PersonalDataChoice::InflationRate:
      return enterInflationRate(program);
  }
  return Next::PersonalDataMenu;
}

Next dispatch(Program& program, WageChoice choice) {
  switch (choice) {
    case WageChoice::ReturnToMainMenu:
      return Next::MainMenu;
    case WageChoice::ShowWages:
      return showWageTable(program);
    case WageChoice::InitialEntry:
      return enterInitialWages(program);
    case WageChoice::ChangeWages:
      return changeWages(program);
    case WageChoice::Exit:
      return exitProgram(program.ui, program.personal.dataYear);
  }
  return Next::WageMenu;
}

void runProgram(Program& program, Next next) {
  while (next != Next::End) {
    switch (next) {
      case Next::MainMenu:
        next = dispatch(program, showMainMenu(program));
        break;
      case Next::PersonalDataMenu:
        next = dispatch(program, showPersonalDataMenu(program));
        break;
      case Next::WageMenu:
        next = dispatch(program, showWageMenu(program));
        break;
      case Next::End:
        break;
    }
  }
}

void runBenefits(kit::Ui& ui, int dataYear) {
  Program program(ui, dataYear);
  runProgram(program, showTitleScreen(ui, dataYear));
}

}  // namespace benefits
