/*
 * Converts between YYYY-MM text and CalendarMonth, checking the shape first and then gathering
 * year and month in one pass over the digits.
 */
#include "benefits/commands/year_month.hpp"

#include <cstddef>

#include "benefits/core/law/rules.hpp"
#include "numbers/month_names.hpp"

namespace benefits {

std::optional<CalendarMonth> yearMonthNamed(std::string_view text) noexcept {
  constexpr std::size_t LENGTH = 7;
  if (text.size() != LENGTH || text[4] != '-') return std::nullopt;
  int year = 0;
  int month = 0;
  for (std::size_t i = 0; i < LENGTH; ++i) {
    if (i == 4) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (text[i] - '0');
  }
  // Digits alone can still spell year 0000 or a month 00 or 13 to 99, so the ranges are tested
  // after the loop.
  if (month < 1 || month > MONTHS_PER_YEAR || year < 1) return std::nullopt;
  return CalendarMonth{year, month};
}

std::string isoMonth(CalendarMonth m) {
  return numbers::isoMonth(m.year, m.month);
}

}  // namespace benefits
