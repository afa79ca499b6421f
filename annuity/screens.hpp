#pragma once
// Every screen of the annuity program and what they share during a run. Each screen draws, waits
// for what it needs, and returns the next menu to the screen loop, so that going from screen to
// screen never nests.

#include "annuity_data.hpp"
#include "screen/menu.hpp"
#include "screen/ui.hpp"

namespace annuity {

// What the screens remember during one run: the values with the withdrawal found for them, and
// the order the menus force on the user.
struct Program {
  AnnuityData data;
  bool calculationDone = false;    // a calculation started since the last value entry
  bool sampleNoticeShown = false;  // the first DATA MENU has shown its sample-data notice
  screen::MenuDefinition menu;     // the one menu record every menu rewrites
};

// What an action hands back to the screen loop: the next menu to show, or the end of the program.
enum class NextScreen { MainMenu, DataMenu, End };

inline constexpr const char* MAIN_MENU_TITLE = "MAIN MENU";
inline constexpr const char* DATA_MENU_TITLE = "                    DATA MENU";

// Sets the start values and shows the title chart; the MAIN MENU follows.
NextScreen startAnnuity(screen::Ui& ui, Program& program);
// The whole program: start, then menus and their actions until EXIT TO DOS.
void runAnnuity(screen::Ui& ui);

NextScreen showAnnuityMainMenu(screen::Ui& ui, Program& program);
NextScreen showDataMenu(screen::Ui& ui, Program& program);
// Acts on the title and selection that the last menu left in program.menu.
NextScreen dispatchAnnuityChoice(screen::Ui& ui, Program& program);

NextScreen showAnnuityTitleScreen(screen::Ui& ui);
void showChartAnimation(screen::Ui& ui);
NextScreen showAnnuityInstructions(screen::Ui& ui);

NextScreen calculateWithdrawal(screen::Ui& ui, Program& program);
NextScreen showCashFlow(screen::Ui& ui, Program& program);

NextScreen showPrintResults(screen::Ui& ui);
NextScreen showAnnuityProgramLogic(screen::Ui& ui);
NextScreen showAnnuityOrdering(screen::Ui& ui);
NextScreen exitAnnuity(screen::Ui& ui);

}  // namespace annuity
