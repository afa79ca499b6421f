// The screens' side of the wage file: a save ends every wage dialogue, a load ends the name entry.
#include <array>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {
namespace {

constexpr std::string_view ONLY_IN_MEMORY = "Your changes exist only in memory until a save succeeds.";

// A save that did not happen, with what became of the file and of the table.
void showSaveProblem(kit::Ui& ui, const std::string& problem, const std::string& fileName, bool filePresent) {
  if (fileName.empty()) {
    const std::array<std::string, 2> lines = {problem, std::string(ONLY_IN_MEMORY)};
    showProblem(ui, lines);
    return;
  }
  const std::array<std::string, 3> lines = {
      problem,
      filePresent ? "The old " + fileName + " is kept as it was." : std::string("Nothing was written."),
      std::string(ONLY_IN_MEMORY)};
  showProblem(ui, lines);
}

// Told so that it can be read: the notice stays until a key is pressed.
void showBackupNotice(kit::Ui& ui, const std::string& fileName) {
  ui.normal();
  ui.clear();
  ui.reverse();
  ui.writeAt(10, 1, fitted("Your wages are saved in " + fileName + "."));
  ui.writeAt(11, 1,
             fitted("The older " + fileName + ", not loaded in this run, is kept as " +
                    backupFileName(fileName) + "."));
  ui.normal();
  kit::pressAnyKey(ui);
}

}  // namespace

Next saveWages(Program& program) {
  const std::string& name = program.personal.wageFileName;
  const bool present = files::filePresent(name);
  // A file this run has not read holds wages the table in memory may not have (a load refused as
  // garbled, a name entry cut short, a file the look-up could not open): it is kept, not lost.
  // The backup and the save succeed or fail together: a failed save leaves an older backup as well.
  const bool keepOld = present && !program.wageFilesOfThisRun.contains(name);
  // A name found free is only created: a file another program put there since is not replaced.
  const outcome::Result<void> saved = keepOld   ? saveWageFileKeepingOld(name, program.wages)
                                      : present ? saveWageFile(name, program.wages)
                                                : createWageFile(name, program.wages);
  // The table stays in memory either way; a failed save can be retried from the WAGE MENU.
  if (!saved.ok()) {
    showSaveProblem(program.ui, saved.reason(), name, present);
    return Next::WageMenu;
  }
  program.wageFilesOfThisRun.insert(name);
  if (keepOld) showBackupNotice(program.ui, name);
  return Next::WageMenu;
}

std::string loadWages(Program& program) {
  const outcome::Result<void> loaded = loadWageFile(program.personal.wageFileName, program.wages);
  if (!loaded.ok()) return loaded.reason();
  program.wageFilesOfThisRun.insert(program.personal.wageFileName);
  return {};
}

}  // namespace benefits
