/*
 * Shows the five current values beside their menu items and returns the item picked. It changes no
 * value itself: the dispatch for DataChoice asks for the new number, and the menu is then drawn
 * afresh with it.
 */
#include "annuity/core/value_rule.hpp"
#include "annuity/screens/program.hpp"
#include "kit/menu.hpp"

namespace annuity {
namespace {

void writeValue(kit::Ui& ui, int row, int column, float value) {
  ui.locate(row, column);
  ui.writeNumber(value);
  ui.writeLine();
}

}  // namespace

DataChoice showDataMenu(kit::Ui& ui, Program& program) {
  const AnnuityData& data = program.data;
  ui.normal();
  ui.clear();
  // Rows 11 to 15 match the menu items after the first, which starts at topRow 10. Moving the menu
  // or reordering its items means moving these rows too.
  writeValue(ui, 11, 65, data.initialBalance);
  writeValue(ui, 12, 70, data.interestPercent);
  writeValue(ui, 13, 70, data.inflationPercent);
  writeValue(ui, 14, 69, data.retirementAge);
  writeValue(ui, 15, 69, data.lifeExpectancyAge);
  // The flag lives in Program, so the notice stays away on later visits until startAnnuity resets
  // the whole object.
  if (!program.sampleNoticeShown) {
    ui.writeAt(17, 8, "The data shown is only sample data. Change it as appropriate.");
    program.sampleNoticeShown = true;
  }
  ui.writeAt(18, 8, ALL_VALUES_NEEDED);
  // After the values, so that the frame's right edge wins over a value long enough to reach it.
  ui.drawBox(5, 75, 6, 20);

  const kit::Menu<DataChoice> menu{
      .title = "                    DATA MENU",
      .leftColumn = 12,
      .topRow = 10,
      .foreground = kit::LIGHT_GREY,
      .background = kit::BLACK,
      .items = {{DataChoice::ReturnToMainMenu, "Return to MAIN MENU"},
                {DataChoice::InitialBalance, "Initial Retirement Fund Balance - "},
                {DataChoice::InterestRate, "Interest/Growth Rate, %/yr - "},
                {DataChoice::InflationRate, "Inflation Rate, %/yr - "},
                {DataChoice::RetirementAge, "Retirement Age, years - "},
                {DataChoice::LifeExpectancy, "Life Expectancy, years - "}},
  };
  return kit::runMenu(ui, menu);
}

}  // namespace annuity
