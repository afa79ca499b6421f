// benefits import: an earnings statement into the wage file the PERSONAL DATA screen will load.
#include <optional>
#include <string>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/records/wage_backup.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "codepage/cp437.hpp"
#include "commandline/visible_text.hpp"

namespace benefits {
namespace {

std::string yearList(const std::vector<int>& years) {
  if (years.empty()) return "none";
  std::string text;
  for (int y : years)
    text += (text.empty() ? "" : ", ") + std::to_string(y);
  return text;
}

// YYYY-MM-DD, as the statement and `report --born` write a date.
std::string dateText(const BirthDate& day) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(day.year) + "-" + two(day.month) + "-" + two(day.day);
}

// A word the shell passes on as it is: quoted unless it holds only letters, digits and . _ -.
std::string shellWord(const std::string& word) {
  bool plain = !word.empty();
  for (const char c : word)
    plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-');
  if (plain) return word;
  std::string quoted = "'";
  for (const char c : word)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// An option with its value as the shell passes both on: "--name=value" for a value that begins
// with "-", which "--name value" would leave without one.
std::string optionWords(std::string_view option, const std::string& value) {
  return std::string(option) + (value.starts_with('-') ? "=" : " ") + shellWord(value);
}

// What separates the names of a statement's name: any white space, a tab or a line break as a blank.
constexpr std::string_view BLANKS = " \t\n\r\f\v";

// The first name of a statement's name: its first word, when a word comes before the last name
// (lastName's view into `name`); empty for a name of one word, "SMITH JR" included.
std::string_view firstName(std::string_view name, std::string_view last) noexcept {
  const std::size_t start = name.find_first_not_of(BLANKS);
  if (start == std::string_view::npos || last.empty()) return {};
  const std::size_t lastAt = static_cast<std::size_t>(last.data() - name.data());
  if (lastAt <= start) return {};
  const std::size_t end = name.find_first_of(BLANKS, start);
  return name.substr(start, (end == std::string_view::npos ? name.size() : end) - start);
}

// What was taken from a DateOfBirth that is not written as a calendar date alone.
std::string birthDateTaken(const Statement& statement) {
  const std::string& written = statement.birthDateText;
  const std::string shown = "The statement's date of birth \"" + commandline::visible(written) + "\"";
  if (statement.birthDate.year != 0) {
    const std::string taken = dateText(statement.birthDate);
    return written == taken ? std::string() : shown + " is taken as " + taken + ".\n";
  }
  if (written.size() <= 4) return {};
  return shown + " is no calendar date: only its year, " + std::to_string(statement.birthYear) +
         ", is taken (as born on January 2); give --born YYYY-MM-DD for the day.\n";
}

}  // namespace

std::string importSummary(const Statement& statement, const ImportedFile& written) {
  std::string text = "Wrote " + commandline::visible(written.wageFile);
  if (!written.backup.empty())
    text += " (the old one is kept as " + commandline::visible(written.backup) + ")";
  // A year posted with an amount of 0 is no year of earnings, but it is said.
  std::vector<int> earned;
  for (const int y : statement.years)
    if (statement.wages[y] > 0.0F) earned.push_back(y);
  const std::size_t zero = statement.years.size() - earned.size();
  const auto years = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " year" : " years"); };
  if (earned.empty())
    text += ": no year of earnings";
  else
    text += ": " + years(earned.size()) + " of earnings, " + std::to_string(earned.front()) + " to " +
            std::to_string(earned.back());
  if (zero > 0) text += ", and " + years(zero) + " posted with no earnings";
  text += ".\nNot yet posted: " + yearList(statement.notPosted) + ".\n";
  const std::string shownName = commandline::visible(written.lastNameShown);
  const int born = statement.birthYear;
  // The range is the report's: a date of birth on January 1 counts as the year before.
  PersonalData bornAs;
  bornAs.birthYear = static_cast<float>(born);
  bornAs.birthDate = statement.birthDate;
  const bool accepted = born != 0 && birthYearAccepted(bornAs);
  if (born == 0)
    text +=
        "The statement gives no date of birth: enter yours on the PERSONAL DATA screen, with the last name " +
        shownName + ".\n";
  else if (!accepted)
    text += "Born in " + std::to_string(born) + ": " + birthYearRefusal(bornAs) +
            ", so a calculation for this year of birth is refused.\n";
  else if (written.wagesOption.empty())
    text += "Born in " + std::to_string(born) +
            ": enter this year of birth on the PERSONAL DATA screen, with the last name " + shownName + ".\n";
  else
    // The screens find a wage file by the last name alone; another path is for the commands.
    text += "Born in " + std::to_string(born) + ": the commands read this file with --wages.\n";
  text += birthDateTaken(statement);
  if (accepted) {
    const BirthDate& day = statement.birthDate;
    const std::string bornText = day.year != 0 ? dateText(day) : std::to_string(born);
    // A first name the statement does not give is left empty: the report is then prepared for the
    // last name alone, never for an invented one.
    const std::string_view first = firstName(statement.name, benefits::lastName(statement.name));
    const std::string firstShown =
        first.empty() ? std::string() : cp437ForOutput(codepage::upperCased(typedCp437FromUtf8(first)));
    // SSA's statement assumes the latest earnings go on until the start; a record that is still
    // being earned is estimated the same way, one that ended years ago is not.
    const bool stillEarning = !earned.empty() && earned.back() >= LAST_DATA_YEAR - 1;
    text += "Today's estimate: benefits report ";
    if (!written.wagesOption.empty())
      text += optionWords("--wages", commandline::visible(written.wagesOption)) + " ";
    text += optionWords("--last-name", shownName) + " " +
            optionWords("--first-name", commandline::visible(firstShown)) + " --born " + bornText +
            " --year " + std::to_string(LAST_DATA_YEAR) + " --data-year " + std::to_string(LAST_DATA_YEAR) +
            (stillEarning ? " --future-earnings last" : "") + "\n";
    if (stillEarning)
      text += "It assumes " + std::to_string(earned.back()) +
              "'s earnings every year until you start, as SSA's statement does.\n";
    else if (earned.empty())
      text += "It assumes no earnings (--future-earnings DOLLARS assumes some).\n";
    else
      text += "It assumes no earnings after " + std::to_string(earned.back()) +
              " (--future-earnings DOLLARS assumes some).\n";
    text += "For a married couple, benefits couple adds the spousal and survivor benefits.\n";
  }
  return text;
}

int runImport(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  const commandline::ParsedOptions parsed = commandline::parseOptions("benefits", self, out, argc, argv);
  if (!parsed.ok) return commandline::EXIT_USAGE;
  if (parsed.help) return commandline::EXIT_OK;
  const commandline::GivenOptions given(parsed.options);
  const std::optional<std::string> lastNameOption =
      given.has("last-name") ? std::optional(given.value("last-name")) : std::nullopt;
  const bool replace = given.has("replace");
  if (parsed.operands.size() != 1)
    return commandline::usageError(
        "benefits", self,
        parsed.operands.empty() ? "no statement file given" : "only one statement file, please");
  const std::string& file = parsed.operands.front();
  const auto fail = [&self](const std::string& message) {
    return commandline::failure("benefits", self, message);
  };

  const outcome::Result<Statement> read = readStatementFile(file);
  if (!read.ok()) return fail(read.reason());
  const Statement& statement = read.value();

  // The name as the screen will hold it once typed, so that its name entry finds this file.
  const std::string lastName =
      lastNameOption ? typedCp437(*lastNameOption) : typedCp437FromUtf8(benefits::lastName(statement.name));
  if (lastName.empty()) {
    if (lastNameOption) return fail("--last-name has no character the program can hold");
    return fail(file + (statement.name.empty()
                            ? ": the statement gives no name; give one with --last-name"
                            : ": the name cannot be written in the program's character set; give one with "
                              "--last-name"));
  }
  // The file is handled by its screen name, as the screens handle it; it is shown as the system
  // names it. A path given with --wages is the system's own, handled by the screen name that names
  // it on disk.
  const std::optional<std::string> wagesOption =
      given.has("wages") ? std::optional(given.value("wages")) : std::nullopt;
  std::string screenName;
  if (wagesOption) {
    if (wagesOption->empty()) return fail("--wages is empty: give the path of the wage file to write");
    const std::optional<std::string> named = screenNameOfPath(*wagesOption);
    if (!named) return fail("--wages " + *wagesOption + ": the program cannot name this path; give another");
    screenName = *named;
  } else {
    screenName = screenWageFileName(lastName);
  }
  const std::string wageFile = files::diskFileName(screenName);
  const std::string backup = files::diskFileName(backupFileName(screenName));
  // A name that begins with a full stop ("." in a statement) would make a hidden file that no
  // listing shows.
  const std::string from = lastNameOption ? "given with --last-name" : "of the statement";
  if (!wagesOption) {
    // A name of blanks alone leaves nothing before the file's ending.
    if (screenName == screenWageFileName(""))
      return fail("the last name " + from +
                  " is blank: it has no character that makes a file name; give another with --last-name");
    if (wageFile.starts_with('.'))
      return fail(wageFile + " would be a hidden file: the last name " + from +
                  " begins with a full stop; give another with --last-name");
  }
  // A spouse of the same last name is the usual collision: the other file is what they need.
  const std::string exists =
      wageFile + " already exists: --replace would replace it and keep the old one as " + backup +
      (wagesOption ? "" : "; --wages FILE writes another file instead (a spouse's of the same last name)");
  const bool present = files::filePresent(screenName);
  if (present && !replace) return fail(exists);
  // Without --replace the file is only created, and not if another program (another import)
  // created it in the meantime: the one that did so wins. With it, a file that appeared meanwhile is
  // kept as the backup like any other.
  const outcome::Result<void> saved = replace ? saveWageFileKeepingOld(screenName, statement.wages)
                                              : createWageFile(screenName, statement.wages);
  if (!saved.ok())
    return fail(!present && !replace && files::filePresent(screenName)
                    ? exists
                    : messageForOutput(saved.reason(), {screenName, backupFileName(screenName)}));
  // The last name to type as the file's name was written: where the locale cannot write one of
  // its letters, the stand-in the file name has ("M_LLER" for M_LLER.WAG, not "M?LLER").
  out << importSummary(
      statement, {wageFile, present ? backup : std::string(),
                  files::diskFileName(codepage::upperCased(lastName)), wagesOption.value_or(std::string())});
  return commandline::EXIT_OK;
}

}  // namespace benefits
