#include <clocale>

#include "benefits/commands/commands.hpp"

namespace benefits {

int runBenefitsCommandLine(int argc, char** argv) {
  // Names and file names follow the locale's encoding; numbers keep the "C" form.
  std::setlocale(LC_CTYPE, "");
  commandline::Program program{
      "benefits", "estimates a Social Security retirement benefit from a wage history", {}};
  program.commands.push_back({"import",
                              "STATEMENT.xml [--last-name NAME] [--replace]",
                              "reads a Social Security earnings statement (XML) into the wage file",
                              {}});
  program.commands.push_back(
      {"report",
       "--last-name NAME --first-name NAME --born YEAR --year YEAR [--rate PERCENT] [--wages FILE] [--json]",
       "calculates the monthly benefit and prints the report of PRINT Report",
       {}});
  program.commands[0].run = [&program](int c, char** v) { return runImport(program.commands[0], c, v); };
  program.commands[1].run = [&program](int c, char** v) { return runReport(program.commands[1], c, v); };
  return commandline::runCommandLine(program, argc, argv);
}

}  // namespace benefits
