#include "benefits/commands/year_month.hpp"

#include <cstddef>

#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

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
  if (month < 1 || month > MONTHS_PER_YEAR || year < 1) return std::nullopt;
  return CalendarMonth{year, month};
}

std::string isoMonth(CalendarMonth m) {
  return std::to_string(m.year) + "-" + twoDigits(m.month);
}

}  // namespace benefits
