/*
 * Draws the current values first, then the frame, and last the menu whose labels stand beside
 * them. The shared menu record is rebuilt on each visit, and the choice runMenu leaves in it is
 * acted on by dispatchAnnuityChoice.
 */
#include "screens.hpp"

namespace annuity {
namespace {

void writeValue(screen::Ui& ui, int row, int column, float value) {
  ui.locate(row, column);
  ui.writeNumber(value);
  ui.writeLine();
}

}  // namespace

NextScreen showDataMenu(screen::Ui& ui, Program& program) {
  const AnnuityData& data = program.data;
  ui.normal();
  ui.clear();
  // Rows 11 to 15 follow the order of items 2 to 6: with item 1 on row 10, item 4 falls on row 13,
  // beside the inflation rate.
  writeValue(ui, 11, 65, data.initialBalance);
  writeValue(ui, 12, 70, data.interestPercent);
  writeValue(ui, 13, 70, data.inflationPercent);
  writeValue(ui, 14, 69, data.retirementAge);
  writeValue(ui, 15, 69, data.lifeExpectancyAge);
  if (!program.sampleNoticeShown) {
    ui.writeAt(17, 8, "The data shown is only sample data. Change it as appropriate.");
    program.sampleNoticeShown = true;
  }
  ui.writeAt(18, 8, "DATA MUST BE ENTERED IN EACH OF THE ABOVE BEFORE YOU CAN PROCEED");
  // After the values, so that the frame's right edge wins over a value long enough to reach it.
  ui.drawBox(5, 75, 6, 20);

  // Starting from an empty record keeps items of the previous menu from staying behind. The title
  // set next is also what the dispatcher compares to pick its handler.
  screen::MenuDefinition& menu = program.menu;
  menu = screen::MenuDefinition{};
  menu.title = DATA_MENU_TITLE;
  menu.leftColumn = 12;
  menu.topRow = 10;
  menu.foreground = screen::LIGHT_GREY;
  menu.background = screen::BLACK;
  menu.itemCount = 6;
  menu.items[1] = "Return to MAIN MENU";
  menu.items[2] = "Initial Retirement Fund Balance - ";
  menu.items[3] = "Interest/Growth Rate, %/yr - ";
  menu.items[4] = "Inflation Rate, %/yr - ";
  menu.items[5] = "Retirement Age, years - ";
  menu.items[6] = "Life Expectancy, years - ";
  (void)screen::runMenu(ui, menu);
  return dispatchAnnuityChoice(ui, program);
}

}  // namespace annuity
