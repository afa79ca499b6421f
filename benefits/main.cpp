#include "benefits/program.hpp"
#include "screen/terminal_main.hpp"

int main(int argc, char** argv) {
  return screen::runTerminalProgram(argc, argv, "benefits",
                                    "estimates a Social Security retirement benefit from a wage history",
                                    [](screen::Ui& ui) { benefits::runBenefits(ui); });
}
