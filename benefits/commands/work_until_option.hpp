#pragma once
// --work-until YYYY-MM: the last month the assumed earnings continue through, read alike by the
// commands that follow work after a start.

#include <optional>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "commandline/command_line.hpp"

namespace benefits {

// YYYY-MM, the digits alone, a month 01 to 12; nothing for anything else.
std::optional<CalendarMonth> yearMonthNamed(std::string_view text) noexcept;

// Reads --NAME YYYY-MM (given) into `into`: a value not of that form cannot be read; a month
// outside 1951-01 to 2050-12, the years of the wage file that count, is out of range.
std::optional<OptionProblem> readWorkUntilOption(const commandline::GivenOptions& given,
                                                 std::string_view name, CalendarMonth& into);

}  // namespace benefits
