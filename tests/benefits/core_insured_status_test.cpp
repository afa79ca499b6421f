#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/insured_status.hpp"

namespace benefits {
namespace {

// SSA's published credit amounts ("quarter of coverage"), 1978 to 2026, whole dollars.
constexpr int FIRST_PUBLISHED = 1978;
constexpr std::array<std::int64_t, 49> PUBLISHED_CREDIT_AMOUNTS = {
    250,  260,  290,  310,  340,  370,  390,  410,  440,  460,  470,  500,  520,  540,  570,  590,  620,
    630,  640,  670,  700,  740,  780,  830,  870,  890,  900,  920,  970,  1000, 1050, 1090, 1120, 1120,
    1130, 1160, 1200, 1220, 1260, 1300, 1320, 1360, 1410, 1470, 1510, 1640, 1730, 1810, 1890};

WholeSeries creditAmountsOfEdition(int dataYear, float rate) {
  EditionTables tables;
  buildEditionTables(tables, dataYear, rate);
  return creditAmounts(tables.averageWageIndex);
}

// 2011's amount by the formula alone would be $1,100 (the wage index of 2009 fell): it holds 2010's.
TEST(CreditAmounts, AreSsasPublishedOnesInThe2026Edition) {
  const WholeSeries amounts = creditAmountsOfEdition(2026, 0.0F);
  for (int y = FIRST_PUBLISHED; y <= 2026; ++y)
    EXPECT_EQ(amounts[y], PUBLISHED_CREDIT_AMOUNTS[static_cast<std::size_t>(y - FIRST_PUBLISHED)] * 100) << y;
  for (int y = FIRST_WAGE_YEAR; y < FIRST_PUBLISHED; ++y)
    EXPECT_EQ(amounts[y], 0) << y;
}

// Projected years scale the edition's projected wage index. Edition 2000 at 3 %: AWI 1998 is
// $28,861.44, 1999 and 2000 grow by 1.04 to $30,015.90 and $31,216.54, so 2001's amount is 250 x
// 30,015.90 / 9,226.48 = $813.31 -> $810 and 2002's $845.83 -> $850. Edition 2026 at 0 %: AWI 2025
// = $69,846.57 x 1.01 = $70,545.04, 2026's $71,250.49: 2027 $1,911.49 -> $1,910, 2028 $1,930.60 ->
// $1,930.
TEST(CreditAmounts, FollowTheEditionsProjectedWageIndex) {
  const WholeSeries in2000 = creditAmountsOfEdition(2000, 0.03F);
  EXPECT_EQ(in2000[2000], 780'00);
  EXPECT_EQ(in2000[2001], 810'00);
  EXPECT_EQ(in2000[2002], 850'00);
  const WholeSeries in2026 = creditAmountsOfEdition(2026, 0.0F);
  EXPECT_EQ(in2026[2027], 1910'00);
  EXPECT_EQ(in2026[2028], 1930'00);
}

TEST(CreditAmounts, NeverFallBelowTheYearBefore) {
  WholeSeries falling;
  falling[1976] = 10'000'00;
  for (int y = 1977; y <= LAST_TABLE_YEAR; ++y)
    falling[y] = 20'000'00 - (y - 1977) * 100'00;
  const WholeSeries amounts = creditAmounts(falling);
  // 1979: 250 x 20,000 / 10,000 = $500; every later year's index is lower.
  EXPECT_EQ(amounts[1979], 500'00);
  EXPECT_EQ(amounts[2050], 500'00);
}

TEST(Credits, OnePerCreditAmountAtMostFourFrom1978OnePerFiftyDollarsBefore) {
  const WholeSeries amounts = creditAmountsOfEdition(2026, 0.0F);
  struct Case {
    int year;
    std::int64_t cents;
    int credits;
  };
  const Case cases[] = {
      {2026, 7'559'00, 3},   {2026, 7'560'00, 4}, {2026, 1'889'99, 0},  {2026, 1'890'00, 1},
      {2026, 184'500'00, 4}, {2026, 0, 0},        {2026, -5'000'00, 0}, {2025, 7'239'99, 3},
      {2025, 7'240'00, 4},   {1978, 999'99, 3},   {1978, 1'000'00, 4},  {1977, 199'99, 3},
      {1977, 200'00, 4},     {1960, 49'99, 0},    {1960, 50'00, 1},     {1951, 150'00, 3},
      {1951, 90'000'00, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(creditsOfYear(c.year, c.cents, amounts), c.credits) << c.cents << " in " << c.year;
}

// One a year from 1951, or from the year after turning 21, to the year before turning 62.
TEST(Credits, NeededByTheSchedulesYearOfBirth) {
  struct Case {
    int year;
    int needed;
  };
  const Case cases[] = {{1890, 6},  {1895, 6},  {1900, 11}, {1917, 28}, {1918, 29},
                        {1928, 39}, {1929, 40}, {1966, 40}, {1980, 40}};
  for (const Case& c : cases)
    EXPECT_EQ(creditsNeeded(c.year), c.needed) << c.year;
  // Born on January 1, 1929: counts as born in 1928.
  EXPECT_EQ(creditsNeeded(scheduleBirthYear({1929, 1, 1})), 39);
  EXPECT_EQ(creditsNeeded(scheduleBirthYear({1929, 1, 2})), 40);
}

TEST(InsuredStatus, CountsTheCreditsOfTheYearsBeforeTheStart) {
  const WholeSeries amounts = creditAmountsOfEdition(2026, 0.0F);
  // Five years at $60,000: 20 credits of the 40 needed.
  WholeSeries fiveYears;
  for (int y = 2020; y <= 2024; ++y)
    fiveYears[y] = 60'000'00;
  EXPECT_EQ(insuredStatusFor(2028, 1966, fiveYears, amounts), (InsuredStatus{20, 40}));
  EXPECT_FALSE(insuredStatusFor(2028, 1966, fiveYears, amounts).fullyInsured());

  // Ten years at $10,000 (above four credit amounts in each of 2016-2025): insured from 2026 on,
  // not in 2025, when 2025's own credits do not count yet.
  WholeSeries tenYears;
  for (int y = 2016; y <= 2025; ++y)
    tenYears[y] = 10'000'00;
  EXPECT_EQ(insuredStatusFor(2026, 1964, tenYears, amounts), (InsuredStatus{40, 40}));
  EXPECT_TRUE(insuredStatusFor(2026, 1964, tenYears, amounts).fullyInsured());
  EXPECT_EQ(insuredStatusFor(2025, 1964, tenYears, amounts), (InsuredStatus{36, 40}));
  EXPECT_FALSE(insuredStatusFor(2025, 1964, tenYears, amounts).fullyInsured());
  // Earnings past the last year held count nothing more.
  EXPECT_EQ(insuredStatusFor(2090, 1964, tenYears, amounts).credits, 40);

  // Born in 1918, 29 needed: 1951-1957 at $200 (4 each, the approximation before 1978) and $50 in 1958.
  WholeSeries early;
  for (int y = 1951; y <= 1957; ++y)
    early[y] = 200'00;
  early[1958] = 50'00;
  EXPECT_EQ(insuredStatusFor(1980, 1918, early, amounts), (InsuredStatus{29, 29}));
  early[1958] = 49'99;
  EXPECT_FALSE(insuredStatusFor(1980, 1918, early, amounts).fullyInsured());
}

}  // namespace
}  // namespace benefits
