#include "benefits/core/household/couple_person.hpp"

#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/law/starting_month.hpp"

namespace benefits {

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

CouplePerson couplePersonOf(const Worker& worker, std::int64_t pia, const EditionTables& tables) {
  CouplePerson out;
  const BirthDate born = worker.born;
  out.birthYear = worker.birthYear;
  out.ageZeroMonth = monthAttaining(born, 0);
  for (std::size_t k = 0; k < CLAIMING_AGES; ++k)
    out.startMonths[k] = firstMonthAtAge(born, FIRST_CLAIMING_AGE + static_cast<int>(k));
  out.normalAgeMonth = normalRetirementMonth(born);
  out.survivorFirstMonth = firstMonthThroughoutAge(born, SURVIVOR_FIRST_AGE);
  out.insuredFrom = insuredFromMonth(worker);
  const EditionTables* t = &tables;
  out.ownBenefit = [worker, t](CalendarMonth startMonth, CalendarMonth month) {
    const OwnStart start = ownStartAt(worker, startMonth, *t);
    return ownBenefitAt(worker, start, month, *t);
  };
  const int birthYear = worker.birthYear;
  out.pia = [pia, birthYear, t](CalendarMonth month) {
    return piaWithIncreasesAt(pia, birthYear, month, *t);
  };
  return out;
}

}  // namespace benefits
