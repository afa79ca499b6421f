#pragma once
// The rounding of benefit amounts to the dime. Until the increase of June 1982 amounts were
// rounded up to the next dime; from it on they are rounded down (the 1981 amendments). A PIA
// takes the rounding of its eligibility year, an increased amount that of the increase's year: a
// worker eligible in 1980 or 1981 has a PIA rounded up and the increases of 1980 and 1981 rounded
// up, those from 1982 on rounded down. It concerns the workers eligible up to 1981: of the years of
// birth the program accepts, those born up to January 1, 1920.

#include <cstdint>

#include "benefits/core/birth_date.hpp"

namespace benefits {

// The last year whose amounts were rounded up.
inline constexpr int LAST_YEAR_ROUNDED_UP = 1981;

constexpr bool roundsUpToTheDime(int year) noexcept {
  return year <= LAST_YEAR_ROUNDED_UP;
}

// A benefit for a month before June 1982, when the rounding down took effect, is rounded up.
inline constexpr int FIRST_YEAR_ROUNDED_DOWN_IN_JUNE = 1982;
inline constexpr int MONTH_ROUNDING_DOWN_BEGAN = 6;
constexpr bool roundsUpToTheDimeInMonth(CalendarMonth month) noexcept {
  return month.year < FIRST_YEAR_ROUNDED_DOWN_IN_JUNE ||
         (month.year == FIRST_YEAR_ROUNDED_DOWN_IN_JUNE && month.month < MONTH_ROUNDING_DOWN_BEGAN);
}

// Cents (never negative) to a multiple of ten by the rounding of `year`.
std::int64_t toTheDimeOfYear(std::int64_t cents, int year) noexcept;

// The PIA of the formula amount (cents, before any rounding) for the eligibility year.
std::int64_t piaToTheDime(std::int64_t formulaCents, int eligibilityYear) noexcept;

// An amount raised by the increase of `increaseYear` (in millionths, a negative one counting as
// none), the exact product rounded to the dime by the rounding of that year.
std::int64_t increasedInYear(std::int64_t cents, std::int64_t increaseMillionths, int increaseYear) noexcept;

}  // namespace benefits
