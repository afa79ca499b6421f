// The screens' side of the wage file: a save ends every wage dialogue, a load ends the name entry.
#include "benefits/program.hpp"

namespace benefits {

Next saveWages(Program& program) {
  const WageFileResult saved = saveWageFile(program.personal.wageFileName, program.wages);
  // The table stays in memory either way; a failed save can be retried from the WAGE MENU.
  if (!saved.ok) showProblem(program.ui, saved.error);
  return Next::WageMenu;
}

std::string loadWages(Program& program) {
  const WageFileResult loaded = loadWageFile(program.personal.wageFileName, program.wages);
  return loaded.ok ? std::string() : loaded.error;
}

}  // namespace benefits
