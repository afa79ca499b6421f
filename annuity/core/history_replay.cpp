#include "annuity/core/history_replay.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>

#include "annuity/core/fund_year.hpp"

namespace annuity {
namespace {

constexpr double PER_CENT = 100;
constexpr double CENTS = 100;
// The bound is exact but for the rounding of a few dozen products; the replay settles the cent
// within this many steps either way.
constexpr int CENT_CHECKS = 4;

FundYear<double> yearOf(const MarketYear& year, const HistoryPlan& plan, double balance, double withdrawal,
                        HalfYearIncome<double> income = {}) noexcept {
  return fundYear<double, double>(balance, withdrawal, yearReturnPercent(year, plan),
                                  plan.fixed ? 0.0 : year.inflation * PER_CENT, income);
}

// The incomes of each year of the plan, worked out once for all the replays of a run; empty
// without incomes.
using YearIncomes = std::vector<YearIncome>;
YearIncomes yearIncomes(const HistoryPlan& plan) {
  YearIncomes years;
  if (plan.incomes.empty()) return years;
  years.reserve(static_cast<std::size_t>(plan.years));
  for (long long year = 0; year < plan.years; ++year)
    years.push_back(yearIncome(plan.incomes, plan.retirementAge, year));
  return years;
}

// What the incomes pay in the year numbered `index` of a period, its indexed part raised by
// `priceRise`, the prices at the year's start against the first withdrawal's.
HalfYearIncome<double> incomeOf(const YearIncomes& years, std::size_t index, double priceRise) noexcept {
  if (years.empty()) return {};
  const YearIncome& year = years[index];
  return {year.indexed[0] * priceRise + year.fixed[0], year.indexed[1] * priceRise + year.fixed[1]};
}

Replay replay(std::span<const MarketYear> period, const HistoryPlan& plan, double withdrawal,
              const YearIncomes& incomes) noexcept {
  Replay replay;
  double balance = plan.balance;
  std::size_t index = 0;
  for (const MarketYear& year : period.first(static_cast<std::size_t>(plan.years))) {
    const FundYear<double> end =
        yearOf(year, plan, balance, withdrawal, incomeOf(incomes, index++, replay.priceRise));
    replay.priceRise *= 1 + year.inflation;
    balance = end.balance;
    withdrawal = end.nextWithdrawal;
    if (balance < 0) {
      // An overdrawn fund earning the market's return means nothing: the replay ends here.
      replay.lasted = false;
      replay.ranOutIn = year.year;
      break;
    }
  }
  replay.finalBalance = balance;
  return replay;
}

std::optional<double> bound(std::span<const MarketYear> period, const HistoryPlan& plan,
                            const YearIncomes& incomes) noexcept {
  // The same years twice: the balance without withdrawals (a), and what one dollar a month of
  // first-year withdrawal adds to each year-end balance (b), so that a balance is a + b x W.
  double a = plan.balance;
  double b = 0;
  double perDollar = 1;  // the withdrawal of the year per dollar of the first year's
  double lowest = 0;
  double highest = std::numeric_limits<double>::infinity();
  double priceRise = 1;
  std::size_t index = 0;
  for (const MarketYear& year : period.first(static_cast<std::size_t>(plan.years))) {
    // The incomes belong to the part without withdrawals: they do not grow with it.
    a = yearOf(year, plan, a, 0, incomeOf(incomes, index++, priceRise)).balance;
    priceRise *= 1 + year.inflation;
    const FundYear<double> unit = yearOf(year, plan, b, perDollar);
    b = unit.balance;
    perDollar = unit.nextWithdrawal;
    if (b < 0)
      highest = std::min(highest, a / -b);
    else if (b > 0)
      lowest = std::max(lowest, -a / b);
    else if (a < 0)
      return std::nullopt;
  }
  if (!(lowest <= highest) || !std::isfinite(highest)) return std::nullopt;
  return highest;
}

bool lasts(std::span<const MarketYear> period, const HistoryPlan& plan, long long cents,
           const YearIncomes& incomes) noexcept {
  return replay(period, plan, static_cast<double>(cents) / CENTS, incomes).lasted;
}

std::optional<long long> cents(std::span<const MarketYear> period, const HistoryPlan& plan,
                               const YearIncomes& incomes) noexcept {
  const std::optional<double> exact = bound(period, plan, incomes);
  if (!exact) return std::nullopt;
  auto cents = static_cast<long long>(std::floor(*exact * CENTS));
  for (int i = 0; i < CENT_CHECKS && cents >= 0 && !lasts(period, plan, cents, incomes); ++i)
    --cents;
  for (int i = 0; i < CENT_CHECKS && lasts(period, plan, cents + 1, incomes); ++i)
    ++cents;
  if (cents < 0 || !lasts(period, plan, cents, incomes)) return std::nullopt;
  return cents;
}

}  // namespace

double yearReturnPercent(const MarketYear& year, const HistoryPlan& plan) noexcept {
  const double stocks = plan.stocksPercent / PER_CENT;
  return PER_CENT * (stocks * (year.stockGrowth - 1) + (1 - stocks) * (year.bondGrowth - 1)) -
         plan.feesPercent;
}

Replay replayHistory(std::span<const MarketYear> period, const HistoryPlan& plan, double withdrawal) {
  return replay(period, plan, withdrawal, yearIncomes(plan));
}

std::optional<double> sustainableWithdrawal(std::span<const MarketYear> period, const HistoryPlan& plan) {
  return bound(period, plan, yearIncomes(plan));
}

std::optional<long long> sustainableCents(std::span<const MarketYear> period, const HistoryPlan& plan) {
  return cents(period, plan, yearIncomes(plan));
}

std::optional<long long> successCents(const std::vector<StartYear>& starts, double percent) {
  if (starts.empty()) return std::nullopt;
  std::vector<long long> cents;
  cents.reserve(starts.size());
  for (const StartYear& start : starts)
    cents.push_back(start.sustainableCents.value_or(-1));
  std::sort(cents.begin(), cents.end(), std::greater<>());
  // The fewest starts that make up the share, counted in whole numbers so that 95 % of 20 is 19.
  const auto n = static_cast<double>(starts.size());
  std::size_t needed = 1;
  while (needed < starts.size() && static_cast<double>(needed) * PER_CENT < percent * n)
    ++needed;
  const long long at = cents[needed - 1];
  if (at < 0) return std::nullopt;
  return at;
}

double nearestRankPercentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto n = static_cast<double>(values.size());
  std::size_t rank = 1;
  while (rank < values.size() && static_cast<double>(rank) * PER_CENT < percent * n)
    ++rank;
  return values[rank - 1];
}

HistoryRun runHistory(std::span<const MarketYear> history, const HistoryPlan& plan,
                      std::optional<double> withdrawal, std::optional<double> successPercent) {
  HistoryRun run;
  const auto years = static_cast<std::size_t>(plan.years);
  if (plan.years < 1 || years > history.size()) return run;
  const std::size_t count = history.size() - years + 1;
  const YearIncomes incomes = yearIncomes(plan);
  for (std::size_t i = 0; i < count; ++i)
    run.starts.push_back(StartYear{history[i].year, cents(history.subspan(i, years), plan, incomes), {}});

  // The starts by their sustainable withdrawal, earlier years first among equals.
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  const auto centsOf = [&run](std::size_t i) { return run.starts[i].sustainableCents.value_or(-1); };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t l, std::size_t r) { return centsOf(l) < centsOf(r); });
  HistorySummary& summary = run.summary;
  summary.startYears = static_cast<int>(count);
  const std::size_t worst = order.front();
  const std::size_t median = order[(count - 1) / 2];
  const std::size_t best = order.back();
  summary.worstYear = run.starts[worst].year;
  summary.worstCents = run.starts[worst].sustainableCents;
  summary.medianYear = run.starts[median].year;
  summary.medianCents = run.starts[median].sustainableCents;
  summary.bestYear = run.starts[best].year;
  summary.bestCents = run.starts[best].sustainableCents;

  std::optional<long long> untested = summary.worstCents;
  if (successPercent) untested = summary.successCents = successCents(run.starts, *successPercent);
  run.testedWithdrawal = withdrawal.value_or(static_cast<double>(untested.value_or(0)) / CENTS);
  std::vector<double> finals;
  finals.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    run.starts[i].tested = replay(history.subspan(i, years), plan, run.testedWithdrawal, incomes);
    if (run.starts[i].tested.lasted) ++summary.lastedCount;
    finals.push_back(run.starts[i].tested.lasted ? run.starts[i].tested.finalBalanceInStartDollars() : 0.0);
  }
  constexpr double PERCENTILES[] = {10, 50, 90};
  for (std::size_t p = 0; p < std::size(PERCENTILES); ++p)
    summary.finalBalancePercentiles[p] = nearestRankPercentile(finals, PERCENTILES[p]);

  // Every year of the history lies in some start's period.
  double logReturn = 0;
  double logInflation = 0;
  for (const MarketYear& year : history) {
    logReturn += std::log1p(yearReturnPercent(year, plan) / PER_CENT);
    logInflation += std::log1p(year.inflation);
  }
  const auto n = static_cast<double>(history.size());
  summary.averageReturnPercent = std::expm1(logReturn / n) * PER_CENT;
  summary.averageInflationPercent = std::expm1(logInflation / n) * PER_CENT;
  return run;
}

}  // namespace annuity
