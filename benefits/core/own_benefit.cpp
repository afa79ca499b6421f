/*
 * Computes one worker's own benefit in whole cents. workerOf gathers what does not depend on the
 * starting month, ownStartAt fixes what does, and ownBenefitAt carries that start forward to a
 * given month. One Worker can serve many starts and one OwnStart many months, but the same tables
 * must be passed throughout, because the worker's credit amounts already come from them.
 */
#include "benefits/core/own_benefit.hpp"

#include <algorithm>

#include "benefits/core/dime_rounding.hpp"
#include "benefits/core/edition_computation.hpp"
#include "benefits/core/starting_month.hpp"
#include "benefits/core/whole_units.hpp"

namespace benefits {

Worker workerOf(const BirthDate& born, const WageTable& wages, const FutureEarnings& future,
                const EditionTables& tables) noexcept {
  Worker w;
  w.born = born;
  // piaOfEarningsBefore uses b + 60 and b + 62 as series indexes without checking them, so the
  // year is limited here.
  w.birthYear = std::clamp(scheduleBirthYear(born), MIN_BIRTH_YEAR - 1, MAX_BIRTH_YEAR);
  w.computationYears = std::max(computationYearsOf(elapsedYearsOf(w.birthYear)), MIN_COMPUTATION_YEARS);
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    w.earnings[y] = std::max<std::int64_t>(centsOf(wages[y]), 0);
    if (w.earnings[y] > 0) w.lastYearInFile = y;
  }
  // Future earnings need a last year with earnings to follow; with an empty wage file even a given
  // amount is ignored.
  if (w.lastYearInFile != 0 && future.kind != FutureEarnings::Kind::NONE) {
    const std::int64_t yearly =
        future.kind == FutureEarnings::Kind::LAST_YEAR ? w.earnings[w.lastYearInFile] : future.cents;
    // Filled to the end of the table whatever the start; the PIA and the credits each stop at the
    // start year themselves.
    for (int y = w.lastYearInFile + 1; y <= LAST_TABLE_YEAR; ++y)
      w.earnings[y] = std::max<std::int64_t>(yearly, 0);
  }
  w.creditAmount = creditAmounts(tables.averageWageIndex);
  return w;
}

PiaFigures piaOfEarningsBefore(int endYear, const Worker& worker, const EditionTables& t) noexcept {
  PiaFigures out;
  const int indexingYear = worker.birthYear + INDEXING_AGE;
  // The maximum is in dollars and the earnings in cents, hence the conversion before comparing.
  // Years from the indexing year on count at their nominal value: for b = 1960, from 2020.
  countWagesBefore(
      endYear, LAST_TABLE_YEAR,
      [&](int y) { return std::min(worker.earnings[y], t.taxableMaximum[y] * CENTS_PER_DOLLAR); },
      [&](int y, std::int64_t cents) {
        return y < indexingYear
                   ? indexedEarnings(cents, t.averageWageIndex[indexingYear], t.averageWageIndex[y])
                   : cents;
      },
      out.capped, out.indexed);
  const BestYearsOf<std::int64_t> best =
      bestYearsOf<std::int64_t>(out.indexed, worker.computationYears, LAST_TABLE_YEAR,
                                [](std::int64_t sum, std::int64_t amount) noexcept { return sum + amount; });
  out.bestYears = best.years;
  out.sum = best.sum;
  out.aime = averageIndexedMonthlyEarnings(out.sum, worker.computationYears);
  const int e = worker.birthYear + ELIGIBILITY_AGE;
  out.formula = formulaAmount(out.aime, t.firstBendPoint[e], t.secondBendPoint[e]);
  out.pia = piaToTheDime(out.formula, e);
  return out;
}

std::int64_t piaWithIncreasesAt(std::int64_t pia, int birthYear, CalendarMonth month,
                                const EditionTables& tables) noexcept {
  std::int64_t amount = pia;
  const int last = std::min(lastIncreaseYear(month), LAST_TABLE_YEAR);
  // Increases begin with year e itself and compound in year order, each on the already rounded
  // amount. A month whose last increase year is before e returns the PIA unchanged.
  for (int y = birthYear + ELIGIBILITY_AGE; y <= last; ++y)
    amount = increasedInYear(amount, tables.increase[y], y);
  return amount;
}

OwnStart ownStartAt(const Worker& worker, CalendarMonth start, const EditionTables& tables) noexcept {
  OwnStart out;
  out.start = start;
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.monthsFromNormalAge = monthsFromNormalRetirement(worker.born, start);
  // The PIA and the insured status share one cut-off, so earnings in the starting year count for
  // neither.
  out.pia = piaOfEarningsBefore(start.year, worker, tables).pia;
  out.insured = insuredStatusFor(start.year, worker.birthYear, worker.earnings, worker.creditAmount);
  return out;
}

std::int64_t ownBenefitAt(const Worker& worker, const OwnStart& start, CalendarMonth month,
                          const EditionTables& tables) noexcept {
  if (!start.insured.fullyInsured()) return 0;
  const std::int64_t pia = piaWithIncreasesAt(start.pia, worker.birthYear, month, tables);
  // The age adjustment comes last, on the PIA with its increases, and uses the months fixed at the
  // start, so it does not change as `month` advances.
  return adjustedForStartingAge(pia, start.monthsFromNormalAge, worker.birthYear);
}

}  // namespace benefits
