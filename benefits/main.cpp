#include "benefits/commands/commands.hpp"
#include "benefits/screens/program.hpp"
#include "screen/terminal/run_on_terminal.hpp"

int main(int argc, char** argv) {
  // A command word, --help or --version: the commands beside the screens.
  if (argc > 1) return benefits::runBenefitsCommandLine(argc, argv);
  return kit::terminal::runOnTerminal("benefits", [](kit::Ui& ui) { benefits::runBenefits(ui); });
}
