#pragma once
// The withdrawal replayed over history: the fund's own year (fundYear) in doubles, with each year's
// interest and inflation taken from the market history, for every start year whose whole period
// the history holds.

#include <optional>
#include <span>
#include <vector>

#include "annuity/core/history_market.hpp"
#include "annuity/core/incomes.hpp"

namespace annuity {

struct HistoryPlan {
  HistoryPlan() = default;
  HistoryPlan(double balance_, int years_, double stocksPercent_ = 60, double feesPercent_ = 0) noexcept
      : balance(balance_), years(years_), stocksPercent(stocksPercent_), feesPercent(feesPercent_) {}

  double balance = 0;         // dollars at the start of the first year
  int years = 0;              // simulated years, at least 1
  double stocksPercent = 60;  // the share in stocks, rebalanced every January; the rest in bonds
  double feesPercent = 0;     // taken from each year's return
  Incomes incomes;            // paid into the withdrawals; indexed ones raised by the year's inflation
  double retirementAge = 0;   // the age of the first withdrawal, where the incomes' ages count from
  bool fixed = false;         // withdrawals not raised by inflation (indexed incomes still are)
};

// The year's return on the mix, per cent: stocks x (stock growth - 1) + bonds x (bond growth - 1)
// - fees.
[[nodiscard]] double yearReturnPercent(const MarketYear& year, const HistoryPlan& plan) noexcept;

// One replay of `period` (its first plan.years years) with a first-year monthly withdrawal.
struct Replay {
  bool lasted = true;           // every year-end balance at or above 0
  std::optional<int> ranOutIn;  // the year of the first year-end balance below 0
  double finalBalance = 0;      // at the end of the last year, in dollars of that time
  double priceRise = 1;         // the prices at the end against the start
  [[nodiscard]] double finalBalanceInStartDollars() const noexcept { return finalBalance / priceRise; }
};
[[nodiscard]] Replay replayHistory(std::span<const MarketYear> period, const HistoryPlan& plan,
                                   double withdrawal);

// The largest first-year monthly withdrawal, in whole cents, whose replay of `period` keeps every
// year-end balance at or above 0: each balance is a + b x withdrawal, so the bound is exact, then
// checked by replay (it lasts, a cent more does not). Nothing when not even no withdrawal lasts (a
// year whose fees take more than the fund earns and holds).
[[nodiscard]] std::optional<long long> sustainableCents(std::span<const MarketYear> period,
                                                        const HistoryPlan& plan);
// The same bound before it is taken down to the cent; nothing as above. A replay with it ends at 0.
[[nodiscard]] std::optional<double> sustainableWithdrawal(std::span<const MarketYear> period,
                                                          const HistoryPlan& plan);

struct StartYear {
  int year = 0;
  std::optional<long long> sustainableCents;
  Replay tested;  // the tested withdrawal's replay
};

struct HistorySummary {
  int startYears = 0;
  // The worst, the middle (the lower one of an even count) and the best start year by their
  // sustainable withdrawal, a start in which nothing lasts below every other.
  int worstYear = 0, medianYear = 0, bestYear = 0;
  std::optional<long long> worstCents, medianCents, bestCents;
  int lastedCount = 0;                    // start years in which the tested withdrawal lasted
  std::optional<long long> successCents;  // for the success share asked, when one was
  // The tested withdrawal's final balance in start-year dollars at the 10th, 50th and 90th
  // percentile of the start years (nearest rank: the lower middle of an even count), a start that
  // ran out counting 0.
  double finalBalancePercentiles[3] = {0, 0, 0};
  // The geometric means over the years the starts cover, per cent a year.
  double averageReturnPercent = 0;
  double averageInflationPercent = 0;
};

struct HistoryRun {
  double testedWithdrawal = 0;
  std::vector<StartYear> starts;
  HistorySummary summary;
};

// The largest first-year withdrawal, in whole cents, that lasted in at least `percent` per cent of
// `starts` (above 0, at most 100): the sustainable withdrawal of the start ranked there from the
// best. Nothing when that start has none.
[[nodiscard]] std::optional<long long> successCents(const std::vector<StartYear>& starts, double percent);

// The value at the nearest rank for `percent` of `values` (sorted on a copy): the smallest value
// with at least that share of the values at or below it.
[[nodiscard]] double nearestRankPercentile(std::vector<double> values, double percent);

// Every start year of `history` (consecutive years) whose period it holds whole, plan.years
// within history.size(). With `successPercent` the summary gives successCents for it. The tested
// withdrawal is `withdrawal`; when none is given, the one of the success share asked, or else the
// worst start's sustainable one, which lasts in every start year (0 when nothing lasts).
[[nodiscard]] HistoryRun runHistory(std::span<const MarketYear> history, const HistoryPlan& plan,
                                    std::optional<double> withdrawal,
                                    std::optional<double> successPercent = std::nullopt);

}  // namespace annuity
