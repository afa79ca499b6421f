#pragma once
// A date of birth to the day and the calendar months counted from it. The law counts ages from the
// day before each anniversary of birth (20 CFR 404.2): a person attains an age on that day, and the
// year of birth every schedule reads (normal retirement age, delayed credit, computation years,
// eligibility year) is the year of the day before the birthday, so someone born on January 1
// counts as born the year before.

#include <chrono>
#include <optional>
#include <string_view>

#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

struct BirthDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the days of the month
  friend constexpr bool operator==(const BirthDate&, const BirthDate&) noexcept = default;
};

// The month a date falls in.
constexpr CalendarMonth monthOf(const BirthDate& date) noexcept {
  return {date.year, date.month};
}

// The Gregorian calendar's leap years: every fourth, but not the centuries not divisible by 400.
constexpr bool isLeapYear(int year) noexcept {
  return std::chrono::year{year}.is_leap();
}
// The days of a month 1-12 of a year; 0 for a month outside 1-12.
int daysInMonth(int year, int month) noexcept;
// Whether the date exists in the calendar (February 29 only in a leap year), for a year from 1 on.
bool isCalendarDate(const BirthDate& date) noexcept;

// A year of birth given alone counts as January 2 of that year: each age is then attained on
// January 1 of the year of birth + the age, the first month at 62 is that January, and every
// schedule reads the year as given, as SSA's own examples take it.
constexpr BirthDate bornInYear(int year) noexcept {
  return {year, 1, 2};
}

// A date of birth as typed: a year alone (YYYY, bornInYear), a date as a statement or `report
// --born` gives it (YYYY-MM-DD) or as the PERSONAL DATA screen takes it (M/D/YYYY, the month and the
// day in one or two digits). Nothing else, no blanks around; empty for a date the calendar lacks.
// The range of years a calculation accepts is the caller's to check.
std::optional<BirthDate> readBirthDate(std::string_view text) noexcept;

// The year of birth every schedule uses: that of the day before the birthday (January 1 gives the
// year before). The date is a calendar date (isCalendarDate).
int scheduleBirthYear(const BirthDate& date) noexcept;

// The month in which the age of `ageMonths` months is attained: the month of the day before the
// anniversary, which is the month of birth moved on by the age, or the month before that for
// someone born on the 1st. An anniversary that falls on a day the month lacks (born on the 31st or
// on February 29) still has its day before in that month.
CalendarMonth monthAttaining(const BirthDate& date, int ageMonths) noexcept;

}  // namespace benefits
