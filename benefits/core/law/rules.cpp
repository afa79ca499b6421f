/*
 * Looks up the normal retirement age by year of birth and derives from it the age in months and
 * the first year whose wages no longer count. Both derived values go through normalRetirementAge,
 * so a changed row reaches them too.
 */
#include "benefits/core/law/rules.hpp"

#include <cmath>

#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// Rows stay in ascending order without gaps, because the lookup takes the first and last as the
// open ends.
const std::array<NormalRetirementAgeRow, NORMAL_RETIREMENT_AGE_ROWS> NormalRetirementAgeSchedule = {{
    {MIN_BIRTH_YEAR - 1000, 1937, 65.0F},
    {1938, 1938, 65.17F},
    {1939, 1939, 65.33F},
    {1940, 1940, 65.5F},
    {1941, 1941, 65.67F},
    {1942, 1942, 65.83F},
    {1943, 1954, 66.0F},
    {1955, 1955, 66.17F},
    {1956, 1956, 66.33F},
    {1957, 1957, 66.5F},
    {1958, 1958, 66.67F},
    {1959, 1959, 66.83F},
    {1960, MAX_BIRTH_YEAR + 1000, 67.0F},
}};

float normalRetirementAge(float birthYear) noexcept {
  const long double year = std::trunc(static_cast<long double>(birthYear));
  // The open ends are settled in long double, so a huge year never reaches the cast to int.
  if (year <= static_cast<long double>(NormalRetirementAgeSchedule.front().lastYear))
    return NormalRetirementAgeSchedule.front().age;
  if (year >= static_cast<long double>(NormalRetirementAgeSchedule.back().firstYear))
    return NormalRetirementAgeSchedule.back().age;
  const int whole = static_cast<int>(year);
  for (const NormalRetirementAgeRow& row : NormalRetirementAgeSchedule)
    if (whole >= row.firstYear && whole <= row.lastYear) return row.age;
  return NormalRetirementAgeSchedule.back().age;  // not reached: the rows cover every year
}

int normalRetirementAgeMonths(int birthYear) noexcept {
  const long double age = normalRetirementAge(static_cast<float>(birthYear));
  // Rounding is needed because the ages are held to two decimals: 65.33 x 12 is 783.96, which
  // truncation would make 783 instead of 784.
  return static_cast<int>(std::lround(age * MONTHS_PER_YEAR));
}

int firstYearAfterRetirement(long double birthYear) noexcept {
  // Born in 1941: 2007.67 becomes 2008. Born in 1940: 2006.5 goes to the even 2006.
  return indexYear(birthYear + normalRetirementAge(static_cast<float>(birthYear)) + 1.0L, FIRST_WAGE_YEAR,
                   LAST_TABLE_YEAR);
}

}  // namespace benefits
