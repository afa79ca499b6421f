#include "benefits/core/starting_month.hpp"

#include <algorithm>

#include "benefits/core/edition_computation.hpp"
#include "benefits/core/records.hpp"

namespace benefits {
namespace {

// Attaining 62 on the 1st of a month (a birth on the 2nd) leaves that whole month at 62.
constexpr int DAY_ATTAINING_ON_THE_FIRST = 2;
constexpr int JUNE = 6;
constexpr int DECEMBER = 12;
constexpr int LAST_JUNE_INCREASE_YEAR = 1982;
constexpr CalendarMonth LAST_MONTH_ATTAINED_COUNTS{1981, 8};

}  // namespace

CalendarMonth firstMonthThroughoutAge(const BirthDate& date, int age) noexcept {
  const CalendarMonth attained = monthAttaining(date, age * MONTHS_PER_YEAR);
  // Born on March 15, 1960, the earner attains 62 in March 2022 and is 62 throughout from April; a
  // birth on the 2nd keeps the attaining month.
  return date.day == DAY_ATTAINING_ON_THE_FIRST ? attained : attained.plusMonths(1);
}

CalendarMonth firstMonthAtAge(const BirthDate& date, int age) noexcept {
  const CalendarMonth attained = monthAttaining(date, age * MONTHS_PER_YEAR);
  // The 1981 amendments made 62 a month lived throughout only for those attaining it after August 1981.
  if (age > FIRST_CLAIMING_AGE || attained <= LAST_MONTH_ATTAINED_COUNTS) return attained;
  return firstMonthThroughoutAge(date, age);
}

CalendarMonth normalRetirementMonth(const BirthDate& date) noexcept {
  return monthAttaining(date, normalRetirementAgeMonths(scheduleBirthYear(date)));
}

int monthsFromNormalRetirement(const BirthDate& date, CalendarMonth firstMonth) noexcept {
  const CalendarMonth lastCreditMonth = monthAttaining(date, LAST_CLAIMING_AGE * MONTHS_PER_YEAR);
  // Credit stops at 70: with a normal retirement age of 67, a start at 72 counts 36 months, not
  // 60.
  return monthsBetween(normalRetirementMonth(date), std::min(firstMonth, lastCreditMonth));
}

int increaseEffectiveMonth(int increaseYear) noexcept {
  return increaseYear <= LAST_JUNE_INCREASE_YEAR ? JUNE : DECEMBER;
}

int lastIncreaseYear(CalendarMonth month) noexcept {
  // May 1980 comes before that year's June increase and gives 1979; June 1980 gives 1980.
  return month.month >= increaseEffectiveMonth(month.year) ? month.year : month.year - 1;
}

}  // namespace benefits
