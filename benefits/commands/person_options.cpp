/*
 * Turns the text of the options that describe a person into values the commands can compute with,
 * and words the refusals. The functions that read input write through a reference parameter and
 * return an empty optional on success, so a caller tests the return before it uses the value. The
 * birth and earnings readers expect an option that was given, while the data year and the wage
 * file have a fallback when theirs is absent. Ranges such as the accepted years of birth are left
 * to the caller.
 */
#include "benefits/commands/person_options.hpp"

#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/core/law/whole_units.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "files/file_access.hpp"

namespace benefits {
namespace {

// A text no longer than this goes on to the number reader even if the date reader accepts it.
constexpr std::size_t YEAR_DIGITS = 4;

}  // namespace

std::optional<std::string> readBornOption(const commandline::GivenOptions& given, std::string_view name,
                                          BornOption& into) {
  const std::string text = given.value(name);
  const std::optional<BirthDate> date = readBirthDate(text);
  // "1966-07-19" has ten characters and reads as a date, so both fields are set; "1966" falls
  // through and sets the year alone.
  if (date && text.size() > YEAR_DIGITS) {
    into.year = static_cast<float>(date->year);
    into.date = date;
    return std::nullopt;
  }
  // Something meant as a date that the calendar lacks is not read as a number.
  if (text.find_first_of("-/") != std::string::npos && text.size() > 1)
    return "--" + std::string(name) + " " + text +
           ": give the year of birth (1966) or a calendar date (1966-07-19)";
  // Clears a date left from an earlier reading, so that the year and the date cannot disagree.
  into.date.reset();
  return given.readWholeYear(name, into.year);
}

std::optional<OptionProblem> readFutureEarningsOption(const commandline::GivenOptions& given,
                                                      std::string_view name, FutureEarnings& into) {
  const std::string assumed = given.value(name);
  if (assumed == "last") {
    into = {FutureEarnings::Kind::LAST_YEAR, 0};
    return std::nullopt;
  }
  float amount = 0.0F;
  // The comparison with itself fails for NaN, which is then refused as no number. The flag `read`
  // picks the message: "-5" is a number out of range, "abc" is none.
  const bool read = !given.readNumber(name, amount) && amount == amount;
  if (!read || amount < 0.0F)
    return OptionProblem{"--" + std::string(name) + " " + assumed +
                             (read ? ": the dollars a year cannot be below 0"
                                   : ": give dollars a year (60000), or last for the last year's amount"),
                         read};
  into = {FutureEarnings::Kind::AMOUNT, centsOf(amount)};
  return std::nullopt;
}

std::optional<OptionProblem> readDataYearOption(const commandline::GivenOptions& given, int& dataYear) {
  // Set before the early returns, so the caller has an edition even when the option is absent or
  // names none.
  dataYear = LAST_DATA_YEAR;
  if (!given.has("data-year")) return std::nullopt;
  const std::optional<int> edition = editionNamed(given.value("data-year"));
  if (!edition) return editionProblem(given.value("data-year"));
  dataYear = *edition;
  return std::nullopt;
}

std::string currentYearRefusal(const commandline::GivenOptions& given, int dataYear) {
  return "--year " + given.value("year") + ": the current year must be " + std::to_string(MAX_CURRENT_YEAR) +
         " or earlier (one before " + std::to_string(dataYear) + " counts as " + std::to_string(dataYear) +
         ")";
}

std::optional<std::string> loadPersonWages(const commandline::GivenOptions& given,
                                           std::string_view wagesOption, const PersonalData& personal,
                                           std::string& wagesFile, WageTable& wages) {
  const bool pathGiven = given.has(wagesOption);
  if (pathGiven && given.value(wagesOption).empty())
    return "--" + std::string(wagesOption) + " is empty: give the wage file's path";
  // Set before loading, so the caller can name the file whether or not it loads.
  wagesFile = pathGiven ? given.value(wagesOption) : files::diskFileName(personal.wageFileName);
  const outcome::Result<void> loaded =
      pathGiven ? loadWageFileAtPath(wagesFile, wages) : loadWageFile(personal.wageFileName, wages);
  if (loaded.ok()) return std::nullopt;
  // The reason for a file found by its screen name is converted for output; the one for a given
  // path is passed on as it is.
  return pathGiven ? loaded.reason() : messageForOutput(loaded.reason(), {personal.wageFileName});
}

commandline::Json futureEarningsJson(FutureEarnings::Kind kind, std::int64_t cents) {
  const commandline::Json yearly = commandline::jsonDollarsOfCents(cents);
  switch (kind) {
    case FutureEarnings::Kind::AMOUNT:
      return {{"assumed", "amount"}, {"yearly", yearly}};
    case FutureEarnings::Kind::LAST_YEAR:
      return {{"assumed", "last"}, {"yearly", yearly}};
    // NONE leaves the switch for the return below, which shows no yearly amount. Without a default
    // label, a compiler can warn when a new kind is not handled here.
    case FutureEarnings::Kind::NONE:
      break;
  }
  return {{"assumed", "none"}};
}

}  // namespace benefits
