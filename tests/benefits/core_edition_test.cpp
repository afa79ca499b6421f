#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/edition_computation.hpp"
#include "benefits/core/editions/published_series.hpp"
#include "benefits/core/law/average_indexed_earnings.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/delayed_credit.hpp"
#include "benefits/core/law/pia_formula.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/wage_indexing.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/ssa_case_a.hpp"

namespace benefits {
namespace {

struct Earner {
  PersonalData personal;
  BenefitTables tables;
  WageTable wages;
};

Earner earner(int dataYear, float birthYear, float currentYear, float rate = 0.0F) {
  Earner e;
  e.personal.fullName = "JANE PUBLIC";
  e.personal.dataYear = dataYear;
  e.personal.birthYear = birthYear;
  e.personal.currentYear = currentYear;
  e.personal.inflationRate = rate;
  buildBenefitTables(e.tables, e.personal);
  return e;
}

EditionComputation compute(Earner& e) {
  const std::optional<BenefitComputation> c = computeBenefit(e.personal, e.wages, e.tables);
  const EditionComputation* figures = c ? std::get_if<EditionComputation>(&c->figures) : nullptr;
  EXPECT_NE(figures, nullptr);
  return figures != nullptr ? *figures : EditionComputation{};
}

const EditionTables& editionTables(const Earner& e) {
  return std::get<EditionTables>(e.tables);
}

TEST(SsaWorkedExamples, CaseABornIn1964StartingAt62In2026) {
  Earner e = earner(2026, 1964.0F, 2026.0F);
  testing::addCaseAEarnings(e.wages);
  const EditionComputation c = compute(e);
  EXPECT_EQ(c.indexingYear, 2024);
  EXPECT_EQ(editionTables(e).averageWageIndex[2024], 6'984'657);
  EXPECT_EQ(c.aime, 5825);
  EXPECT_EQ(c.firstBendPoint, 1286);
  EXPECT_EQ(c.secondBendPoint, 7749);
  EXPECT_EQ(c.pia, 2'609'80);
  // The five lowest years dropped are 1986 to 1990.
  for (int i = 0; i < c.computationYears; ++i)
    EXPECT_GT(c.bestYears[static_cast<std::size_t>(i)], 1990);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.age, 62);
  EXPECT_EQ(at62.year, 2026);
  EXPECT_EQ(at62.monthsFromNormalAge, -60);
  EXPECT_EQ(at62.monthlyBenefit, 1826);
  // The result screen in 2026: the PIA of 2026 with no increase yet, down to the dollar.
  EXPECT_EQ(c.monthlyBenefit, 2609);
}

// SSA's maximum at the normal age in 2026, $4,152, is that of a worker who reaches it (66 and 10
// months) in January 2026 with the taxable maximum through 2025: born March 2, 1959. The result
// screen's amount counts the earnings before the normal-retirement month's year, as the start in
// that month does.
TEST(SsaWorkedExamples, CaseBBornIn1959AtTheTaxableMaximumOnTheResultScreenIn2026) {
  Earner e = earner(2026, 1959.0F, 2026.0F);
  e.personal.birthDate = {1959, 3, 2};
  for (int y = 1986; y <= 2025; ++y)
    e.wages[y] = ficaCeilingShown(e.tables, y);
  ASSERT_EQ(e.wages[2025], 176'100.0F);
  const EditionComputation c = compute(e);
  EXPECT_EQ(c.indexingYear, 2019);
  EXPECT_EQ(c.aime, 11'463);
  EXPECT_EQ(c.firstBendPoint, 996);
  EXPECT_EQ(c.secondBendPoint, 6002);
  EXPECT_EQ(c.pia, 3'317'40);
  constexpr std::array<std::int64_t, 5> STEPS = {3'513'10, 3'818'70, 3'940'80, 4'039'30, 4'152'40};
  ASSERT_EQ(c.increaseCount, 5);
  for (std::size_t i = 0; i < STEPS.size(); ++i) {
    EXPECT_EQ(c.increases[i].year, 2021 + static_cast<int>(i));
    EXPECT_EQ(c.increases[i].amount, STEPS[i]) << c.increases[i].year;
  }
  EXPECT_EQ(c.monthlyBenefit, 4152);
  const std::optional<BenefitComputation> screen = computeBenefit(e.personal, e.wages, e.tables);
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(screen->result.monthlyBenefit, 4152.0F);
  EXPECT_EQ(screen->result.normalRetirementAge, 66.83F);
}

// The rules one by one, against figures worked by hand.
struct StartCase {
  const char* name;
  std::int64_t pia;
  int months;
  int birthYear;
  std::int64_t amount;
};

class StartingAgeRule : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingAgeRule, ReducesOrCreditsToTheDime) {
  const StartCase& s = GetParam();
  EXPECT_EQ(adjustedForStartingAge(s.pia, s.months, s.birthYear), s.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Months, StartingAgeRule,
    ::testing::Values(
        // 5/9 % a month for 36 months, then 5/12 %.
        StartCase{"one_month_early", 1'000'00, -1, 1960, 994'40},   // x 179/180 = 994.444
        StartCase{"36_months_early", 1'000'00, -36, 1960, 800'00},  // x 144/180
        StartCase{"37_months_early", 1'000'00, -37, 1960, 795'80},  // x 191/240 = 795.833
        StartCase{"60_months_early", 1'000'00, -60, 1960, 700'00},  // x 168/240
        StartCase{"case_a_at_62", 2'609'80, -60, 1964, 1'826'80},   // 1826.86
        StartCase{"at_the_normal_age", 2'609'80, 0, 1964, 2'609'80},
        // The credit, the year's rate / 12 a month, by year of birth.
        StartCase{"born_1924_a_year_late", 1'000'00, 12, 1924, 1'030'00},
        StartCase{"born_1925_a_year_late", 1'000'00, 12, 1925, 1'035'00},
        StartCase{"born_1937_seven_months_late", 1'000'00, 7, 1937, 1'037'90},  // 1037.9166
        StartCase{"born_1942_a_year_late", 1'000'00, 12, 1942, 1'075'00},
        StartCase{"born_1943_36_months_late", 1'000'00, 36, 1943, 1'240'00},
        StartCase{"born_1960_36_months_late", 1'000'00, 36, 1960, 1'240'00}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditionRules, DelayedCreditByYearOfBirth) {
  const std::array<std::pair<int, int>, 14> rates = {{{1918, 30},
                                                      {1924, 30},
                                                      {1925, 35},
                                                      {1926, 35},
                                                      {1927, 40},
                                                      {1929, 45},
                                                      {1931, 50},
                                                      {1933, 55},
                                                      {1935, 60},
                                                      {1938, 65},
                                                      {1939, 70},
                                                      {1941, 75},
                                                      {1943, 80},
                                                      {1980, 80}}};
  for (const auto& [year, rate] : rates)
    EXPECT_EQ(delayedCreditPerYear(year), rate) << year;
}

TEST(EditionRules, NormalRetirementAgeInMonths) {
  const std::array<std::pair<int, int>, 8> ages = {{{1937, 780},
                                                    {1938, 782},
                                                    {1939, 784},
                                                    {1942, 790},
                                                    {1943, 792},
                                                    {1955, 794},
                                                    {1959, 802},
                                                    {1960, 804}}};
  for (const auto& [year, months] : ages)
    EXPECT_EQ(normalRetirementAgeMonths(year), months) << year;
}

TEST(EditionRules, IncreasesRoundDownToTheDimeAtEachStep) {
  EXPECT_EQ(increasedInYear(3'317'40, 59'000, 2022), 3'513'10);  // 3513.1266
  EXPECT_EQ(increasedInYear(3'513'10, 87'000, 2022), 3'818'70);  // 3818.7397
  EXPECT_EQ(increasedInYear(1'000'00, 0, 2022), 1'000'00);
  EXPECT_EQ(increasedInYear(1'000'00, 99, 2022), 1'000'00);  // 1000.099: the dime not reached
  EXPECT_EQ(increasedInYear(1'000'00, 100, 2022), 1'000'10);
}

TEST(EditionRules, IndexingToTheCentAndTheAimeDownToTheDollar) {
  // 16196 x 69846.57 / 17321.82 = 65306.9393...
  EXPECT_EQ(indexedEarnings(16'196'00, 6'984'657, 1'732'182), 6'530'694);
  EXPECT_EQ(averageIndexedMonthlyEarnings(420 * 1'000'00 - 1, 35), 999);
  EXPECT_EQ(averageIndexedMonthlyEarnings(420 * 1'000'00, 35), 1000);
  // 90 % / 32 % / 15 % across the bend points 1286 and 7749.
  EXPECT_EQ(formulaAmount(1000, 1286, 7749), 900'00);
  EXPECT_EQ(formulaAmount(5825, 1286, 7749), 1157'40 + 1452'48);
  EXPECT_EQ(formulaAmount(8749, 1286, 7749), 1157'40 + 2068'16 + 150'00);
}

TEST(EditionRules, AWorkerWhoTurned62LastYearGetsThatDecembersIncrease) {
  Earner e = earner(2026, 1963.0F, 2026.0F);
  for (int y = 1990; y <= 2024; ++y)
    e.wages[y] = 50'000.0F;
  const EditionComputation c = compute(e);
  ASSERT_EQ(c.increaseCount, 1);
  EXPECT_EQ(c.increases[0].year, 2025);
  EXPECT_EQ(c.increases[0].millionths, 28'000);  // the 2.8 % of December 2025
  EXPECT_EQ(c.increasedPia, c.pia * 1028 / 1000 / 10 * 10);
  EXPECT_EQ(c.monthlyBenefit, c.increasedPia / 100);
  // One year earlier no increase has come yet.
  Earner before = earner(2025, 1963.0F, 2025.0F);
  before.wages = e.wages;
  EXPECT_EQ(compute(before).increaseCount, 0);
}

TEST(EditionRules, StartingAgesCountTheWagesAndIncreasesBeforeTheirYear) {
  // Born 1960, normal age 67, edition 2026 at 3 %: each later start gets more increases (from 2022,
  // the year of turning 62, to the year before it) and more months of credit or fewer of reduction.
  Earner e = earner(2026, 1960.0F, 2026.0F, 0.03F);
  for (int y = 1985; y <= 2021; ++y)
    e.wages[y] = 40'000.0F;
  const EditionComputation c = compute(e);
  ASSERT_EQ(c.claimingAges.count, CLAIMING_AGES);
  for (int i = 0; i < CLAIMING_AGES; ++i) {
    const ClaimingAge& a = c.claimingAges.ages[static_cast<std::size_t>(i)];
    EXPECT_EQ(a.age, 62 + i);
    EXPECT_EQ(a.year, 1960 + 62 + i);
    EXPECT_EQ(a.monthsFromNormalAge, (62 + i - 67) * 12);
    if (i > 0) {
      EXPECT_GT(a.monthlyBenefit, c.claimingAges.ages[static_cast<std::size_t>(i - 1)].monthlyBenefit);
    }
  }
  // At 67 (2027): the PIA with the increases of 2022 to 2026 (8.7, 3.2, 2.5, 2.8 published; 3 % from 2026).
  std::int64_t at67 = c.pia;
  for (const std::int64_t increase : {87'000, 32'000, 25'000, 28'000, 30'000})
    at67 = increasedInYear(at67, increase, 2022);
  EXPECT_EQ(c.claimingAges.ages[5].monthlyBenefit, at67 / 100);
}

TEST(EditionRules, TheCurrentYearRunsFromTheEdition) {
  Earner e = earner(2026, 1960.0F, 2025.0F);
  EXPECT_FALSE(yearsInAcceptedRange(e.personal));
  e.personal.currentYear = 2026.0F;
  EXPECT_TRUE(yearsInAcceptedRange(e.personal));
  e.personal.currentYear = 2051.0F;
  EXPECT_FALSE(yearsInAcceptedRange(e.personal));
}

// Every edition holds SSA's published figures up to its horizon, and keeps SSA's years without a
// rise of the taxable maximum.
class EveryEdition : public ::testing::TestWithParam<int> {};

TEST_P(EveryEdition, HoldsThePublishedSeriesToItsHorizon) {
  const int edition = GetParam();
  for (const float rate : {0.0F, 0.03F, 0.08F}) {
    const Earner e = earner(edition, 1960.0F, static_cast<float>(edition), rate);
    const EditionTables& t = editionTables(e);
    SCOPED_TRACE("edition " + std::to_string(edition) + " rate " + std::to_string(rate));
    EXPECT_EQ(t.dataYear, edition);
    EXPECT_EQ(t.averageWageIndex[1969], 589'376);
    EXPECT_EQ(t.averageWageIndex[1977], 977'944);
    for (int y = 1951; y <= edition - 2; ++y)
      EXPECT_EQ(t.averageWageIndex[y], publishedYear(y).averageWageIndex) << y;
    for (int y = 1983; y < edition; ++y)
      EXPECT_EQ(t.increase[y], publishedYear(y).increase * 1000) << y;
    for (int y = 1979; y <= edition; ++y) {
      EXPECT_EQ(t.firstBendPoint[y], publishedYear(y).firstBendPoint) << y;
      EXPECT_EQ(t.secondBendPoint[y], publishedYear(y).secondBendPoint) << y;
    }
    for (int y = 1951; y <= edition; ++y) {
      EXPECT_EQ(t.taxableMaximum[y], publishedYear(y).taxableMaximum) << y;
      EXPECT_EQ(ficaCeilingShown(e.tables, y), static_cast<float>(publishedYear(y).taxableMaximum)) << y;
    }
    if (edition >= 2017) {
      EXPECT_EQ(t.taxableMaximum[2009], t.taxableMaximum[2011]);
      EXPECT_EQ(t.taxableMaximum[2015], t.taxableMaximum[2016]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryEdition, ::testing::Range(DATA_YEAR + 1, LAST_DATA_YEAR + 1),
                         [](const auto& info) { return std::to_string(info.param); });

// The projections of the 2026 edition, worked by hand from SSA's published AWI of 1977 (9,779.44),
// 1992 (22,935.42) and 2024 (69,846.57):
// - at 3 %: AWI(2025) = 69,846.57 x 1.04 = 72,640.4328 -> 72,640.43; AWI(2026) = 72,640.43 x 1.04 =
//   75,546.0472 -> 75,546.05; bend points of 2027: 180 and 1085 x 72,640.43 / 9,779.44 = 1,337.017 and
//   8,059.241 -> 1,337 and 8,059; taxable maximum of 2027: 60,600 x 72,640.43 / 22,935.42 = 191,930.65
//   -> 192,000 to the nearest 300; the increase of 2026 is 3 %.
// - at 0 %: AWI(2025) = 69,846.57 x 1.01 = 70,545.0357 -> 70,545.04; AWI(2026) = 71,250.4904 ->
//   71,250.49; bend points of 2027: 180 and 1085 x 70,545.04 / 9,779.44 = 1,298.449 and 7,826.764 ->
//   1,298 and 7,827; taxable maximum of 2027: 60,600 x 70,545.04 / 22,935.42 = 186,394.21 -> 186,300
//   (a projected increase of 0 is the rate assumed, not a year without an increase: no freeze).
struct Projection {
  float rate;
  std::int64_t wageIndex2025;  // cents
  std::int64_t wageIndex2026;
  std::int64_t increase2026;  // millionths
  std::int64_t firstBendPoint2027;
  std::int64_t secondBendPoint2027;
  std::int64_t taxableMaximum2027;
};

TEST(EditionTables, ProjectTheYearsAfter2026AsWorkedByHand) {
  for (const Projection& p : {Projection{0.03F, 7'264'043, 7'554'605, 30'000, 1337, 8059, 192'000},
                              Projection{0.0F, 7'054'504, 7'125'049, 0, 1298, 7827, 186'300}}) {
    SCOPED_TRACE(p.rate);
    const Earner e = earner(2026, 1960.0F, 2030.0F, p.rate);
    const EditionTables& t = editionTables(e);
    EXPECT_EQ(t.averageWageIndex[2025], p.wageIndex2025);
    EXPECT_EQ(t.averageWageIndex[2026], p.wageIndex2026);
    EXPECT_EQ(t.increase[2026], p.increase2026);
    EXPECT_EQ(t.firstBendPoint[2027], p.firstBendPoint2027);
    EXPECT_EQ(t.secondBendPoint[2027], p.secondBendPoint2027);
    EXPECT_EQ(t.taxableMaximum[2027], p.taxableMaximum2027);
  }
}

// Prices that fall give no increase: at -3 % a year the projected increases are 0, a later start
// is paid its PIA's published increases alone, and its current dollars are its own (born 1960, a
// start at 70 in January 2030: the increases of 2022 to 2025, 8.7, 3.2, 2.5 and 2.8 %, none after).
TEST(EditionTables, AFallingPriceLevelGivesNoIncreaseAndNoCut) {
  Earner e = earner(2026, 1960.0F, 2026.0F, -0.03F);
  for (int y = 1985; y <= 2021; ++y)
    e.wages[y] = 40'000.0F;
  const EditionTables& t = editionTables(e);
  for (int y = 2026; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(t.increase[y], 0) << y;
  const EditionComputation c = compute(e);
  const ClaimingAge& at70 = c.claimingAges.ages[8];
  std::int64_t pia = c.pia;
  for (const std::int64_t perMillion : {87'000, 32'000, 25'000, 28'000})
    pia = pia * (1'000'000 + perMillion) / 10'000'000 * 10;
  EXPECT_EQ(at70.monthlyBenefit, pia * (12'000 + 36 * 80) / 12'000 / 10 * 10 / 100);
  EXPECT_EQ(at70.monthlyBenefitCurrentDollars, at70.monthlyBenefit);
}

TEST(PublishedSeries, HoldsSsasFiguresOf2026) {
  EXPECT_EQ(publishedYear(2024).averageWageIndex, 6'984'657);
  EXPECT_EQ(publishedYear(2026).taxableMaximum, 184'500);
  EXPECT_EQ(publishedYear(2025).increase, 28);
  EXPECT_EQ(publishedYear(2021).firstBendPoint, 996);
  EXPECT_EQ(publishedYear(2021).secondBendPoint, 6002);
  EXPECT_EQ(publishedYear(2026).secondBendPoint, 7749);
  EXPECT_EQ(publishedYear(2025).averageWageIndex, NOT_PUBLISHED);
}

// A rate far outside any real one: the wage index runs up to the amount the tables hold and stays
// there (no wrap-around), or falls to nothing within four years (x 0.0101 a year at -99.99 %, each
// year to the cent: 69,846.57 -> 705.45 -> 7.13 -> 0.07 -> 0); a wage beyond any table counts as the
// taxable maximum of its year.
TEST(EditionTables, AnAbsurdRateRunsToTheTablesLimitsAndAWageToTheMaximum) {
  const Earner high = earner(2026, 1980.0F, 2050.0F, 1e30F);
  EXPECT_EQ(editionTables(high).averageWageIndex[2025],
            6'984'664'054'504);  // x 1,000,001.01 (the rate held at 10^12 millionths)
  for (int y = 2026; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(editionTables(high).averageWageIndex[y], 1'000'000'000'000'000) << y;

  const Earner low = earner(2026, 1980.0F, 2050.0F, -0.9999F);
  EXPECT_EQ(editionTables(low).averageWageIndex[2025], 70'545);
  EXPECT_EQ(editionTables(low).averageWageIndex[2026], 713);
  EXPECT_EQ(editionTables(low).averageWageIndex[2027], 7);
  for (int y = 2028; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(editionTables(low).averageWageIndex[y], 0) << y;

  for (const float rate : {-0.9999F, 1e30F}) {
    Earner absurd = earner(2026, 1960.0F, 2026.0F, rate);
    Earner atTheMaximum = absurd;
    absurd.wages[2000] = 1e30F;
    atTheMaximum.wages[2000] = 76'200.0F;  // SSA's taxable maximum of 2000
    const EditionComputation a = compute(absurd);
    const EditionComputation m = compute(atTheMaximum);
    EXPECT_EQ(a.cappedWages[2000], 7'620'000);
    EXPECT_EQ(a.aime, m.aime);
    EXPECT_EQ(a.monthlyBenefit, m.monthlyBenefit);
  }
}

// Of equal amounts the earliest year is taken first. Born 1960, the wages of 2020-2026 count at
// face value (from the indexing year 2020 to the year before the normal-retirement month, January
// 2027): seven equal years are taken in calendar order, then 1951's 0 in every pass left (a taken
// year leaves its 0 in place).
TEST(EditionRules, TheEarliestYearWinsATieOfTheBestYears) {
  Earner e = earner(2026, 1960.0F, 2030.0F);
  for (int y = 2020; y <= 2027; ++y)
    e.wages[y] = 1000.0F;
  const EditionComputation c = compute(e);
  ASSERT_EQ(c.computationYears, 35);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(c.bestYears[static_cast<std::size_t>(i)], 2020 + i) << i;
  EXPECT_EQ(c.bestYears[7], 1951);
  EXPECT_EQ(c.bestYears[34], 1951);
  EXPECT_EQ(c.bestYearsSum, 700'000);
}

}  // namespace
}  // namespace benefits
