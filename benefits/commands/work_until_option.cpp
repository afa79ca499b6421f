/*
 * Reads a month written as YYYY-MM and, built on that, the option for the last month worked. The
 * caller's month is written only after both form and range have passed, so when a problem is
 * returned it keeps its earlier value.
 */
#include "benefits/commands/work_until_option.hpp"

#include <string>

#include "benefits/core/payments/work_plan.hpp"

namespace benefits {

std::optional<CalendarMonth> yearMonthNamed(std::string_view text) noexcept {
  constexpr std::size_t LENGTH = 7;
  // The exact length refuses "2030-6" and holds the year to four digits, so the sums below cannot
  // overflow.
  if (text.size() != LENGTH || text[4] != '-') return std::nullopt;
  int year = 0;
  int month = 0;
  // "2030-06" builds the year as 2, 20, 203, 2030 and the month as 0, 6.
  for (std::size_t i = 0; i < LENGTH; ++i) {
    if (i == 4) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (text[i] - '0');
  }
  if (month < 1 || month > MONTHS_PER_YEAR || year < 1) return std::nullopt;
  return CalendarMonth{year, month};
}

std::optional<OptionProblem> readWorkUntilOption(const commandline::GivenOptions& given,
                                                 std::string_view name, CalendarMonth& into) {
  const std::string option(name);
  const std::string value = given.value(option);
  const std::optional<CalendarMonth> month = yearMonthNamed(value);
  if (!month)
    return OptionProblem{"--" + option + " " + value + ": give the last month worked as YYYY-MM (2030-06)"};
  if (*month < FIRST_WORK_MONTH || *month > LAST_WORK_MONTH)
    return OptionProblem{"--" + option + " " + value + ": the last month worked must be " +
                             std::to_string(FIRST_WORK_MONTH.year) + "-01 to " +
                             std::to_string(LAST_WORK_MONTH.year) + "-12",
                         true};
  into = *month;
  return std::nullopt;
}

}  // namespace benefits
