#include "screens.hpp"

namespace annuity {

NextScreen showAnnuityMainMenu(screen::Ui& ui, Program& program) {
  ui.normal();
  ui.clear();
  ui.drawBox(26, 50, 6, 20);

  screen::MenuDefinition& menu = program.menu;
  menu = screen::MenuDefinition{};
  menu.title = MAIN_MENU_TITLE;
  menu.leftColumn = 32;
  menu.topRow = 10;
  menu.foreground = screen::LIGHT_GREY;
  menu.background = screen::BLACK;
  menu.itemCount = 8;
  menu.items[1] = "ENTER DATA";
  menu.items[2] = "CALCULATE";
  menu.items[3] = "SHOW CASH FLOW";
  menu.items[4] = "PRINT RESULTS";
  menu.items[5] = "INSTRUCTIONS";
  menu.items[6] = "PROGRAM LOGIC";
  menu.items[7] = "ORDERING";
  menu.items[8] = "EXIT TO DOS";
  (void)screen::runMenu(ui, menu);
  return dispatchAnnuityChoice(ui, program);
}

}  // namespace annuity
