#include "benefits/core/payments/own_benefit.hpp"

#include <algorithm>
#include <functional>

#include "benefits/core/law/average_indexed_earnings.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/pia_formula.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/law/wage_indexing.hpp"

namespace benefits {

Worker workerOf(const BirthDate& born, const WageTable& wages, const FutureEarnings& future,
                const EditionTables& tables) noexcept {
  Worker w;
  w.born = born;
  w.birthYear = std::clamp(scheduleBirthYear(born), MIN_BIRTH_YEAR - 1, MAX_BIRTH_YEAR);
  w.computationYears = std::max(computationYearsOf(elapsedYearsOf(w.birthYear)), MIN_COMPUTATION_YEARS);
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    w.earnings[y] = std::max<std::int64_t>(centsOf(wages[y]), 0);
    if (w.earnings[y] > 0) w.lastYearInFile = y;
  }
  if (w.lastYearInFile != 0 && future.kind != FutureEarnings::Kind::NONE) {
    const std::int64_t yearly =
        future.kind == FutureEarnings::Kind::LAST_YEAR ? w.earnings[w.lastYearInFile] : future.cents;
    for (int y = w.lastYearInFile + 1; y <= LAST_TABLE_YEAR; ++y)
      w.earnings[y] = std::max<std::int64_t>(yearly, 0);
  }
  w.creditAmount = creditAmounts(tables.averageWageIndex);
  return w;
}

PiaFigures piaOfEarningsBefore(int endYear, const Worker& worker, const EditionTables& t,
                               bool withBestYears) noexcept {
  PiaFigures out;
  const int indexingYear = worker.birthYear + INDEXING_AGE;
  countWagesBefore(
      endYear, LAST_TABLE_YEAR,
      [&](int y) { return std::min(worker.earnings[y], t.taxableMaximum[y] * CENTS_PER_DOLLAR); },
      [&](int y, std::int64_t cents) {
        return y < indexingYear && cents != 0
                   ? indexedEarnings(cents, t.averageWageIndex[indexingYear], t.averageWageIndex[y])
                   : cents;
      },
      out.capped, out.indexed);
  if (withBestYears) {
    const BestYearsOf<std::int64_t> best = bestYearsOf<std::int64_t>(
        out.indexed, worker.computationYears, LAST_TABLE_YEAR,
        [](std::int64_t sum, std::int64_t amount) noexcept { return sum + amount; });
    out.bestYears = best.years;
    out.sum = best.sum;
  } else {
    // The same sum of the largest amounts, without which year each is: the many PIAs of a stream.
    std::array<std::int64_t, TABLE_YEARS> amounts = out.indexed.byYear;
    const auto taken = static_cast<std::ptrdiff_t>(std::clamp(worker.computationYears, 0, TABLE_YEARS));
    std::nth_element(amounts.begin(), amounts.begin() + taken, amounts.end(), std::greater<>());
    for (std::ptrdiff_t k = 0; k < taken; ++k)
      out.sum += amounts[static_cast<std::size_t>(k)];
  }
  out.aime = averageIndexedMonthlyEarnings(out.sum, worker.computationYears);
  const int e = worker.birthYear + ELIGIBILITY_AGE;
  out.formula = formulaAmount(out.aime, t.firstBendPoint[e], t.secondBendPoint[e]);
  out.pia = piaToTheDime(out.formula, e);
  return out;
}

std::int64_t piaWithIncreasesAt(std::int64_t pia, int birthYear, CalendarMonth month,
                                const EditionTables& tables) noexcept {
  return withIncreasesTo(pia, birthYear + ELIGIBILITY_AGE, month, tables);
}

OwnStart ownStartAt(const Worker& worker, CalendarMonth start, const EditionTables& tables) noexcept {
  OwnStart out;
  out.start = start;
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.monthsFromNormalAge = monthsFromNormalRetirement(worker.born, start);
  out.pia = piaOfEarningsBefore(start.year, worker, tables).pia;
  out.insured = insuredStatusFor(start.year, worker.birthYear, worker.earnings, worker.creditAmount);
  return out;
}

std::int64_t ownBenefitAt(const Worker& worker, const OwnStart& start, CalendarMonth month,
                          const EditionTables& tables) noexcept {
  if (!start.insured.fullyInsured()) return 0;
  const std::int64_t pia = piaWithIncreasesAt(start.pia, worker.birthYear, month, tables);
  return adjustedForStartingAge(pia, start.monthsFromNormalAge, worker.birthYear);
}

std::int64_t ownBenefitInCurrentDollars(const Worker& worker, const OwnStart& start, int currentYear,
                                        const EditionTables& tables) noexcept {
  const CalendarMonth currentDollars{currentYear, 1};
  if (lastIncreaseYear(start.start) < currentYear)
    return downToTheDollar(ownBenefitAt(worker, start, currentDollars, tables));
  const std::int64_t paid = downToTheDollar(ownBenefitAt(worker, start, start.start, tables));
  return static_cast<std::int64_t>(static_cast<long double>(paid) /
                                   increaseFactorTo(currentYear, start.start, tables));
}

}  // namespace benefits
