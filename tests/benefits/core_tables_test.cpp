/*
 * Checks the yearly tables behind the benefit computation, in which published figures run on into
 * years projected from one inflation rate. The table tests use builtFor, which fills an
 * OriginalTables for a birth year and a rate, and then compare single years or whole series.
 * Average wages stand at the head of the chain, as ceilings, index factors and bend points are
 * derived from them. The last test checks the retirement age by birth year and needs no tables.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "benefits/core/editions/chosen_edition.hpp"
#include "tests/support/case_name.hpp"

namespace benefits {
namespace {

using test_support::caseNameOfNumber;

OriginalTables builtFor(float birthYear, float rate) {
  PersonalData personal;
  personal.birthYear = birthYear;
  personal.inflationRate = rate;
  OriginalTables tables;
  buildOriginalTables(tables, personal);
  // Built second because the projected bend points are scaled by average wages that
  // buildOriginalTables fills in.
  buildBendPoints(tables, personal);
  return tables;
}

struct RateEdge {
  float rate;
  // The first projected wage is the published 21027.98 of 1990 times 1.01 + rate: 21238.26 at rate
  // 0 and 22289.66 at 0.05.
  double averageWage1991;
  float ceiling1992;
  float ceiling1993;
};

class RateEdges : public ::testing::TestWithParam<RateEdge> {};

TEST_P(RateEdges, ProjectTheFirstYearsFromTheRate) {
  const RateEdge& edge = GetParam();
  const OriginalTables t = builtFor(1930.0F, edge.rate);
  EXPECT_NEAR(t.averageWage[1991], edge.averageWage1991, 0.005);
  EXPECT_EQ(t.ficaCeiling[1992], edge.ceiling1992);
  EXPECT_EQ(t.ficaCeiling[1993], edge.ceiling1993);
  const float cola = 1.0F + edge.rate;
  for (int y = DATA_YEAR; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(t.colaFactor[y], cola) << y;
}

// The 1992 ceiling is 53400 x 21027.98 / 20099.55 = 55866.63, cut to 55866 at either rate, as both
// wages are published. The cut figure is carried on: 55866 x 1.01 = 56424.66 gives 56424, where
// 55866.63 would have given 56425.
INSTANTIATE_TEST_SUITE_P(Tables, RateEdges,
                         ::testing::Values(RateEdge{0.0F, 21238.26, 55866.0F, 56424.0F},
                                           RateEdge{0.05F, 22289.66, 55866.0F, 59217.0F}),
                         [](const auto& info) { return "rate_" + caseNameOfNumber(info.param.rate); });

TEST(StatutoryTables, HoldThePublishedValues) {
  const OriginalTables t = builtFor(1930.0F, 0.07F);
  EXPECT_EQ(t.ficaCeiling[1951], 3600.0F);
  EXPECT_EQ(t.ficaCeiling[1991], 53400.0F);
  EXPECT_EQ(t.averageWage[1951], 2799.16F);
  EXPECT_EQ(t.averageWage[1969], 5893.75F);
  EXPECT_EQ(t.averageWage[1990], 21027.98F);
  for (int y = 1960; y <= 1978; ++y)
    EXPECT_EQ(t.colaFactor[y], 1.0F) << y;
  EXPECT_EQ(t.colaFactor[1979], 1.099F);
  EXPECT_EQ(t.colaFactor[1991], 1.037F);
  EXPECT_EQ(t.firstBendPoint[1979], 180.0F);
  // This series holds the width of the band and not its upper end: 180 + 905 puts the second bend
  // point of 1979 at 1085.
  EXPECT_EQ(t.secondBandWidth[1979], 905.0F);
  EXPECT_EQ(t.firstBendPoint[1992], 387.0F);
  EXPECT_EQ(t.secondBandWidth[1992], 1946.0F);
  // Years a series does not hold stay empty.
  EXPECT_EQ(t.colaFactor[1959], 0.0F);
  EXPECT_EQ(t.firstBendPoint[1978], 0.0F);
  EXPECT_EQ(t.ficaCeiling[1950], 0.0F);
}

TEST(StatutoryTables, ProjectTheBendPointsFromTheBaseYear) {
  const OriginalTables t = builtFor(1930.0F, 0.0F);
  // Two years back from 1993 is 1991, the first projected average wage.
  EXPECT_NEAR(t.firstBendPoint[1993], 180.0 * 21238.26 / 9779.44, 0.001);
  // At rate 0 the wage ratio is 2.1717, which gives 390.91 and 1965.41; unlike the ceilings, these
  // are not cut to whole dollars.
  EXPECT_NEAR(t.secondBandWidth[1993], 905.0 * 21238.26 / 9779.44, 0.005);
  EXPECT_NE(t.firstBendPoint[1993], std::trunc(t.firstBendPoint[1993]));  // the fraction is kept
}

TEST(StatutoryTables, IndexWagesToTheYearOfAge60) {
  const OriginalTables t = builtFor(1930.0F, 0.0F);
  // Born in 1930, the worker is 60 in 1990, so a year's factor is the 1990 wage over that year's
  // wage: 21027.98 / 2799.16 = 7.51225 for 1951.
  EXPECT_NEAR(t.indexFactor[1951], 7.51225, 0.00001);
  EXPECT_FLOAT_EQ(t.indexFactor[1989], 21027.98F / 20099.55F);
  for (int y = 1990; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(t.indexFactor[y], 1.0F) << y;
}

TEST(StatutoryTables, IndexToAProjectedYearFollowsTheRate) {
  const OriginalTables slow = builtFor(1980.0F, 0.0F);
  const OriginalTables fast = builtFor(1980.0F, 0.05F);
  EXPECT_EQ(slow.indexFactor[2040], 1.0F);
  EXPECT_EQ(fast.indexFactor[2040], 1.0F);
  // 1980 + 60 = 2040 lies among the projected wages, which grow by 1 % a year at rate 0 and by 6 %
  // at 0.05. Faster growth lifts the 2040 wage more than the wage of an earlier year, so the
  // factors before 2040 are larger.
  for (int y = 1951; y < 2040; ++y)
    EXPECT_LT(slow.indexFactor[y], fast.indexFactor[y]) << y;
  for (int y = 2041; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_EQ(fast.indexFactor[y], 1.0F) << y;
}

TEST(StatutoryTables, RebuildingGivesTheSameTablesWhateverTheyHeld) {
  PersonalData personal;
  personal.birthYear = 1950.0F;
  personal.inflationRate = 0.03F;
  OriginalTables fresh;
  buildOriginalTables(fresh, personal);
  buildBendPoints(fresh, personal);

  // The reused tables start with another person's figures and then get 17 added, so that an entry
  // skipped by the rebuild, or built on its old value, shows up in the comparison. Years before
  // 1979 are left alone because the bend points begin there.
  OriginalTables reused = builtFor(1925.0F, 0.09F);
  for (YearSeries* s : {&reused.ficaCeiling, &reused.averageWage, &reused.indexFactor, &reused.colaFactor,
                        &reused.firstBendPoint, &reused.secondBandWidth})
    for (int y = 1979; y <= LAST_TABLE_YEAR; ++y)  // every series holds these years
      (*s)[y] += 17.0F;
  buildOriginalTables(reused, personal);
  buildBendPoints(reused, personal);
  // One more run must change nothing: the ceilings have to start again from published figures and
  // not from their own last result.
  buildFicaCeilings(reused, personal);
  EXPECT_TRUE(reused == fresh);
}

// The first year in which two series differ, or 0 when they are equal.
int firstDifference(const YearSeries& a, const YearSeries& b) {
  for (int y = FIRST_TABLE_YEAR; y <= LAST_TABLE_YEAR; ++y)
    if (a[y] != b[y]) return y;
  return 0;
}

struct MovedSeries {
  const char* name;
  YearSeries OriginalTables::*series;
  int firstMovedYear;
};

class RateChange : public ::testing::TestWithParam<MovedSeries> {};

TEST_P(RateChange, MovesEachSeriesFromItsFirstProjectedYear) {
  const MovedSeries& moved = GetParam();
  const OriginalTables before = builtFor(1940.0F, 0.02F);
  const OriginalTables after = builtFor(1940.0F, 0.06F);
  const YearSeries& a = before.*moved.series;
  const YearSeries& b = after.*moved.series;
  // This also proves that the years before are identical, so the rate does not reach the published
  // figures.
  EXPECT_EQ(firstDifference(a, b), moved.firstMovedYear);
  for (int y = moved.firstMovedYear; y <= LAST_TABLE_YEAR; ++y)
    EXPECT_LT(a[y], b[y]) << y;
}

// Ceilings and bend points follow the wages two years behind, so the wage of 1991 reaches them in
// 1993. Index factors would not fit this test: for a birth in 1940 they differ before 2000 and are
// 1 from then on.
INSTANTIATE_TEST_SUITE_P(
    Tables, RateChange,
    ::testing::Values(MovedSeries{"averageWage", &OriginalTables::averageWage, 1991},
                      MovedSeries{"colaFactor", &OriginalTables::colaFactor, 1992},
                      MovedSeries{"ficaCeiling", &OriginalTables::ficaCeiling, 1993},
                      MovedSeries{"firstBendPoint", &OriginalTables::firstBendPoint, 1993},
                      MovedSeries{"secondBandWidth", &OriginalTables::secondBandWidth, 1993}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatutoryTables, CeilingsBeforeAnyPersonalDataBuildTheWageSeriesFirst) {
  OriginalTables tables;
  const PersonalData none;
  // No buildOriginalTables has run, so this call has to fill the empty wage series itself; the
  // ceilings must then equal those of a full build at rate 0.
  buildFicaCeilings(tables, none);
  EXPECT_EQ(tables.ficaCeiling[1992], 55866.0F);
  EXPECT_EQ(tables.ficaCeiling[1993], 56424.0F);
  EXPECT_TRUE(tables.ficaCeiling == builtFor(0.0F, 0.0F).ficaCeiling);
}

bool allFinite(const OriginalTables& t) {
  for (const YearSeries* s :
       {&t.ficaCeiling, &t.averageWage, &t.indexFactor, &t.colaFactor, &t.firstBendPoint, &t.secondBandWidth})
    for (float v : s->byYear)
      if (!std::isfinite(v)) return false;
  return true;
}

struct OddInput {
  float birthYear;
  float rate;
};

class OddInputs : public ::testing::TestWithParam<OddInput> {};

TEST_P(OddInputs, LeaveFiniteTables) {
  const OriginalTables t = builtFor(GetParam().birthYear, GetParam().rate);
  EXPECT_TRUE(allFinite(t));
  EXPECT_GE(t.averageWage[2050], 0.0F);
  EXPECT_GE(t.colaFactor[2050], 0.0F);
  EXPECT_GE(t.ficaCeiling[2050], 0.0F);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, OddInputs,
    ::testing::Values(OddInput{0.0F, 0.0F}, OddInput{1917.0F, 0.05F}, OddInput{1850.0F, 0.0F},
                      OddInput{2100.0F, 0.0F}, OddInput{-1e30F, 0.0F}, OddInput{1e30F, 0.0F},
                      OddInput{1930.5F, 0.0F}, OddInput{1950.0F, -1.01F}, OddInput{1950.0F, -1.005F},
                      OddInput{1950.0F, -50.0F}, OddInput{1950.0F, 1e30F}, OddInput{1950.0F, FLT_MAX}),
    [](const auto& info) {
      // Both numbers go into the name because gtest wants unique names and 1950 occurs with five
      // rates.
      return "born_" + caseNameOfNumber(info.param.birthYear) + "_rate_" + caseNameOfNumber(info.param.rate);
    });

TEST(StatutoryTables, WagesProjectedToNothingGiveZeroRatherThanDivisions) {
  const OriginalTables t = builtFor(1940.0F, -1.01F);  // 1.01 + rate is exactly 0
  EXPECT_EQ(t.averageWage[1991], 0.0F);
  EXPECT_EQ(t.averageWage[2050], 0.0F);
  EXPECT_EQ(t.ficaCeiling[1992], 55866.0F);  // from the published 1989 and 1990 wages
  EXPECT_EQ(t.ficaCeiling[1993], 0.0F);
  // From 1994 on the ceiling would be scaled by a wage ratio of 0 / 0, which is NaN in floating
  // point; the table must hold 0 instead.
  EXPECT_EQ(t.ficaCeiling[2050], 0.0F);
  EXPECT_EQ(t.firstBendPoint[1993], 0.0F);
  EXPECT_EQ(t.indexFactor[1951], 0.0F);  // the indexing year 2000 has an average wage of 0
  EXPECT_EQ(t.indexFactor[2001], 1.0F);
  EXPECT_EQ(t.colaFactor[1992], 0.0F);  // 1 + rate is below 0
}

TEST(StatutoryTables, IndexingYearIsRoundedAndKeptInsideTheTable) {
  // 1930.5 + 60 lies halfway and goes to the even year 1990; 1931.5 + 60 goes to 1992.
  EXPECT_EQ(builtFor(1930.5F, 0.0F).indexFactor[1990], 1.0F);
  EXPECT_NE(builtFor(1930.5F, 0.0F).indexFactor[1989], 1.0F);
  EXPECT_EQ(builtFor(1931.5F, 0.0F).indexFactor[1992], 1.0F);
  EXPECT_NE(builtFor(1931.5F, 0.0F).indexFactor[1991], 1.0F);
  // Far outside: the factors of the nearest indexing year inside the table.
  EXPECT_TRUE(builtFor(1850.0F, 0.0F).indexFactor == builtFor(1891.0F, 0.0F).indexFactor);
  // 3000 + 60 is held at 2050, which is also 1990 + 60; at the other end 1850 + 60 = 1910 is
  // raised to 1951, as 1891 + 60.
  EXPECT_TRUE(builtFor(3000.0F, 0.0F).indexFactor == builtFor(1990.0F, 0.0F).indexFactor);
}

struct AgeRow {
  float birthYear;
  float age;
};

class RetirementAge : public ::testing::TestWithParam<AgeRow> {};

TEST_P(RetirementAge, FollowsTheSchedule) {
  EXPECT_EQ(normalRetirementAge(GetParam().birthYear), GetParam().age);
}

// The age rises by two months a year from 1938 to 1942 and from 1955 to 1959, and stands still
// elsewhere. Months are held as hundredths of a year, so 65 and 2 months is 65.17, and the
// comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Tables, RetirementAge,
    ::testing::Values(AgeRow{1900.0F, 65.0F}, AgeRow{1937.0F, 65.0F}, AgeRow{1938.0F, 65.17F},
                      AgeRow{1939.0F, 65.33F}, AgeRow{1940.0F, 65.5F}, AgeRow{1941.0F, 65.67F},
                      AgeRow{1942.0F, 65.83F}, AgeRow{1943.0F, 66.0F}, AgeRow{1954.0F, 66.0F},
                      AgeRow{1955.0F, 66.17F}, AgeRow{1956.0F, 66.33F}, AgeRow{1957.0F, 66.5F},
                      AgeRow{1958.0F, 66.67F}, AgeRow{1959.0F, 66.83F}, AgeRow{1960.0F, 67.0F},
                      AgeRow{2050.0F, 67.0F},
                      // A fractional year uses the row of the truncated year.
                      AgeRow{1938.9F, 65.17F}, AgeRow{1937.5F, 65.0F}, AgeRow{1959.99F, 66.83F}),
    [](const auto& info) { return "born_" + caseNameOfNumber(info.param.birthYear); });

}  // namespace
}  // namespace benefits
