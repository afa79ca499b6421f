#include "benefits/core/household/couple_household.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/household/couple_person.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/payments/paid_alone.hpp"

namespace benefits {
namespace {

constexpr CalendarMonth LAST_TABLE_MONTH{LAST_TABLE_YEAR, MONTHS_PER_YEAR};

bool insuredAt(const CouplePerson& p, CalendarMonth startMonth) {
  return p.insuredFrom && startMonth >= *p.insuredFrom;
}

// A stream's month; after the tables' last month its December, which is paid on unchanged.
const StreamMonth* monthIn(const PaymentStream& s, CalendarMonth month) {
  if (s.months.empty() || month < s.start) return nullptr;
  return s.monthOf(std::min(month, s.months.back().month));
}

CalendarMonth survivorNormalAgeMonth(const CouplePerson& p) {
  return p.ageZeroMonth.plusMonths(survivorNormalAgeMonths(p.birthYear));
}

// The deceased's record as the survivor benefit reads it, figured once for a death.
struct DeceasedRecord {
  bool pays = false;
  bool started = false;
  bool early = false;     // started before the full age: the widow(er)'s limit applies
  int monthsInForce = 0;  // of reduction (negative) or of credit
  PiaAtDeath atDeath;     // for a worker who had not started
  const PaymentStream* stream = nullptr;
};

DeceasedRecord deceasedRecordOf(const CouplePerson& deceased, const PaymentStream& stream,
                                CalendarMonth deathMonth) {
  DeceasedRecord r;
  r.stream = &stream;
  r.started = stream.start < deathMonth;
  if (r.started) {
    r.pays = insuredAt(deceased, stream.start);
    r.early = stream.monthsFromNormalAge < 0;
    // An early start's reduction as it stood before the death (figured again at the full age for
    // the months withheld); a late one's credits all, those of the start year not yet paid too.
    const StreamMonth* before = monthIn(stream, deathMonth.plusMonths(-1));
    r.monthsInForce = r.early && before != nullptr ? before->monthsFromNormalAge : stream.monthsFromNormalAge;
    return r;
  }
  if (deceased.piaAtDeath) r.atDeath = deceased.piaAtDeath(deathMonth);
  r.pays = r.atDeath.insured.fullyInsured();
  r.monthsInForce = std::clamp(monthsBetween(deceased.normalAgeMonth, deathMonth), 0,
                               monthsBetween(deceased.normalAgeMonth, deceased.startMonths.back()));
  return r;
}

std::int64_t survivorAmountIn(const CouplePerson& survivor, const CouplePerson& deceased,
                              const DeceasedRecord& r, int survivorMonthsEarly, CalendarMonth month) {
  if (!r.pays) return 0;
  const CalendarMonth valued = std::min(month, LAST_TABLE_MONTH);
  std::int64_t pia = 0;
  if (r.started) {
    const StreamMonth* m = monthIn(*r.stream, valued);
    pia = m != nullptr ? m->piaInForce : 0;
  } else if (deceased.withIncreases) {
    pia = deceased.withIncreases(r.atDeath.pia, r.atDeath.firstIncreaseYear, valued);
  }
  const std::int64_t benefit =
      r.monthsInForce == 0 ? pia
                           : adjustedForStartingAgeInMonth(pia, r.monthsInForce, deceased.birthYear, valued);
  const int monthsFrom60 = survivorNormalAgeMonths(survivor.birthYear) - SURVIVOR_FIRST_AGE * MONTHS_PER_YEAR;
  return survivorBenefit(pia, benefit, r.early, survivorMonthsEarly, monthsFrom60);
}

// One pair's starts and each person's stream of them.
// The own streams are the caller's, shared by every pair a start is in; a stream figured again
// for the pair is its own (on the heap, so that a PairStreams moves without breaking the pointers).
struct PairStreams {
  std::array<CalendarMonth, 2> starts{};
  std::array<const PaymentStream*, 2> own{};
  std::array<std::shared_ptr<const PaymentStream>, 2> recharged;
  const PaymentStream& stream(std::size_t k) const noexcept { return recharged[k] ? *recharged[k] : *own[k]; }
};

// The spousal part of person k for `month` (cents, to the dime): on the other's PIA in force then,
// against the own PIA in force and the own benefit with its credits, reduced for the months before
// the full age at its start.
// The last spousal part figured and what it was figured from: months in a row mostly have the
// same PIAs and benefit, and then the same spousal part.
struct SpousalMemo {
  std::array<std::int64_t, 4> from{-1, -1, -1, -1};
  std::int64_t spousal = 0;
};

std::int64_t spousalCents(const std::array<CouplePerson, 2>& people, const PairStreams& p, std::size_t k,
                          CalendarMonth month, SpousalMemo* memo = nullptr) {
  const CouplePerson& self = people[k];
  if (!insuredAt(people[1 - k], p.starts[1 - k])) return 0;
  const CalendarMonth from = spousalStartMonth(p.starts[k], p.starts[1 - k]);
  if (month < from) return 0;
  const StreamMonth* other = monthIn(p.stream(1 - k), month);
  const StreamMonth* own = insuredAt(self, p.starts[k]) ? monthIn(p.stream(k), month) : nullptr;
  const std::array<std::int64_t, 4> inputs = {
      other != nullptr ? other->piaInForce : 0, own != nullptr ? own->piaInForce : 0,
      own != nullptr ? own->withoutCreditsCents : 0, own != nullptr ? own->benefitCents : 0};
  if (memo != nullptr && memo->from == inputs) return memo->spousal;
  const std::int64_t excess = spousalExcess(inputs[0], inputs[1]);
  const std::int64_t reduced = spousalReduced(excess, monthsBetween(from, self.normalAgeMonth));
  const std::int64_t spousal = dualEntitlement(inputs[2], inputs[3], reduced).spousalPart;
  if (memo != nullptr) *memo = {inputs, spousal};
  return spousal;
}

std::int64_t ownCents(const CouplePerson& self, const PaymentStream& stream, CalendarMonth start,
                      CalendarMonth month) {
  const StreamMonth* m = insuredAt(self, start) ? monthIn(stream, month) : nullptr;
  return m != nullptr ? m->benefitCents : 0;
}

// Whether the check of `month` is withheld; after the tables' last month none is.
bool checkWithheld(const PaymentStream& stream, CalendarMonth month) {
  const StreamMonth* m = month <= LAST_TABLE_MONTH ? monthIn(stream, month) : nullptr;
  return m != nullptr && m->checkWithheld;
}

// The spousal part in whole dollars beside the own benefit's dollars in a month.
std::int64_t spousalDollars(const std::array<CouplePerson, 2>& people, const PairStreams& p, std::size_t k,
                            CalendarMonth month) {
  const std::int64_t own = ownCents(people[k], p.stream(k), p.starts[k], month);
  return paymentDollars(own, spousalCents(people, p, k, month)) - paymentDollars(own, 0);
}

bool anyCharge(const PaymentStream& stream) {
  return std::ranges::any_of(stream.years, [](const StreamYear& y) { return y.charge > 0; });
}

// The streams of a pair: each start's own, and, where work after a start meets the earnings test,
// again with the spousal part charged beside the own benefit of both spouses' streams (the one who
// is paid it and the worker on whose record it is paid).
PairStreams pairStreams(const std::array<CouplePerson, 2>& people, const std::array<CalendarMonth, 2>& starts,
                        const std::array<const PaymentStream*, 2>& own) {
  PairStreams p;
  p.starts = starts;
  p.own = own;
  if (!anyCharge(p.stream(0)) && !anyCharge(p.stream(1))) return p;
  // Only a year with a charge withholds anything, so only its months need what is charged beside;
  // a stream whose charged months have nothing beside them stays as it is.
  std::array<std::vector<std::int64_t>, 2> beside;
  std::array<bool, 2> anyBeside{};
  for (std::size_t k = 0; k < 2; ++k) {
    beside[k].assign(static_cast<std::size_t>(monthsBetween(starts[k], LAST_TABLE_MONTH)) + 1, 0);
    for (const StreamYear& y : p.stream(k).years) {
      if (y.charge <= 0) continue;
      for (CalendarMonth m = std::max(starts[k], CalendarMonth{y.year, 1}); m.year == y.year;
           m = m.plusMonths(1)) {
        const std::int64_t dollars = spousalDollars(people, p, 0, m) + spousalDollars(people, p, 1, m);
        beside[k][static_cast<std::size_t>(monthsBetween(starts[k], m))] = dollars;
        anyBeside[k] = anyBeside[k] || dollars != 0;
      }
    }
  }
  for (std::size_t k = 0; k < 2; ++k)
    if (anyBeside[k])
      p.recharged[k] = std::make_shared<const PaymentStream>(people[k].stream(starts[k], beside[k]));
  return p;
}

CouplePair pairAt(const std::array<CouplePerson, 2>& people, const PairStreams& p,
                  const std::array<int, 2>& ages) {
  CouplePair out;
  out.ages = ages;
  const CalendarMonth month = std::max(p.starts[0], p.starts[1]);
  out.bothPaidFrom = month;
  for (std::size_t k = 0; k < 2; ++k) {
    const CouplePerson& self = people[k];
    const std::int64_t own = ownCents(self, p.stream(k), p.starts[k], month);
    out.monthly[k] = paymentDollars(own, spousalCents(people, p, k, month));
    // The other paid in `month` and dying in the next; the survivor benefit unreduced.
    const CalendarMonth death = month.plusMonths(1);
    const DeceasedRecord r = deceasedRecordOf(people[1 - k], p.stream(1 - k), death);
    const std::int64_t survivor = survivorAmountIn(self, people[1 - k], r, 0, death);
    out.survivor[k] =
        paymentDollars(survivorPayment(ownCents(self, p.stream(k), p.starts[k], death), survivor), 0);
  }
  return out;
}

// The household's payments in whole dollars from the first start to the last death.
std::int64_t lifetimeTotal(const std::array<CouplePerson, 2>& people, const PairStreams& p,
                           const std::array<CalendarMonth, 2>& deaths, const DollarsOfMonth& worth) {
  const CalendarMonth firstDeath = std::min(deaths[0], deaths[1]);
  long double total = 0.0L;
  const auto add = [&](CalendarMonth m, std::int64_t dollars) {
    if (dollars != 0) total += static_cast<long double>(dollars) * (worth ? worth(m) : 1.0L);
  };
  for (std::size_t k = 0; k < 2; ++k) {
    for (CalendarMonth m = p.starts[k]; m < firstDeath; m = m.plusMonths(1)) {
      if (checkWithheld(p.stream(k), m)) continue;
      // The worker's excess withholds the spousal part paid on the worker's record too.
      const std::int64_t spousal = checkWithheld(p.stream(1 - k), m) ? 0 : spousalCents(people, p, k, m);
      add(m, paymentDollars(ownCents(people[k], p.stream(k), p.starts[k], m), spousal));
    }
    // What a year's last withheld check exceeded the charge by is paid back after the year.
    for (const StreamYear& y : p.stream(k).years)
      if (y.year < firstDeath.year) add({y.year + 1, 1}, y.refund);
  }
  const auto whole = [&total] { return static_cast<std::int64_t>(std::llround(total)); };
  if (deaths[0] == deaths[1]) return whole();
  const std::size_t s = deaths[0] > deaths[1] ? 0 : 1;
  const std::size_t d = 1 - s;
  const CouplePerson& survivor = people[s];
  const DeceasedRecord r = deceasedRecordOf(people[d], p.stream(d), firstDeath);
  const CalendarMonth survivorFrom = survivorStartAfter(survivor, firstDeath);
  const int monthsEarly = monthsBetween(survivorFrom, survivorNormalAgeMonth(survivor));
  // The survivor benefit changes only with an increase or a January recomputation.
  std::int64_t benefit = 0;
  std::pair<int, int> figuredFor{0, 0};
  for (CalendarMonth m = firstDeath; m < deaths[s]; m = m.plusMonths(1)) {
    const std::int64_t own = m >= p.starts[s] && !checkWithheld(p.stream(s), m)
                                 ? ownCents(survivor, p.stream(s), p.starts[s], m)
                                 : 0;
    std::int64_t survivorPaid = 0;
    if (m >= survivorFrom) {
      const CalendarMonth valued = std::min(m, LAST_TABLE_MONTH);
      const std::pair<int, int> key{valued.year, lastIncreaseYear(valued)};
      if (key != figuredFor) {
        benefit = survivorAmountIn(survivor, people[d], r, monthsEarly, valued);
        figuredFor = key;
      }
      survivorPaid = benefit;
    }
    add(m, paymentDollars(survivorPayment(own, survivorPaid), 0));
  }
  return whole();
}

// The months in which what `stream` pays may change: its first, and each whose figures differ from
// the month before's (a January's recomputation or credits, an increase, the full age, a check
// withheld or paid again).
void addChangeMonths(const PaymentStream& stream, std::vector<CalendarMonth>& into) {
  const StreamMonth* before = nullptr;
  for (const StreamMonth& m : stream.months) {
    if (before == nullptr || m.piaInForce != before->piaInForce || m.benefitCents != before->benefitCents ||
        m.withoutCreditsCents != before->withoutCreditsCents || m.checkWithheld != before->checkWithheld ||
        m.due != before->due)
      into.push_back(m.month);
    before = &m;
  }
}

// One person's payments of the months `from` to `from` + `months` - 1, as `paidIn` gives them for
// the tables' months (figured once for each run of months between `changes`, in which nothing it
// reads changes), the tables' last December's paid on after it, and the refunds of `stream`'s
// years counted in their Decembers.
template <typename PaidIn>
std::vector<std::int64_t> monthByMonth(CalendarMonth start, const PaymentStream& stream, CalendarMonth from,
                                       int months, std::vector<CalendarMonth> changes, PaidIn paidIn) {
  std::vector<std::int64_t> out(static_cast<std::size_t>(std::max(months, 0)), 0);
  const CalendarMonth end = from.plusMonths(std::max(months, 0));
  changes.push_back(std::max(start, from));
  changes.push_back(LAST_TABLE_MONTH.plusMonths(1));
  changes.push_back(end);
  std::sort(changes.begin(), changes.end());
  changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
    const CalendarMonth m = changes[i];
    if (m < start || m < from || m >= end) continue;
    // Nothing changes after the tables: the last December's payment, withholding aside.
    const std::int64_t paid = m > LAST_TABLE_MONTH ? paidIn(LAST_TABLE_MONTH, false) : paidIn(m, true);
    const auto first = static_cast<std::size_t>(monthsBetween(from, m));
    const auto stop = static_cast<std::size_t>(monthsBetween(from, std::min(changes[i + 1], end)));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(first),
              out.begin() + static_cast<std::ptrdiff_t>(stop), paid);
  }
  for (const StreamYear& y : stream.years) {
    const int december = monthsBetween(from, CalendarMonth{y.year, MONTHS_PER_YEAR});
    if (y.refund != 0 && december >= 0 && december < months)
      out[static_cast<std::size_t>(december)] += y.refund;
  }
  return out;
}

}  // namespace

CalendarMonth deathMonthAfterAge(const CouplePerson& person, int age) noexcept {
  return person.ageZeroMonth.plusMonths((age + 1) * MONTHS_PER_YEAR);
}

CalendarMonth survivorStartAfter(const CouplePerson& survivor, CalendarMonth deathMonth) noexcept {
  return std::max(deathMonth.plusMonths(1), survivor.survivorFirstMonth);
}

std::int64_t survivorBenefitAfterDeath(const CouplePerson& survivor, const CouplePerson& deceased,
                                       const PaymentStream& deceasedStream, CalendarMonth deathMonth,
                                       CalendarMonth month) {
  const DeceasedRecord r = deceasedRecordOf(deceased, deceasedStream, deathMonth);
  const int monthsEarly =
      monthsBetween(survivorStartAfter(survivor, deathMonth), survivorNormalAgeMonth(survivor));
  return survivorAmountIn(survivor, deceased, r, monthsEarly, month);
}

CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo,
                                       const DollarsOfMonth& worth) {
  CoupleHousehold out;
  out.withLifetime = livesTo.has_value();
  if (livesTo) out.livesTo = *livesTo;
  const std::array<CalendarMonth, 2> deaths = {deathMonthAfterAge(people[0], out.livesTo[0]),
                                               deathMonthAfterAge(people[1], out.livesTo[1])};
  // Each start's own stream, figured once for the nine pairs it is in.
  std::array<std::vector<PaymentStream>, 2> own;
  for (std::size_t k = 0; k < 2; ++k)
    for (const CalendarMonth start : people[k].startMonths)
      own[k].push_back(people[k].stream(start, {}));
  for (int a = FIRST_CLAIMING_AGE; a <= LAST_CLAIMING_AGE; ++a)
    for (int b = FIRST_CLAIMING_AGE; b <= LAST_CLAIMING_AGE; ++b) {
      const auto ia = static_cast<std::size_t>(a - FIRST_CLAIMING_AGE);
      const auto ib = static_cast<std::size_t>(b - FIRST_CLAIMING_AGE);
      const PairStreams p = pairStreams(people, {people[0].startMonths[ia], people[1].startMonths[ib]},
                                        {&own[0][ia], &own[1][ib]});
      const int i = pairIndex(a, b);
      CouplePair& pair = out.pairs[static_cast<std::size_t>(i)];
      pair = pairAt(people, p, {a, b});
      if (!livesTo) continue;
      pair.lifetime = lifetimeTotal(people, p, deaths, worth);
      // Of equal totals the earlier start wins, the first person's age first and then the
      // spouse's: money paid sooner is the safer of two equal sums.
      if (pair.lifetime > out.pairs[static_cast<std::size_t>(out.best)].lifetime) out.best = i;
    }
  return out;
}

CoupleHousehold coupleInTodaysDollars(const std::array<Worker, 2>& workers, const EditionTables& tables,
                                      const std::array<std::optional<CalendarMonth>, 2>& workUntil,
                                      int currentYear, const std::optional<std::array<int, 2>>& livesTo) {
  const EditionTables steady = projectedWithoutInflation(tables);
  const DollarsOfMonth worth = [&tables, currentYear](CalendarMonth m) {
    return todaysDollarsFactor(m, currentYear, tables);
  };
  const auto inToday = [&worth](std::int64_t dollars, CalendarMonth m) {
    return static_cast<std::int64_t>(std::llround(static_cast<long double>(dollars) * worth(m)));
  };
  CoupleHousehold out = computeCoupleHousehold(
      {couplePersonOf(workers[0], tables, workUntil[0]), couplePersonOf(workers[1], tables, workUntil[1])},
      std::nullopt);
  const CoupleHousehold today = computeCoupleHousehold(
      {couplePersonOf(workers[0], steady, workUntil[0]), couplePersonOf(workers[1], steady, workUntil[1])},
      livesTo, worth);
  out.withLifetime = today.withLifetime;
  out.livesTo = today.livesTo;
  out.best = today.best;
  for (std::size_t i = 0; i < out.pairs.size(); ++i) {
    CouplePair& pair = out.pairs[i];
    const CouplePair& steadyPair = today.pairs[i];
    for (std::size_t k = 0; k < 2; ++k) {
      pair.monthlyCurrentDollars[k] = inToday(steadyPair.monthly[k], steadyPair.bothPaidFrom);
      pair.survivorCurrentDollars[k] = inToday(steadyPair.survivor[k], steadyPair.bothPaidFrom.plusMonths(1));
    }
    pair.lifetime = steadyPair.lifetime;
  }
  return out;
}

std::array<std::vector<std::int64_t>, 2> paidWhileBothLive(
    const std::array<CouplePerson, 2>& people, const std::array<CalendarMonth, 2>& starts,
    const std::array<const PaymentStream*, 2>& ownStreams, CalendarMonth from, int months,
    const std::array<const std::vector<CalendarMonth>*, 2>& ownChanges) {
  const PairStreams p = pairStreams(people, starts, ownStreams);
  const auto addChanges = [&](std::size_t k, std::vector<CalendarMonth>& into) {
    if (p.recharged[k] || ownChanges[k] == nullptr)
      addChangeMonths(p.stream(k), into);
    else
      into.insert(into.end(), ownChanges[k]->begin(), ownChanges[k]->end());
  };
  std::array<std::vector<std::int64_t>, 2> out;
  for (std::size_t k = 0; k < 2; ++k) {
    SpousalMemo memo;
    // What a month pays reads both streams' figures and whether the spousal part has started.
    std::vector<CalendarMonth> changes = {spousalStartMonth(p.starts[k], p.starts[1 - k])};
    addChanges(k, changes);
    addChanges(1 - k, changes);
    out[k] = monthByMonth(
        p.starts[k], p.stream(k), from, months, std::move(changes), [&](CalendarMonth m, bool tested) {
          if (tested && checkWithheld(p.stream(k), m)) return std::int64_t{0};
          const std::int64_t spousal =
              tested && checkWithheld(p.stream(1 - k), m) ? 0 : spousalCents(people, p, k, m, &memo);
          return paymentDollars(ownCents(people[k], p.stream(k), p.starts[k], m), spousal);
        });
  }
  return out;
}

std::vector<CalendarMonth> changeMonthsOf(const PaymentStream& stream) {
  std::vector<CalendarMonth> out;
  addChangeMonths(stream, out);
  return out;
}

std::vector<std::int64_t> paidAlone(const CouplePerson& person, const PaymentStream& stream,
                                    CalendarMonth from, int months) {
  // A stream on which the person is not insured pays nothing, and so withholds nothing either.
  if (!insuredAt(person, stream.start))
    return std::vector<std::int64_t>(static_cast<std::size_t>(std::max(months, 0)), 0);
  return paidAlone(stream, from, months);
}

}  // namespace benefits
