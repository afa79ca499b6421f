#pragma once
// Every screen of the annuity program and what they share during a run. A menu's show function
// returns the item chosen; the loop in dispatch.cpp acts on it, and every action returns the menu
// to show next, so that going from screen to screen never nests.

#include "annuity/core/annuity_data.hpp"
#include "kit/ui.hpp"

namespace annuity {

// What the screens remember during one run: the values with the withdrawal found for them, and
// the order the menus force on the user.
struct Program {
  AnnuityData data;
  bool calculationDone = false;    // a calculation started since the last value entry
  bool sampleNoticeShown = false;  // the first DATA MENU has shown its sample-data notice
};

// What an action names as the next screen: one of the two menus, or the end of the program.
enum class Next { MainMenu, DataMenu, End };

// The MAIN MENU's items, in their order on the screen.
enum class MainChoice {
  EnterData,
  Calculate,
  ShowCashFlow,
  PrintResults,
  Instructions,
  ProgramLogic,
  Ordering,
  ExitToDos,
};

// The DATA MENU's items, in their order on the screen.
enum class DataChoice {
  ReturnToMainMenu,
  InitialBalance,
  InterestRate,
  InflationRate,
  RetirementAge,
  LifeExpectancy,
};

// Sets the start values and shows the title chart; the MAIN MENU follows.
Next startAnnuity(kit::Ui& ui, Program& program);
// The whole program: start, then menus and their actions until EXIT TO DOS.
void runAnnuity(kit::Ui& ui);
// The loop from the menu `next` on; returns when an action ends the program.
void runProgram(kit::Ui& ui, Program& program, Next next);

MainChoice showMainMenu(kit::Ui& ui);
DataChoice showDataMenu(kit::Ui& ui, Program& program);
// The action of each menu item.
Next dispatch(kit::Ui& ui, Program& program, MainChoice choice);
Next dispatch(kit::Ui& ui, Program& program, DataChoice choice);

Next showAnnuityTitleScreen(kit::Ui& ui);
void showChartAnimation(kit::Ui& ui);
Next showAnnuityInstructions(kit::Ui& ui);

Next calculateWithdrawal(kit::Ui& ui, Program& program);
Next showCashFlow(kit::Ui& ui, Program& program);

Next showPrintResults(kit::Ui& ui);
Next showAnnuityProgramLogic(kit::Ui& ui);
Next showAnnuityOrdering(kit::Ui& ui);
Next exitAnnuity(kit::Ui& ui);

}  // namespace annuity
