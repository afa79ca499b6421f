#pragma once
// The withdrawal replayed over history: the fund's own year (fundYear) in doubles, with each year's
// interest and inflation taken from the market history, for every start year whose whole period
// the history holds.

#include <optional>
#include <span>
#include <vector>

#include "annuity/core/history_market.hpp"

namespace annuity {

struct HistoryPlan {
  double balance = 0;         // dollars at the start of the first year
  int years = 0;              // simulated years, at least 1
  double stocksPercent = 60;  // the share in stocks, rebalanced every January; the rest in bonds
  double feesPercent = 0;     // taken from each year's return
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
                                   double withdrawal) noexcept;

// The largest first-year monthly withdrawal, in whole cents, whose replay of `period` keeps every
// year-end balance at or above 0: each balance is a + b x withdrawal, so the bound is exact, then
// checked by replay (it lasts, a cent more does not). Nothing when not even no withdrawal lasts (a
// year whose fees take more than the fund earns and holds).
[[nodiscard]] std::optional<long long> sustainableCents(std::span<const MarketYear> period,
                                                        const HistoryPlan& plan) noexcept;
// The same bound before it is taken down to the cent; nothing as above. A replay with it ends at 0.
[[nodiscard]] std::optional<double> sustainableWithdrawal(std::span<const MarketYear> period,
                                                          const HistoryPlan& plan) noexcept;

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
  int lastedCount = 0;  // start years in which the tested withdrawal lasted
  // The geometric means over the years the starts cover, per cent a year.
  double averageReturnPercent = 0;
  double averageInflationPercent = 0;
};

struct HistoryRun {
  double testedWithdrawal = 0;
  std::vector<StartYear> starts;
  HistorySummary summary;
};

// Every start year of `history` (consecutive years) whose period it holds whole, plan.years
// within history.size(). The tested withdrawal is `withdrawal`, or when none is given the worst
// start's sustainable one, which lasts in every start year (0 when nothing lasts in some start).
[[nodiscard]] HistoryRun runHistory(std::span<const MarketYear> history, const HistoryPlan& plan,
                                    std::optional<double> withdrawal);

}  // namespace annuity
