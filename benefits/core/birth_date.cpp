#include "benefits/core/birth_date.hpp"

#include <array>

namespace benefits {
namespace {

constexpr int FEBRUARY = 2;
constexpr std::array<int, MONTHS_A_YEAR> DAYS_IN_COMMON_YEAR = {31, 28, 31, 30, 31, 30,
                                                                31, 31, 30, 31, 30, 31};

// The day before the birthday is in the month (and year) before the month of birth only for a
// birth on the 1st.
CalendarMonth monthOfDayBeforeBirth(const BirthDate& date) noexcept {
  const CalendarMonth birth{date.year, date.month};
  // January 1, 1960 has month index 23520; one less is 23519, December 1959, so the step into the
  // year before needs no case of its own.
  return date.day == 1 ? birth.plusMonths(-1) : birth;
}

}  // namespace

int daysInMonth(int year, int month) noexcept {
  if (month < 1 || month > MONTHS_A_YEAR) return 0;
  if (month == FEBRUARY && isLeapYear(year)) return DAYS_IN_COMMON_YEAR[FEBRUARY - 1] + 1;
  return DAYS_IN_COMMON_YEAR[static_cast<std::size_t>(month - 1)];
}

bool isCalendarDate(const BirthDate& date) noexcept {
  // A month outside 1 to 12 has 0 days, so no day passes both day tests and the month needs no
  // test here.
  return date.year >= 1 && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

int scheduleBirthYear(const BirthDate& date) noexcept {
  return monthOfDayBeforeBirth(date).year;
}

CalendarMonth monthAttaining(const BirthDate& date, int ageMonths) noexcept {
  return monthOfDayBeforeBirth(date).plusMonths(ageMonths);
}

}  // namespace benefits
