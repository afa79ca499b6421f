#include "benefits/commands/commands.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/screens/program.hpp"
#include "kit/terminal/run_on_terminal.hpp"

int main(int argc, char** argv) {
  int dataYear = benefits::DATA_YEAR;
  if (argc > 1) {
    // --data-year YEAR alone starts the screens in that edition; anything else is a command word,
    // --help or --version: the commands beside the screens.
    const benefits::InteractiveStart start = benefits::readInteractiveStart(argc, argv);
    if (start.exitStatus) return *start.exitStatus;
    if (!start.dataYear) return benefits::runBenefitsCommandLine(argc, argv);
    dataYear = *start.dataYear;
  }
  return kit::terminal::runOnTerminal("benefits",
                                      [dataYear](kit::Ui& ui) { benefits::runBenefits(ui, dataYear); });
}
