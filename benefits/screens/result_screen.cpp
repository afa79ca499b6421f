// The outcome of a calculation: the benefit with its notes, or the request to enter wages.
#include <string>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace benefits {

Next showBenefitResult(Program& program) {
  kit::Ui& ui = program.ui;
  const BenefitResult& result = program.result;
  ui.normal();
  ui.clear();
  ui.locate(5, 1);
  ui.writeLine("                    SOCIAL SECURITY MONTHLY BENEFIT PAYMENTS");
  ui.writeLine();
  ui.writeLine("                             Earned by " + program.personal.fullName);
  ui.writeLine();
  ui.writeLine("              Beginning at his (her) normal retirement age of - " +
               numbers::formatNumber(result.normalRetirementAge));
  ui.writeLine();
  ui.writeLine("                         Dollars per month = $ " +
               numbers::formatNumber(result.monthlyBenefit));
  ui.writeLine();
  ui.writeLine();
  if (result.monthlyBenefit == 0.0F) {
    ui.reverse();
    ui.writeLine("You must enter your wages data before you can calculate your benefit payments.");
    kit::pressAnyKey(ui);
    ui.normal();
    return Next::WageMenu;
  }
  ui.writeLine("Note: This is the base amount for the named individual wage earner.");
  ui.writeLine();
  ui.writeLine("It does not include any adjustments for dependants, early or delayed retirement,");
  ui.writeLine("or reductions for continued earnings or pensions based on non-FICA earnings.");
  ui.writeLine();
  ui.writeLine("If you would like to calculate these adjustments you should obtain the companion");
  ui.writeLine("program, TOLVANIC, see ORDERING.");
  kit::pressAnyKey(ui);
  return Next::MainMenu;
}

}  // namespace benefits
