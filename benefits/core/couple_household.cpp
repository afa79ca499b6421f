#include "benefits/core/couple_household.hpp"

#include <algorithm>

#include "benefits/core/couple_rules.hpp"
#include "benefits/core/rules.hpp"

namespace benefits {
namespace {

bool insuredAt(const CouplePerson& p, int startMonth) {
  return startMonth >= p.insuredFrom;
}

// The own benefit of a start; nothing when not insured for it.
std::int64_t ownAt(const CouplePerson& p, int startMonth, int month) {
  return insuredAt(p, startMonth) && p.ownBenefit ? p.ownBenefit(startMonth, month) : 0;
}

std::int64_t piaAt(const CouplePerson& p, int month) {
  return p.pia ? p.pia(month) : 0;
}

// The spousal part on the worker's record, starting (and valued) in `month`, for a spouse whose
// own benefit starts in `ownStart` and a worker whose starts in `workerStart`. Without an own
// benefit the spouse's own PIA does not count against it.
std::int64_t spousalPart(const CouplePerson& spouse, int ownStart, const CouplePerson& worker,
                         int workerStart, int month) {
  if (!insuredAt(worker, workerStart)) return 0;
  const std::int64_t ownPia = insuredAt(spouse, ownStart) ? piaAt(spouse, month) : 0;
  return spousalReduced(spousalExcess(piaAt(worker, month), ownPia), spouse.normalAgeMonth - month);
}

int survivorNormalAgeMonth(const CouplePerson& p) {
  return p.ageZeroMonth + survivorNormalAgeMonths(p.birthYear);
}

// The survivor benefit of `survivor` on the record of `deceased`, who started in `deceasedStart`
// and died in `deathMonth`, for a survivor benefit starting (and valued) in `month`.
std::int64_t survivorAmount(const CouplePerson& survivor, const CouplePerson& deceased, int deceasedStart,
                            int deathMonth, int month) {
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
  return survivorBenefit(pia, benefit, early, survivorNormalAgeMonth(survivor) - month, monthsFrom60);
}

CouplePair pairAt(const std::array<CouplePerson, 2>& people, int firstAge, int secondAge) {
  CouplePair out;
  out.ages = {firstAge, secondAge};
  const std::array<int, 2> starts = {
      people[0].startMonths[static_cast<std::size_t>(firstAge - FIRST_CLAIMING_AGE)],
      people[1].startMonths[static_cast<std::size_t>(secondAge - FIRST_CLAIMING_AGE)]};
  const int month = std::max(starts[0], starts[1]);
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
std::int64_t lifetimeTotal(const std::array<CouplePerson, 2>& people, const std::array<int, 2>& starts,
                           const std::array<int, 2>& deaths) {
  std::array<std::int64_t, 2> own{};
  std::array<std::int64_t, 2> spousal{};
  std::array<int, 2> spousalFrom{};
  for (std::size_t k = 0; k < 2; ++k) {
    own[k] = ownAt(people[k], starts[k], starts[k]);
    spousalFrom[k] = spousalStartMonth(starts[k], starts[1 - k]);
    spousal[k] = spousalPart(people[k], starts[k], people[1 - k], starts[1 - k], spousalFrom[k]);
  }
  const int firstDeath = std::min(deaths[0], deaths[1]);
  std::int64_t total = 0;
  // Both alive.
  for (std::size_t k = 0; k < 2; ++k)
    for (int m = starts[k]; m <= firstDeath; ++m)
      total += m >= spousalFrom[k] ? paymentDollars(own[k], spousal[k]) : paymentDollars(own[k], 0);
  if (deaths[0] == deaths[1]) return total;
  // The survivor alone: the larger of the own benefit and the survivor benefit.
  const std::size_t s = deaths[0] > deaths[1] ? 0 : 1;
  const std::size_t d = 1 - s;
  const int survivorFrom = std::max(firstDeath + 1, people[s].survivorFirstMonth);
  const std::int64_t survivor =
      survivorFrom <= deaths[s] ? survivorAmount(people[s], people[d], starts[d], firstDeath, survivorFrom)
                                : 0;
  for (int m = firstDeath + 1; m <= deaths[s]; ++m)
    total +=
        paymentDollars(survivorPayment(m >= starts[s] ? own[s] : 0, m >= survivorFrom ? survivor : 0), 0);
  return total;
}

}  // namespace

int lastMonthPaid(const CouplePerson& person, int age) noexcept {
  return person.ageZeroMonth + (age + 1) * MONTHS_PER_YEAR - 1;
}

CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo) {
  CoupleHousehold out;
  out.withLifetime = livesTo.has_value();
  if (livesTo) out.livesTo = *livesTo;
  const std::array<int, 2> deaths = {lastMonthPaid(people[0], out.livesTo[0]),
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
      if (pair.lifetime > out.pairs[static_cast<std::size_t>(out.best)].lifetime) out.best = i;
    }
  return out;
}

}  // namespace benefits
