/*
 * Turns an earner's years and wages into a monthly benefit along one of two paths. computeBenefit
 * checks the years first, then sends an edition other than DATA_YEAR to computeInEdition, which
 * copies the figures of computeEditionBenefit into the same result type. The DATA_YEAR path works
 * in floats: countWages fills the indexed wages, selectBestYears sums the best of them,
 * primaryInsuranceAmount weighs their monthly average, and the yearly factors raise the truncated
 * amount. Both paths may rewrite the caller's `tables`, so one set of tables must not be shared by
 * calls running at the same time.
 */
#include "benefits/core/benefit_computation.hpp"

#include <algorithm>

#include "benefits/core/number_rules.hpp"
#include "benefits/core/statutory_tables.hpp"

namespace benefits {
namespace {

constexpr int ELAPSED_YEARS_BASE = 1889;  // the first counted year, 1951, less the eligibility age
// Less DROPPED_YEARS this allows at most 35 computation years, which keeps the passes within
// MAX_COUNTED_YEARS.
constexpr float MAX_ELAPSED_YEARS = 40.0F;
constexpr float DROPPED_YEARS = 5.0F;
constexpr float MONTHS_PER_YEAR = 12.0F;
constexpr float NO_AMOUNT_YET = -1.0F;  // below every amount a pass can take, since 0 is always there
constexpr int ELIGIBILITY_AGE = 62;

// The band weights are floats, as every constant of the formula.
constexpr float FIRST_BAND_WEIGHT = 0.9F;
constexpr float SECOND_BAND_WEIGHT = 0.32F;
constexpr float THIRD_BAND_WEIGHT = 0.15F;

// The wages as counted: capped at the year's ceiling, nothing from year Z on, then indexed.
void countWages(const WageTable& wages, const BenefitTables& tables, int firstYearAfterRetirement,
                BenefitComputation& out) noexcept {
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    float capped = 0.0F;
    // Year Z itself is already out, and the years after it are still written, as 0, so that the
    // passes see the whole range.
    if (y < firstYearAfterRetirement)
      capped = wages[y] >= tables.ficaCeiling[y] ? tables.ficaCeiling[y] : wages[y];
    out.cappedWages[y] = capped;
    out.indexedWages[y] = store(static_cast<long double>(capped) * tables.indexFactor[y]);
  }
}

// The whole-unit figures as the screens and the report read them: whole dollars in the float
// record (exact up to 16,777,216 dollars, far beyond any benefit).
BenefitComputation computeInEdition(const PersonalData& personal, const WageTable& wages,
                                    BenefitTables& tables) noexcept {
  // Must come before computeEditionBenefit, which reads tables.edition; tables already of this
  // edition are used as they stand.
  if (tables.edition.dataYear != personal.dataYear) buildBenefitTables(tables, personal);
  BenefitComputation out;
  const EditionComputation& e = out.edition.emplace(computeEditionBenefit(personal, wages, tables.edition));
  BenefitResult& r = out.result;
  r.normalRetirementAge = normalRetirementAge(personal.birthYear);
  r.elapsedYears = static_cast<float>(e.elapsedYears);
  r.computationYears = static_cast<float>(e.computationYears);
  r.computationMonths = store(static_cast<long double>(e.computationYears) * MONTHS_PER_YEAR);
  r.aime = store(static_cast<long double>(e.aime));
  const std::int64_t wholeDollarsOfPia = e.pia / 100;  // the dimes stay in `edition`
  r.pia = store(static_cast<long double>(wholeDollarsOfPia));
  r.monthlyBenefit = store(static_cast<long double>(e.monthlyBenefit));
  r.claimingAges = e.claimingAges;
  out.firstYearAfterRetirement = static_cast<float>(e.firstYearAfterRetirement);
  out.eligibilityYear = static_cast<float>(e.eligibilityYear);
  return out;
}

}  // namespace

bool yearsInAcceptedRange(const PersonalData& personal) noexcept {
  // The years are floats, and a NaN fails these comparisons, so it is refused like a year out of
  // range.
  return personal.birthYear >= static_cast<float>(MIN_BIRTH_YEAR) &&
         personal.birthYear <= static_cast<float>(MAX_BIRTH_YEAR) &&
         personal.currentYear >= static_cast<float>(personal.dataYear) &&
         personal.currentYear <= static_cast<float>(MAX_CURRENT_YEAR);
}

BestYears selectBestYears(const YearSeries& indexedWages, float passes) noexcept {
  YearSeries scratch = indexedWages;
  BestYears out;
  // A whole number of passes in practice (at most 35); anything larger could only repeat zeros.
  const int total = passes >= static_cast<float>(MAX_COUNTED_YEARS) ? MAX_COUNTED_YEARS
                    : passes >= 1.0F                                ? static_cast<int>(passes)
                                                                    : 0;
  // Each pass takes 0 once the amounts run out: with 10 years of wages and 31 passes, 21 passes
  // add nothing but still count, so the average is spread over all 31 years.
  for (int pass = 0; pass < total; ++pass) {
    float best = NO_AMOUNT_YET;
    int bestYear = FIRST_WAGE_YEAR;
    for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
      // The strict comparison keeps the earliest of equal amounts.
      if (scratch[y] > best) {
        best = scratch[y];
        bestYear = y;
      }
    }
    out.sum = store(static_cast<long double>(out.sum) + best);
    scratch[bestYear] = 0.0F;
    // The same year can stand here more than once, since later passes may take a 0 from a year
    // already used.
    out.years[static_cast<std::size_t>(out.count++)] = bestYear;
  }
  return out;
}

float primaryInsuranceAmount(float aime, float firstBend, float bandWidth) noexcept {
  const long double a = aime;
  const long double b1 = firstBend;
  const long double w = bandWidth;
  const long double secondBend = b1 + w;
  // With a first bend of 400 and a width of 2000, an average of 1000 gives about 360 + 0.32 * 600
  // = 552, and one of 3000 about 360 + 640 + 0.15 * 600 = 1090.
  if (a <= b1) return store(static_cast<long double>(FIRST_BAND_WEIGHT) * a);
  if (a <= secondBend)
    return store(static_cast<long double>(FIRST_BAND_WEIGHT) * b1 +
                 static_cast<long double>(SECOND_BAND_WEIGHT) * (a - b1));
  return store(static_cast<long double>(FIRST_BAND_WEIGHT) * b1 +
               static_cast<long double>(SECOND_BAND_WEIGHT) * w +
               static_cast<long double>(THIRD_BAND_WEIGHT) * (a - secondBend));
}

std::optional<BenefitComputation> computeBenefit(const PersonalData& personal, const WageTable& wages,
                                                 BenefitTables& tables) noexcept {
  if (!yearsInAcceptedRange(personal)) return std::nullopt;
  if (personal.dataYear != DATA_YEAR) return computeInEdition(personal, wages, tables);
  const long double b = personal.birthYear;
  const long double c = personal.currentYear;
  BenefitComputation out;
  BenefitResult& r = out.result;

  r.normalRetirementAge = normalRetirementAge(personal.birthYear);
  const int z = indexYear(b + r.normalRetirementAge + 1.0L, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.firstYearAfterRetirement = static_cast<float>(z);
  countWages(wages, tables, z, out);

  // A birth year of 1925 gives 36 elapsed years, 31 computation years and 372 months; 1940 would
  // give 51 and is held at 40. MIN_BIRTH_YEAR has to stay above 1894, where the months would be 0
  // and the average below would divide by them.
  r.elapsedYears = store(std::min(b - ELAPSED_YEARS_BASE, static_cast<long double>(MAX_ELAPSED_YEARS)));
  r.computationYears = store(static_cast<long double>(r.elapsedYears) - DROPPED_YEARS);
  r.computationMonths = store(static_cast<long double>(r.computationYears) * MONTHS_PER_YEAR);
  out.bestYears = selectBestYears(out.indexedWages, r.computationYears);
  r.aime = store(static_cast<long double>(out.bestYears.sum) / r.computationMonths);

  // Has to run before the two lookups of year e below.
  buildBendPoints(tables, personal);
  const int e = indexYear(b + ELIGIBILITY_AGE, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.eligibilityYear = static_cast<float>(e);
  out.firstBendPoint = tables.firstBendPoint[e];
  out.secondBandWidth = tables.secondBandWidth[e];
  out.piaBeforeTruncation = primaryInsuranceAmount(r.aime, out.firstBendPoint, out.secondBandWidth);
  r.pia = store(truncateWhole(out.piaBeforeTruncation));

  const int lastIncreaseYear = indexYear(c - 1.0L, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  float factor = 1.0F;
  for (int y = e; y <= lastIncreaseYear; ++y)
    factor = store(static_cast<long double>(tables.colaFactor[y]) * factor);
  // The factors count only when e lies before the last increase year: for e = 1990 and a current
  // year of 1992 those of 1990 and 1991 apply, while for e = 1991 the one factor multiplied in
  // above is dropped again.
  if (e >= lastIncreaseYear) factor = 1.0F;
  out.colaProduct = factor;
  // The second truncation, on an amount already whole: 552 with a factor of 1.05 is 579.6 and pays
  // 579.
  r.monthlyBenefit = store(truncateWhole(static_cast<long double>(r.pia) * factor));
  return out;
}

}  // namespace benefits
