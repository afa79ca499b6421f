/*
 * Reads the settings for the expected values out of the command line, stopping at the first
 * problem. The sexes come first because the other two options mean nothing without them, then the
 * discount, then the as-of month. The settings gather in a local object that reaches the caller
 * only when every check has passed.
 */
#include "benefits/commands/couple_value_options.hpp"

#include <cstdio>

#include "benefits/commands/year_month.hpp"

namespace benefits {
namespace {

// %g drops trailing zeros, so whole limits read as "-5" and "20" and a fraction as "2.5".
std::string percentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", percent);
  return text;
}

}  // namespace

// An empty return means only that there is no problem: without --sex, `into` is empty too, so a
// caller must test both. The flag in OptionProblem is true for a value that was read but lies out
// of bounds, and false for one that is malformed or misplaced.
std::optional<OptionProblem> readCoupleValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                    const std::array<CalendarMonth, 2>& birthMonths,
                                                    std::optional<CoupleValueOptions>& into) {
  into.reset();
  // This has to come before the return for a missing --sex, which would otherwise pass over a lone
  // --discount or --as-of in silence.
  if (const std::optional<std::string_view> alone = valuingWithoutSex(given))
    return OptionProblem{"--" + std::string(*alone) +
                             " goes with --sex: the expected values take whose "
                             "survival they weigh (--sex male,female)",
                         false};
  if (!given.has("sex")) return std::nullopt;
  CoupleValueOptions o;
  const std::string sexText = given.value("sex");
  const std::size_t comma = sexText.find(',');
  // Without a comma, find gives npos and this substr takes the whole text: "male" reads as the
  // first person, the second stays empty and the option is refused.
  const auto first = sexNamed(std::string_view(sexText).substr(0, comma));
  const auto second =
      comma == std::string::npos ? std::nullopt : sexNamed(std::string_view(sexText).substr(comma + 1));
  if (!first || !second)
    return OptionProblem{"--sex " + sexText +
                             ": give the first person's and the spouse's, each male, female or unisex "
                             "(male,female)",
                         false};
  o.sex = {*first, *second};

  const DiscountReading discount = readDiscount(given);
  if (discount.unreadable) return OptionProblem{*discount.unreadable, false};
  if (discount.outsideRange)
    return OptionProblem{"--discount " + given.value("discount") + ": the real rate must be " +
                             percentText(LOWEST_DISCOUNT_PERCENT) + " to " +
                             percentText(HIGHEST_DISCOUNT_PERCENT) + " % a year",
                         true};
  // When no rate was given, the default set in CoupleValueOptions stays.
  if (discount.percent) o.discountPercent = *discount.percent;

  const AsOfReading asOf = readAsOf(given, currentYear, birthMonths);
  if (asOf.unreadable)
    return OptionProblem{
        "--as-of " + given.value("as-of") + ": give the month the values are taken at as YYYY-MM (2026-01)",
        false};
  // The default month goes through the same checks as a given one, so a message about it must not
  // quote an option the user never typed.
  const std::string asOfWords =
      asOf.given ? "--as-of " + given.value("as-of") : "the as-of month " + isoMonth(asOf.month);
  if (asOf.outsideTables)
    return OptionProblem{asOfWords +
                             ": the month the values are taken at must be within the tables' years, " +
                             isoMonth(FIRST_AS_OF) + " to " + isoMonth(LAST_AS_OF),
                         true};
  if (asOf.beforeBirth)
    return OptionProblem{asOfWords +
                             ": the month the values are taken at must not come before either "
                             "month of birth (" +
                             isoMonth(*asOf.beforeBirth) + ")",
                         true};
  o.asOf = asOf.month;
  into = o;
  return std::nullopt;
}

}  // namespace benefits
