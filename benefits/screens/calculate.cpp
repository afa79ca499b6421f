// CALCULATE: the range check, the progress message and the hand-over to the result screen.
#include "benefits/core/editions/shown_figures.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {

Next calculateBenefit(Program& program) {
  kit::Ui& ui = program.ui;
  if (!personalDataInRange(program.personal)) {
    ui.normal();
    ui.clear();
    ui.reverse();
    ui.writeAt(10, 15, "You have entered data which is out of range.");
    ui.writeAt(13, 22, "Please re-check your data.");
    ui.pauseSeconds(3);
    ui.normal();
    return Next::PersonalDataMenu;
  }
  ui.normal();
  ui.clear();
  ui.writeAt(12, 1, "               One moment please, calculations being performed.");
  ui.writeLine();
  const auto computation = computeBenefit(program.personal, program.wages, program.tables);
  // The range check above already holds the years inside what the computation accepts.
  if (!computation) return showBenefitResult(program);
  // An absurd rate is answered with the figure it would make, and the rate entered stays to be
  // changed. No earlier result stays for PRINT Report to print beside the data that was refused.
  if (const auto beyond = figuresBeyondTheirFields(*computation)) {
    program.result = BenefitResult{};
    ui.clear();
    ui.reverse();
    ui.locate(10, 1);
    constexpr std::size_t WIDTH = 79;
    for (const std::string& line : wrappedWords("At the inflation rate entered, " + *beyond + ".", WIDTH))
      ui.writeLine(line);
    ui.writeLine();
    ui.writeLine("Please enter a lower rate in PERSONAL DATA.");
    ui.normal();
    kit::pressAnyKey(ui);
    return Next::PersonalDataMenu;
  }
  program.result = computation->result;
  return showBenefitResult(program);
}

}  // namespace benefits
