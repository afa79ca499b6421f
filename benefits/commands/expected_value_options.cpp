#include "benefits/commands/expected_value_options.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "benefits/commands/year_month.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {
namespace {

constexpr std::array<std::pair<const char*, mortality::Sex>, 3> SEXES = {
    {{"male", mortality::Sex::male}, {"female", mortality::Sex::female}, {"unisex", mortality::Sex::unisex}}};

// The tables hold the years from the first of wages to the last projected.
constexpr CalendarMonth FIRST_AS_OF{FIRST_WAGE_YEAR, 1};
constexpr CalendarMonth LAST_AS_OF{LAST_TABLE_YEAR, MONTHS_PER_YEAR};

// The value as the screens' number syntax reads it (its messages too), then again in double
// precision, so that 0.1 is a tenth of a per cent and not the float nearest it.
std::optional<OptionProblem> readPercent(const commandline::GivenOptions& given, const char* name,
                                         double& into) {
  float asFloat = 0.0F;
  if (auto problem = given.readNumber(name, asFloat)) return OptionProblem{*problem, false};
  std::string text = given.value(name);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  double exact = 0.0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), exact);
  into = read.ec == std::errc() && read.ptr == text.data() + text.size() ? exact : asFloat;
  return std::nullopt;
}

}  // namespace

std::string sexName(mortality::Sex sex) {
  for (const auto& [name, s] : SEXES)
    if (s == sex) return name;
  return "unisex";
}

std::optional<OptionProblem> readExpectedValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                      const BirthDate& born,
                                                      std::optional<ExpectedValueOptions>& into) {
  into.reset();
  if (!given.has("sex")) {
    for (const char* other : {"discount", "as-of"})
      if (given.has(other))
        return OptionProblem{"--" + std::string(other) + " values the starting months: give --sex with it",
                             false};
    return std::nullopt;
  }
  ExpectedValueOptions options;
  const std::string sex = given.value("sex");
  bool known = false;
  for (const auto& [name, s] : SEXES)
    if (sex == name) {
      options.sex = s;
      known = true;
    }
  if (!known)
    return OptionProblem{"--sex " + sex + ": give male, female or unisex (the mean of the two)", false};

  if (given.has("discount")) {
    if (auto problem = readPercent(given, "discount", options.discountPercent)) return problem;
    // Written as a test that a NaN fails too.
    if (!(options.discountPercent >= LOWEST_DISCOUNT_PERCENT &&
          options.discountPercent <= HIGHEST_DISCOUNT_PERCENT))
      return OptionProblem{
          "--discount " + given.value("discount") + ": the real discount rate must be -5 to 20 % a year",
          true};
    options.discountGiven = true;
  }

  options.asOf = {currentYear, 1};
  if (given.has("as-of")) {
    const std::optional<CalendarMonth> asOf = yearMonthNamed(given.value("as-of"));
    if (!asOf)
      return OptionProblem{
          "--as-of " + given.value("as-of") + ": give the month valued from as YYYY-MM (2026-01)", false};
    if (*asOf < FIRST_AS_OF || *asOf > LAST_AS_OF)
      return OptionProblem{"--as-of " + given.value("as-of") + ": the month must be " +
                               isoMonth(FIRST_AS_OF) + " to " + isoMonth(LAST_AS_OF) +
                               ", the years of the tables",
                           true};
    options.asOf = *asOf;
    options.asOfGiven = true;
  }
  const CalendarMonth birth = monthAttaining(born, 0);
  if (options.asOf < birth)
    return OptionProblem{"--as-of " + isoMonth(options.asOf) +
                             ": the month valued from is before the month of birth (" + isoMonth(birth) + ")",
                         true};
  into = options;
  return std::nullopt;
}

}  // namespace benefits
