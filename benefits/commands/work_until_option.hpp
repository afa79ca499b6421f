#pragma once
// --work-until YYYY-MM as a command reads it for one person: the last month the assumed earnings
// continue, within the months the tables hold.

#include <optional>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "commandline/command_line.hpp"

namespace benefits {

// Reads --`name` (when given) into `into`: a problem of the command line for a value that is no
// YYYY-MM, refused data for a month outside FIRST_WORK_MONTH..LAST_WORK_MONTH.
std::optional<OptionProblem> readWorkUntilOption(const commandline::GivenOptions& given,
                                                 std::string_view name, std::optional<CalendarMonth>& into);

}  // namespace benefits
