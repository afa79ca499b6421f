// The MAIN MENU: the frame, the eight items and the run of the bar.
#include "benefits/screens/program.hpp"
#include "kit/menu.hpp"

namespace benefits {

// Draws the frame on a cleared screen, lets kit::runMenu move the bar over the eight items and
// returns the chosen one. It carries out nothing itself: the caller passes the MainChoice on to
// dispatch.
MainChoice showMainMenu(Program& program) {
  // The captions depend on no program state, so the menu is built on the first call and reused
  // afterwards. Each caption is paired with the value returned for it, so the two must be moved
  // together.
  static const kit::Menu<MainChoice> MENU{"          MAIN MENU",
                                          20,
                                          10,
                                          kit::LIGHT_GREY,
                                          kit::BLACK,
                                          {{MainChoice::PersonalData, "Enter / Change PERSONAL DATA"},
                                           {MainChoice::WageData, "Show / Enter / Change WAGE DATA"},
                                           {MainChoice::Calculate, "CALCULATE Monthly Benefit PAYMENT"},
                                           {MainChoice::Print, "PRINT Report"},
                                           {MainChoice::Instructions, "INSTRUCTIONS"},
                                           {MainChoice::ProgramLogic, "PROGRAM LOGIC"},
                                           {MainChoice::Ordering, "ORDERING"},
                                           {MainChoice::Exit, "EXIT to DOS"}}};
  kit::Ui& ui = program.ui;
  ui.normal();
  ui.clear();
  ui.drawBox(12, 60, 7, 19);
  return kit::runMenu(ui, MENU);
}

}  // namespace benefits
