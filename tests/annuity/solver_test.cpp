#include "annuity/core/solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fund_model.hpp"
#include "sample_data.hpp"

namespace annuity {
namespace {

using test_support::modelBalance;
using test_support::modelTolerance;
using test_support::sampleData;

float stepUp(float trial) {
  return static_cast<float>(static_cast<long double>(trial) * FINE_STEP_FACTOR);
}

struct TruncatedPass {
  float trial;
  float balance;
  friend bool operator==(const TruncatedPass&, const TruncatedPass&) = default;
};

std::vector<TruncatedPass> truncated(const std::vector<Pass>& passes, std::size_t from) {
  std::vector<TruncatedPass> out;
  for (std::size_t i = from; i < passes.size(); ++i)
    out.push_back({std::trunc(passes[i].trial), std::trunc(passes[i].balance)});
  return out;
}

TEST(AdvanceYear, SampleFirstYearOfTheCashFlow) {
  const YearEnd year = advanceYear(sampleData(), 500000, 3028.7346F);
  EXPECT_EQ(std::trunc(year.interest), 43364);
  EXPECT_EQ(std::trunc(year.balance), 507019);
  EXPECT_EQ(std::trunc(year.nextWithdrawal), 3180);
}

TEST(SearchWithdrawal, SampleDataMarchesAsDocumented) {
  const WithdrawalSearch search = searchWithdrawal(sampleData());
  ASSERT_EQ(search.refusal, Refusal::None);
  ASSERT_EQ(search.passes.size(), 65U);
  EXPECT_EQ(search.coarsePasses, 61);
  // The first guess, one month of inflation-free interest, is stepped before it is tried.
  EXPECT_FLOAT_EQ(search.passes.front().trial, 1666.6666F * 1.01F);
  // Only the 61st coarse trial runs dry.
  for (int i = 0; i < 60; ++i)
    EXPECT_GE(search.passes[static_cast<std::size_t>(i)].balance, 0) << "coarse pass " << i + 1;
  EXPECT_NEAR(search.passes[60].trial, 3058, 1);
  EXPECT_LT(search.passes[60].balance, 0);
  const std::vector<TruncatedPass> fine{{3028, 659}, {3028, 379}, {3028, 98}, {3029, -181}};
  EXPECT_EQ(truncated(search.passes, 61), fine);
  EXPECT_NEAR(search.withdrawal, 3028.7346, 0.0005);
}

TEST(SearchWithdrawal, FirstTrialRunningDryGoesOnDownward) {
  const AnnuityData data = sampleData(500000, 12, 0, 65, 91);
  const WithdrawalSearch search = searchWithdrawal(data);
  ASSERT_EQ(search.refusal, Refusal::None);
  ASSERT_GE(search.passes.size(), 3U);
  // 5050 runs dry, the stepped-back first guess too (the balance the plain march would report), and
  // one more step down holds.
  const std::vector<TruncatedPass> coarse{{5050, -136814}, {5000, -41202}, {4950, 53463}};
  EXPECT_EQ(search.coarsePasses, 3);
  EXPECT_EQ(truncated({search.passes.begin(), search.passes.begin() + 3}, 0), coarse);
  EXPECT_GE(projectBalance(data, search.withdrawal), 0);
  EXPECT_LT(projectBalance(data, stepUp(search.withdrawal)), 0);
  EXPECT_GT(search.withdrawal, 4950);
  EXPECT_LT(search.withdrawal, 5000);
}

TEST(ProjectBalance, YearsRunFromRetirementAgeWhileAtMostLifeExpectancyLessOne) {
  // The years counted by hand; the balances from the independent model (fund_model.hpp). One year
  // more or less moves a balance by tens of thousands, the model's rounding by cents.
  struct Case {
    float retirement, lifeExpectancy;
    int years;
  };
  const Case cases[] = {
      {65, 84.5F, 19},  // ages 65 to 83
      {65.5F, 85, 19},  // ages 65.5 to 83.5
      {65, 79, 14},     // a 14-year period
      {65, 80, 15},     // a 15-year period
      {65, 66, 1},      // a single year
  };
  for (const Case& c : cases) {
    const AnnuityData data = sampleData(500000, 9, 5, c.retirement, c.lifeExpectancy);
    EXPECT_NEAR(projectBalance(data, 3000), modelBalance(500000, 9, 5, c.years, 3000),
                modelTolerance(500000, 9, c.years))
        << c.retirement << " to " << c.lifeExpectancy;
  }
  // The single year by hand: 500000 - 6 x 3000 = 482000, 9 per cent of it 43380, less 18000 again.
  EXPECT_EQ(projectBalance(sampleData(500000, 9, 5, 65, 66), 3000), 507380);
}

TEST(ProjectBalance, YearsThatChangeNothingLeaveTheFundAsItWas) {
  // On a fund of 1000 these rates and this withdrawal round away: every year leaves the balance and
  // the withdrawal as they were, over nearly the longest period the ages allow. (How long such a
  // pass takes is measured by the benchmarks.)
  const AnnuityData data = sampleData(1000, 1e-9F, 1e-10F, 1, 16777215);
  EXPECT_EQ(projectBalance(data, 1e-9F), 1000);
  EXPECT_EQ(projectBalance(data, 0), 1000);
}

TEST(SearchWithdrawal, RefusesDataThatCannotEndTheSearch) {
  struct Case {
    const char* what;
    AnnuityData data;
    Refusal refusal;
  };
  const Case cases[] = {
      {"equal rates", sampleData(500000, 5, 5), Refusal::RatesInconsistent},
      {"inflation above interest", sampleData(500000, 5, 9), Refusal::RatesInconsistent},
      {"life expectancy equal to retirement", sampleData(500000, 9, 5, 65, 65), Refusal::NoYearToSimulate},
      {"less than a year between the ages", sampleData(500000, 9, 5, 65, 65.5F), Refusal::NoYearToSimulate},
      {"life expectancy below retirement", sampleData(500000, 9, 5, 65, 40), Refusal::NoYearToSimulate},
      {"ages past counting", sampleData(500000, 9, 5, 16777216, 3e7F), Refusal::AgeTooLarge},
      {"last year past counting", sampleData(500000, 9, 5, 65, 16777218), Refusal::AgeTooLarge},
      {"balance overflows", sampleData(500000, 9, 5, 65, 5000), Refusal::OutOfRange},
      {"first guess rounds to nothing", sampleData(1e-42F), Refusal::OutOfRange},
      {"interest rate overflows", sampleData(500000, 1e37F, 5), Refusal::OutOfRange},
  };
  for (const Case& c : cases) {
    const WithdrawalSearch search = searchWithdrawal(c.data);
    EXPECT_EQ(search.refusal, c.refusal) << c.what;
    EXPECT_FALSE(refusalText(c.refusal).empty()) << c.what;
  }
}

TEST(SearchWithdrawal, LastCountableAgeIsStillSearched) {
  // 16777215 + 1 is still a float of its own; the search runs its single year.
  const WithdrawalSearch search = searchWithdrawal(sampleData(500000, 9, 5, 16777215, 16777216));
  EXPECT_EQ(search.refusal, Refusal::None);
  EXPECT_GT(search.withdrawal, 0);
}

TEST(SearchWithdrawal, ResultHoldsAndOneFineStepMoreRunsDryOverAGrid) {
  int searches = 0;
  for (float balance : {1000.0F, 50000.0F, 500000.0F, 2500000.0F})
    for (float interest : {3.0F, 7.5F, 9.01F, 12.0F})
      for (float inflation : {0.0001F, 2.0F, 6.9F, 9.0F})
        for (auto [retirement, life] :
             {std::pair{55.0F, 85.0F}, {65.0F, 66.0F}, {65.0F, 91.0F}, {70.0F, 100.5F}, {62.5F, 77.0F}}) {
          if (inflation >= interest) continue;
          const AnnuityData data = sampleData(balance, interest, inflation, retirement, life);
          const WithdrawalSearch search = searchWithdrawal(data);
          const std::string label = std::to_string(balance) + " " + std::to_string(interest) + " " +
                                    std::to_string(inflation) + " " + std::to_string(retirement) + " " +
                                    std::to_string(life);
          ASSERT_EQ(search.refusal, Refusal::None) << label;
          EXPECT_GE(projectBalance(data, search.withdrawal), 0) << label;
          EXPECT_LT(projectBalance(data, stepUp(search.withdrawal)), 0) << label;
          ++searches;
        }
  EXPECT_GT(searches, 200);
}

TEST(SearchWithdrawal, EveryPassReachesTheObserverAsMade) {
  std::vector<Pass> seen;
  const WithdrawalSearch search =
      searchWithdrawal(sampleData(), [&](const Pass& pass) { seen.push_back(pass); });
  ASSERT_EQ(seen.size(), search.passes.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].trial, search.passes[i].trial);
    EXPECT_EQ(seen[i].balance, search.passes[i].balance);
  }
}

TEST(SearchWithinBudget, GivesUpOnlyPastTheYearsAllowed) {
  // The sample makes 65 passes of 20 years: 1300 years in all.
  const auto enough = searchWithinBudget(sampleData(), 1300);
  ASSERT_TRUE(enough.has_value());
  EXPECT_EQ(enough->passes.size(), 65U);
  EXPECT_EQ(enough->withdrawal, searchWithdrawal(sampleData()).withdrawal);
  EXPECT_FALSE(searchWithinBudget(sampleData(), 1299).has_value());
  // Refusals that need no trial come whatever the budget.
  const auto refused = searchWithinBudget(sampleData(500000, 5, 5), 0);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->refusal, Refusal::RatesInconsistent);
}

TEST(SearchWithinSimulatedYears, CountsTheYearsThePassesSimulate) {
  const auto enough = searchWithinSimulatedYears(sampleData(), 1300);
  ASSERT_TRUE(enough.has_value());
  EXPECT_EQ(enough->passes.size(), 65U);
  EXPECT_EQ(enough->withdrawal, searchWithdrawal(sampleData()).withdrawal);
  EXPECT_FALSE(searchWithinSimulatedYears(sampleData(), 1299).has_value());
  // Over 16.7 million years each pass overflows or runs dry within a few hundred: the search counts
  // those years only, and ends as the unbounded one does, pass for pass.
  const AnnuityData longPeriod = sampleData(500000, 9, 5, 1, 16777215);
  EXPECT_FALSE(searchWithinBudget(longPeriod, 10'000'000).has_value());
  const auto bounded = searchWithinSimulatedYears(longPeriod, 10'000'000);
  ASSERT_TRUE(bounded.has_value());
  const WithdrawalSearch full = searchWithdrawal(longPeriod);
  EXPECT_EQ(bounded->withdrawal, full.withdrawal);
  EXPECT_EQ(bounded->coarsePasses, full.coarsePasses);
  ASSERT_EQ(bounded->passes.size(), full.passes.size());
  for (std::size_t i = 0; i < full.passes.size(); ++i) {
    EXPECT_EQ(bounded->passes[i].trial, full.passes[i].trial);
    EXPECT_EQ(bounded->passes[i].balance, full.passes[i].balance);
  }
}

TEST(SearchWithdrawal, CloseRatesNeedHundredsOfPasses) {
  const AnnuityData data = sampleData(500000, 9.01F, 9);
  const WithdrawalSearch search = searchWithdrawal(data);
  ASSERT_EQ(search.refusal, Refusal::None);
  EXPECT_GT(search.passes.size(), 500U);
  EXPECT_GE(projectBalance(data, search.withdrawal), 0);
  EXPECT_LT(projectBalance(data, stepUp(search.withdrawal)), 0);
}

}  // namespace
}  // namespace annuity
