// CALCULATE: the range check, the progress message and the hand-over to the result screen.
#include "benefits/screens/program.hpp"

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
  if (computation) program.result = computation->result;
  return showBenefitResult(program);
}

}  // namespace benefits
