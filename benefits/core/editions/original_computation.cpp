/*
 * Carries one earner from yearly wages to a monthly benefit: cap and index the wages, average the
 * best years, apply the bend points, then the cost-of-living factors. Each figure is stored as a
 * float before the next step reads it, so merging or reordering steps can change the rounding.
 * Intermediate figures go to the returned OriginalComputation and the main ones to the
 * BenefitResult.
 */
#include "benefits/core/editions/original_computation.hpp"

#include <algorithm>

#include "benefits/core/editions/number_rules.hpp"

namespace benefits {
namespace {

// The band weights are floats, as every constant of the formula.
constexpr float FIRST_BAND_WEIGHT = 0.9F;
constexpr float SECOND_BAND_WEIGHT = 0.32F;
constexpr float THIRD_BAND_WEIGHT = 0.15F;

}  // namespace

BestYears selectBestYears(const YearSeries& indexedWages, float passes) noexcept {
  // The limits are tested before the cast, since converting a float outside int's range is
  // undefined. NaN fails both tests and gives 0 passes; 35.7 gives 35.
  const int total = passes >= static_cast<float>(MAX_COUNTED_YEARS) ? MAX_COUNTED_YEARS
                    : passes >= 1.0F                                ? static_cast<int>(passes)
                                                                    : 0;
  return bestYearsOf<float>(indexedWages, total, LAST_TABLE_YEAR, [](float sum, float amount) noexcept {
    return store(static_cast<long double>(sum) + amount);
  });
}

// With the 1992 bend points (387 and a width of 1946), an AIME of 1000 gives 0.9 x 387 + 0.32 x
// 613 = 544.46, and one of 3000 gives 348.30 + 622.72 + 0.15 x 667 = 1071.07.
float primaryInsuranceAmount(float aime, float firstBend, float bandWidth) noexcept {
  const long double a = aime;
  const long double b1 = firstBend;
  const long double w = bandWidth;
  const long double secondBend = b1 + w;
  if (a <= b1) return store(static_cast<long double>(FIRST_BAND_WEIGHT) * a);
  if (a <= secondBend)
    return store(static_cast<long double>(FIRST_BAND_WEIGHT) * b1 +
                 static_cast<long double>(SECOND_BAND_WEIGHT) * (a - b1));
  return store(static_cast<long double>(FIRST_BAND_WEIGHT) * b1 +
               static_cast<long double>(SECOND_BAND_WEIGHT) * w +
               static_cast<long double>(THIRD_BAND_WEIGHT) * (a - secondBend));
}

OriginalComputation computeOriginalBenefit(const PersonalData& personal, const WageTable& wages,
                                           OriginalTables& tables, BenefitResult& r) noexcept {
  const long double b = personal.birthYear;
  const long double c = personal.currentYear;
  OriginalComputation out;

  r.normalRetirementAge = normalRetirementAge(personal.birthYear);
  const int z = firstYearAfterRetirement(b);
  out.firstYearAfterRetirement = static_cast<float>(z);
  countWagesBefore(
      z, LAST_TABLE_YEAR,
      [&](int y) { return wages[y] >= tables.ficaCeiling[y] ? tables.ficaCeiling[y] : wages[y]; },
      [&](int y, float capped) { return store(static_cast<long double>(capped) * tables.indexFactor[y]); },
      out.cappedWages, out.indexedWages);
  out.ficaCeiling = tables.ficaCeiling;
  out.indexFactor = tables.indexFactor;

  r.elapsedYears = store(elapsedYearsOf(b));
  r.computationYears = store(computationYearsOf(static_cast<long double>(r.elapsedYears)));
  r.computationMonths = store(static_cast<long double>(r.computationYears) * MONTHS_PER_YEAR);
  out.bestYears = selectBestYears(out.indexedWages, r.computationYears);
  r.aime = store(static_cast<long double>(out.bestYears.sum) / r.computationMonths);

  // Must come before the reads at year e: buildOriginalTables does not fill these two series.
  buildBendPoints(tables, personal);
  const int e = indexYear(b + ELIGIBILITY_AGE, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.eligibilityYear = static_cast<float>(e);
  out.firstBendPoint = tables.firstBendPoint[e];
  out.secondBandWidth = tables.secondBandWidth[e];
  out.piaBeforeTruncation = primaryInsuranceAmount(r.aime, out.firstBendPoint, out.secondBandWidth);
  r.pia = store(truncateWhole(out.piaBeforeTruncation));

  // The current year's own factor is left out; the last one applied is the year before's.
  const int lastIncreaseYear = indexYear(c - 1.0L, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  float factor = 1.0F;
  for (int y = e; y <= lastIncreaseYear; ++y)
    factor = store(static_cast<long double>(tables.colaFactor[y]) * factor);
  // When e equals lastIncreaseYear the loop has multiplied once, and that factor is dropped here:
  // eligibility in 1991 with a current year of 1992 gives 1.0, not 1.037.
  if (e >= lastIncreaseYear) factor = 1.0F;
  out.colaProduct = factor;
  // The second truncation works on the already truncated PIA: 544 x 1.037 = 564.128 pays 564.
  r.monthlyBenefit = store(truncateWhole(static_cast<long double>(r.pia) * factor));
  return out;
}

}  // namespace benefits
