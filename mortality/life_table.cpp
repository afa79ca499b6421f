/*
 * Turns yearly death probabilities into survival at an age in months. The survivors at whole ages
 * are multiplied out once for each sex, on first use, and kept; survivors interpolates between
 * them, and the conditional probability, the survival curve and the life expectancy are all ratios
 * built on its results. It takes an age below 0 as birth.
 */
#include "mortality/life_table.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "mortality/life_table_data.hpp"

namespace mortality {
namespace {

constexpr int LAST_AGE = TABLE_AGES;

double tableQ(Sex sex, int age) noexcept {
  const DeathProbabilities& q = LifeTable2023[static_cast<std::size_t>(age)];
  switch (sex) {
    case Sex::male:
      return q.male;
    case Sex::female:
      return q.female;
    case Sex::unisex:
      break;
  }
  return (q.male + q.female) / 2.0;
}

// l at each whole age 0-120 for one sex: built once, the product of the (1 - q) before it; the last
// is 0 by the table's end rather than by q(119).
using WholeAges = std::array<double, LAST_AGE + 1>;

WholeAges buildWholeAges(Sex sex) noexcept {
  WholeAges l{};
  l[0] = 1.0;
  // x stops at 118, which fills l[119]; q(119) is never read here.
  for (int x = 0; x < LAST_AGE - 1; ++x)
    l[static_cast<std::size_t>(x) + 1] = l[static_cast<std::size_t>(x)] * (1.0 - tableQ(sex, x));
  l[LAST_AGE] = 0.0;
  return l;
}

const WholeAges& wholeAges(Sex sex) noexcept {
  // The order must match the values of Sex, because the sex is the index below.
  static const std::array<WholeAges, 3> all = {buildWholeAges(Sex::male), buildWholeAges(Sex::female),
                                               buildWholeAges(Sex::unisex)};
  return all[static_cast<std::size_t>(sex)];
}

}  // namespace

double deathProbability(Sex sex, int age) noexcept {
  if (age >= LAST_AGE) return 1.0;
  return tableQ(sex, std::max(age, 0));
}

double survivors(Sex sex, int ageMonths) noexcept {
  if (ageMonths <= 0) return 1.0;
  if (ageMonths >= LAST_AGE_MONTHS) return 0.0;
  const WholeAges& l = wholeAges(sex);
  // At 786 months the year is 65 and the fraction 6/12, so the result lies halfway between l[65]
  // and l[66].
  const auto year = static_cast<std::size_t>(ageMonths / MONTHS_PER_YEAR);
  const double fraction = static_cast<double>(ageMonths % MONTHS_PER_YEAR) / MONTHS_PER_YEAR;
  return l[year] - fraction * (l[year] - l[year + 1]);
}

double survivalBetween(Sex sex, int fromAgeMonths, int toAgeMonths) noexcept {
  const double from = survivors(sex, fromAgeMonths);
  // Tested before the ages are compared, so a life past the end gives 0 even for an equal or
  // earlier target age.
  if (from <= 0.0) return 0.0;
  if (toAgeMonths <= fromAgeMonths) return 1.0;
  return survivors(sex, toAgeMonths) / from;
}

std::vector<double> survivalCurve(Sex sex, int ageMonths) {
  const int months = std::max(LAST_AGE_MONTHS - ageMonths, 0);
  std::vector<double> curve(static_cast<std::size_t>(months) + 1);
  curve[0] = 1.0;
  // This is 0 from age 120 on, but then months is 0 too and the loop never divides by it.
  const double from = survivors(sex, ageMonths);
  for (int k = 1; k <= months; ++k)
    curve[static_cast<std::size_t>(k)] = survivors(sex, ageMonths + k) / from;
  return curve;
}

double lifeExpectancy(Sex sex, int ageMonths) noexcept {
  const double from = survivors(sex, ageMonths);
  if (from <= 0.0) return 0.0;
  // l is linear between whole months, so the trapezoids of the months give the area exactly.
  double area = 0.0;
  double before = from;
  for (int a = std::max(ageMonths, 0) + 1; a <= LAST_AGE_MONTHS; ++a) {
    const double after = survivors(sex, a);
    area += (before + after) / 2.0;
    before = after;
  }
  // The area is in person-months: dividing by 12 gives years, dividing by from makes it per person
  // alive at the start.
  return area / MONTHS_PER_YEAR / from;
}

}  // namespace mortality
