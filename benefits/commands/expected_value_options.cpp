/*
 * Reads the options that ask for expected values and checks them in a fixed order: the sex, then
 * the discount rate, then the month valued from. The first problem found is returned at once,
 * marked as either unreadable or out of range. The result is collected in a local object and
 * handed over only after the last check, so a caller never sees a half-read set.
 */
#include "benefits/commands/expected_value_options.hpp"

#include <array>

#include "benefits/commands/year_month.hpp"

namespace benefits {

std::optional<OptionProblem> readExpectedValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                      const BirthDate& born,
                                                      std::optional<ExpectedValueOptions>& into) {
  // Cleared before any check, so that every early return, with a problem or without --sex, leaves
  // no options from an earlier call.
  into.reset();
  if (const std::optional<std::string_view> alone = valuingWithoutSex(given))
    return OptionProblem{"--" + std::string(*alone) + " values the starting months: give --sex with it",
                         false};
  if (!given.has("sex")) return std::nullopt;
  ExpectedValueOptions options;
  const std::string sex = given.value("sex");
  const std::optional<mortality::Sex> named = sexNamed(sex);
  if (!named)
    return OptionProblem{"--sex " + sex + ": give male, female or unisex (the mean of the two)", false};
  options.sex = *named;

  const DiscountReading discount = readDiscount(given);
  if (discount.unreadable) return OptionProblem{*discount.unreadable, false};
  if (discount.outsideRange)
    return OptionProblem{
        "--discount " + given.value("discount") + ": the real discount rate must be -5 to 20 % a year", true};
  // Without a percent the default rate stays and discountGiven stays false, which the text output
  // uses to add "(the default)".
  if (discount.percent) {
    options.discountPercent = *discount.percent;
    options.discountGiven = true;
  }

  const std::array<CalendarMonth, 1> birth = {monthAttaining(born, 0)};
  const AsOfReading asOf = readAsOf(given, currentYear, birth);
  if (asOf.unreadable)
    return OptionProblem{
        "--as-of " + given.value("as-of") + ": give the month valued from as YYYY-MM (2026-01)", false};
  // The default month can fall outside the tables too, so the message shows the computed month
  // when the user gave none.
  if (asOf.outsideTables)
    return OptionProblem{"--as-of " + (asOf.given ? given.value("as-of") : isoMonth(asOf.month)) +
                             ": the month must be " + isoMonth(FIRST_AS_OF) + " to " + isoMonth(LAST_AS_OF) +
                             ", the years of the tables",
                         true};
  if (asOf.beforeBirth)
    return OptionProblem{"--as-of " + isoMonth(asOf.month) +
                             ": the month valued from is before the month of birth (" +
                             isoMonth(*asOf.beforeBirth) + ")",
                         true};
  options.asOf = asOf.month;
  options.asOfGiven = asOf.given;
  into = options;
  return std::nullopt;
}

}  // namespace benefits
