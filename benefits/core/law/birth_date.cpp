/*
 * Reads a typed date of birth into a BirthDate and derives from it the year and the months that
 * ages are counted by. readBirthDate picks the form by length and separator, digitsAt turns the
 * characters into numbers, and each form ends in dateIfInCalendar, so a date that comes back
 * exists in the calendar. scheduleBirthYear and monthAttaining both start from
 * monthOfDayBeforeBirth, so they agree about a birth on the 1st.
 */
#include "benefits/core/law/birth_date.hpp"

#include <chrono>

#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

// The day before the birthday is in the month (and year) before the month of birth only for a
// birth on the 1st.
CalendarMonth monthOfDayBeforeBirth(const BirthDate& date) noexcept {
  return date.day == 1 ? monthOf(date).plusMonths(-1) : monthOf(date);
}

// The number of `digits` decimal digits at `at`, or -1 when `text` has no such digits there.
int digitsAt(std::string_view text, std::size_t at, std::size_t digits) noexcept {
  if (at + digits > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    // Signs and blanks fail here too, so a negative result can only be the -1 that callers test
    // for.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

constexpr std::size_t YEAR_DIGITS = 4;

std::optional<BirthDate> dateIfInCalendar(BirthDate date) noexcept {
  if (!isCalendarDate(date)) return std::nullopt;
  return date;
}

// M/D/YYYY with one or two digits for the month and the day.
std::optional<BirthDate> readUsDate(std::string_view text) noexcept {
  const std::size_t firstSlash = text.find('/');
  // Without a first slash, npos + 1 wraps to 0 and this search finds nothing either, so both
  // results can be tested together afterwards.
  const std::size_t secondSlash = text.find('/', firstSlash + 1);
  if (firstSlash == std::string_view::npos || secondSlash == std::string_view::npos) return std::nullopt;
  const std::size_t monthDigits = firstSlash;
  const std::size_t dayDigits = secondSlash - firstSlash - 1;
  if (monthDigits < 1 || monthDigits > 2 || dayDigits < 1 || dayDigits > 2) return std::nullopt;
  // Exactly four characters must follow the second slash: 3/7/1960 has it at index 3 and a size of
  // 3 + 1 + 4 = 8.
  if (text.size() != secondSlash + 1 + YEAR_DIGITS) return std::nullopt;
  const int month = digitsAt(text, 0, monthDigits);
  const int day = digitsAt(text, firstSlash + 1, dayDigits);
  const int year = digitsAt(text, secondSlash + 1, YEAR_DIGITS);
  if (month < 0 || day < 0 || year < 0) return std::nullopt;
  return dateIfInCalendar({year, month, day});
}

}  // namespace

std::optional<BirthDate> readBirthDate(std::string_view text) noexcept {
  constexpr std::size_t ISO_LENGTH = 10;  // YYYY-MM-DD
  // Four characters are taken as a year whatever they hold, so 1/23 fails in digitsAt and never
  // reaches the slash form.
  if (text.size() == YEAR_DIGITS) {
    const int year = digitsAt(text, 0, YEAR_DIGITS);
    if (year < 0) return std::nullopt;
    return dateIfInCalendar(bornInYear(year));
  }
  if (text.find('/') != std::string_view::npos) return readUsDate(text);
  if (text.size() != ISO_LENGTH || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = digitsAt(text, 0, YEAR_DIGITS);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  return dateIfInCalendar({year, month, day});
}

int daysInMonth(int year, int month) noexcept {
  // With 0 days for a month out of range, isCalendarDate refuses every day of it, as a day must be
  // at least 1.
  if (month < 1 || month > MONTHS_PER_YEAR) return 0;
  const std::chrono::year_month_day_last last{
      std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool isCalendarDate(const BirthDate& date) noexcept {
  // The year 0000 passes digitsAt as 0 and is refused here.
  return date.year >= 1 && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

int scheduleBirthYear(const BirthDate& date) noexcept {
  return monthOfDayBeforeBirth(date).year;
}

CalendarMonth monthAttaining(const BirthDate& date, int ageMonths) noexcept {
  // Someone born on March 1, 1960 counts from February 1960, so 744 months (62 years) lead to
  // February 2022.
  return monthOfDayBeforeBirth(date).plusMonths(ageMonths);
}

}  // namespace benefits
