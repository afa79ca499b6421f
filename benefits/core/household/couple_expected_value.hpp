#pragma once
// A couple's expected lifetime value of a pair of starting months, in today's dollars: the two
// lives independent, each by the life table, and each month in one of four states (both alive, only
// the one, only the other, neither).
//
// Months are counted from the as-of month (month 0), on whose first day both are alive. A benefit for
// month k is paid only to one who lives through it, and is received in month k + 1, discounted by
// (1 + r)^(-(k + 1)/12) at the real rate r, as for one life (mortality/expected_value.hpp).
//
// After the first death, in month d:
// - nothing is paid to the one who died for month d, and the survivor gets only the own benefit for d;
// - the survivor benefit runs from the later of month d + 1 and the month the survivor attains 60,
//   taken as early as it can be, reduced for that start; the caller's table gives its amount;
// - each month the survivor is paid the larger of the own benefit (once started) and the survivor
//   benefit (once started), so a survivor who has not started may take the survivor benefit first
//   and the own benefit from its start.
//
// The caller supplies every amount, already figured by the law for each start in today's dollars
// (without projected increases), so that earnings-test withholding, January credits and
// recomputations are in them. Starts are numbered 0 to n - 1 for each spouse; which months they are
// is the caller's affair. A start before the as-of month is not a choice: leave it out.

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "mortality/expected_value.hpp"

namespace benefits {

// One spouse's side. Amounts are monthly in today's dollars; element k of a sequence is for month k
// from the as-of month, and a sequence shorter than the couple's months counts 0 for the rest.
struct SpouseClaiming {
  mortality::Life life;
  // The first month a survivor benefit can be paid, counted from the as-of month: the month 60 is
  // attained (0 or below when it is already past).
  int survivorFirstMonth = 0;
  // alone[s][k]: what this spouse is paid for month k, having started at start s, once the other
  // has died: the own retirement benefit alone, 0 before the start, less what the earnings test
  // withholds.
  std::vector<std::vector<double>> alone;
  // survivor[t][d]: the monthly survivor benefit on the other's record, the other having started at
  // the other's start t and died in month d: the deceased's record as it stands at the death (a
  // start before d counted, else the credits through month d - 1), reduced for this spouse's start
  // of it, the later of month d + 1 and survivorFirstMonth, and limited as the law limits a
  // widow(er). It is paid at this amount every month from that start: what the survivor's own
  // later work would withhold from it is not counted.
  std::vector<std::vector<double>> survivor;
};

// Fills what each spouse is paid for every month both live through, the first spouse having started
// at start `first` and the second at `second`: the own benefit plus any spousal part (which starts
// with the later of the two starts), less withholding. Both spans have coupleMonths elements, all 0
// on the call.
using BothAlivePayments =
    std::function<void(int first, int second, std::span<double> firstPaid, std::span<double> secondPaid)>;

// Each spouse's survivor table has a row for each of the other's starts (spouses[0].survivor.size() ==
// spouses[1].alone.size(), and the other way round).
struct CoupleClaiming {
  std::array<SpouseClaiming, 2> spouses;
  BothAlivePayments bothAlive;
};

// The months either spouse may still live from the as-of month: the length of every sequence.
int coupleMonths(const CoupleClaiming& couple) noexcept;

// The expected value of the pair (first, second), summed over every pair of months of death with its
// probability: slow (the square of the months), for checking the fast one.
double exactCoupleExpectedValue(const CoupleClaiming& couple, int first, int second, double yearlyRate);

struct PairValue {
  int first = 0;
  int second = 0;
  double value = 0.0;
};

// The expected values of the pairs of starts at one rate. The survival and discount are figured
// once; each pair then costs a pass over the months with running sums over the months of death (of
// the order of the months, and of the months again each time the own benefit changes, not their
// square). Holds its own copy of
// the amounts; the BothAlivePayments is called once for each pair valued.
class CoupleExpectedValues {
 public:
  CoupleExpectedValues(const CoupleClaiming& couple, double yearlyRate);

  int firstStarts() const noexcept { return static_cast<int>(sides_[0].alone.size()); }
  int secondStarts() const noexcept { return static_cast<int>(sides_[1].alone.size()); }

  // The value of the pair of the first spouse's start `first` (0 to firstStarts() - 1) and the
  // second's `second` (0 to secondStarts() - 1).
  double value(int first, int second);
  // The pair of the highest value over every pair of starts (the first such in the order of first,
  // then second, when two are equal); value 0 at (0, 0) when either spouse has no start.
  PairValue best();

 private:
  // Over the other's deaths before each month k (element k), for one survivor table.
  struct DeathSums {
    std::vector<double> weighted;         // chance times survivor benefit
    std::vector<double> lowest, highest;  // survivor benefit, of the deaths with a chance
    // The survivor's weight of each month from 60 on times `weighted` then, summed to month k.
    std::vector<double> weightedFromFirst;
  };
  struct Side {
    std::vector<double> alive;  // survival to the first day of month k, k = 0 to months (0 past 120)
    std::vector<std::vector<double>> alone;
    std::vector<std::vector<double>> survivor;
    std::vector<double> dies;  // the chance of dying in month k, as seen from the as-of month
    int survivorFirstMonth = 0;
    // For each sequence, the month from which it keeps its last value.
    std::vector<int> aloneSteadyFrom, survivorSteadyFrom;
    // As a survivor: the weights of the months from k to the end, alone and times the other's
    // survival to the end and to the start of each month.
    std::vector<double> tailWeights, tailWeightsThemAfter, tailWeightsThemBefore;
    std::vector<double> deathsBefore;  // the other's chance of dying before month k
    std::vector<DeathSums> deathSums;  // for each of the other's starts
    // The survivor's weights summed to month k: alone, times the other's survival to the end of
    // the month, and, from 60 on, times the other's chance of dying before it.
    std::vector<double> weights, weightsThemAfter, weightsDeathsFromFirst;
    // Each own start's benefit alone as runs: the first month and the amount of each.
    std::vector<std::vector<std::pair<int, double>>> aloneRuns;
  };

  // What the spouse `who` is paid as the survivor, and in the month of the other's death, for the
  // starts (own, other's), weighted and discounted.
  double survivorValue(int who, int own, int other) const noexcept;

  BothAlivePayments bothAlive_;
  int months_ = 0;
  std::vector<double> discount_;  // received k months from the as-of month
  std::array<Side, 2> sides_;
  // Room for one pair's both-alive payments, kept between pairs.
  std::vector<double> firstPaid_, secondPaid_;
};

}  // namespace benefits
