// Incomes inside the withdrawal: their first month, what they pay in each half year, and the
// withdrawal they allow, against a month-by-month model of the fund written here on its own, hand
// computations of short periods, and the worked check of $1,000,000 over 30 years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "annuity/core/cash_flow_table.hpp"
#include "annuity/core/history_replay.hpp"
#include "annuity/core/incomes.hpp"
#include "annuity/core/solver.hpp"
#include "sample_data.hpp"

namespace annuity {
namespace {

using test_support::sampleData;

// The fund month by month, as the rule reads: twelve monthly withdrawals a year, the year's
// return credited after the sixth, each income paying from the first month at or after its age
// (month k at retire + k / 12, compared in exact twelfths), an indexed one raised with the
// withdrawal. Every year-end balance is linear in the first withdrawal W: it returns the largest
// W that keeps all of them at or above 0, from the years' own a + b W.
struct ModelIncome {
  double monthly;
  int startTwelfths;  // the age after retirement in twelfths of a year, rounded up
  bool indexed;
};
double modelSustainable(double balance, double returnPercent, double inflationPercent, int years,
                        const std::vector<ModelIncome>& incomes) {
  double a = balance;  // the balance without withdrawal
  double b = 0;        // what a dollar of first withdrawal adds to it
  double prices = 1;
  double bound = std::numeric_limits<double>::infinity();
  for (int year = 0; year < years; ++year) {
    for (int month = 0; month < 12; ++month) {
      if (month == 6) {
        a *= 1 + returnPercent / 100;
        b *= 1 + returnPercent / 100;
      }
      for (const ModelIncome& income : incomes)
        if (year * 12 + month >= income.startTwelfths)
          a += income.indexed ? income.monthly * prices : income.monthly;
      b -= prices;
    }
    prices *= 1 + inflationPercent / 100;
    if (b < 0) bound = std::min(bound, a / -b);
  }
  return bound;
}

TEST(Incomes, AnIncomePaysFromTheFirstMonthAtOrAfterItsAge) {
  struct Case {
    double retire, age;
    long long month;
  };
  const Case cases[] = {{65, 65, 0},    {65, 70, 60},     {65, 65.25, 3}, {65, 66.4, 17},
                        {65.5, 67, 18}, {65, 65.0001, 1}, {65, 64, 0},    {60.1F, 62.1F, 24}};
  for (const Case& c : cases)
    EXPECT_EQ(firstIncomeMonth(c.retire, c.age), c.month) << c.retire << " " << c.age;
}

TEST(Incomes, EachHalfYearPaysItsOwnMonths) {
  // 600 from month 3 (65.25): three months of the first half, all six of the second, then all.
  // A pension of 100 from month 9 (65.75): three months of the second half.
  const Incomes incomes = {{600, 65.25, true}, {100, 65.75, false}};
  const YearIncome first = yearIncome(incomes, 65, 0);
  EXPECT_EQ(first.indexed[0], 1800);
  EXPECT_EQ(first.indexed[1], 3600);
  EXPECT_EQ(first.fixed[0], 0);
  EXPECT_EQ(first.fixed[1], 300);
  EXPECT_EQ(first.indexedLastMonth, 600);
  EXPECT_EQ(first.fixedLastMonth, 100);
  const YearIncome second = yearIncome(incomes, 65, 1);
  EXPECT_EQ(second.indexed[0], 3600);
  EXPECT_EQ(second.fixed[0], 600);
  EXPECT_FALSE(allIncomesPaying(incomes, 65, 0));
  EXPECT_TRUE(allIncomesPaying(incomes, 65, 1));
}

// A start replayed by hand, two years of 12,000 with an income that begins at month 3, in the
// middle of the first six: year 1 returns 50 % with prices up 10 %, year 2 returns 0.
//   year 1: (12,000 - 6W + 3 x 600) x 1.5 - 6W + 6 x 600 = 24,300 - 15W
//   year 2, raised: 24,300 - 15W - 12 x 1.1W + 12 x 660 = 32,220 - 28.2W, so W = 1,142.55
//   year 2, --fixed (the income still raised): 32,220 - 27W, so W = 1,193.33
//   year 2, a pension of 600 (never raised): 24,300 - 15W - 13.2W + 7,200, so W = 1,117.02
// Year 1 ends above 0 at each of them.
TEST(Incomes, AStartReplayedByHandWithAnIncomeFromTheMiddleOfTheFirstHalf) {
  const std::vector<MarketYear> table = {{1900, 1.5, 1.5, 0.1}, {1901, 1.0, 1.0, 0.0}};
  struct Case {
    bool indexed, fixed;
    long long cents;
  };
  const Case cases[] = {{true, false, 114255}, {true, true, 119333}, {false, false, 111702}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.indexed << c.fixed);
    HistoryPlan plan{12000, 2, 60, 0};
    plan.incomes = {{600, 65.25, c.indexed}};
    plan.retirementAge = 65;
    plan.fixed = c.fixed;
    EXPECT_EQ(sustainableCents(table, plan), c.cents);
  }
}

// A fund cannot borrow: a large income late in the plan would carry a debt to a positive end.
// 12,000 over two years at no return or inflation, 20,000 a month from the second: the first year
// alone bounds W at 1,000, where the end alone would allow (12,000 + 240,000) / 24 = 10,500.
TEST(Incomes, ALateIncomeDoesNotLetTheFundBorrow) {
  const std::vector<MarketYear> table = {{1900, 1.0, 1.0, 0.0}, {1901, 1.0, 1.0, 0.0}};
  HistoryPlan plan{12000, 2, 60, 0};
  plan.incomes = {{20000, 66, true}};
  plan.retirementAge = 65;
  EXPECT_EQ(sustainableCents(table, plan), 100000);

  // solve's search, made on the same plan with the fund's own rates of 1 % and 0.5 % over the
  // years 65 and 66, stays below the first year's bound.
  AnnuityData data = sampleData(12000, 1, 0.5F, 65, 67);
  const std::optional<WithdrawalSearch> search = searchWithinSimulatedYears(data, 1000000, plan.incomes);
  ASSERT_TRUE(search);
  ASSERT_EQ(search->refusal, Refusal::None);
  const double bound = modelSustainable(12000, 1, 0.5, 2, {{20000, 12, true}});
  EXPECT_LE(search->withdrawal, bound);
  EXPECT_GT(search->withdrawal, bound * (1 - 2 * (FINE_STEP_FACTOR - 1)));
  EXPECT_LT(bound, 1100);
}

// $1,000,000 over 30 years from 65 at 5 % with 3 % inflation: $3,709.10 a month alone, $5,290.84
// with $2,000 a month of indexed income from 70. Worked by hand from the closed form
// W = B x 1.05^30 / sum over the years of (6 x 1.05 + 6) x 1.03^y x 1.05^(29 - y), the income's
// share added from year 5 on, and by the model above (to the nearest cent); the history's exact
// bound at a fixed 5 % and 3 % gives the cent that lasts (3,709.09 of 3,709.095), and solve's
// search lands within its fine step below.
TEST(Incomes, TheWorkedCheckOfAMillionOverThirtyYears) {
  struct Case {
    Incomes incomes;
    std::vector<ModelIncome> model;
    long long cents;
  };
  const Case cases[] = {{{}, {}, 370910}, {{{2000, 70, true}}, {{2000, 60, true}}, 529084}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cents);
    const double model = modelSustainable(1e6, 5, 3, 30, c.model);
    EXPECT_EQ(std::llround(model * 100), c.cents);

    const std::vector<MarketYear> fixed(30, MarketYear{1900, 1.05, 1.05, 0.03});
    HistoryPlan plan{1e6, 30, 60, 0};
    plan.incomes = c.incomes;
    plan.retirementAge = 65;
    EXPECT_EQ(sustainableCents(fixed, plan), std::floor(model * 100));

    const AnnuityData data = sampleData(1e6, 5, 3, 65, 95);
    const std::optional<WithdrawalSearch> search = searchWithinSimulatedYears(data, 25000000, c.incomes);
    ASSERT_TRUE(search);
    ASSERT_EQ(search->refusal, Refusal::None);
    const double step = model * (FINE_STEP_FACTOR - 1);
    EXPECT_LE(search->withdrawal, model + 0.01);
    EXPECT_GE(search->withdrawal, model - step - 0.01);
  }
}

// Without incomes the search and its cash flow are the screens' to the last bit.
TEST(Incomes, NoIncomeIsTheSearchOfTheScreens) {
  const AnnuityData data = sampleData();
  const WithdrawalSearch screens = searchWithdrawal(data);
  const std::optional<WithdrawalSearch> command = searchWithinSimulatedYears(data, 25000000, {});
  ASSERT_TRUE(command);
  EXPECT_EQ(command->withdrawal, screens.withdrawal);
  ASSERT_EQ(command->passes.size(), screens.passes.size());
  for (std::size_t i = 0; i < screens.passes.size(); ++i)
    EXPECT_EQ(command->passes[i].balance, screens.passes[i].balance) << i;
}

// The cash flow with an income: the income column is 2,000 raised by 3 % a year from 70, the fund
// pays the rest, and the years end as the search's accepted trial leaves them.
TEST(Incomes, TheCashFlowCarriesTheIncome) {
  AnnuityData data = sampleData(1e6, 5, 3, 65, 95);
  const Incomes incomes = {{2000, 70, true}};
  const std::optional<WithdrawalSearch> search = searchWithinSimulatedYears(data, 25000000, incomes);
  ASSERT_TRUE(search);
  data.monthlyWithdrawal = search->withdrawal;
  std::vector<CashFlowRow> rows;
  forEachCashFlowRow(
      data,
      [&rows](const CashFlowRow& row) {
        rows.push_back(row);
        return true;
      },
      incomes);
  ASSERT_EQ(rows.size(), 30U);
  for (const CashFlowRow& row : rows) {
    SCOPED_TRACE(row.age);
    const double expected = row.age < 70 ? 0 : 2000 * std::pow(1.03, row.age - 65);
    EXPECT_NEAR(row.income, expected, expected * 1e-6);
    EXPECT_GE(row.yearEndBalance, 0);
  }
  // A small remainder: the accepted trial is within a fine step of the exact bound.
  EXPECT_LT(rows.back().yearEndBalance, 1e6 * 0.01);

  const std::vector<FundPayment> payments = fundPayments(data, incomes);
  ASSERT_EQ(payments.size(), 2U);
  EXPECT_EQ(payments[0].age, 65);
  EXPECT_EQ(payments[0].income, 0);
  EXPECT_EQ(payments[1].age, 70);
  EXPECT_NEAR(payments[1].income, 2000 * std::pow(1.03, 5), 0.01);
  EXPECT_NEAR(payments[1].fund(), (search->withdrawal - 2000) * std::pow(1.03, 5), 0.05);
}

}  // namespace
}  // namespace annuity
