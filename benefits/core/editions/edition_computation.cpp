/*
 * Computes the result screen's figures and the rows of starting ages from one Worker. The screen's
 * intermediate figures come from piaOfEarningsBefore and withIncreasesTo, while its final amount
 * comes from claimingRowOf, which also makes the table's rows, so the two agree for the same
 * start. claimingMonthsOf rebuilds the Worker from the same inputs and lists the starts month by
 * month.
 */
#include "benefits/core/editions/edition_computation.hpp"

#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/claiming_row.hpp"
#include "benefits/core/payments/own_benefit.hpp"

namespace benefits {

EditionComputation computeEditionBenefit(const PersonalData& personal, const WageTable& wages,
                                         const EditionTables& tables) noexcept {
  EditionComputation out;
  const Worker worker = workerOf(birthDateOf(personal), wages, personal.futureEarnings, tables);
  const int b = worker.birthYear;
  const int c = indexYear(personal.currentYear, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.born = worker.born;
  out.birthYear = b;
  out.indexingYear = b + INDEXING_AGE;
  out.eligibilityYear = b + ELIGIBILITY_AGE;
  const int e = out.eligibilityYear;
  // The result screen's amount is the start at the normal-retirement month: the earnings and the
  // credits of the years before its year, as the table's row for that month counts them.
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.firstYearAfterRetirement = out.normalRetirement.year;
  out.elapsedYears = elapsedYearsOf(b);
  out.computationYears = worker.computationYears;
  out.firstBendPoint = tables.firstBendPoint[e];
  out.secondBendPoint = tables.secondBendPoint[e];
  out.lastYearInFile = worker.lastYearInFile;
  out.futureEarnings = personal.futureEarnings;
  // Shows the amount actually assumed, read from the file's last year with earnings; with no such
  // year the entered amount stays.
  if (personal.futureEarnings.kind == FutureEarnings::Kind::LAST_YEAR && worker.lastYearInFile != 0)
    out.futureEarnings.cents = worker.earnings[worker.lastYearInFile];

  // Wages from the normal-retirement year on are left out of these figures, even when the file has
  // them.
  const PiaFigures screen = piaOfEarningsBefore(out.firstYearAfterRetirement, worker, tables);
  out.taxableMaximum = tables.taxableMaximum;
  out.averageWageIndex = tables.averageWageIndex;
  out.cappedWages = screen.capped;
  out.indexedWages = screen.indexed;
  out.bestYears = screen.bestYears;
  out.bestYearsSum = screen.sum;
  out.aime = screen.aime;
  out.formulaAmount = screen.formula;
  out.pia = screen.pia;
  out.insured = insuredStatusFor(out.firstYearAfterRetirement, b, worker.earnings, worker.creditAmount);
  // The increases paid in the current year's months before December: those to its January.
  IncreaseSteps steps;
  // Besides returning the final amount, the call fills steps, which the next two lines copy for
  // display. With e = 2012 and c = 2015 they are the increases of 2012 to 2014.
  out.increasedPia = withIncreasesTo(out.pia, e, {c, 1}, tables, &steps);
  out.increases = steps.steps;
  out.increaseCount = steps.count;
  // The result is the normal-age start's row in the current year's dollars, figured as each row.
  out.monthlyBenefit = claimingRowOf(worker, 0, out.normalRetirement, personal.workUntil, c, tables)
                           .monthlyBenefitCurrentDollars;

  for (int age = FIRST_CLAIMING_AGE; age <= LAST_CLAIMING_AGE; ++age)
    out.claimingAges.ages[static_cast<std::size_t>(out.claimingAges.count++)] =
        claimingRowOf(worker, age, firstMonthAtAge(worker.born, age), personal.workUntil, c, tables);
  return out;
}

}  // namespace benefits

namespace benefits {

// Unlike computeEditionBenefit this is not noexcept, because growing the vector can throw.
std::vector<ClaimingAge> claimingMonthsOf(const PersonalData& personal, const WageTable& wages,
                                          const EditionTables& tables) {
  const Worker worker = workerOf(birthDateOf(personal), wages, personal.futureEarnings, tables);
  const int c = indexYear(personal.currentYear, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  const CalendarMonth last = monthAttaining(worker.born, LAST_CLAIMING_AGE * MONTHS_PER_YEAR);
  std::vector<ClaimingAge> rows;
  int age = FIRST_CLAIMING_AGE;
  // Both ends are included, so the month in which the last claiming age is attained has its row.
  for (CalendarMonth m = firstMonthAtAge(worker.born, FIRST_CLAIMING_AGE); m <= last; m = m.plusMonths(1)) {
    // The age carries over from month to month and moves up once the month of the next birthday
    // age is reached. For a birth on June 15, 1960 the row of May 2023 still says 62 and that of
    // June 2023 says 63. The first condition stops it at the last claiming age.
    while (age < LAST_CLAIMING_AGE && monthAttaining(worker.born, (age + 1) * MONTHS_PER_YEAR) <= m)
      ++age;
    rows.push_back(claimingRowOf(worker, age, m, personal.workUntil, c, tables));
  }
  return rows;
}

}  // namespace benefits
