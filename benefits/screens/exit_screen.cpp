// The farewell screen: the only normal way out of the program.
#include <string>

#include "benefits/screens/maker_address.hpp"
#include "benefits/screens/program.hpp"
#include "numbers/number_format.hpp"

namespace benefits {

// Clears the screen, writes the farewell text, draws a frame around it and holds it for two
// seconds. The cursor then moves below the frame for the DOS line, and Next::End tells the menu
// loop to stop.
Next exitProgram(kit::Ui& ui, int dataYear) {
  ui.clear();
  ui.locate(8, 13);
  ui.writeLine("Thank you for using the QUIRVALE.");
  ui.writeLine();
  ui.writeLine("                             Tollimere");
  const std::string indent(26, ' ');
  ui.writeLine(indent + std::string(MAKER_STREET));
  ui.writeLine(indent + std::string(MAKER_TOWN));
  ui.writeLine();
  ui.writeLine();
  ui.writeLine("            Copyright" + numbers::formatNumber(static_cast<float>(dataYear)) +
               "Tollimere.  All rights reserved.");
  ui.writeLine("            This copy is licensed for the use of one household.");
  // The text above fills rows 8 to 16, so a frame over rows 6 to 17 encloses it.
  ui.drawBox(1, 76, 6, 17);
  ui.pauseSeconds(2);
  ui.locate(19, 10);
  ui.writeLine("You have now been returned to the DOS command level.");
  ui.writeLine();
  return Next::End;
}

}  // namespace benefits
