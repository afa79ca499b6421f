/*
 * Shows the closing screen for a short while, then returns Next::End, the value that stops the
 * loop in runProgram and so lets runAnnuity return.
 */
#include "annuity/screens/program.hpp"

namespace annuity {

Next exitAnnuity(kit::Ui& ui) {
  ui.normal();
  ui.clear();
  ui.pauseSeconds(1);
  ui.writeAt(8, 10, "Thank you for using the ANVELLO.");
  ui.writeAt(10, 1, "                          Tollimere");
  ui.writeAt(11, 1, "                        12 Nonesuch Lane");
  ui.writeAt(12, 1, "                        Fictown, XX 00000");
  ui.drawBox(1, 76, 3, 17);
  ui.pauseSeconds(2);
  ui.writeAt(15, 10, "You have now been returned to the DOS command level.");
  ui.writeLine();
  return Next::End;
}

}  // namespace annuity
