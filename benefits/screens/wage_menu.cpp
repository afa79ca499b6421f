// The WAGE MENU and the five-block wage table that the display, the review and the change dialogue
// share.
#include "benefits/screens/program.hpp"
#include "kit/menu.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace benefits {
namespace {

struct WageBlock {
  int firstYear;
  int yearColumn;
  int amountColumn;
};

// The blocks follow each other without a gap, twenty years each, and together cover 1951 to 2050.
// The heading in drawWageTable is spaced to these columns, so a change to one needs a change to
// the other.
constexpr WageBlock WAGE_BLOCKS[] = {
    {1951, 1, 7}, {1971, 15, 21}, {1991, 30, 36}, {2011, 45, 51}, {2031, 60, 66},
};

}  // namespace

// The menu is built on the first call and reused afterwards. Only the choice is returned; acting
// on it is left to the caller.
WageChoice showWageMenu(Program& program) {
  static const kit::Menu<WageChoice> MENU{"          WAGE MENU",
                                          20,
                                          10,
                                          kit::LIGHT_GREY,
                                          kit::BLACK,
                                          {{WageChoice::ReturnToMainMenu, "RETURN TO MAIN MENU"},
                                           {WageChoice::ShowWages, "SHOW WAGE DATA as previously entered"},
                                           {WageChoice::InitialEntry, "INITIAL ENTRY of WAGE DATA          "},
                                           {WageChoice::ChangeWages, "CHANGE WAGE DATA for selected years "},
                                           {WageChoice::Exit, "EXIT to DOS                         "}}};
  kit::Ui& ui = program.ui;
  ui.normal();
  ui.clear();
  ui.drawBox(5, 75, 5, 17);
  return kit::runMenu(ui, MENU);
}

// The last cell written is 2050, at the foot of the last block, so a prompt the caller writes next
// comes below the table.
void drawWageTable(kit::Ui& ui, const WageTable& wages) {
  ui.clear();
  ui.writeAt(1, 1, "YEAR   WAGES   YEAR  WAGES    YEAR  WAGES    YEAR  WAGES    YEAR  WAGES");
  ui.writeLine();
  // Block after block, so an amount too wide for its block is covered by the next block's year.
  for (const WageBlock& block : WAGE_BLOCKS) {
    for (int year = block.firstYear; year < block.firstYear + 20; ++year) {
      // The heading has the top of the screen, so a block fills rows 3 to 22: 1971 lands on row 3
      // and 1990 on row 22.
      const int row = year - block.firstYear + 3;
      ui.locate(row, block.yearColumn);
      ui.writeLine(numbers::formatNumber(static_cast<float>(year)));
      ui.locate(row, block.amountColumn);
      ui.writeLine(numbers::formatNumber(wages[year]));
    }
  }
}

Next showWageTable(Program& program) {
  drawWageTable(program.ui, program.wages);
  kit::pressAnyKey(program.ui);
  return Next::WageMenu;
}

}  // namespace benefits
