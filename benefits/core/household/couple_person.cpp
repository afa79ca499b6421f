/*
 * Turns a worker's record into the view of a spouse that the couple's computation asks for.
 * Calendar months and the insured month are worked out at once. The payment stream, the PIA at a
 * death and the increases stay closures that run when called and read the caller's tables through
 * a stored pointer.
 */
#include "benefits/core/household/couple_person.hpp"

#include <algorithm>

#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/work_plan.hpp"

namespace benefits {

// Within this walk the status depends on a month only through its year, so the answer is either
// the first candidate or a January: when February 2030 fails, so do the other months of 2030, and
// January 2031 is the next that can pass.
std::optional<CalendarMonth> insuredFromMonth(const Worker& worker) noexcept {
  const CalendarMonth last = firstMonthAtAge(worker.born, LAST_CLAIMING_AGE);
  for (CalendarMonth m = firstMonthAtAge(worker.born, FIRST_CLAIMING_AGE); m <= last; m = m.plusMonths(1)) {
    if (insuredStatusFor(m.year, worker.birthYear, worker.earnings, worker.creditAmount).fullyInsured())
      return m;
  }
  return std::nullopt;
}

InsuredStatus recordInsuredStatus(const Worker& worker) noexcept {
  const int year = firstMonthAtAge(worker.born, LAST_CLAIMING_AGE).year;
  return insuredStatusFor(year, worker.birthYear, worker.earnings, worker.creditAmount);
}

CouplePerson couplePersonOf(const Worker& worker, const EditionTables& tables,
                            std::optional<CalendarMonth> workUntil) {
  CouplePerson out;
  const BirthDate born = worker.born;
  out.birthYear = worker.birthYear;
  out.ageZeroMonth = monthAttaining(born, 0);
  for (std::size_t k = 0; k < CLAIMING_AGES; ++k)
    out.startMonths[k] = firstMonthAtAge(born, FIRST_CLAIMING_AGE + static_cast<int>(k));
  out.normalAgeMonth = normalRetirementMonth(born);
  // monthAttaining counts ages in months, unlike firstMonthAtAge, which takes years: 60 becomes
  // 720.
  out.survivorFirstMonth = monthAttaining(born, SURVIVOR_FIRST_AGE * MONTHS_PER_YEAR);
  out.insuredFrom = insuredFromMonth(worker);
  const EditionTables* t = &tables;
  out.stream = [worker, t, workUntil](CalendarMonth start, std::span<const std::int64_t> alsoCharged) {
    return paymentStreamOf(worker, start, workUntil ? *workUntil : start.plusMonths(-1), LAST_TABLE_YEAR, *t,
                           alsoCharged);
  };
  // One who dies before starting has worked to the death, or to the last month worked before it.
  out.piaAtDeath = [worker, t, workUntil](CalendarMonth deathMonth) {
    const CalendarMonth before = deathMonth.plusMonths(-1);
    // Work can't outlast life: for a death in March 2031, a plan to work until 2035 is cut to
    // February 2031, while one ending December 2030 stands.
    const CalendarMonth stop = workUntil ? std::min(*workUntil, before) : before;
    return piaAtDeath(workerWithEarnings(worker, earningsByMonth(worker, stop)), deathMonth, *t);
  };
  out.withIncreases = [t](std::int64_t pia, int firstYear, CalendarMonth month) {
    return withIncreasesTo(pia, firstYear, month, *t);
  };
  return out;
}

}  // namespace benefits
