// The market history and its replays: the yearly figures against the ones published with the data,
// the sustainable withdrawal against replays a cent apart, against solve at fixed rates, and
// against hand computations of one-year periods.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "annuity/core/history_market.hpp"
#include "annuity/core/history_replay.hpp"
#include "annuity/core/solver.hpp"

namespace annuity {
namespace {

TEST(MarketHistory, YearlyFiguresAsPublishedWithTheData) {
  // The per cent figures of market-history.md, rounded there to a tenth.
  struct Case {
    int year;
    double stocks, bonds, prices;
  };
  const Case cases[] = {{1931, -44.2, 0.7, -10.1}, {1974, -21.1, 4.1, 11.8}, {2022, -12.0, -11.7, 6.4}};
  const auto& years = marketYears();
  ASSERT_EQ(years.front().year, 1871);
  ASSERT_EQ(years.back().year, 2022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const MarketYear& y = years[static_cast<std::size_t>(c.year - FIRST_MARKET_YEAR)];
    EXPECT_EQ(y.year, c.year);
    EXPECT_NEAR((y.stockGrowth - 1) * 100, c.stocks, 0.05);
    EXPECT_NEAR((y.bondGrowth - 1) * 100, c.bonds, 0.05);
    EXPECT_NEAR(y.inflation * 100, c.prices, 0.05);
  }
  // The data file's ends as it states them: January 1871, June 2023, dividends to March 2023.
  EXPECT_EQ(MarketMonths.front().price, 4.44);
  EXPECT_EQ(MarketMonths.back().year, 2023);
  EXPECT_EQ(MarketMonths.back().month, 6);
  EXPECT_EQ(MarketMonths[MARKET_MONTHS - 4].dividend, 68.21);
  EXPECT_EQ(MarketMonths[MARKET_MONTHS - 3].dividend, NO_DIVIDEND);
}

std::span<const MarketYear> periodFrom(int start, int years) {
  return std::span<const MarketYear>(marketYears())
      .subspan(static_cast<std::size_t>(start - FIRST_MARKET_YEAR), static_cast<std::size_t>(years));
}

TEST(HistoryReplay, TheSustainableWithdrawalEndsAtZeroAndACentMoreRunsOut) {
  struct Case {
    int start, years;
    double balance, stocks, fees;
  };
  const Case cases[] = {{1966, 30, 1e6, 60, 0},      {1929, 30, 1e6, 100, 0},     {1907, 30, 500000, 0, 0},
                        {1871, 152, 1e6, 60, 1},     {1973, 20, 250000, 40, 0.5}, {2022, 1, 1000, 60, 0},
                        {1937, 45, 123456.78, 75, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.years << " " << c.balance << " " << c.stocks);
    const std::span<const MarketYear> period = periodFrom(c.start, c.years);
    const HistoryPlan plan{c.balance, c.years, c.stocks, c.fees};
    const std::optional<double> exact = sustainableWithdrawal(period, plan);
    ASSERT_TRUE(exact);
    const Replay atBound = replayHistory(period, plan, *exact);
    EXPECT_NEAR(atBound.finalBalance, 0, 0.005);

    const std::optional<long long> cents = sustainableCents(period, plan);
    ASSERT_TRUE(cents);
    const Replay lasted = replayHistory(period, plan, static_cast<double>(*cents) / 100);
    EXPECT_TRUE(lasted.lasted);
    EXPECT_GE(lasted.finalBalance, 0);
    const Replay ranOut = replayHistory(period, plan, static_cast<double>(*cents + 1) / 100);
    EXPECT_FALSE(ranOut.lasted);
    // Only the last year can end below 0: a fund at 0 at a year's end runs dry in the next.
    EXPECT_EQ(ranOut.ranOutIn, c.start + c.years - 1);
  }
}

TEST(HistoryReplay, AtFixedRatesTheSustainableWithdrawalIsSolves) {
  // Every year the same return and inflation: the history's answer is the exact one, solve's the
  // largest trial of its fine march (steps of 0.01 %) that holds.
  struct Case {
    float balance, interest, inflation, retire, life;
  };
  const Case cases[] = {
      {500000, 9, 5, 65, 85}, {1e6, 7, 3, 65, 95}, {250000, 6, 3, 65.5F, 85}, {1000, 5, 1, 70, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " " << c.interest << " " << c.inflation);
    AnnuityData data;
    data.initialBalance = c.balance;
    data.interestPercent = c.interest;
    data.inflationPercent = c.inflation;
    data.retirementAge = c.retire;
    data.lifeExpectancyAge = c.life;
    const WithdrawalSearch search = searchWithdrawal(data);
    ASSERT_EQ(search.refusal, Refusal::None);

    const int years = static_cast<int>(std::floor(c.life - 1 - c.retire)) + 1;
    const MarketYear fixed{1900, 1 + c.interest / 100.0, 1 + c.interest / 100.0, c.inflation / 100.0};
    const std::vector<MarketYear> table(static_cast<std::size_t>(years), fixed);
    for (const double stocks : {0.0, 60.0, 100.0}) {
      const std::optional<long long> cents =
          sustainableCents(table, HistoryPlan{c.balance, years, stocks, 0});
      ASSERT_TRUE(cents);
      const double history = static_cast<double>(*cents) / 100;
      const double step = search.withdrawal * (FINE_STEP_FACTOR - 1);
      EXPECT_NEAR(history, search.withdrawal, step + 0.01) << stocks;
    }
  }
}

TEST(HistoryRun, OneYearPeriodsByHand) {
  // A year with return r and balance B: (B - 6W)(1 + r) - 6W = 0, so W = B(1 + r) / (6(2 + r)).
  // For B = 12,000: r = 0 gives 1,000; r = 0.5 gives 1,200; r = -0.5 gives 666.67 (666.66 to the
  // cent, rounded down).
  const std::vector<MarketYear> table = {{1900, 1.0, 1.0, 0.0}, {1901, 1.5, 1.5, 0.5}, {1902, 0.5, 0.5, 0.1}};
  const HistoryPlan plan{12000, 1, 60, 0};
  const HistoryRun run = runHistory(table, plan, 1000.0);
  ASSERT_EQ(run.starts.size(), 3U);
  EXPECT_EQ(run.starts[0].sustainableCents, 100000);
  EXPECT_EQ(run.starts[1].sustainableCents, 120000);
  EXPECT_EQ(run.starts[2].sustainableCents, 66666);
  EXPECT_EQ(run.summary.worstYear, 1902);
  EXPECT_EQ(run.summary.worstCents, 66666);
  EXPECT_EQ(run.summary.medianYear, 1900);
  EXPECT_EQ(run.summary.bestYear, 1901);
  // 1,000 a month: 1900 ends at exactly 0, 1901 at (12,000 - 6,000) x 1.5 - 6,000 = 3,000, which is
  // 2,000 in prices 50 % higher, and 1902 runs out.
  EXPECT_EQ(run.summary.lastedCount, 2);
  EXPECT_TRUE(run.starts[0].tested.lasted);
  EXPECT_NEAR(run.starts[0].tested.finalBalance, 0, 1e-9);
  EXPECT_NEAR(run.starts[1].tested.finalBalanceInStartDollars(), 2000, 1e-9);
  EXPECT_FALSE(run.starts[2].tested.lasted);
  EXPECT_EQ(run.starts[2].tested.ranOutIn, 1902);

  // Without a withdrawal to test, the worst start's is tested, and it lasts everywhere.
  const HistoryRun safe = runHistory(table, plan, std::nullopt);
  EXPECT_DOUBLE_EQ(safe.testedWithdrawal, 666.66);
  EXPECT_EQ(safe.summary.lastedCount, 3);

  // Fees that take more than the fund earns and holds: in 1902 nothing at all lasts (the balance
  // is below 0 without any withdrawal), and that start is the worst, below every other. In 1900 the
  // fund keeps 0.5 %: 12,000 x 0.005 / (6 x 1.005) = 9.95 a month.
  const HistoryRun fees = runHistory(table, HistoryPlan{12000, 1, 60, 99.5}, std::nullopt);
  EXPECT_EQ(fees.starts[0].sustainableCents, 995);
  EXPECT_EQ(fees.starts[2].sustainableCents, std::nullopt);
  EXPECT_EQ(fees.summary.worstYear, 1902);
  EXPECT_EQ(fees.summary.worstCents, std::nullopt);
  EXPECT_EQ(fees.testedWithdrawal, 0);
  EXPECT_EQ(fees.summary.lastedCount, 2);
}

TEST(HistoryRun, EveryStartWhosePeriodTheHistoryHolds) {
  const auto& years = marketYears();
  const HistoryRun thirty = runHistory(years, HistoryPlan{1e6, 30, 60, 0}, std::nullopt);
  ASSERT_EQ(thirty.starts.size(), 123U);
  EXPECT_EQ(thirty.starts.front().year, 1871);
  EXPECT_EQ(thirty.starts.back().year, 1993);
  // An independent model (the data file's months read afresh, the yearly figures by the formulas
  // published with it, a bisection on the withdrawal) finds 1966 the worst of the 30-year starts
  // at 3,248.865 a month, 1982 the best at 9,782.238, and the 62nd of 123 at 5,448.036.
  EXPECT_EQ(thirty.summary.worstYear, 1966);
  EXPECT_EQ(thirty.summary.worstCents, 324886);
  EXPECT_EQ(thirty.summary.bestYear, 1982);
  EXPECT_EQ(thirty.summary.bestCents, 978223);
  EXPECT_EQ(thirty.summary.medianCents, 544803);
  const HistoryRun whole = runHistory(years, HistoryPlan{1e6, 152, 60, 0}, std::nullopt);
  ASSERT_EQ(whole.starts.size(), 1U);
  EXPECT_TRUE(whole.starts.front().sustainableCents);
}

// Two one-year starts, a fund doubling and then halving, prices the same way: the arithmetic mean
// of the returns is 25 % a year, the geometric one (what a dollar did over both years) 0 %.
TEST(HistoryRun, TheAveragesAreGeometric) {
  const std::vector<MarketYear> table = {{1900, 2.0, 2.0, 1.0}, {1901, 0.5, 0.5, -0.5}};
  const HistoryRun run = runHistory(table, HistoryPlan{12000, 1, 60, 0}, std::nullopt);
  EXPECT_NEAR(run.summary.averageReturnPercent, 0, 1e-12);
  EXPECT_NEAR(run.summary.averageInflationPercent, 0, 1e-12);
}

// Four one-year starts at 0 %, 50 %, -50 % and 100 %: by hand W = 12,000 (1 + r) / (6 (2 + r)), so
// 1,000, 1,200, 666.66 and 1,333.33. The median of an even count is the lower middle: 1,000 (1900).
TEST(HistoryRun, TheMedianOfAnEvenCountIsTheLowerMiddle) {
  const std::vector<MarketYear> table = {
      {1900, 1.0, 1.0, 0.0}, {1901, 1.5, 1.5, 0.0}, {1902, 0.5, 0.5, 0.0}, {1903, 2.0, 2.0, 0.0}};
  const HistoryRun run = runHistory(table, HistoryPlan{12000, 1, 60, 0}, std::nullopt);
  ASSERT_EQ(run.starts.size(), 4U);
  EXPECT_EQ(run.starts[3].sustainableCents, 133333);
  EXPECT_EQ(run.summary.medianYear, 1900);
  EXPECT_EQ(run.summary.medianCents, 100000);
}

TEST(HistoryRun, TheWithdrawalThatLastedInAShareOfTheStarts) {
  // Five starts; the one in which nothing lasts is below every other.
  std::vector<StartYear> starts(5);
  const std::optional<long long> cents[] = {100, 300, 200, std::nullopt, 400};
  for (std::size_t i = 0; i < starts.size(); ++i)
    starts[i].sustainableCents = cents[i];
  struct Case {
    double percent;
    std::optional<long long> cents;
  };
  // 400 lasts in 1 of 5 (20 %), 300 in 2, 200 in 3 (60 %), 100 in 4 (80 %), nothing in all 5.
  const Case cases[] = {{1, 400},  {20, 400}, {20.01, 300},         {40, 300},          {50, 200},
                        {60, 200}, {80, 100}, {80.5, std::nullopt}, {100, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(successCents(starts, c.percent), c.cents) << c.percent;

  // 95 % of 20 starts is 19 of them, counted exactly: the 19th best.
  std::vector<StartYear> twenty(20);
  for (std::size_t i = 0; i < twenty.size(); ++i)
    twenty[i].sustainableCents = static_cast<long long>(i + 1) * 100;
  EXPECT_EQ(successCents(twenty, 95), 200);
  EXPECT_EQ(successCents(twenty, 95.01), 100);
}

TEST(HistoryRun, FinalBalancePercentilesByNearestRank) {
  // Ten values 1 to 10: the 10th percentile is the 1st, the 50th the 5th, the 90th the 9th.
  const std::vector<double> ten = {7, 3, 10, 1, 5, 9, 2, 8, 4, 6};
  EXPECT_EQ(nearestRankPercentile(ten, 10), 1);
  EXPECT_EQ(nearestRankPercentile(ten, 50), 5);
  EXPECT_EQ(nearestRankPercentile(ten, 90), 9);
  // Three: ranks 1 (0.3 up), 2 (1.5 up) and 3 (2.7 up).
  EXPECT_EQ(nearestRankPercentile({30, 10, 20}, 10), 10);
  EXPECT_EQ(nearestRankPercentile({30, 10, 20}, 50), 20);
  EXPECT_EQ(nearestRankPercentile({30, 10, 20}, 90), 30);

  // In a run a start that ran out counts 0: OneYearPeriodsByHand's three starts at 1,000 a month
  // end at 0, 2,000 (in start-year dollars) and below 0.
  const std::vector<MarketYear> table = {{1900, 1.0, 1.0, 0.0}, {1901, 1.5, 1.5, 0.5}, {1902, 0.5, 0.5, 0.1}};
  const HistoryRun run = runHistory(table, HistoryPlan{12000, 1, 60, 0}, 1000.0);
  EXPECT_EQ(run.summary.finalBalancePercentiles[0], 0);
  EXPECT_NEAR(run.summary.finalBalancePercentiles[1], 0, 1e-9);
  EXPECT_NEAR(run.summary.finalBalancePercentiles[2], 2000, 1e-9);
}

// --fixed: the withdrawal is not raised. Two years of 12,000 at no return with prices up 50 % in
// the first: raised, 12,000 = 12W + 18W, W = 400; fixed, 12,000 = 24W, W = 500.
TEST(HistoryRun, FixedWithdrawalsAreNotRaised) {
  const std::vector<MarketYear> table = {{1900, 1.0, 1.0, 0.5}, {1901, 1.0, 1.0, 0.0}};
  HistoryPlan plan{12000, 2, 60, 0};
  EXPECT_EQ(sustainableCents(table, plan), 40000);
  plan.fixed = true;
  EXPECT_EQ(sustainableCents(table, plan), 50000);
  const Replay replay = replayHistory(table, plan, 500);
  EXPECT_TRUE(replay.lasted);
  EXPECT_NEAR(replay.finalBalance, 0, 1e-9);
}

}  // namespace
}  // namespace annuity
