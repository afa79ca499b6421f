#include "benefits/core/household/couple_expected_value.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace benefits {
namespace {

std::size_t at(int k) noexcept {
  return static_cast<std::size_t>(k);
}

// A sequence of amounts cut or filled with 0 to `months` elements, so that every month reads.
std::vector<double> padded(const std::vector<double>& amounts, int months) {
  std::vector<double> out(at(months), 0.0);
  std::copy_n(amounts.begin(), std::min(amounts.size(), out.size()), out.begin());
  return out;
}

// Survival to the first day of each month 0 to `months`, 0 past 120.
std::vector<double> aliveAtMonths(const mortality::Life& life, int months) {
  std::vector<double> alive = mortality::survivalCurve(life.sex, life.ageMonths);
  alive.resize(at(months) + 1, 0.0);
  return alive;
}

// What the survivor is paid for month k, the other having died in month d <= k.
double survivorPaid(double own, double survivorBenefit, int survivorFirstMonth, int d, int k) noexcept {
  if (k == d) return own;
  const int survivorStart = std::max(d + 1, survivorFirstMonth);
  return k >= survivorStart ? std::max(own, survivorBenefit) : own;
}

// The first element from which a sequence holds its last value to the end (0 for an empty one).
int steadyFrom(const std::vector<double>& values) noexcept {
  if (values.empty()) return 0;
  std::size_t from = values.size() - 1;
  while (from > 0 && values[from - 1] == values.back())
    --from;
  return static_cast<int>(from);
}

}  // namespace

int coupleMonths(const CoupleClaiming& couple) noexcept {
  return std::max(mortality::monthsToLive(couple.spouses[0].life),
                  mortality::monthsToLive(couple.spouses[1].life));
}

double exactCoupleExpectedValue(const CoupleClaiming& couple, int first, int second, double yearlyRate) {
  const int n = coupleMonths(couple);
  const std::vector<double> discount = mortality::discountFactors(yearlyRate, n);
  const SpouseClaiming& a = couple.spouses[0];
  const SpouseClaiming& b = couple.spouses[1];
  const std::vector<double> aliveA = aliveAtMonths(a.life, n);
  const std::vector<double> aliveB = aliveAtMonths(b.life, n);
  const std::vector<double> aloneA = padded(a.alone[at(first)], n);
  const std::vector<double> aloneB = padded(b.alone[at(second)], n);
  const std::vector<double> survivorA = padded(a.survivor[at(second)], n);
  const std::vector<double> survivorB = padded(b.survivor[at(first)], n);
  std::vector<double> paidA(at(n), 0.0);
  std::vector<double> paidB(at(n), 0.0);
  couple.bothAlive(first, second, paidA, paidB);

  // bothBefore[m]: the present value of both one's payments for the months before m.
  std::vector<double> bothBefore(at(n) + 1, 0.0);
  for (int k = 0; k < n; ++k)
    bothBefore[at(k) + 1] = bothBefore[at(k)] + discount[at(k) + 1] * (paidA[at(k)] + paidB[at(k)]);

  const auto diesIn = [](const std::vector<double>& alive, int d) { return alive[at(d)] - alive[at(d) + 1]; };
  double value = 0.0;
  for (int d = 0; d < n; ++d) {
    const double pA = diesIn(aliveA, d);
    const double pB = diesIn(aliveB, d);
    value += pA * pB * bothBefore[at(d)];
    // One dies in month d, the other in month e after it, paid as the survivor for months d to e - 1.
    double tailB = 0.0;
    double tailA = 0.0;
    for (int e = d + 1; e < n; ++e) {
      const int k = e - 1;
      tailB +=
          discount[at(k) + 1] * survivorPaid(aloneB[at(k)], survivorB[at(d)], b.survivorFirstMonth, d, k);
      tailA +=
          discount[at(k) + 1] * survivorPaid(aloneA[at(k)], survivorA[at(d)], a.survivorFirstMonth, d, k);
      value += pA * diesIn(aliveB, e) * (bothBefore[at(d)] + tailB);
      value += pB * diesIn(aliveA, e) * (bothBefore[at(d)] + tailA);
    }
  }
  return value;
}

CoupleExpectedValues::CoupleExpectedValues(const CoupleClaiming& couple, double yearlyRate)
    : bothAlive_(couple.bothAlive),
      months_(coupleMonths(couple)),
      discount_(mortality::discountFactors(yearlyRate, months_)) {
  for (std::size_t who = 0; who < 2; ++who) {
    const SpouseClaiming& spouse = couple.spouses[who];
    Side& side = sides_[who];
    side.alive = aliveAtMonths(spouse.life, months_);
    side.survivorFirstMonth = spouse.survivorFirstMonth;
    for (const std::vector<double>& own : spouse.alone)
      side.alone.push_back(padded(own, months_));
    for (const std::vector<double>& benefits : spouse.survivor)
      side.survivor.push_back(padded(benefits, months_));
    side.dies.resize(at(months_));
    for (int d = 0; d < months_; ++d)
      side.dies[at(d)] = side.alive[at(d)] - side.alive[at(d) + 1];
    for (const std::vector<double>& own : side.alone)
      side.aloneSteadyFrom.push_back(steadyFrom(own));
    for (const std::vector<double>& benefits : side.survivor)
      side.survivorSteadyFrom.push_back(steadyFrom(benefits));
  }
  // The weights of the survivor's months, w(k) = v(k + 1) l_me(k + 1), summed from each month to
  // the end, alone and times the other's survival to the start and to the end of the month; the
  // deaths before each month, their chance, and for each survivor table their chance times the
  // benefit and the lowest and highest benefit among them.
  for (std::size_t who = 0; who < 2; ++who) {
    Side& me = sides_[who];
    const Side& them = sides_[1 - who];
    me.deathsBefore.assign(at(months_) + 1, 0.0);
    for (int d = 0; d < months_; ++d)
      me.deathsBefore[at(d) + 1] = me.deathsBefore[at(d)] + them.dies[at(d)];
    for (const std::vector<double>& benefit : me.survivor) {
      DeathSums sums;
      sums.weighted.assign(at(months_) + 1, 0.0);
      sums.lowest.assign(at(months_) + 1, std::numeric_limits<double>::infinity());
      sums.highest.assign(at(months_) + 1, -std::numeric_limits<double>::infinity());
      for (int d = 0; d < months_; ++d) {
        sums.weighted[at(d) + 1] = sums.weighted[at(d)] + them.dies[at(d)] * benefit[at(d)];
        // A death without a chance, or after which the survivor cannot live through a month,
        // adds nothing to any month's sum, whatever its benefit.
        const bool counts = them.dies[at(d)] > 0.0 && me.alive[at(d) + 1] > 0.0;
        sums.lowest[at(d) + 1] = counts ? std::min(sums.lowest[at(d)], benefit[at(d)]) : sums.lowest[at(d)];
        sums.highest[at(d) + 1] =
            counts ? std::max(sums.highest[at(d)], benefit[at(d)]) : sums.highest[at(d)];
      }
      // The survivor months' weights times the deaths' chance times benefit, summed from the
      // month 60 is attained (the survivor benefit paid only from then) to each month.
      sums.weightedFromFirst.assign(at(months_) + 1, 0.0);
      for (int k = 0; k < months_; ++k)
        sums.weightedFromFirst[at(k) + 1] =
            sums.weightedFromFirst[at(k)] +
            (k >= me.survivorFirstMonth ? discount_[at(k) + 1] * me.alive[at(k) + 1] * sums.weighted[at(k)]
                                        : 0.0);
      me.deathSums.push_back(std::move(sums));
    }
    me.weights.assign(at(months_) + 1, 0.0);
    me.weightsThemAfter.assign(at(months_) + 1, 0.0);
    me.weightsDeathsFromFirst.assign(at(months_) + 1, 0.0);
    for (int k = 0; k < months_; ++k) {
      const double w = discount_[at(k) + 1] * me.alive[at(k) + 1];
      me.weights[at(k) + 1] = me.weights[at(k)] + w;
      me.weightsThemAfter[at(k) + 1] = me.weightsThemAfter[at(k)] + w * them.alive[at(k) + 1];
      me.weightsDeathsFromFirst[at(k) + 1] =
          me.weightsDeathsFromFirst[at(k)] + (k >= me.survivorFirstMonth ? w * me.deathsBefore[at(k)] : 0.0);
    }
    for (const std::vector<double>& own : me.alone) {
      std::vector<std::pair<int, double>> runs;
      for (int k = 0; k < months_; ++k)
        if (runs.empty() || own[at(k)] != runs.back().second) runs.emplace_back(k, own[at(k)]);
      me.aloneRuns.push_back(std::move(runs));
    }
    me.tailWeights.assign(at(months_) + 1, 0.0);
    me.tailWeightsThemAfter.assign(at(months_) + 1, 0.0);
    me.tailWeightsThemBefore.assign(at(months_) + 1, 0.0);
    for (int k = months_ - 1; k >= 0; --k) {
      const double w = discount_[at(k) + 1] * me.alive[at(k) + 1];
      me.tailWeights[at(k)] = me.tailWeights[at(k) + 1] + w;
      me.tailWeightsThemAfter[at(k)] = me.tailWeightsThemAfter[at(k) + 1] + w * them.alive[at(k) + 1];
      me.tailWeightsThemBefore[at(k)] = me.tailWeightsThemBefore[at(k) + 1] + w * them.alive[at(k)];
    }
  }
}

double CoupleExpectedValues::survivorValue(int who, int own, int other) const noexcept {
  const Side& me = sides_[at(who)];
  const Side& them = sides_[at(1 - who)];
  const std::vector<double>& alone = me.alone[at(own)];
  const std::vector<double>& benefit = me.survivor[at(other)];
  // Where every run of the own benefit lies below every death's survivor benefit, or at or above
  // it, each run is summed from the running sums at once; otherwise month by month.
  {
    const DeathSums& sums = me.deathSums[at(other)];
    const double lowest = sums.lowest[at(months_)];
    const double highest = sums.highest[at(months_)];
    const std::vector<std::pair<int, double>>& runs = me.aloneRuns[at(own)];
    double byRuns = 0.0;
    bool summed = true;
    for (std::size_t r = 0; r < runs.size() && summed; ++r) {
      const int from = runs[r].first;
      const double a = runs[r].second;
      const int to = r + 1 < runs.size() ? runs[r + 1].first : months_;
      const auto span = [&](const std::vector<double>& prefix) { return prefix[at(to)] - prefix[at(from)]; };
      // The own benefit in the month of the other's death and every month after it.
      byRuns += a * (span(me.weights) - span(me.weightsThemAfter));
      if (a >= highest) continue;
      if (a < lowest) {  // then the survivor benefit's excess for every death before the month
        byRuns += span(sums.weightedFromFirst) - a * span(me.weightsDeathsFromFirst);
        continue;
      }
      summed = false;
    }
    if (summed) return byRuns;
  }
  double inserted = 0.0;
  double value = 0.0;
  // The deaths before month k whose survivor benefit is above the own benefit in force, with their
  // chance and chance times benefit: kept as the deaths come while the own benefit stays, which it
  // does for years at a time, and summed again over the deaths so far only when it changes.
  double threshold = 0.0;
  bool thresholdSet = false;
  double aboveW = 0.0;
  double aboveWB = 0.0;
  // From month `steady` on the own benefit A and every later death's survivor benefit B stay as
  // they are (after the tables' last year, say): the months after it are summed in closed form.
  const int steady =
      std::max({me.aloneSteadyFrom[at(own)], me.survivorSteadyFrom[at(other)] + 1, me.survivorFirstMonth, 1});
  for (int k = 0; k < months_; ++k) {
    const double livesThrough = me.alive[at(k) + 1];
    if (livesThrough <= 0.0) break;
    if (k > steady && thresholdSet && threshold == alone[at(k)]) {
      // From here on paid(j) = A (1 - l(j + 1)) + C + (B - A) (l(k - 1) - l(j)), the last term
      // only when B is above A: the deaths from k - 1 to j - 1 join the sums, each at B.
      const double a = threshold;
      const double b = benefit[at(k) - 1];
      const double c = aboveWB - a * aboveW;
      value += (a + c) * me.tailWeights[at(k)] - a * me.tailWeightsThemAfter[at(k)];
      if (b > a)
        value += (b - a) * (them.alive[at(k) - 1] * me.tailWeights[at(k)] - me.tailWeightsThemBefore[at(k)]);
      return value;
    }
    if (k > 0) {
      const double p = them.dies[at(k) - 1];
      const double b = benefit[at(k) - 1];
      inserted += p;
      if (thresholdSet && b > threshold) {
        aboveW += p;
        aboveWB += p * b;
      }
    }
    // The own benefit in the month of the other's death and in every month after it; where the
    // survivor benefit is larger, its excess for the deaths before k whose benefit has started.
    const double ownPaid = alone[at(k)];
    double paid = ownPaid * (1.0 - them.alive[at(k) + 1]);
    if (k >= me.survivorFirstMonth && inserted > 0.0) {
      if (!thresholdSet || ownPaid != threshold) {
        threshold = ownPaid;
        thresholdSet = true;
        const DeathSums& sums = me.deathSums[at(other)];
        if (threshold < sums.lowest[at(k)]) {  // every death so far leaves more than the own benefit
          aboveW = me.deathsBefore[at(k)];
          aboveWB = sums.weighted[at(k)];
        } else if (threshold >= sums.highest[at(k)]) {  // none does
          aboveW = 0.0;
          aboveWB = 0.0;
        } else {
          aboveW = 0.0;
          aboveWB = 0.0;
          for (int d = 0; d < k; ++d)
            if (benefit[at(d)] > threshold) {
              aboveW += them.dies[at(d)];
              aboveWB += them.dies[at(d)] * benefit[at(d)];
            }
        }
      }
      paid += aboveWB - ownPaid * aboveW;
    }
    value += discount_[at(k) + 1] * livesThrough * paid;
  }
  return value;
}

double CoupleExpectedValues::value(int first, int second) {
  firstPaid_.assign(at(months_), 0.0);
  secondPaid_.assign(at(months_), 0.0);
  bothAlive_(first, second, firstPaid_, secondPaid_);
  double both = 0.0;
  for (int k = 0; k < months_; ++k) {
    const double bothThrough = sides_[0].alive[at(k) + 1] * sides_[1].alive[at(k) + 1];
    both += discount_[at(k) + 1] * bothThrough * (firstPaid_[at(k)] + secondPaid_[at(k)]);
  }
  return both + survivorValue(0, first, second) + survivorValue(1, second, first);
}

PairValue CoupleExpectedValues::best() {
  PairValue top;
  bool any = false;
  for (int first = 0; first < firstStarts(); ++first)
    for (int second = 0; second < secondStarts(); ++second) {
      const double v = value(first, second);
      if (!any || v > top.value) top = {first, second, v};
      any = true;
    }
  return top;
}

}  // namespace benefits
