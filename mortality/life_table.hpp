#pragma once
// Survival by a period life table. Ages are counted in whole months; within a year of age the
// survivors fall linearly (deaths spread evenly over the year): l(x + f) = l(x) - f (l(x) - l(x+1)).
// Every life ends at 120: l(120) = 0, with l linear through the last year whatever q(119) says.

#include <cstdint>
#include <vector>

namespace mortality {

enum class Sex : std::uint8_t {
  male,
  female,
  unisex,  // the mean of the men's and the women's q at each age
};

inline constexpr int MONTHS_PER_YEAR = 12;
// The age in months at which every life has ended.
inline constexpr int LAST_AGE_MONTHS = 120 * MONTHS_PER_YEAR;

// q(x) of the table for an age 0-119 in whole years; 1 from 120 on. For unisex the mean of the two.
double deathProbability(Sex sex, int age) noexcept;

// l at an age in months (0 at birth to LAST_AGE_MONTHS), out of a cohort of 1 at birth; 0 from 120 on.
double survivors(Sex sex, int ageMonths) noexcept;

// The probability that a person alive at `fromAgeMonths` is alive at `toAgeMonths` (not before it);
// 0 for a life past 120.
double survivalBetween(Sex sex, int fromAgeMonths, int toAgeMonths) noexcept;

// The survival curve of a person alive at `ageMonths`: element k is the probability of being alive
// k months later, from 1 at k = 0 to 0 at 120; LAST_AGE_MONTHS - ageMonths + 1 elements (one, the 1,
// for an age of 120 or more).
std::vector<double> survivalCurve(Sex sex, int ageMonths);

// The expected further years of life at an age in months: the area under l from that age to 120
// over l at that age (l linear within each year).
double lifeExpectancy(Sex sex, int ageMonths) noexcept;

}  // namespace mortality
