#include "benefits/commands/couple_value_options.hpp"

#include <cmath>
#include <cstdio>

#include "benefits/commands/work_until_option.hpp"
#include "benefits/commands/year_month.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {
namespace {

std::optional<mortality::Sex> sexOf(std::string_view word) noexcept {
  for (const mortality::Sex sex : {mortality::Sex::male, mortality::Sex::female, mortality::Sex::unisex})
    if (word == sexWord(sex)) return sex;
  return std::nullopt;
}

std::string isoMonthText(CalendarMonth m) {
  return std::to_string(m.year) + (m.month < 10 ? "-0" : "-") + std::to_string(m.month);
}

std::string percentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", percent);
  return text;
}

}  // namespace

std::string_view sexWord(mortality::Sex sex) noexcept {
  switch (sex) {
    case mortality::Sex::male:
      return "male";
    case mortality::Sex::female:
      return "female";
    case mortality::Sex::unisex:
      break;
  }
  return "unisex";
}

std::optional<OptionProblem> readCoupleValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                    const std::array<CalendarMonth, 2>& birthMonths,
                                                    std::optional<CoupleValueOptions>& into) {
  into.reset();
  if (!given.has("sex")) {
    for (const std::string_view name : {"discount", "as-of"})
      if (given.has(name))
        return OptionProblem{"--" + std::string(name) +
                                 " goes with --sex: the expected values take whose "
                                 "survival they weigh (--sex male,female)",
                             false};
    return std::nullopt;
  }
  CoupleValueOptions o;
  const std::string sexText = given.value("sex");
  const std::size_t comma = sexText.find(',');
  const auto first = sexOf(std::string_view(sexText).substr(0, comma));
  const auto second =
      comma == std::string::npos ? std::nullopt : sexOf(std::string_view(sexText).substr(comma + 1));
  if (!first || !second)
    return OptionProblem{"--sex " + sexText +
                             ": give the first person's and the spouse's, each male, female or unisex "
                             "(male,female)",
                         false};
  o.sex = {*first, *second};

  if (given.has("discount")) {
    float percent = 0.0F;
    if (const auto problem = given.readNumber("discount", percent)) return OptionProblem{*problem, false};
    if (!(percent >= COUPLE_LOWEST_DISCOUNT_PERCENT && percent <= COUPLE_HIGHEST_DISCOUNT_PERCENT))
      return OptionProblem{"--discount " + given.value("discount") + ": the real rate must be " +
                               percentText(COUPLE_LOWEST_DISCOUNT_PERCENT) + " to " +
                               percentText(COUPLE_HIGHEST_DISCOUNT_PERCENT) + " % a year",
                           true};
    o.discountPercent = static_cast<double>(percent);
  }

  o.asOf = {currentYear, 1};
  if (given.has("as-of")) {
    const std::string text = given.value("as-of");
    const auto month = yearMonthNamed(text);
    if (!month)
      return OptionProblem{
          "--as-of " + text + ": give the month the values are taken at as YYYY-MM (2026-01)", false};
    o.asOf = *month;
  }
  const std::string asOfWords =
      given.has("as-of") ? "--as-of " + given.value("as-of") : "the as-of month " + isoMonthText(o.asOf);
  if (o.asOf.year < FIRST_TABLE_YEAR || o.asOf.year > LAST_TABLE_YEAR)
    return OptionProblem{
        asOfWords + ": the month the values are taken at must be within the tables' years, " +
            std::to_string(FIRST_TABLE_YEAR) + "-01 to " + std::to_string(LAST_TABLE_YEAR) + "-12",
        true};
  for (const CalendarMonth born : birthMonths)
    if (o.asOf < born)
      return OptionProblem{asOfWords +
                               ": the month the values are taken at must not come before either "
                               "month of birth (" +
                               isoMonthText(born) + ")",
                           true};
  into = o;
  return std::nullopt;
}

}  // namespace benefits
