// The life table against the figures published with it and against survival worked by hand from
// its q.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mortality/life_table.hpp"

namespace mortality {
namespace {

// q(0), q(65) and q(66) as the data file prints them.
constexpr double MALE_Q0 = 0.006015, FEMALE_Q0 = 0.005125;
constexpr double MALE_Q65 = 0.016455, FEMALE_Q65 = 0.010188;
constexpr double MALE_Q66 = 0.017574;

TEST(LifeTable, GivesThePublishedLifeExpectancies) {
  // SSA's 2023 period life expectancies, which the data file states its q reproduce to 0.01 year.
  struct Case {
    Sex sex;
    int age;
    double years;
  };
  const Case cases[] = {
      {Sex::male, 0, 75.79},
      {Sex::female, 0, 81.06},
      {Sex::male, 65, 18.12},
      {Sex::female, 65, 20.66},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lifeExpectancy(c.sex, c.age * MONTHS_PER_YEAR), c.years, 0.01)
        << static_cast<int>(c.sex) << " at " << c.age;
  // The unisex table lies between the two.
  const double unisex = lifeExpectancy(Sex::unisex, 65 * MONTHS_PER_YEAR);
  EXPECT_GT(unisex, 18.12);
  EXPECT_LT(unisex, 20.66);
}

TEST(LifeTable, UnisexIsTheMeanOfTheTwoQ) {
  EXPECT_DOUBLE_EQ(deathProbability(Sex::unisex, 0), (MALE_Q0 + FEMALE_Q0) / 2);
  EXPECT_DOUBLE_EQ(deathProbability(Sex::unisex, 65), (MALE_Q65 + FEMALE_Q65) / 2);
  // The survivors at 1 follow the mean q, not the mean of the two l.
  EXPECT_DOUBLE_EQ(survivors(Sex::unisex, 12), 1 - (MALE_Q0 + FEMALE_Q0) / 2);
}

TEST(LifeTable, SurvivalIsLinearWithinAYearOfAge) {
  struct Case {
    int fromMonths, toMonths;
    double expected;
  };
  const double at65y11m = 1 - 11.0 / 12 * MALE_Q65;
  const Case cases[] = {
      {65 * 12, 65 * 12, 1.0},
      {65 * 12, 65 * 12 + 1, 1 - MALE_Q65 / 12},
      {65 * 12, 65 * 12 + 6, 1 - MALE_Q65 / 2},
      {65 * 12, 66 * 12, 1 - MALE_Q65},
      // Across the birthday: to 66 by q(65), a month on by q(66).
      {65 * 12 + 11, 66 * 12, (1 - MALE_Q65) / at65y11m},
      {65 * 12 + 11, 66 * 12 + 1, (1 - MALE_Q65) * (1 - MALE_Q66 / 12) / at65y11m},
      {66 * 12, 65 * 12, 1.0},  // backwards: already lived
  };
  for (const Case& c : cases)
    EXPECT_NEAR(survivalBetween(Sex::male, c.fromMonths, c.toMonths), c.expected, 1e-12)
        << c.fromMonths << " to " << c.toMonths;
}

TEST(LifeTable, EveryLifeEndsAt120) {
  EXPECT_EQ(survivors(Sex::female, LAST_AGE_MONTHS), 0.0);
  EXPECT_EQ(survivors(Sex::female, LAST_AGE_MONTHS + 5), 0.0);
  EXPECT_EQ(deathProbability(Sex::male, 120), 1.0);
  // l runs straight from l(119) to 0 through the last year, whatever q(119) is.
  const double at119 = survivors(Sex::male, 119 * 12);
  EXPECT_GT(at119, 0.0);
  EXPECT_NEAR(survivors(Sex::male, 119 * 12 + 3), at119 * 0.75, at119 * 1e-12);
  EXPECT_NEAR(survivalBetween(Sex::male, 119 * 12 + 6, 119 * 12 + 9), 0.5, 1e-12);
  EXPECT_EQ(survivalBetween(Sex::male, LAST_AGE_MONTHS, LAST_AGE_MONTHS + 1), 0.0);
  EXPECT_EQ(lifeExpectancy(Sex::male, LAST_AGE_MONTHS), 0.0);
  EXPECT_NEAR(lifeExpectancy(Sex::male, 119 * 12), 0.5, 1e-12);

  const std::vector<double> curve = survivalCurve(Sex::female, 100 * 12);
  ASSERT_EQ(curve.size(), 20u * 12 + 1);
  EXPECT_EQ(curve.front(), 1.0);
  EXPECT_EQ(curve.back(), 0.0);
  EXPECT_TRUE(std::is_sorted(curve.rbegin(), curve.rend()));
}

}  // namespace
}  // namespace mortality
