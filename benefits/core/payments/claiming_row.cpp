/*
 * Boils one claiming start down to a single row: whether it is insured, what its first month pays,
 * and what the next January and the full-age month change. Insured status is checked first from
 * yearly credits, and the month-by-month stream is built only for a start that passes. The amounts
 * are then read from that stream by month, each converted to current-year dollars by the same
 * function.
 */
#include "benefits/core/payments/claiming_row.hpp"

#include <algorithm>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/work_plan.hpp"

namespace benefits {

std::int64_t inCurrentYearDollars(const StreamMonth& month, int birthYear, int currentYear,
                                  const EditionTables& tables) noexcept {
  const int last = lastIncreaseYear(month.month);
  // piaInForce already holds the increases through `last`, so only later ones are added. With 2025
  // as the current year and 2022 as `last`, those are 2023 and 2024.
  if (last < currentYear) {
    const CalendarMonth january{currentYear, 1};
    const std::int64_t pia = withIncreasesTo(month.piaInForce, last + 1, january, tables);
    return downToTheDollar(adjustedForStartingAgeInMonth(pia, month.monthsFromNormalAge, birthYear, january));
  }
  // The cast drops the fraction: 2,500 due over a factor of 1.1 gives 2,272.
  return static_cast<std::int64_t>(static_cast<long double>(month.due) /
                                   increaseFactorTo(currentYear, month.month, tables));
}

CalendarMonth lastMonthWorkedFor(CalendarMonth start, CalendarMonth workUntil) noexcept {
  return workUntil.year == 0 ? start.plusMonths(-1) : workUntil;
}

ClaimingAge claimingRowOf(const Worker& worker, int age, CalendarMonth start, CalendarMonth workUntil,
                          int currentYear, const EditionTables& tables) {
  const CalendarMonth nra = normalRetirementMonth(worker.born);
  const int b = worker.birthYear;
  // A start not insured pays nothing: its row needs the credits alone, not the months.
  const CalendarMonth lastMonthWorked = lastMonthWorkedFor(start, workUntil);
  // Work through the year before the start leaves the years before it as the worker's own.
  const bool wholeYearsBefore = lastMonthWorked >= CalendarMonth{start.year - 1, MONTHS_PER_YEAR};
  const InsuredStatus insured = insuredStatusFor(
      start.year, b,
      wholeYearsBefore ? worker.earnings
                       : workerWithEarnings(worker, earningsByMonth(worker, lastMonthWorked)).earnings,
      worker.creditAmount);
  if (!insured.fullyInsured()) {
    ClaimingAge row;
    row.age = age;
    row.year = start.year;
    row.month = start.month;
    row.monthsFromNormalAge = monthsFromNormalRetirement(worker.born, start);
    row.credits = insured.credits;
    row.creditsNeeded = insured.creditsNeeded;
    return row;
  }
  // The stream is cut after the year asked for, so this must reach both the next January and the
  // full-age year: a start in 2030 with full age in 2035 asks for 2035, one in 2038 for 2039.
  const int lastYear = std::min(std::max(start.year + 1, nra.year), LAST_TABLE_YEAR);
  const PaymentStream p = paymentStreamOf(worker, start, lastMonthWorked, lastYear, tables);
  ClaimingAge row;
  row.age = age;
  row.year = start.year;
  row.month = start.month;
  row.monthsFromNormalAge = p.monthsFromNormalAge;
  row.insured = p.insured.fullyInsured();
  row.credits = p.insured.credits;
  row.creditsNeeded = p.insured.creditsNeeded;
  // A start past the tables has no months, and front() below needs one.
  if (!row.insured || p.months.empty()) return row;
  const StreamMonth& first = p.months.front();
  row.monthlyBenefit = first.due;
  row.monthlyBenefitCurrentDollars = inCurrentYearDollars(first, b, currentYear, tables);

  const bool adjusted = p.fullAge.applies && p.worksAfterStart;
  const CalendarMonth january = start.januaryOfNextYear();
  // When January is itself the full-age month of an adjusted start, the change is reported by the
  // full-age fields below instead.
  if (const StreamMonth* next = p.monthOf(january); next != nullptr && !(adjusted && january == nra)) {
    // What the first month's amount becomes by the increases alone: the same PIA and months.
    const std::int64_t carried = adjustedForStartingAgeInMonth(
        withIncreasesTo(first.piaInForce, lastIncreaseYear(first.month) + 1, january, tables),
        first.monthsFromNormalAge, b, january);
    // Compared in cents before the rounding to the dollar; a recomputed PIA or delayed credits
    // coming into force make the two differ.
    if (next->benefitCents != carried) {
      row.fromJanuary = next->due;
      row.fromJanuaryCurrentDollars = inCurrentYearDollars(*next, b, currentYear, tables);
    }
  }

  row.worksAfterStart = p.worksAfterStart;
  // The stream's years begin with the start year, so front() is the year of the start.
  if (p.worksAfterStart && !p.years.empty()) {
    row.firstYearTested = p.years.front().tested;
    row.withheldFirstYear = p.years.front().withheld;
  }
  if (adjusted) {
    row.adjustedAtFullAge = true;
    row.fullAgeYear = nra.year;
    row.fullAgeMonth = nra.month;
    row.monthsWithheld = p.fullAge.monthsWithheld;
    row.atFullAge = p.fullAge.due;
    if (const StreamMonth* m = p.monthOf(nra))
      row.atFullAgeCurrentDollars = inCurrentYearDollars(*m, b, currentYear, tables);
  }
  return row;
}

}  // namespace benefits
