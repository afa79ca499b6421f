/*
 * Draws the frame and runs the main menu, handing the user's choice back as a MainChoice. Nothing
 * is acted on here; that is left to the caller.
 */
#include "screen/menu.hpp"
#include "screens.hpp"

namespace annuity {

MainChoice showAnnuityMainMenu(screen::Ui& ui) {
  ui.normal();
  ui.clear();
  ui.drawBox(26, 50, 6, 20);

  // Each label is paired with its own MainChoice, so the meaning of a choice does not hang on its
  // position in the list.
  const screen::Menu<MainChoice> menu{
      .title = "MAIN MENU",
      .leftColumn = 32,
      .topRow = 10,
      .foreground = screen::LIGHT_GREY,
      .background = screen::BLACK,
      .items = {{MainChoice::EnterData, "ENTER DATA"},
                {MainChoice::Calculate, "CALCULATE"},
                {MainChoice::ShowCashFlow, "SHOW CASH FLOW"},
                {MainChoice::PrintResults, "PRINT RESULTS"},
                {MainChoice::Instructions, "INSTRUCTIONS"},
                {MainChoice::ProgramLogic, "PROGRAM LOGIC"},
                {MainChoice::Ordering, "ORDERING"},
                {MainChoice::ExitToDos, "EXIT TO DOS"}},
  };
  return screen::runMenu(ui, menu);
}

}  // namespace annuity
