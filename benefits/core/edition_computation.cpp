#include "benefits/core/edition_computation.hpp"

#include <algorithm>

#include "benefits/core/number_rules.hpp"
#include "benefits/core/whole_units.hpp"

namespace benefits {
namespace {

constexpr int LAST_CREDIT_AGE_MONTHS = LAST_CREDIT_AGE * MONTHS_PER_YEAR;
constexpr std::int64_t CENTS_PER_DOLLAR = 100;
constexpr std::int64_t CENTS_PER_DIME = 10;

// 5/9 % a month for the first 36 months early: (180 - m) / 180; then 5/12 %: (192 - (m - 36)) / 240.
constexpr int FIRST_REDUCTION_MONTHS = 36;
constexpr std::int64_t FIRST_REDUCTION_BASE = 180;
constexpr std::int64_t LATER_REDUCTION_BASE = 240;
constexpr std::int64_t LATER_REDUCTION_START = 192;
// A credit in tenths of a per cent a year, per month: the year's rate / 12 over 1000.
constexpr std::int64_t CREDIT_BASE = MONTHS_PER_YEAR * 1'000;

struct CreditRow {
  int lastBirthYear;
  int perYear;  // tenths of a per cent
};
constexpr std::array<CreditRow, 10> CREDIT_BY_BIRTH_YEAR = {{
    {1924, 30},
    {1926, 35},
    {1928, 40},
    {1930, 45},
    {1932, 50},
    {1934, 55},
    {1936, 60},
    {1938, 65},
    {1940, 70},
    {1942, 75},
}};
constexpr int CREDIT_FROM_1943 = 80;

// The PIA of year e from the wages of the years before `endYear`, with the figures that lead to it.
struct Earnings {
  WholeSeries capped;
  WholeSeries indexed;
  std::array<int, MAX_ELAPSED_YEARS> bestYears{};
  std::int64_t sum = 0;
  std::int64_t aime = 0;
  std::int64_t formula = 0;
  std::int64_t pia = 0;
};

Earnings earningsBefore(int endYear, int birthYear, int computationYears, const WageTable& wages,
                        const EditionTables& t) noexcept {
  Earnings out;
  const int indexingYear = birthYear + INDEXING_AGE;
  countWagesBefore(
      endYear, LAST_TABLE_YEAR,
      [&](int y) { return std::min(centsOf(wages[y]), t.taxableMaximum[y] * CENTS_PER_DOLLAR); },
      [&](int y, std::int64_t cents) {
        return y < indexingYear
                   ? indexedEarnings(cents, t.averageWageIndex[indexingYear], t.averageWageIndex[y])
                   : cents;
      },
      out.capped, out.indexed);
  const BestYearsOf<std::int64_t> best =
      bestYearsOf<std::int64_t>(out.indexed, computationYears, LAST_TABLE_YEAR,
                                [](std::int64_t sum, std::int64_t amount) noexcept { return sum + amount; });
  out.bestYears = best.years;
  out.sum = best.sum;
  out.aime = averageIndexedMonthlyEarnings(out.sum, computationYears);
  const int e = birthYear + ELIGIBILITY_AGE;
  out.formula = formulaAmount(out.aime, t.firstBendPoint[e], t.secondBendPoint[e]);
  out.pia = downTo(out.formula, CENTS_PER_DIME);
  return out;
}

}  // namespace

int delayedCreditPerYear(int birthYear) noexcept {
  for (const CreditRow& row : CREDIT_BY_BIRTH_YEAR)
    if (birthYear <= row.lastBirthYear) return row.perYear;
  return CREDIT_FROM_1943;
}

std::int64_t indexedEarnings(std::int64_t cents, std::int64_t indexingYearWageIndex,
                             std::int64_t yearWageIndex) noexcept {
  return scaledToNearest(cents, indexingYearWageIndex, yearWageIndex);
}

std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept {
  return scaledDown(sumCents, 1,
                    static_cast<std::int64_t>(computationYears) * MONTHS_PER_YEAR * CENTS_PER_DOLLAR);
}

std::int64_t formulaAmount(std::int64_t aime, std::int64_t firstBendPoint,
                           std::int64_t secondBendPoint) noexcept {
  const std::int64_t first = std::clamp<std::int64_t>(aime, 0, firstBendPoint);
  const std::int64_t second =
      std::clamp<std::int64_t>(aime - firstBendPoint, 0, secondBendPoint - firstBendPoint);
  const std::int64_t third = std::max<std::int64_t>(aime - secondBendPoint, 0);
  return heldInRange(static_cast<WideInt>(90) * first + static_cast<WideInt>(32) * second +
                     static_cast<WideInt>(15) * third);
}

std::int64_t increasedToTheDime(std::int64_t cents, std::int64_t increaseMillionths) noexcept {
  return downTo(scaledDown(cents, MILLION + std::max<std::int64_t>(increaseMillionths, 0), MILLION),
                CENTS_PER_DIME);
}

std::int64_t adjustedForStartingAge(std::int64_t cents, int monthsFromNormalAge, int birthYear) noexcept {
  std::int64_t adjusted = cents;
  if (monthsFromNormalAge < 0) {
    const std::int64_t early = -static_cast<std::int64_t>(monthsFromNormalAge);
    adjusted =
        early <= FIRST_REDUCTION_MONTHS
            ? scaledDown(cents, FIRST_REDUCTION_BASE - early, FIRST_REDUCTION_BASE)
            : scaledDown(cents,
                         std::max<std::int64_t>(LATER_REDUCTION_START - (early - FIRST_REDUCTION_MONTHS), 0),
                         LATER_REDUCTION_BASE);
  } else if (monthsFromNormalAge > 0) {
    const std::int64_t late = std::min(
        monthsFromNormalAge, std::max(LAST_CREDIT_AGE_MONTHS - normalRetirementAgeMonths(birthYear), 0));
    adjusted = scaledDown(cents, CREDIT_BASE + late * delayedCreditPerYear(birthYear), CREDIT_BASE);
  }
  return downTo(adjusted, CENTS_PER_DIME);
}

EditionComputation computeEditionBenefit(const PersonalData& personal, const WageTable& wages,
                                         const EditionTables& tables) noexcept {
  EditionComputation out;
  const int b = indexYear(personal.birthYear, MIN_BIRTH_YEAR, MAX_BIRTH_YEAR);
  const int c = indexYear(personal.currentYear, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.birthYear = b;
  out.indexingYear = b + INDEXING_AGE;
  out.eligibilityYear = b + ELIGIBILITY_AGE;
  const int e = out.eligibilityYear;
  // The years the result screen counts: those before Z, as in the 1992 edition.
  out.firstYearAfterRetirement = firstYearAfterRetirement(b);
  out.elapsedYears = elapsedYearsOf(b);
  out.computationYears = std::max(computationYearsOf(out.elapsedYears), MIN_COMPUTATION_YEARS);
  out.firstBendPoint = tables.firstBendPoint[e];
  out.secondBendPoint = tables.secondBendPoint[e];

  const Earnings screen =
      earningsBefore(out.firstYearAfterRetirement, b, out.computationYears, wages, tables);
  out.taxableMaximum = tables.taxableMaximum;
  out.averageWageIndex = tables.averageWageIndex;
  out.cappedWages = screen.capped;
  out.indexedWages = screen.indexed;
  out.bestYears = screen.bestYears;
  out.bestYearsSum = screen.sum;
  out.aime = screen.aime;
  out.formulaAmount = screen.formula;
  out.pia = screen.pia;
  out.increasedPia = out.pia;
  for (int y = e; y < c; ++y) {
    out.increasedPia = increasedToTheDime(out.increasedPia, tables.increase[y]);
    out.increases[static_cast<std::size_t>(out.increaseCount++)] = {y, tables.increase[y], out.increasedPia};
  }
  out.monthlyBenefit = out.increasedPia / CENTS_PER_DOLLAR;

  const int normalAge = normalRetirementAgeMonths(b);
  for (int age = FIRST_CLAIMING_AGE; age <= LAST_CLAIMING_AGE; ++age) {
    const int start = b + age;
    std::int64_t amount = earningsBefore(start, b, out.computationYears, wages, tables).pia;
    for (int y = e; y < start; ++y)
      amount = increasedToTheDime(amount, tables.increase[y]);
    const int months = age * MONTHS_PER_YEAR - normalAge;
    const std::int64_t paid = adjustedForStartingAge(amount, months, b) / CENTS_PER_DOLLAR;
    out.claimingAges.ages[static_cast<std::size_t>(out.claimingAges.count++)] = {age, start, months, paid};
  }
  return out;
}

}  // namespace benefits
