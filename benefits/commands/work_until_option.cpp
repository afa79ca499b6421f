#include "benefits/commands/work_until_option.hpp"

#include <string>

#include "benefits/commands/year_month.hpp"
#include "benefits/core/payments/work_plan.hpp"

namespace benefits {

std::optional<OptionProblem> readWorkUntilOption(const commandline::GivenOptions& given,
                                                 std::string_view name, std::optional<CalendarMonth>& into) {
  into.reset();
  if (!given.has(name)) return std::nullopt;
  const std::string text = given.value(name);
  const std::string option = "--" + std::string(name) + " " + text;
  const std::optional<CalendarMonth> month = yearMonthNamed(text);
  if (!month) return OptionProblem{option + ": give the last month worked as YYYY-MM (2030-06)", false};
  if (*month < FIRST_WORK_MONTH || *month > LAST_WORK_MONTH)
    return OptionProblem{option + ": the last month worked must be " + isoMonth(FIRST_WORK_MONTH) + " to " +
                             isoMonth(LAST_WORK_MONTH),
                         true};
  into = month;
  return std::nullopt;
}

}  // namespace benefits
