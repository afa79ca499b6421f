/*
 * Turns a wage record into a PIA and the PIA into a monthly benefit. workerOf prepares the yearly
 * earnings and indexes them once; piaOfEarnings then picks the highest indexed years, averages
 * them and applies the formula, reusing the prepared amounts where they still fit. Retirement and
 * death differ only in the years and ages they hand to that one function. A start keeps its PIA
 * without increases, and these are added for whichever month is asked about, before the adjustment
 * for starting age.
 */
#include "benefits/core/payments/own_benefit.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "benefits/core/law/average_indexed_earnings.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/early_death.hpp"
#include "benefits/core/law/pia_formula.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/law/wage_indexing.hpp"

namespace benefits {

namespace {

// The maximum is tabled in dollars and the earnings are in cents, hence the conversion before
// comparing.
std::int64_t cappedEarnings(std::int64_t cents, int year, const EditionTables& t) noexcept {
  return std::min(cents, t.taxableMaximum[year] * CENTS_PER_DOLLAR);
}

// Only years before the indexing year are scaled. Indexed to 2020, earnings of 2019 are scaled by
// the two years' wage indexes, while those of 2020 and later count as they are.
std::int64_t indexedTo(int indexingYear, int year, std::int64_t cents, const EditionTables& t) noexcept {
  return year < indexingYear && cents != 0
             ? indexedEarnings(cents, t.averageWageIndex[indexingYear], t.averageWageIndex[year])
             : cents;
}

IndexedEarnings indexedEarningsOf(const WholeSeries& earnings, int indexingYear,
                                  const EditionTables& t) noexcept {
  IndexedEarnings out;
  out.indexingYear = indexingYear;
  out.indexingWageIndex = t.averageWageIndex[indexingYear];
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    IndexedYear& year = out.years[y];
    year.capped = cappedEarnings(earnings[y], y, t);
    year.wageIndex = t.averageWageIndex[y];
    year.indexed = indexedTo(indexingYear, y, year.capped, t);
  }
  return out;
}

}  // namespace

Worker workerOf(const BirthDate& born, const WageTable& wages, const FutureEarnings& future,
                const EditionTables& tables) noexcept {
  Worker w;
  w.born = born;
  // birthYear leads to the formula and indexing years used as table subscripts, so it is kept
  // within bounds here.
  w.birthYear = std::clamp(scheduleBirthYear(born), MIN_BIRTH_YEAR - 1, MAX_BIRTH_YEAR);
  w.computationYears = std::max(computationYearsOf(elapsedYearsOf(w.birthYear)), MIN_COMPUTATION_YEARS);
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    // Negative wages count as 0, so lastYearInFile ends as the last year with a positive amount.
    w.earnings[y] = std::max<std::int64_t>(centsOf(wages[y]), 0);
    if (w.earnings[y] > 0) w.lastYearInFile = y;
  }
  // A file without earnings gets no future ones: there is no last year to repeat or to continue
  // from.
  if (w.lastYearInFile != 0 && future.kind != FutureEarnings::Kind::NONE) {
    // The amount is carried on uncapped, because each later year has its own taxable maximum,
    // applied when the year is indexed.
    const std::int64_t yearly =
        future.kind == FutureEarnings::Kind::LAST_YEAR ? w.earnings[w.lastYearInFile] : future.cents;
    for (int y = w.lastYearInFile + 1; y <= LAST_TABLE_YEAR; ++y)
      w.earnings[y] = std::max<std::int64_t>(yearly, 0);
  }
  w.creditAmount = creditAmounts(tables.averageWageIndex);
  // Must follow the loops above: the indexed amounts are taken from the earnings as they stand
  // now, future years included.
  w.indexed = indexedEarningsOf(w.earnings, w.birthYear + INDEXING_AGE, tables);
  return w;
}

namespace {

// The PIA of `eligibilityYear`'s formula from the earnings before `endYear`, indexed to
// `indexingYear`, over the best `computationYears`; without `withBestYears` the sum alone.
PiaFigures piaOfEarnings(int endYear, const Worker& worker, const EditionTables& t, int indexingYear,
                         int eligibilityYear, int computationYears, bool withBestYears) noexcept {
  PiaFigures out;
  const IndexedEarnings& known = worker.indexed;
  // The wage index is compared as well as the year, since other tables may hold a different index
  // for the same year.
  const bool sameIndexing =
      known.indexingYear == indexingYear && known.indexingWageIndex == t.averageWageIndex[indexingYear];
  // A year whose capped earnings or wage index differ from the prepared entry is indexed afresh,
  // so the result is the same with or without a match.
  const auto indexed = [&](int y, std::int64_t cents) {
    const IndexedYear& k = known.years[y];
    return sameIndexing && k.capped == cents && k.wageIndex == t.averageWageIndex[y]
               ? k.indexed
               : indexedTo(indexingYear, y, cents, t);
  };
  const auto capped = [&](int y) { return cappedEarnings(worker.earnings[y], y, t); };
  // Both branches reach the same sum; only this one also records the yearly series and the years
  // chosen.
  if (withBestYears) {
    countWagesBefore(endYear, LAST_TABLE_YEAR, capped, indexed, out.capped, out.indexed);
    const BestYearsOf<std::int64_t> best = bestYearsOf<std::int64_t>(
        out.indexed, computationYears, LAST_TABLE_YEAR,
        [](std::int64_t sum, std::int64_t amount) noexcept { return sum + amount; });
    out.bestYears = best.years;
    out.sum = best.sum;
  } else {
    // The same sum of the largest amounts, without which year each is: the many PIAs of a stream.
    // Every other year of the series is 0, so only the years with earnings need sorting, and none
    // when the years counted are more than those.
    std::array<std::int64_t, TABLE_YEARS> amounts{};
    // Nonzero amounts are packed at the front of the array, and the rest stays 0.
    std::size_t earned = 0;
    bool belowZero = false;
    for (int y = FIRST_WAGE_YEAR; y < std::min(endYear, LAST_TABLE_YEAR + 1); ++y)
      if (const std::int64_t amount = indexed(y, capped(y)); amount != 0) {
        amounts[earned++] = amount;
        belowZero = belowZero || amount < 0;
      }
    // Clamped so that the iterators below stay within the array.
    const auto taken = static_cast<std::size_t>(std::clamp(computationYears, 0, TABLE_YEARS));
    // A negative amount (no record holds one) ranks below the zeros: all of them are sorted then.
    const std::size_t sorted = belowZero ? amounts.size() : earned;
    // Moves the largest amounts to the front in no particular order, which is enough for a sum.
    // With 40 years earned and 35 counted, the 5 lowest fall behind; with 20 earned, all are
    // summed and the other 15 count as 0.
    if (taken < sorted)
      std::nth_element(amounts.begin(), amounts.begin() + static_cast<std::ptrdiff_t>(taken),
                       amounts.begin() + static_cast<std::ptrdiff_t>(sorted), std::greater<>());
    for (std::size_t k = 0; k < std::min(taken, sorted); ++k)
      out.sum += amounts[k];
  }
  // The divisor is the full number of computation years, even when fewer have earnings. Over 35
  // years, or 420 months, a sum of 1,260,000 dollars averages 3,000 a month.
  out.aime = averageIndexedMonthlyEarnings(out.sum, computationYears);
  // Bend points and rounding both go by the eligibility year, not by the year the benefit starts.
  const int e = eligibilityYear;
  out.formula = formulaAmount(out.aime, t.firstBendPoint[e], t.secondBendPoint[e]);
  out.pia = piaToTheDime(out.formula, e);
  return out;
}

}  // namespace

PiaFigures piaOfEarningsBefore(int endYear, const Worker& worker, const EditionTables& t,
                               bool withBestYears) noexcept {
  return piaOfEarnings(endYear, worker, t, worker.birthYear + INDEXING_AGE,
                       worker.birthYear + ELIGIBILITY_AGE, worker.computationYears, withBestYears);
}

PiaAtDeath piaAtDeath(const Worker& worker, CalendarMonth deathMonth, const EditionTables& t) noexcept {
  PiaAtDeath out;
  // The earnings of the year of death count (Handbook 722.3), up to the death as the caller's
  // record holds them.
  const int endYear = std::min(deathMonth.year + 1, LAST_TABLE_YEAR + 1);
  // A death in or after the eligibility year uses the same formula and years as a retirement, with
  // the year of death added.
  if (!diesBeforeEligibilityYear(worker.birthYear, deathMonth.year)) {
    out.pia = piaOfEarningsBefore(endYear, worker, t).pia;
    out.firstIncreaseYear = worker.birthYear + ELIGIBILITY_AGE;
    out.insured = insuredStatusFor(endYear, worker.birthYear, worker.earnings, worker.creditAmount);
    return out;
  }
  // An earlier death brings its own indexing year, eligibility year and number of computation
  // years, so the worker's usual ones must not be mixed in.
  const RecordAtEarlyDeath r = recordAtEarlyDeath(worker.birthYear, deathMonth.year);
  out.pia =
      piaOfEarnings(endYear, worker, t, r.indexingYear, r.eligibilityYear, r.computationYears, true).pia;
  out.firstIncreaseYear = r.eligibilityYear;
  out.insured = {creditsEarnedBefore(endYear, worker.earnings, worker.creditAmount), r.creditsNeeded};
  return out;
}

std::int64_t piaWithIncreasesAt(std::int64_t pia, int birthYear, CalendarMonth month,
                                const EditionTables& tables) noexcept {
  // `pia` must be the amount before increases; passing one that already has them would count them
  // twice.
  return withIncreasesTo(pia, birthYear + ELIGIBILITY_AGE, month, tables);
}

OwnStart ownStartAt(const Worker& worker, CalendarMonth start, const EditionTables& tables) noexcept {
  OwnStart out;
  out.start = start;
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.monthsFromNormalAge = monthsFromNormalRetirement(worker.born, start);
  // Earnings of the start year itself are left out: a start in May 2030 counts those through 2029.
  out.pia = piaOfEarningsBefore(start.year, worker, tables).pia;
  out.insured = insuredStatusFor(start.year, worker.birthYear, worker.earnings, worker.creditAmount);
  return out;
}

std::int64_t ownBenefitAt(const Worker& worker, const OwnStart& start, CalendarMonth month,
                          const EditionTables& tables) noexcept {
  if (!start.insured.fullyInsured()) return 0;
  // Increases come before the adjustment for age, since each step rounds and the other order could
  // give a different amount.
  const std::int64_t pia = piaWithIncreasesAt(start.pia, worker.birthYear, month, tables);
  return adjustedForStartingAge(pia, start.monthsFromNormalAge, worker.birthYear);
}

std::int64_t ownBenefitInCurrentDollars(const Worker& worker, const OwnStart& start, int currentYear,
                                        const EditionTables& tables) noexcept {
  const CalendarMonth currentDollars{currentYear, 1};
  if (lastIncreaseYear(start.start) < currentYear)
    return downToTheDollar(ownBenefitAt(worker, start, currentDollars, tables));
  // The first payment is taken down to the dollar before dividing, and the cast then drops the
  // fraction of the quotient.
  const std::int64_t paid = downToTheDollar(ownBenefitAt(worker, start, start.start, tables));
  return static_cast<std::int64_t>(static_cast<long double>(paid) /
                                   increaseFactorTo(currentYear, start.start, tables));
}

}  // namespace benefits
