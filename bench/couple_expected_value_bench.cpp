// A couple's best pair of starting months: every pair of the 97 months from 62 to 70 of each
// spouse valued by the expected-value engine, with amounts of the shape the law gives (a reduced or
// credited own benefit, a spousal excess from the later start, a survivor benefit for each month of
// death). Beside it one pair alone, and one life's expected value, the unit a single report pays.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "benefits/core/household/couple_expected_value.hpp"

namespace {

// Ages and durations below are counted in months, and index 0 of a benefit series is the as-of
// month.
constexpr int YEAR = 12;
constexpr int FULL_AGE = 67 * YEAR;
constexpr int STARTS = 8 * YEAR + 1;

// Share of the full amount paid for a start at this age. The first 36 early months cost 5/900 each
// and further ones 5/1200, so 62 gives 1 - 0.2 - 0.1 = 0.7; a start at 70 is 36 months late and
// gives 1.24.
double ownFactor(int startAge) {
  const int m = startAge - FULL_AGE;
  if (m >= 0) return 1.0 + m * 2.0 / 300.0;
  return 1.0 - std::min(-m, 36) * 5.0 / 900.0 - std::max(-m - 36, 0) * 5.0 / 1200.0;
}

struct Spouse {
  mortality::Life life;
  double pia;
  // Turns a start at 62 into a month index: 744 - 737 = 7 for the first spouse, 744 - 722 = 22 for
  // the second.
  int firstStart() const { return 62 * YEAR - life.ageMonths; }
};

// Both spouses a little before 62 at the as-of month, so that no start is past.
benefits::CoupleClaiming couple() {
  const Spouse people[2] = {{{mortality::Sex::male, 61 * YEAR + 5}, 2650},
                            {{mortality::Sex::female, 60 * YEAR + 2}, 1020}};
  benefits::CoupleClaiming c;
  c.spouses[0].life = people[0].life;
  c.spouses[1].life = people[1].life;
  // The lives must be set before this call, because the horizon is computed from them; n then
  // sizes every series.
  const int n = benefits::coupleMonths(c);
  for (int who = 0; who < 2; ++who) {
    const Spouse& p = people[who];
    const Spouse& o = people[1 - who];
    benefits::SpouseClaiming& s = c.spouses[who];
    // Negative here (-17 and -2), as both spouses are already past 60; the max with d + 1 below
    // then picks the month after the death.
    s.survivorFirstMonth = 60 * YEAR - p.life.ageMonths;
    for (int i = 0; i < STARTS; ++i) {
      const int start = p.firstStart() + i;
      std::vector<double> own(static_cast<std::size_t>(n), 0.0);
      std::fill(own.begin() + start, own.end(), std::floor(p.pia * ownFactor(62 * YEAR + i)));
      s.alone.push_back(std::move(own));
      // Unlike `alone`, which is indexed by this spouse's own start, `survivor` is indexed by the
      // other spouse's start i, then by the month of death d.
      std::vector<double> survivor(static_cast<std::size_t>(n));
      const int otherStart = o.firstStart() + i;
      for (int d = 0; d < n; ++d) {
        // A death after the other's start passes on the amount being paid, but at least 82.5% of
        // the full one; a death up to and including the start month passes on the full amount.
        const double record =
            otherStart < d ? std::max(std::floor(o.pia * ownFactor(62 * YEAR + i)), o.pia * 0.825) : o.pia;
        const int age = p.life.ageMonths + std::max(d + 1, s.survivorFirstMonth);
        // Falls in a straight line from 1 at full age to 0.715 at 60.
        const double reduction =
            age >= FULL_AGE ? 1.0 : 1.0 - 0.285 * (FULL_AGE - age) / (FULL_AGE - 60.0 * YEAR);
        survivor[static_cast<std::size_t>(d)] = std::floor(record * reduction);
      }
      s.survivor.push_back(std::move(survivor));
    }
  }
  const double excess = std::max(people[0].pia / 2 - people[1].pia, 0.0);
  // Built after the loop, since it copies the finished `alone` series. Captures are by value
  // because the function outlives this call inside the returned object.
  c.bothAlive = [people, excess, own0 = c.spouses[0].alone, own1 = c.spouses[1].alone](
                    int i, int j, std::span<double> first, std::span<double> second) {
    std::copy(own0[static_cast<std::size_t>(i)].begin(), own0[static_cast<std::size_t>(i)].end(),
              first.begin());
    std::copy(own1[static_cast<std::size_t>(j)].begin(), own1[static_cast<std::size_t>(j)].end(),
              second.begin());
    // The excess, 1325 - 1020 = 305, goes to the second spouse only and waits until both have
    // started. For i = j = 0 that is month 22, 60 months early: floor(305 * 0.65) = 198.
    const int spousalStart = std::max(people[0].firstStart() + i, people[1].firstStart() + j);
    const int early = std::max(FULL_AGE - (people[1].life.ageMonths + spousalStart), 0);
    const double spousal = std::floor(
        excess * (1.0 - std::min(early, 36) * 25.0 / 3600.0 - std::max(early - 36, 0) * 5.0 / 1200.0));
    for (std::size_t k = static_cast<std::size_t>(spousalStart); k < second.size(); ++k)
      second[k] += spousal;
  };
  return c;
}

void BM_coupleBestPair(benchmark::State& state) {
  const benefits::CoupleClaiming c = couple();
  benefits::PairValue best;
  for (auto _ : state) {
    // Constructed inside the loop, so its setup is part of the measured time, unlike in
    // BM_couplePair.
    benefits::CoupleExpectedValues values(c, 0.025);
    best = values.best();
    benchmark::DoNotOptimize(best);
  }
  state.counters["pairs"] = STARTS * STARTS;
  state.counters["bestFirst"] = best.first;
  state.counters["bestSecond"] = best.second;
}
BENCHMARK(BM_coupleBestPair)->Unit(benchmark::kMillisecond);

void BM_couplePair(benchmark::State& state) {
  const benefits::CoupleClaiming c = couple();
  benefits::CoupleExpectedValues values(c, 0.025);
  // Index 48 is a start at 66 for each spouse.
  for (auto _ : state)
    benchmark::DoNotOptimize(values.value(STARTS / 2, STARTS / 2));
}
BENCHMARK(BM_couplePair)->Unit(benchmark::kMicrosecond);

void BM_couplePairExact(benchmark::State& state) {
  const benefits::CoupleClaiming c = couple();
  for (auto _ : state)
    benchmark::DoNotOptimize(benefits::exactCoupleExpectedValue(c, STARTS / 2, STARTS / 2, 0.025));
}
BENCHMARK(BM_couplePairExact)->Unit(benchmark::kMicrosecond);

void BM_oneLife(benchmark::State& state) {
  const benefits::CoupleClaiming c = couple();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        mortality::expectedValue(c.spouses[0].life, c.spouses[0].alone[STARTS / 2], 0.025));
}
BENCHMARK(BM_oneLife)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
