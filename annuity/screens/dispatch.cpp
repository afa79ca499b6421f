/*
 * Turns menu choices into actions and runs the loop that joins the screens. Each pass shows the
 * menu named by Next, hands the choice to the matching dispatch overload and takes the returned
 * Next as the following screen. The one Program object is passed by reference through the loop, so
 * entered values and the calculationDone flag outlast each screen.
 */
#include <algorithm>
#include <iterator>

#include "annuity/core/value_rule.hpp"
#include "annuity/screens/program.hpp"

namespace annuity {
namespace {

// Ties a menu item to the AnnuityData member it fills, through a member pointer, so that
// enterValue serves all the values. A new value item needs a row here, otherwise choosing it just
// shows the DATA MENU again.
struct ValueEntry {
  DataChoice choice;
  float AnnuityData::*field;
  int column;
  const char* prompt;
};

// The DATA MENU's value items.
constexpr ValueEntry VALUE_ENTRIES[] = {
    {DataChoice::InitialBalance, &AnnuityData::initialBalance, 15,
     "Enter your Initial Retirement Fund Balance - "},
    {DataChoice::InterestRate, &AnnuityData::interestPercent, 7,
     "Enter the Interest Rate on your Retirement Fund Balance, %/yr - "},
    {DataChoice::InflationRate, &AnnuityData::inflationPercent, 15,
     "Enter your assumed Inflation Rate, %/yr - "},
    {DataChoice::RetirementAge, &AnnuityData::retirementAge, 15,
     "Enter your planned Retirement Age, years - "},
    {DataChoice::LifeExpectancy, &AnnuityData::lifeExpectancyAge, 15, "Enter your Life Expectancy Age - "},
};

// Stores the number as entered, without a range check here. The test comes when the user chooses
// to return to the MAIN MENU.
Next enterValue(kit::Ui& ui, Program& program, const ValueEntry& entry) {
  // Whatever is typed, even the same value again, the last calculation no longer holds.
  program.calculationDone = false;
  ui.locate(22, entry.column);
  ui.reverse();
  program.data.*entry.field = ui.inputNumber(entry.prompt);
  ui.normal();
  return Next::DataMenu;
}

}  // namespace

Next dispatch(kit::Ui& ui, Program& program, MainChoice choice) {
  switch (choice) {
    case MainChoice::EnterData:
      return Next::DataMenu;
    case MainChoice::Calculate:
      return calculateWithdrawal(ui, program);
    case MainChoice::ShowCashFlow:
      return showCashFlow(ui, program);
    case MainChoice::PrintResults:
      return showPrintResults(ui);
    case MainChoice::Instructions:
      return showAnnuityInstructions(ui);
    case MainChoice::ProgramLogic:
      return showAnnuityProgramLogic(ui);
    case MainChoice::Ordering:
      return showAnnuityOrdering(ui);
    case MainChoice::ExitToDos:
      return exitAnnuity(ui);
  }
  return Next::MainMenu;
}

// Leaving for the MAIN MENU works only when allValuesAboveZero accepts the data. With an inflation
// rate of 0, for example, the DATA MENU comes up again.
Next dispatch(kit::Ui& ui, Program& program, DataChoice choice) {
  if (choice == DataChoice::ReturnToMainMenu)
    return allValuesAboveZero(program.data) ? Next::MainMenu : Next::DataMenu;
  const auto* entry = std::find_if(std::begin(VALUE_ENTRIES), std::end(VALUE_ENTRIES),
                                   [choice](const ValueEntry& e) { return e.choice == choice; });
  return entry == std::end(VALUE_ENTRIES) ? Next::DataMenu : enterValue(ui, program, *entry);
}

// Assigning a fresh Program also clears calculationDone and makes the sample notice due again.
Next startAnnuity(kit::Ui& ui, Program& program) {
  program = Program{};
  return showAnnuityTitleScreen(ui);
}

void runProgram(kit::Ui& ui, Program& program, Next next) {
  while (next != Next::End) {
    switch (next) {
      case Next::MainMenu:
        next = dispatch(ui, program, showMainMenu(ui));
        break;
      case Next::DataMenu:
        next = dispatch(ui, program, showDataMenu(ui, program));
        break;
      case Next::End:
        break;
    }
  }
}

void runAnnuity(kit::Ui& ui) {
  Program program;
  // The argument is evaluated before the loop is entered, so the reset and the title screen come
  // before the first menu.
  runProgram(ui, program, startAnnuity(ui, program));
}

}  // namespace annuity
