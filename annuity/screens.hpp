#pragma once
// Every screen of the annuity program. Each one draws, waits for what it needs, and returns the
// next menu to the screen loop, so that going from screen to screen never nests.

#include "annuity_data.hpp"
#include "screen/ui.hpp"

namespace annuity {

// Sets the start values and shows the title chart; the MAIN MENU follows.
NextScreen startAnnuity(screen::Ui& ui, Annuity& annuity);
// The whole program: start, then menus and their actions until EXIT TO DOS.
void runAnnuity(screen::Ui& ui);

NextScreen showAnnuityMainMenu(screen::Ui& ui, Annuity& annuity);
NextScreen showDataMenu(screen::Ui& ui, Annuity& annuity);
// Acts on the title and selection that the last menu left in annuity.menu.
NextScreen dispatchAnnuityChoice(screen::Ui& ui, Annuity& annuity);

NextScreen showAnnuityTitleScreen(screen::Ui& ui);
void showChartAnimation(screen::Ui& ui);
NextScreen showAnnuityInstructions(screen::Ui& ui);

NextScreen calculateWithdrawal(screen::Ui& ui, AnnuityData& data);
NextScreen showCashFlow(screen::Ui& ui, AnnuityData& data);

NextScreen showPrintResults(screen::Ui& ui);
NextScreen showAnnuityProgramLogic(screen::Ui& ui);
NextScreen showAnnuityOrdering(screen::Ui& ui);
NextScreen exitAnnuity(screen::Ui& ui);

}  // namespace annuity
