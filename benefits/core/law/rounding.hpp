#pragma once
// The roundings of money in the editions after 1992, each taken from the exact quotient of an
// amount times a ratio, so that nothing is rounded twice (to the cent first and then up to the
// dime would be). Amounts are cents (or whole dollars where a series is), never negative; a
// result beyond whole_units.hpp's MAX_AMOUNT is held at it.
//
// Benefit amounts go to the dime: up until the increase of June 1982, down from it on (the 1981
// amendments). A PIA takes the rounding of its eligibility year, an increased amount that of the
// increase's year: a worker eligible in 1980 or 1981 has a PIA rounded up and the increases of
// 1980 and 1981 rounded up, those from 1982 on rounded down. Of the years of birth the program
// accepts, it concerns those born up to January 1, 1920.

#include <cstdint>

#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/law/whole_units.hpp"

namespace benefits {

// SSA rounds money to the cent, the dime and the dollar.
inline constexpr std::int64_t CENTS_PER_DIME = 10;
inline constexpr std::int64_t CENTS_PER_DOLLAR = 100;

// The last year whose amounts were rounded up to the dime.
inline constexpr int LAST_YEAR_ROUNDED_UP = 1981;

constexpr bool roundsUpToTheDime(int year) noexcept {
  return year <= LAST_YEAR_ROUNDED_UP;
}

// A benefit paid for a month before June 1982, when the rounding down took effect, is rounded up.
inline constexpr CalendarMonth FIRST_MONTH_ROUNDED_DOWN{1982, 6};
constexpr bool roundsUpToTheDimeInMonth(CalendarMonth month) noexcept {
  return month < FIRST_MONTH_ROUNDED_DOWN;
}

// amount x numerator / divisor rounded down to a whole unit of the amount; 0 for a divisor not
// positive.
std::int64_t downToTheUnit(std::int64_t amount, std::int64_t numerator, std::int64_t divisor) noexcept;

// amount x numerator / divisor to the nearest multiple of `unit` (of the amount's units), a half
// going up: the cent of an indexed wage, the dollar of a bend point, the $300 of a taxable maximum.
// 0 for a divisor or unit not positive.
std::int64_t toTheNearest(std::int64_t amount, std::int64_t numerator, std::int64_t divisor,
                          std::int64_t unit = 1) noexcept;

// Cents x numerator / divisor down, or up, to a multiple of ten cents; 0 for a divisor not positive.
std::int64_t downToTheDime(std::int64_t cents, std::int64_t numerator = 1, std::int64_t divisor = 1) noexcept;
std::int64_t upToTheDime(std::int64_t cents, std::int64_t numerator = 1, std::int64_t divisor = 1) noexcept;

// Cents x numerator / divisor to the dime by the rounding of `year`.
std::int64_t toTheDimeOfYear(std::int64_t cents, int year, std::int64_t numerator = 1,
                             std::int64_t divisor = 1) noexcept;

// Cents down to whole dollars: what is paid.
std::int64_t downToTheDollar(std::int64_t cents) noexcept;

}  // namespace benefits
