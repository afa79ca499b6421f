#include "benefits/core/law/starting_month.hpp"

#include <algorithm>

#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

// Attaining 62 on the 1st of a month (a birth on the 2nd) leaves that whole month at 62.
constexpr int DAY_ATTAINING_ON_THE_FIRST = 2;
constexpr CalendarMonth LAST_MONTH_ATTAINED_COUNTS{1981, 8};

}  // namespace

CalendarMonth firstMonthThroughoutAge(const BirthDate& date, int age) noexcept {
  const CalendarMonth attained = monthAttaining(date, age * MONTHS_PER_YEAR);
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
  // No delayed credit is earned past 70: a later start counts the months to the month of 70.
  const CalendarMonth lastCreditMonth = monthAttaining(date, LAST_CREDIT_AGE * MONTHS_PER_YEAR);
  return monthsBetween(normalRetirementMonth(date), std::min(firstMonth, lastCreditMonth));
}

}  // namespace benefits
