// CHANGE WAGE DATA: one year at a time on the bottom row under the table, until the answer to
// "ADD OR CHANGE" is not yes; the dialogue always ends in a save of the whole table.
#include <cmath>
#include <string>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace benefits {

Next changeWages(Program& program) {
  kit::Ui& ui = program.ui;
  for (;;) {
    ui.normal();
    drawWageTable(ui, program.wages);
    ui.writeLine();
    const float answer = ui.inputNumber("Enter the YEAR to Change, or Press ENTER if No Change  ");
    if (answer == 0.0F) return saveWages(program);
    if (answer < static_cast<float>(FIRST_WAGE_YEAR) || answer > static_cast<float>(LAST_TABLE_YEAR)) {
      ui.writeLine("Re-enter 1951 to 2050");
      continue;
    }
    const int year = static_cast<int>(std::nearbyint(answer));  // halves to the even year
    ui.writeLine();
    ui.write("(FICA Ceiling  -  " + numbers::formatNumber(ficaCeilingShown(program.tables, year)) +
             ")          ");
    program.wages[year] = std::trunc(ui.inputNumber("NEW WAGE  -  "));
    ui.colour(kit::BLACK + kit::BLINK, kit::LIGHT_GREY);
    const std::string more = ui.inputLine("ADD OR CHANGE any additional years, (Y/N) - ");
    ui.normal();
    if (!kit::isYes(more)) return saveWages(program);
  }
}

}  // namespace benefits
