#include "annuity/commands/solve_command.hpp"
#include "annuity/screens/program.hpp"
#include "kit/terminal/run_on_terminal.hpp"

int main(int argc, char** argv) {
  // A command word, --help or --version: the command beside the screens.
  if (argc > 1) return annuity::runAnnuityCommandLine(argc, argv);
  return kit::terminal::runOnTerminal("annuity", [](kit::Ui& ui) { annuity::runAnnuity(ui); });
}
