#include "benefits/commands/work_until_option.hpp"

#include <string>

#include "benefits/core/payments/work_plan.hpp"

namespace benefits {
namespace {

constexpr std::size_t LENGTH = 7;
constexpr std::size_t DASH = 4;

std::string isoMonthText(CalendarMonth m) {
  return std::to_string(m.year) + (m.month < 10 ? "-0" : "-") + std::to_string(m.month);
}

}  // namespace

std::optional<CalendarMonth> yearMonthOf(std::string_view text) noexcept {
  if (text.size() != LENGTH || text[DASH] != '-') return std::nullopt;
  int year = 0;
  int month = 0;
  for (std::size_t i = 0; i < LENGTH; ++i) {
    if (i == DASH) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int& part = i < DASH ? year : month;
    part = part * 10 + (text[i] - '0');
  }
  if (month < 1 || month > MONTHS_PER_YEAR || year < 1) return std::nullopt;
  return CalendarMonth{year, month};
}

std::optional<OptionProblem> readWorkUntilOption(const commandline::GivenOptions& given,
                                                 std::string_view name, std::optional<CalendarMonth>& into) {
  into.reset();
  if (!given.has(name)) return std::nullopt;
  const std::string text = given.value(name);
  const std::string option = "--" + std::string(name) + " " + text;
  const std::optional<CalendarMonth> month = yearMonthOf(text);
  if (!month) return OptionProblem{option + ": give the last month worked as YYYY-MM (2030-06)", false};
  if (*month < FIRST_WORK_MONTH || *month > LAST_WORK_MONTH)
    return OptionProblem{option + ": the last month worked must be " + isoMonthText(FIRST_WORK_MONTH) +
                             " to " + isoMonthText(LAST_WORK_MONTH),
                         true};
  into = month;
  return std::nullopt;
}

}  // namespace benefits
