// PRINT Report: the 42-line report of the last calculation and the wage table (benefit_report.hpp),
// written where a printer can be fed from.
#include <string>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {

Next printBenefitReport(Program& program) {
  kit::Ui& ui = program.ui;
  ui.normal();
  // The benefit is the last calculation's, even when the data changed since; the wages and the
  // personal data are printed as they are now.
  if (program.result.monthlyBenefit == 0.0F && !program.result.notInsured) {
    ui.clear();
    ui.writeAt(10, 15, "You must CALCULATE your Social Security Monthly Benefit before printing it.");
    ui.pauseSeconds(3);
    return Next::MainMenu;
  }
  ui.clear();
  ui.writeAt(10, 7, "PREPARING TO PRINT OUT PERSONAL DATA AND TABLE OF WAGES DATA");
  ui.locate(13, 20);
  if (codepage::upperCased(ui.inputLine("Is printer ready? (Y/N) - ")) != "Y") return Next::MainMenu;

  const std::string name = reportFileName(program.personal.wageFileName);
  const outcome::Result<void> written =
      writeReportFile(name, benefitReportLines(program.personal, program.result, program.wages));
  if (written.ok()) {
    ui.writeAt(15, 20, "Report written to " + name);
    ui.pauseSeconds(2);
  } else {
    // The reason on a row of its own, so that neither line runs past the screen's edge.
    constexpr std::size_t ROOM = 80 - 19;
    ui.reverse();
    ui.writeAt(15, 20, fitted("The report could not be written to " + name + ":", ROOM));
    ui.writeAt(16, 20, fitted(written.reason(), ROOM));
    ui.normal();
    ui.pauseSeconds(3);
  }
  return Next::MainMenu;
}

}  // namespace benefits
