#pragma once
// A calendar month on the command line and in the commands' output: YYYY-MM.

#include <optional>
#include <string>
#include <string_view>

#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// YYYY-MM, the digits alone, a month 01 to 12; nothing for any other text.
std::optional<CalendarMonth> yearMonthNamed(std::string_view text) noexcept;

// The month as YYYY-MM.
std::string isoMonth(CalendarMonth m);

}  // namespace benefits
