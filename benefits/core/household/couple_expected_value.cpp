#include "benefits/core/household/couple_expected_value.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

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

// Sums of the months of death inserted so far, by their place in the order of survivor benefits:
// the chance of each and that chance times its benefit (a Fenwick tree, one slot per place).
class RunningSums {
 public:
  RunningSums(std::vector<double>& weights, std::vector<double>& weighted, int places)
      : weights_(weights), weighted_(weighted) {
    weights_.assign(at(places) + 1, 0.0);
    weighted_.assign(at(places) + 1, 0.0);
  }
  void add(int place, double weight, double benefit) noexcept {
    for (auto i = at(place) + 1; i < weights_.size(); i += i & (~i + 1)) {
      weights_[i] += weight;
      weighted_[i] += weight * benefit;
    }
  }
  // The sums over the places before `place`.
  std::pair<double, double> before(int place) const noexcept {
    double w = 0.0;
    double wb = 0.0;
    for (auto i = at(place); i > 0; i -= i & (~i + 1)) {
      w += weights_[i];
      wb += weighted_[i];
    }
    return {w, wb};
  }

 private:
  std::vector<double>& weights_;
  std::vector<double>& weighted_;
};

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
    for (const std::vector<double>& benefits : spouse.survivor) {
      std::vector<double> table = padded(benefits, months_);
      std::vector<int> order(at(months_));
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return table[at(x)] < table[at(y)]; });
      std::vector<int> rank(at(months_));
      std::vector<double> ordered(at(months_));
      for (int place = 0; place < months_; ++place) {
        rank[at(order[at(place)])] = place;
        ordered[at(place)] = table[at(order[at(place)])];
      }
      side.survivor.push_back(std::move(table));
      side.rank.push_back(std::move(rank));
      side.ordered.push_back(std::move(ordered));
    }
  }
}

double CoupleExpectedValues::survivorValue(int who, int own, int other) {
  const Side& me = sides_[at(who)];
  const Side& them = sides_[at(1 - who)];
  const std::vector<double>& alone = me.alone[at(own)];
  const std::vector<double>& benefit = me.survivor[at(other)];
  const std::vector<int>& rank = me.rank[at(other)];
  const std::vector<double>& ordered = me.ordered[at(other)];
  RunningSums deaths(weights_, weightedBenefits_, months_);
  double inserted = 0.0;
  double value = 0.0;
  // The deaths so far whose survivor benefit is above the own benefit in force: kept as they come
  // while the own benefit stays, which it does for years at a time, and asked of the running sums
  // only when it changes.
  double threshold = 0.0;
  int larger = months_;
  double aboveW = 0.0;
  double aboveWB = 0.0;
  bool thresholdSet = false;
  for (int k = 0; k < months_; ++k) {
    const double livesThrough = me.alive[at(k) + 1];
    if (livesThrough <= 0.0) break;
    if (k > 0) {
      const int d = k - 1;
      const double p = them.alive[at(d)] - them.alive[at(d) + 1];
      if (p > 0.0) {
        deaths.add(rank[at(d)], p, benefit[at(d)]);
        inserted += p;
        if (thresholdSet && rank[at(d)] >= larger) {
          aboveW += p;
          aboveWB += p * benefit[at(d)];
        }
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
        larger =
            static_cast<int>(std::upper_bound(ordered.begin(), ordered.end(), ownPaid) - ordered.begin());
        const auto [allW, allWB] = deaths.before(months_);
        const auto [belowW, belowWB] = deaths.before(larger);
        aboveW = allW - belowW;
        aboveWB = allWB - belowWB;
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
