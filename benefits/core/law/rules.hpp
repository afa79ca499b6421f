#pragma once
// What the law says once, for both editions' computations: the ages, the years and counts of the
// benefit formula, the normal-retirement-age schedule, and the steps both take in the same order
// (counting the wages, the best years, the year Z). The 1992 edition runs these steps on floats,
// each result stored once (number_rules.hpp); the editions after it on whole cents
// (whole_units.hpp). Only the arithmetic differs, so the steps are templates over the amount.

#include <algorithm>
#include <array>

namespace benefits {

// The first year that counts: the published series, the wages a benefit is computed from, and the
// years the wage screens and a statement fill all begin here (1950 is only kept in the wage file).
inline constexpr int FIRST_WAGE_YEAR = 1951;
// The bend points begin in 1979, each year's scaled from those of 1977's wages: 180 and 1085
// dollars, times the wage index two years before the year of turning 62 over the index of 1977.
inline constexpr int FIRST_BEND_POINT_YEAR = 1979;
inline constexpr int BEND_POINT_BASE_YEAR = 1977;
inline constexpr int BASE_FIRST_BEND_POINT = 180;
inline constexpr int BASE_SECOND_BEND_POINT = 1085;
// Projected wages grow one point a year faster than prices.
inline constexpr int WAGE_GROWTH_POINTS_ABOVE_PRICES = 1;

// The ages of the law: wages are indexed to the year of turning 60, the benefit formula is that of
// the year of turning 62 (the eligibility year), and a start later than 70 earns nothing more.
inline constexpr int INDEXING_AGE = 60;
inline constexpr int ELIGIBILITY_AGE = 62;
inline constexpr int LAST_CREDIT_AGE = 70;
inline constexpr int MONTHS_PER_YEAR = 12;
// Insured status counts the years from the one after turning 21 (the year of this age).
inline constexpr int FIRST_INSURED_STATUS_AGE = 22;

// The benefit starting in January of the year the earner reaches each age 62 to 70.
inline constexpr int FIRST_CLAIMING_AGE = ELIGIBILITY_AGE;
inline constexpr int LAST_CLAIMING_AGE = LAST_CREDIT_AGE;
inline constexpr int CLAIMING_AGES = LAST_CLAIMING_AGE - FIRST_CLAIMING_AGE + 1;

// Elapsed years: the smaller of b - 1889 (the years from 1951 to the year before turning 62) and
// 40; the computation years are those less the 5 dropped years, at least 2 (a floor the editions
// after 1992 apply; no accepted year of birth comes near it, and the 1992 edition has none).
inline constexpr int ELAPSED_YEARS_BASE = FIRST_WAGE_YEAR - ELIGIBILITY_AGE;
inline constexpr int MAX_ELAPSED_YEARS = 40;
inline constexpr int DROPPED_YEARS = 5;
inline constexpr int MIN_COMPUTATION_YEARS = 2;
inline constexpr int MAX_COUNTED_YEARS = MAX_ELAPSED_YEARS;

// `Number` is long double for the 1992 edition (whose caller stores the result as a float) and int
// after it.
template <typename Number>
constexpr Number elapsedYearsOf(Number birthYear) noexcept {
  return std::min(birthYear - static_cast<Number>(ELAPSED_YEARS_BASE),
                  static_cast<Number>(MAX_ELAPSED_YEARS));
}
template <typename Number>
constexpr Number computationYearsOf(Number elapsedYears) noexcept {
  return elapsedYears - static_cast<Number>(DROPPED_YEARS);
}

// The normal retirement age by year of birth. The rows for single years match by equality; the
// open rows cover everything up to `lastYear` (first row) or from `firstYear` on (last row).
struct NormalRetirementAgeRow {
  int firstYear;
  int lastYear;
  float age;  // years, the months as a fraction held as the 1992 edition holds it
};
inline constexpr int NORMAL_RETIREMENT_AGE_ROWS = 13;
extern const std::array<NormalRetirementAgeRow, NORMAL_RETIREMENT_AGE_ROWS> NormalRetirementAgeSchedule;

// The age of the schedule's row for a year of birth; a fractional year uses the row of the year
// truncated toward zero.
float normalRetirementAge(float birthYear) noexcept;
// The same age in whole months (65 and 2 months is 782).
int normalRetirementAgeMonths(int birthYear) noexcept;

// Z, the year after the one of the normal retirement age: wages from Z on are not counted. Limited
// to the table's years.
int firstYearAfterRetirement(long double birthYear) noexcept;

// Rules 1 and 2 of the count: each year's wage before `endYear` capped (`capped(year)`), nothing
// from `endYear` on, then indexed (`indexed(year, cappedAmount)`), for every year from the first
// that counts.
template <typename Series, typename Capped, typename Indexed>
void countWagesBefore(int endYear, int lastYear, const Capped& capped, const Indexed& indexed,
                      Series& cappedWages, Series& indexedWages) noexcept {
  for (int y = FIRST_WAGE_YEAR; y <= lastYear; ++y) {
    cappedWages[y] = y < endYear ? capped(y) : 0;
    indexedWages[y] = indexed(y, cappedWages[y]);
  }
}

// The best years: `passes` passes over the first year that counts to `lastYear`, each taking the
// largest remaining amount, the earliest year winning a tie, and leaving 0 in its place. Each pass
// starts below every amount a pass can take, since a 0 is always there. `add(sum, amount)` is the
// edition's addition (a float stored after each step in 1992).
template <typename Amount>
struct BestYearsOf {
  Amount sum = 0;
  int count = 0;                               // the passes made
  std::array<int, MAX_COUNTED_YEARS> years{};  // the year each pass took, in order
};
template <typename Amount, typename Series, typename Add>
BestYearsOf<Amount> bestYearsOf(Series scratch, int passes, int lastYear, const Add& add) noexcept {
  BestYearsOf<Amount> out;
  const int total = std::clamp(passes, 0, MAX_COUNTED_YEARS);
  for (int pass = 0; pass < total; ++pass) {
    Amount best = -1;
    int bestYear = FIRST_WAGE_YEAR;
    for (int y = FIRST_WAGE_YEAR; y <= lastYear; ++y) {
      if (scratch[y] > best) {  // strictly larger: of equal amounts the earliest year stays
        best = scratch[y];
        bestYear = y;
      }
    }
    out.sum = add(out.sum, best);
    scratch[bestYear] = 0;
    out.years[static_cast<std::size_t>(out.count++)] = bestYear;
  }
  return out;
}

}  // namespace benefits
