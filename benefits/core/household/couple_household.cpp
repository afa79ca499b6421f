#include "benefits/core/household/couple_household.hpp"

#include <algorithm>

#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

bool insuredAt(const CouplePerson& p, CalendarMonth startMonth) {
  return p.insuredFrom && startMonth >= *p.insuredFrom;
}

// The own benefit of a start; nothing when not insured for it.
std::int64_t ownAt(const CouplePerson& p, CalendarMonth startMonth, CalendarMonth month) {
  return insuredAt(p, startMonth) && p.ownBenefit ? p.ownBenefit(startMonth, month) : 0;
}

std::int64_t piaAt(const CouplePerson& p, CalendarMonth month) {
  return p.pia ? p.pia(month) : 0;
}

// The spousal part on the worker's record, starting (and valued) in `month`, for a spouse whose
// own benefit starts in `ownStart` and a worker whose starts in `workerStart`. Without an own
// benefit the spouse's own PIA does not count against it.
std::int64_t spousalPart(const CouplePerson& spouse, CalendarMonth ownStart, const CouplePerson& worker,
                         CalendarMonth workerStart, CalendarMonth month) {
  if (!insuredAt(worker, workerStart)) return 0;
  const std::int64_t ownPia = insuredAt(spouse, ownStart) ? piaAt(spouse, month) : 0;
  return spousalReduced(spousalExcess(piaAt(worker, month), ownPia),
                        monthsBetween(month, spouse.normalAgeMonth));
}

CalendarMonth survivorNormalAgeMonth(const CouplePerson& p) {
  return p.ageZeroMonth.plusMonths(survivorNormalAgeMonths(p.birthYear));
}

// The survivor benefit of `survivor` on the record of `deceased`, who started in `deceasedStart`
// and died in `deathMonth`, for a survivor benefit starting (and valued) in `month`.
std::int64_t survivorAmount(const CouplePerson& survivor, const CouplePerson& deceased,
                            CalendarMonth deceasedStart, CalendarMonth deathMonth, CalendarMonth month) {
  const bool started = deceasedStart <= deathMonth;
  if (!insuredAt(deceased, started ? deceasedStart : deathMonth)) return 0;
  const std::int64_t pia = piaAt(deceased, month);
  std::int64_t benefit = pia;
  bool early = false;
  if (started) {
    benefit = ownAt(deceased, deceasedStart, month);
    early = deceasedStart < deceased.normalAgeMonth;
  } else if (deathMonth >= deceased.normalAgeMonth) {
    // Died past the full retirement age before starting: the credits earned to the month of death.
    benefit = ownAt(deceased, std::min(deathMonth, deceased.startMonths.back()), month);
  }
  const int monthsFrom60 = survivorNormalAgeMonths(survivor.birthYear) - SURVIVOR_FIRST_AGE * MONTHS_PER_YEAR;
  return survivorBenefit(pia, benefit, early, monthsBetween(month, survivorNormalAgeMonth(survivor)),
                         monthsFrom60);
}

CouplePair pairAt(const std::array<CouplePerson, 2>& people, int firstAge, int secondAge) {
  CouplePair out;
  out.ages = {firstAge, secondAge};
  const std::array<CalendarMonth, 2> starts = {
      people[0].startMonths[static_cast<std::size_t>(firstAge - FIRST_CLAIMING_AGE)],
      people[1].startMonths[static_cast<std::size_t>(secondAge - FIRST_CLAIMING_AGE)]};
  const CalendarMonth month = std::max(starts[0], starts[1]);
  out.bothPaidFrom = month;
  for (std::size_t k = 0; k < 2; ++k) {
    const CouplePerson& self = people[k];
    const CouplePerson& other = people[1 - k];
    const std::int64_t own = ownAt(self, starts[k], month);
    out.monthly[k] = paymentDollars(own, spousalPart(self, starts[k], other, starts[1 - k], month));
    // At or after the survivor's full retirement age: no reduction for the survivor's age.
    const std::int64_t survivor =
        insuredAt(other, starts[1 - k])
            ? survivorBenefit(piaAt(other, month), ownAt(other, starts[1 - k], month),
                              starts[1 - k] < other.normalAgeMonth, 0, 0)
            : 0;
    out.survivor[k] = paymentDollars(survivorPayment(own, survivor), 0);
  }
  return out;
}

// The household's payments in whole dollars from the first start to the last death.
std::int64_t lifetimeTotal(const std::array<CouplePerson, 2>& people,
                           const std::array<CalendarMonth, 2>& starts,
                           const std::array<CalendarMonth, 2>& deaths) {
  std::array<std::int64_t, 2> own{};
  std::array<std::int64_t, 2> spousal{};
  std::array<CalendarMonth, 2> spousalFrom{};
  for (std::size_t k = 0; k < 2; ++k) {
    own[k] = ownAt(people[k], starts[k], starts[k]);
    spousalFrom[k] = spousalStartMonth(starts[k], starts[1 - k]);
    spousal[k] = spousalPart(people[k], starts[k], people[1 - k], starts[1 - k], spousalFrom[k]);
  }
  const CalendarMonth firstDeath = std::min(deaths[0], deaths[1]);
  std::int64_t total = 0;
  // Both alive: the own benefit alone from the own start, with the spousal part from its start.
  for (std::size_t k = 0; k < 2; ++k) {
    const int ownMonths = std::max(monthsBetween(starts[k], firstDeath) + 1, 0);
    const int bothMonths = std::clamp(monthsBetween(spousalFrom[k], firstDeath) + 1, 0, ownMonths);
    total += (ownMonths - bothMonths) * paymentDollars(own[k], 0) +
             bothMonths * paymentDollars(own[k], spousal[k]);
  }
  if (deaths[0] == deaths[1]) return total;
  // The survivor alone: the larger of the own benefit and the survivor benefit.
  const std::size_t s = deaths[0] > deaths[1] ? 0 : 1;
  const std::size_t d = 1 - s;
  const CalendarMonth survivorFrom = std::max(firstDeath.plusMonths(1), people[s].survivorFirstMonth);
  const std::int64_t survivor =
      survivorFrom <= deaths[s] ? survivorAmount(people[s], people[d], starts[d], firstDeath, survivorFrom)
                                : 0;
  for (CalendarMonth m = firstDeath.plusMonths(1); m <= deaths[s]; m = m.plusMonths(1))
    total +=
        paymentDollars(survivorPayment(m >= starts[s] ? own[s] : 0, m >= survivorFrom ? survivor : 0), 0);
  return total;
}

}  // namespace

CalendarMonth lastMonthPaid(const CouplePerson& person, int age) noexcept {
  return person.ageZeroMonth.plusMonths((age + 1) * MONTHS_PER_YEAR - 1);
}

CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo) {
  CoupleHousehold out;
  out.withLifetime = livesTo.has_value();
  if (livesTo) out.livesTo = *livesTo;
  const std::array<CalendarMonth, 2> deaths = {lastMonthPaid(people[0], out.livesTo[0]),
                                               lastMonthPaid(people[1], out.livesTo[1])};
  for (int a = FIRST_CLAIMING_AGE; a <= LAST_CLAIMING_AGE; ++a)
    for (int b = FIRST_CLAIMING_AGE; b <= LAST_CLAIMING_AGE; ++b) {
      const int i = pairIndex(a, b);
      CouplePair& pair = out.pairs[static_cast<std::size_t>(i)];
      pair = pairAt(people, a, b);
      if (!livesTo) continue;
      pair.lifetime = lifetimeTotal(people,
                                    {people[0].startMonths[static_cast<std::size_t>(a - FIRST_CLAIMING_AGE)],
                                     people[1].startMonths[static_cast<std::size_t>(b - FIRST_CLAIMING_AGE)]},
                                    deaths);
      // Of equal totals the earlier start wins, the first person's age first and then the
      // spouse's: money paid sooner is the safer of two equal sums.
      if (pair.lifetime > out.pairs[static_cast<std::size_t>(out.best)].lifetime) out.best = i;
    }
  return out;
}

}  // namespace benefits
