/*
 * Shows a refusal as a timed notice, without asking for a key.
 */
#include "refusal_notice.hpp"

namespace annuity {

void showRefusal(screen::Ui& ui, Refusal refusal) {
  ui.locate(12, 30);
  ui.writeLine("***** ERROR *****");
  // Two empty lines bring the reason to row 15.
  ui.writeLine();
  ui.writeLine();
  ui.writeLine(refusalText(refusal));
  ui.pauseSeconds(3);
}

}  // namespace annuity
