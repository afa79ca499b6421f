// One life's expected value worked by hand from the table's q: a payment only for a month lived to
// its end, received the next month, discounted by (1 + r)^(-k/12).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mortality/expected_value.hpp"

namespace mortality {
namespace {

constexpr double MALE_Q65 = 0.016455, MALE_Q66 = 0.017574;

double discount(double rate, int months) {
  return std::pow(1 + rate, -months / 12.0);
}

TEST(ExpectedValue, WeightsEachPaymentBySurvivalToTheMonthItIsReceivedAndDiscountsIt) {
  const Life at65{Sex::male, 65 * 12};
  const Life at65y11m{Sex::male, 65 * 12 + 11};
  const double before66 = 1 - 11.0 / 12 * MALE_Q65;
  struct Case {
    const char* name;
    Life life;
    std::vector<double> payments;
    double rate;
    double expected;
  };
  const Case cases[] = {
      // The payment for the as-of month needs the whole month lived, and is received a month on.
      {"one month, undiscounted", at65, {1000}, 0.0, 1000 * (1 - MALE_Q65 / 12)},
      {"one month at 5 %", at65, {1000}, 0.05, 1000 * (1 - MALE_Q65 / 12) * discount(0.05, 1)},
      {"two months at 5 %",
       at65,
       {1000, 1000},
       0.05,
       1000 * (1 - MALE_Q65 / 12) * discount(0.05, 1) + 1000 * (1 - 2 * MALE_Q65 / 12) * discount(0.05, 2)},
      // A month without a payment (before a start) counts for nothing, and the later ones keep their
      // own survival and discount.
      {"a start a month on", at65, {0, 500}, 0.03, 500 * (1 - 2 * MALE_Q65 / 12) * discount(0.03, 2)},
      // Across the 66th birthday the second month falls by q(66).
      {"across a birthday",
       at65y11m,
       {1000, 1000},
       0.03,
       1000 * (1 - MALE_Q65) / before66 * discount(0.03, 1) +
           1000 * (1 - MALE_Q65) * (1 - MALE_Q66 / 12) / before66 * discount(0.03, 2)},
      // A negative real rate raises the later payments.
      {"at -2 %", at65, {1000}, -0.02, 1000 * (1 - MALE_Q65 / 12) * discount(-0.02, 1)},
      // Nobody lives through the month in which 120 is attained, nor past it.
      {"the last month of life", Life{Sex::female, 120 * 12 - 1}, {1000, 1000}, 0.0, 0.0},
      {"past 120", Life{Sex::female, 120 * 12}, {1000}, 0.0, 0.0},
      {"no payments", at65, {}, 0.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(expectedValue(c.life, c.payments, c.rate), c.expected, 1e-9) << c.name;
}

TEST(ExpectedValue, PaymentsFromAStartMonthKeepTheirMonths) {
  const Life life{Sex::female, 63 * 12 + 5};
  const std::vector<double> fromAsOf = {0, 0, 0, 800, 800, 812};
  const std::vector<double> fromStart = {800, 800, 812};
  EXPECT_NEAR(expectedValue(life, 3, fromStart, 0.02), expectedValue(life, fromAsOf, 0.02), 1e-9);
  // A stream begun before the as-of month: the months already past are received already.
  const std::vector<double> begunEarlier = {650, 650, 800, 800, 812};
  const std::vector<double> fromAsOnly = {800, 800, 812};
  EXPECT_NEAR(expectedValue(life, -2, begunEarlier, 0.02), expectedValue(life, fromAsOnly, 0.02), 1e-9);
  EXPECT_EQ(expectedValue(life, -5, fromStart, 0.02), 0.0);
  EXPECT_EQ(expectedValue(life, monthsToLive(life), fromStart, 0.02), 0.0);
}

TEST(ExpectedValue, UndiscountedLifelongPaymentIsTheCurtateLifeExpectancyInMonths) {
  // Paid for every month lived to its end: the sum over k >= 1 of survival to month k, which with
  // l linear within each month is the area under l less half a month.
  const Life life{Sex::female, 62 * 12};
  const std::vector<double> payments(static_cast<std::size_t>(monthsToLive(life)), 1.0);
  EXPECT_NEAR(expectedValue(life, payments, 0.0), lifeExpectancy(life.sex, life.ageMonths) * 12 - 0.5, 1e-6);
}

TEST(ExpectedValue, MatchesAnIndependentWorkingOfALifelongBenefit) {
  // A man born in April 1960, valued as of August 2019 (59 years and 4 months), paid $1,240 a month
  // from a start at 70 in April 2030, 128 months on, at 1 %: worked independently by the same method
  // and table as about $150,961 (a peer's figure with an older table and yearly weighting is
  // $142,644.12; the longer lives and the monthly weighting make the difference).
  const Life life{Sex::male, 59 * 12 + 4};
  std::vector<double> payments(static_cast<std::size_t>(monthsToLive(life)), 0.0);
  std::fill(payments.begin() + 128, payments.end(), 1240.0);
  EXPECT_NEAR(expectedValue(life, payments, 0.01), 150961.0, 1.0);
}

TEST(ExpectedValue, DiscountFactorsAreTwelfthPowers) {
  const std::vector<double> f = discountFactors(0.05, 24);
  ASSERT_EQ(f.size(), 25u);
  EXPECT_EQ(f[0], 1.0);
  EXPECT_NEAR(f[12], 1 / 1.05, 1e-15);
  EXPECT_NEAR(f[24], 1 / (1.05 * 1.05), 1e-15);
  EXPECT_NEAR(f[6] * f[6], f[12], 1e-15);
}

TEST(BreakEven, IsTheFirstDeathMonthAtWhichTheLaterStartHasCaughtUp) {
  struct Case {
    const char* name;
    std::vector<double> earlier, later;
    std::optional<int> expected;
  };
  auto stream = [](int months, int start, double amount) {
    std::vector<double> s(static_cast<std::size_t>(months), 0.0);
    for (int k = start; k < months; ++k)
      s[static_cast<std::size_t>(k)] = amount;
    return s;
  };
  const Case cases[] = {
      // 100 from month 0 against 150 from month 12: 100 d = 150 (d - 12) at a death in month 36.
      {"caught up exactly", stream(600, 0, 100), stream(600, 12, 150), 36},
      // 100 d against 160 (d - 12): 160 d - 1920 >= 100 d from d = 32.
      {"overtaken", stream(600, 0, 100), stream(600, 12, 160), 32},
      {"never catches up", stream(600, 0, 100), stream(600, 12, 100), std::nullopt},
      {"not within the months given", stream(30, 0, 100), stream(30, 12, 150), std::nullopt},
      {"never behind", stream(600, 0, 100), stream(600, 0, 100), std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(breakEvenDeathMonth(c.earlier, c.later), c.expected) << c.name;
}

}  // namespace
}  // namespace mortality
