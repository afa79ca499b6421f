// The earnings test's exempt amounts against SSA's published list, and its charge against whole
// checks on the worked examples of the rules.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/earnings_test.hpp"

namespace benefits {
namespace {

// SSA's published exempt amounts a year, lower and higher (OACT's list 2000-2016 and its yearly
// announcements after).
struct Published {
  int year;
  std::int64_t lower;
  std::int64_t higher;
};
constexpr std::array<Published, 27> PUBLISHED = {{
    {2000, 10080, 17000}, {2001, 10680, 25000}, {2002, 11280, 30000}, {2003, 11520, 30720},
    {2004, 11640, 31080}, {2005, 12000, 31800}, {2006, 12480, 33240}, {2007, 12960, 34440},
    {2008, 13560, 36120}, {2009, 14160, 37680}, {2010, 14160, 37680}, {2011, 14160, 37680},
    {2012, 14640, 38880}, {2013, 15120, 40080}, {2014, 15480, 41400}, {2015, 15720, 41880},
    {2016, 15720, 41880}, {2017, 16920, 44880}, {2018, 17040, 45360}, {2019, 17640, 46920},
    {2020, 18240, 48600}, {2021, 18960, 50520}, {2022, 19560, 51960}, {2023, 21240, 56520},
    {2024, 22320, 59520}, {2025, 23400, 62160}, {2026, 24480, 65160},
}};

TEST(EarningsTest, ExemptAmountsOfThe2026EditionAreThePublishedOnes) {
  EditionTables tables;
  buildEditionTables(tables, 2026, 0.025F);
  const ExemptAmounts amounts = exemptAmountsOf(tables);
  for (const Published& p : PUBLISHED) {
    EXPECT_EQ(amounts.lower[p.year], p.lower * 100) << p.year;
    EXPECT_EQ(amounts.higher[p.year], p.higher * 100) << p.year;
  }
  EXPECT_EQ(amounts.lower[1999], 0) << "not modelled before 2000";
}

// A zero increase only holds the amounts when it was published: a projection at 0 % (or below,
// where the wage index falls) keeps the amounts from falling but does not freeze a rise.
TEST(EarningsTest, ProjectedAmountsFollowTheWageIndexAndNeverFall) {
  EditionTables rising;
  buildEditionTables(rising, 2026, 0.0F);
  const ExemptAmounts r = exemptAmountsOf(rising);
  // AWI grows 1 % a year at a 0 % rate: 2026's $2,040 a month becomes 670 x AWI(2025) / AWI(1992).
  EXPECT_GT(r.lower[2028], r.lower[2026]);
  EXPECT_GT(r.higher[2028], r.higher[2026]);
  EditionTables falling;
  buildEditionTables(falling, 2026, -0.05F);
  const ExemptAmounts f = exemptAmountsOf(falling);
  for (int y = 2027; y <= 2050; ++y) {
    EXPECT_EQ(f.lower[y], 24480 * 100) << y;
    EXPECT_EQ(f.higher[y], 65160 * 100) << y;
  }
}

TEST(EarningsTest, WithholdsADollarOfTwoBelowTheFullAgeYearAndOfThreeInIt) {
  EXPECT_EQ(withholdingOfExcess(1'800'000, 1'704'000, false), 48'000);
  EXPECT_EQ(withholdingOfExcess(7'516'000, 6'516'000, true), 333'333);
  EXPECT_EQ(withholdingOfExcess(1'000'000, 1'704'000, false), 0);
}

// Worked figures of 2018: a start in October at $750, $1,500 earned each month of the year against
// $17,040: $480 to withhold takes the October check, $270 of it comes back, $1,770 for the year.
TEST(EarningsTest, ChargesWholeChecksAndPaysBackTheRest) {
  std::vector<ChargeableMonth> months(3, ChargeableMonth{750, true, false});
  const Charged c = chargeAgainstMonths(withholdingOfExcess(1'800'000, 1'704'000, false), months);
  EXPECT_EQ(c.withheld, 750);
  EXPECT_EQ(c.refund, 270);
  EXPECT_EQ(c.monthsWithheld, 1);
  EXPECT_TRUE(months[0].withheld);
  EXPECT_FALSE(months[1].withheld);
  EXPECT_EQ(3 * 750 - c.withheld + c.refund, 1770);

  // A month that may not be charged (a grace year's month without work) is passed over; a charge
  // the year cannot take is not carried on.
  std::vector<ChargeableMonth> grace = {{750, false, false}, {750, true, false}};
  const Charged g = chargeAgainstMonths(500'000, grace);
  EXPECT_FALSE(grace[0].withheld);
  EXPECT_TRUE(grace[1].withheld);
  EXPECT_EQ(g.withheld, 750);
  EXPECT_EQ(g.refund, 0);
}

}  // namespace
}  // namespace benefits
