// benefits import: an earnings statement into the wage file the PERSONAL DATA screen will load.
#include <iostream>
#include <optional>
#include <string>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/core/wage_backup.hpp"
#include "benefits/core/wage_file.hpp"
#include "codepage/cp437.hpp"

namespace benefits {
namespace {

std::string yearList(const std::vector<int>& years) {
  if (years.empty()) return "none";
  std::string text;
  for (int y : years)
    text += (text.empty() ? "" : ", ") + std::to_string(y);
  return text;
}

}  // namespace

std::string importSummary(const Statement& statement, const std::string& wageFile, const std::string& backup,
                          const std::string& lastNameShown) {
  std::string text = "Wrote " + wageFile;
  if (!backup.empty()) text += " (the old one is kept as " + backup + ")";
  const std::size_t n = statement.years.size();
  if (n == 0)
    text += ": no year of earnings.\n";
  else
    text += ": " + std::to_string(n) + (n == 1 ? " year" : " years") + " of earnings, " +
            std::to_string(statement.years.front()) + " to " + std::to_string(statement.years.back()) + ".\n";
  text += "Not yet posted: " + yearList(statement.notPosted) + ".\n";
  if (statement.birthYear != 0)
    text += "Born in " + std::to_string(statement.birthYear) +
            ": enter this year of birth on the PERSONAL DATA screen, with the last name " + lastNameShown +
            ".\n";
  else
    text +=
        "The statement gives no date of birth: enter yours on the PERSONAL DATA screen, with the last name " +
        lastNameShown + ".\n";
  return text;
}

int runImport(const commandline::Command& self, int argc, char** argv) {
  static constexpr commandline::AcceptedOption accepted[] = {{"last-name", true}, {"replace", false}};
  const commandline::ParsedOptions parsed = commandline::parseOptions("benefits", self, argc, argv, accepted);
  if (!parsed.ok) return commandline::EXIT_USAGE;
  if (parsed.help) return commandline::EXIT_OK;
  std::optional<std::string> lastNameOption;
  bool replace = false;
  for (const auto& [name, value] : parsed.options) {
    if (name == "replace")
      replace = true;
    else
      lastNameOption = value;
  }
  if (parsed.operands.size() != 1)
    return commandline::usageError(
        "benefits", self,
        parsed.operands.empty() ? "no statement file given" : "only one statement file, please");
  const std::string& file = parsed.operands.front();
  const auto fail = [](const std::string& message) {
    std::cerr << "benefits import: " << message << '\n';
    return commandline::EXIT_FAILED;
  };

  const StatementRead read = readStatementFile(file);
  if (!read.ok) return fail(read.error);

  // The name as the screen will hold it once typed, so that its name entry finds this file.
  const std::string lastName =
      lastNameOption ? typedCp437(*lastNameOption) : typedCp437FromUtf8(lastWord(read.statement.name));
  if (lastName.empty())
    return fail(lastNameOption ? "the last name has no character the program can hold"
                               : file + ": the statement gives no name; give one with --last-name");
  // The file is handled by its screen name, as the screens handle it; it is shown as the system
  // names it.
  const std::string screenName = screenWageFileName(lastName);
  const std::string wageFile = files::diskFileName(screenName);
  const std::string backup = files::diskFileName(backupFileName(screenName));
  const std::string exists =
      wageFile + " already exists; --replace replaces it and keeps the old one as " + backup;
  const bool present = files::filePresent(screenName);
  if (present && !replace) return fail(exists);
  // Without --replace the file is only created, and not if another program (another import)
  // created it in the meantime: the one that did so wins. With it, a file that appeared meanwhile is
  // kept as the backup like any other.
  const WageFileResult saved = replace ? saveWageFileKeepingOld(screenName, read.statement.wages)
                                       : createWageFile(screenName, read.statement.wages);
  if (!saved.ok)
    return fail(!present && !replace && files::filePresent(screenName) ? exists
                                                                       : cp437ForOutput(saved.error));
  std::cout << importSummary(read.statement, wageFile, present ? backup : std::string(),
                             cp437ForOutput(kit::upperCased(lastName)));
  return commandline::EXIT_OK;
}

}  // namespace benefits
