#include "screen/terminal_main.hpp"
#include "screens.hpp"

int main(int argc, char** argv) {
  return screen::runTerminalProgram(argc, argv, "annuity",
                                    "find the largest monthly withdrawal a retirement fund sustains",
                                    [](screen::Ui& ui) { annuity::runAnnuity(ui); });
}
