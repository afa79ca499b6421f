/*
 * Prepares one Worker for the household computation: the months are worked out at once as month
 * indexes, while the own benefit and the PIA become callbacks that compute the amount for
 * whichever month is asked.
 */
#include "benefits/core/couple_person.hpp"

#include "benefits/core/birth_date.hpp"
#include "benefits/core/couple_rules.hpp"
#include "benefits/core/starting_month.hpp"

namespace benefits {

int insuredFromMonth(const Worker& worker) noexcept {
  const int first = firstMonthAtAge(worker.born, FIRST_CLAIMING_AGE).index();
  const int last = firstMonthAtAge(worker.born, LAST_CLAIMING_AGE).index();
  // The test depends on the month's year alone, so the result is the first month at 62, a later
  // January, or NEVER_INSURED.
  for (int m = first; m <= last; ++m) {
    const int year = CalendarMonth::ofIndex(m).year;
    if (insuredStatusFor(year, worker.birthYear, worker.earnings, worker.creditAmount).fullyInsured())
      return m;
  }
  return NEVER_INSURED;
}

// Judged for the year of the first month at 70, the latest start considered.
InsuredStatus recordInsuredStatus(const Worker& worker) noexcept {
  const int year = firstMonthAtAge(worker.born, LAST_CLAIMING_AGE).year;
  return insuredStatusFor(year, worker.birthYear, worker.earnings, worker.creditAmount);
}

CouplePerson couplePersonOf(const Worker& worker, std::int64_t pia, const EditionTables& tables) {
  CouplePerson out;
  const BirthDate born = worker.born;
  out.birthYear = worker.birthYear;
  out.ageZeroMonth = monthAttaining(born, 0).index();
  for (std::size_t k = 0; k < CLAIMING_AGES; ++k)
    out.startMonths[k] = firstMonthAtAge(born, FIRST_CLAIMING_AGE + static_cast<int>(k)).index();
  out.normalAgeMonth = normalRetirementMonth(born).index();
  out.survivorFirstMonth = firstMonthThroughoutAge(born, SURVIVOR_FIRST_AGE).index();
  out.insuredFrom = insuredFromMonth(worker);
  // The callbacks hold this pointer and not a copy, so `tables` must outlive the returned
  // CouplePerson; the worker is captured by value.
  const EditionTables* t = &tables;
  out.ownBenefit = [worker, t](int startMonth, int month) {
    const OwnStart start = ownStartAt(worker, CalendarMonth::ofIndex(startMonth), *t);
    return ownBenefitAt(worker, start, CalendarMonth::ofIndex(month), *t);
  };
  const int birthYear = worker.birthYear;
  out.pia = [pia, birthYear, t](int month) {
    return piaWithIncreasesAt(pia, birthYear, CalendarMonth::ofIndex(month), *t);
  };
  return out;
}

}  // namespace benefits
