/*
 * Draws the frame and the MAIN MENU inside it, and returns the item chosen for dispatch to act on.
 */
#include "annuity/screens/program.hpp"
#include "kit/menu.hpp"

namespace annuity {

MainChoice showMainMenu(kit::Ui& ui) {
  ui.normal();
  ui.clear();
  ui.drawBox(26, 50, 6, 20);

  // Each label is paired with its enumerator, so dispatch does not depend on an item's position.
  // The eight items starting at row 10 fit the frame, whose last row is 20.
  const kit::Menu<MainChoice> menu{
      .title = "MAIN MENU",
      .leftColumn = 32,
      .topRow = 10,
      .foreground = kit::LIGHT_GREY,
      .background = kit::BLACK,
      .items = {{MainChoice::EnterData, "ENTER DATA"},
                {MainChoice::Calculate, "CALCULATE"},
                {MainChoice::ShowCashFlow, "SHOW CASH FLOW"},
                {MainChoice::PrintResults, "PRINT RESULTS"},
                {MainChoice::Instructions, "INSTRUCTIONS"},
                {MainChoice::ProgramLogic, "PROGRAM LOGIC"},
                {MainChoice::Ordering, "ORDERING"},
                {MainChoice::ExitToDos, "EXIT TO DOS"}},
  };
  return kit::runMenu(ui, menu);
}

}  // namespace annuity
