// The MAIN MENU: the frame, the eight items and the run of the bar.
#include "benefits/program.hpp"

namespace benefits {

void showMainMenu(Program& program) {
  screen::Ui& ui = program.ui;
  ui.normal();
  ui.clear();
  ui.drawBox(12, 60, 7, 19);
  setMenu(
      program.menu, MAIN_MENU_TITLE, 20, 10,
      {"Enter / Change PERSONAL DATA", "Show / Enter / Change WAGE DATA", "CALCULATE Monthly Benefit PAYMENT",
       "PRINT Report", "INSTRUCTIONS", "PROGRAM LOGIC", "ORDERING", "EXIT to DOS"});
  screen::runMenu(ui, program.menu);
}

}  // namespace benefits
