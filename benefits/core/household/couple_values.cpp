/*
 * Prices each pair of starting months of a couple in the current year's dollars. coupleClaimingOf
 * figures every spouse's own streams once per start, turns them into alone and survivor tables,
 * and leaves the payments while both live to a callback that works them out for one pair at a
 * time. computeCoupleValues runs the engine over the grid of pairs and keeps the best, and valueOf
 * looks a pair up by its months. Monthly tables here count from the as-of month as month 0.
 */
#include "benefits/core/household/couple_values.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/law/couple_rules.hpp"

namespace benefits {
namespace {

std::size_t at(int k) noexcept {
  return static_cast<std::size_t>(k);
}

// What the BothAlivePayments of one couple reads, shared by its copies.
struct Household {
  std::array<CouplePerson, 2> people;
  // For spouse k, `starts[k]`, `streams[k]` and `changes[k]` run in parallel: element i of each
  // belongs to the same start, and i is the number the callback receives for that start.
  std::array<std::vector<CalendarMonth>, 2> starts;
  std::array<std::vector<PaymentStream>, 2> streams;               // the own stream of each start
  std::array<std::vector<std::vector<CalendarMonth>>, 2> changes;  // changeMonthsOf each
  CalendarMonth asOf;
  std::vector<double> toToday;  // the current year's dollars of a dollar paid for month k
};

// `toToday` must be at least as long as `dollars`, as element k of both stands for the same month.
std::vector<double> inTodaysDollars(const std::vector<std::int64_t>& dollars,
                                    const std::vector<double>& toToday) {
  std::vector<double> out(dollars.size());
  for (std::size_t k = 0; k < dollars.size(); ++k)
    out[k] = static_cast<double>(dollars[k]) * toToday[k];
  return out;
}

// The survivor table of `self` on the record of `other`: for each of the other's starts, the
// survivor benefit after a death in each month, at the survivor benefit's start, in today's
// dollars. A death before the other's start leaves the same record whatever the start, so it is
// figured once a month of death.
std::vector<std::vector<double>> survivorTables(const Household& h, std::size_t self, int months,
                                                int deathsThatMatter) {
  const std::size_t other = 1 - self;
  const CouplePerson& survivor = h.people[self];
  const CouplePerson& deceased = h.people[other];
  // Keyed by the month of death d alone, and kept across the loop over the other's starts, so
  // later starts reuse what an earlier one figured.
  std::map<int, double> beforeAnyStart;
  std::vector<std::vector<double>> out;
  out.reserve(h.streams[other].size());
  for (const PaymentStream& stream : h.streams[other]) {
    // Rows from deathsThatMatter on keep this 0, so the table has the full `months` length
    // whatever the lives.
    std::vector<double> table(at(months), 0.0);
    for (int d = 0; d < deathsThatMatter; ++d) {
      const CalendarMonth death = h.asOf.plusMonths(d);
      // Strictly before: with a start in June 2030, a death in June 2030 counts as not started and
      // one in July as started.
      const bool started = stream.start < death;
      if (!started) {
        if (const auto known = beforeAnyStart.find(d); known != beforeAnyStart.end()) {
          table[at(d)] = known->second;
          continue;
        }
      }
      const CalendarMonth from = survivorStartAfter(survivor, death);
      const std::int64_t cents = survivorBenefitAfterDeath(survivor, deceased, stream, death, from);
      // A survivor benefit can begin after the last month the factors cover, for instance when the
      // survivor is far from 60. The last factor is used then: with 600 months, an offset of 610
      // reads element 599.
      const int k = std::min(monthsBetween(h.asOf, from), months - 1);
      const double value = static_cast<double>(paymentDollars(cents, 0)) * h.toToday[at(k)];
      table[at(d)] = value;
      if (!started) beforeAnyStart.emplace(d, value);
    }
    out.push_back(std::move(table));
  }
  return out;
}

}  // namespace

CoupleClaimingInputs coupleClaimingOf(const std::array<CouplePerson, 2>& people, const EditionTables& tables,
                                      const CoupleValueAssumptions& assumptions) {
  // Held by shared pointer because the callback built below outlives this function and reads the
  // streams on each call.
  auto h = std::make_shared<Household>();
  h->people = people;
  h->asOf = assumptions.asOf;
  CoupleClaimingInputs out;
  for (std::size_t k = 0; k < 2; ++k) {
    const CouplePerson& p = people[k];
    SpouseClaiming& side = out.claiming.spouses[k];
    // The age is in months: age zero in January 1964 and an as-of month of March 2026 give 746.
    side.life = {assumptions.sex[k], monthsBetween(p.ageZeroMonth, assumptions.asOf)};
    side.survivorFirstMonth = monthsBetween(assumptions.asOf, p.survivorFirstMonth);
    // Starts already past are left out. For someone whose last start at 70 is before the as-of
    // month, the loop doesn't run and the lists stay empty.
    for (CalendarMonth m = std::max(p.startMonths.front(), assumptions.asOf); m <= p.startMonths.back();
         m = m.plusMonths(1)) {
      h->starts[k].push_back(m);
      h->streams[k].push_back(p.stream(m, {}));
      h->changes[k].push_back(changeMonthsOf(h->streams[k].back()));
    }
  }
  // The horizon is taken from the claiming as filled so far, so the loop above must finish for
  // both spouses first. The factors need the horizon, and the tables below need the factors, hence
  // the second loop.
  const int months = coupleMonths(out.claiming);
  h->toToday = todaysDollarsFactors(assumptions.asOf, months, assumptions.currentYear, tables);
  for (std::size_t k = 0; k < 2; ++k) {
    SpouseClaiming& side = out.claiming.spouses[k];
    for (const PaymentStream& stream : h->streams[k])
      side.alone.push_back(
          inTodaysDollars(paidAlone(people[k], stream, assumptions.asOf, months), h->toToday));
    // A death after either life's end has no chance: its row stays 0.
    const int deaths = std::min({months, mortality::monthsToLive(out.claiming.spouses[0].life),
                                 mortality::monthsToLive(out.claiming.spouses[1].life)});
    // Indexed by the other spouse's start and then the month of death, whereas `side.alone` goes
    // by this spouse's own start and then the month paid.
    side.survivor = survivorTables(*h, k, months, deaths);
  }
  // `first` and `second` are places in `starts`, not ages, and both spans must have room for
  // `months` elements.
  out.claiming.bothAlive = [h, months](int first, int second, std::span<double> firstPaid,
                                       std::span<double> secondPaid) {
    const std::array<const PaymentStream*, 2> own = {&h->streams[0][at(first)], &h->streams[1][at(second)]};
    const auto paid = paidWhileBothLive(h->people, {own[0]->start, own[1]->start}, own, h->asOf, months,
                                        {&h->changes[0][at(first)], &h->changes[1][at(second)]});
    for (int k = 0; k < months; ++k) {
      firstPaid[at(k)] = static_cast<double>(paid[0][at(k)]) * h->toToday[at(k)];
      secondPaid[at(k)] = static_cast<double>(paid[1][at(k)]) * h->toToday[at(k)];
    }
  };
  out.starts = h->starts;
  return out;
}

std::optional<double> CoupleValues::valueOf(CalendarMonth first, CalendarMonth second) const noexcept {
  const auto place = [](const std::vector<CalendarMonth>& months,
                        CalendarMonth m) -> std::optional<std::size_t> {
    const auto it = std::ranges::find(months, m);
    if (it == months.end()) return std::nullopt;
    return static_cast<std::size_t>(it - months.begin());
  };
  const auto i = place(starts[0], first);
  const auto j = place(starts[1], second);
  // This also covers a result without values: when either list of starts is empty its month isn't
  // found, so the index below is never formed.
  if (!i || !j) return std::nullopt;
  // With 20 starts for the second spouse, places 2 and 3 give element 2 * 20 + 3 = 43.
  return values[*i * starts[1].size() + *j];
}

CoupleValues computeCoupleValues(const std::array<CouplePerson, 2>& people, const EditionTables& tables,
                                 const CoupleValueAssumptions& assumptions) {
  CoupleValues out;
  out.assumptions = assumptions;
  const CoupleClaimingInputs inputs = coupleClaimingOf(people, tables, assumptions);
  out.starts = inputs.starts;
  out.ageZero = {people[0].ageZeroMonth, people[1].ageZeroMonth};
  for (std::size_t k = 0; k < 2; ++k) {
    const mortality::Life& life = inputs.claiming.spouses[k].life;
    out.lifeExpectancy[k] = mortality::lifeExpectancy(life.sex, life.ageMonths);
  }
  // With no start left for one spouse there is no pair to value: the result keeps its starts,
  // age-zero months and life expectancies, while `best` stays unset and `values` empty.
  if (out.starts[0].empty() || out.starts[1].empty()) return out;
  CoupleExpectedValues engine(inputs.claiming, assumptions.discountPercent / 100.0);
  out.values.reserve(out.starts[0].size() * out.starts[1].size());
  PairValue best{0, 0, 0.0};
  for (int i = 0; i < engine.firstStarts(); ++i)
    for (int j = 0; j < engine.secondStarts(); ++j) {
      const double v = engine.value(i, j);
      // Of equal values the earlier start, the first person's first: money sooner is the safer.
      if (out.values.empty() || v > best.value) best = {i, j, v};
      // Added only after the comparison, because an empty `values` is what lets the first pair
      // become the best even when its value is not above 0. The second spouse's start varies
      // fastest, which is the layout valueOf indexes.
      out.values.push_back(v);
    }
  out.best = best;
  return out;
}

}  // namespace benefits
