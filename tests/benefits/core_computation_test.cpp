/*
 * Checks a retirement benefit calculation from end to end, and two of its steps, choosing the best
 * years and weighting by bend points, on their own. The helpers set up a person, build the tables
 * from that person's data, add wages and run the calculation, which yields nothing for years it
 * refuses. That order matters, because the tables depend on the personal data and the ceiling
 * wages are read out of the tables. The calculation also writes to the tables it is given.
 * Whole-dollar amounts are compared exactly, while averages and factors get a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "benefits/core/editions/chosen_edition.hpp"
#include "tests/support/case_name.hpp"

namespace benefits {
namespace {

using test_support::caseNameOfNumber;

// The three inputs of one calculation. The tables are built from the personal data, so changing a
// year or the rate afterwards leaves them out of step until they are built again.
struct Earner {
  PersonalData personal;
  BenefitTables tables;
  WageTable wages;
};

// Leaves the wages untouched, which means 0 in every year; a test then sets just the years it is
// about.
Earner earner(float birthYear, float currentYear, float rate) {
  Earner e;
  e.personal.fullName = "JOHN SMITH";
  e.personal.birthYear = birthYear;
  e.personal.currentYear = currentYear;
  e.personal.inflationRate = rate;
  // Has to follow the assignments above, since the builder reads the years and the rate from the
  // personal data.
  buildBenefitTables(e.tables, e.personal);
  return e;
}

// The wages of the worked examples: every year 1952 to 1991 at that year's ceiling.
Earner atTheCeiling(float birthYear, float currentYear, float rate) {
  // The ceilings exist only once the tables are built, so the wages are filled in afterwards.
  // Years outside the loop keep a wage of 0, even when the current year is later than 1991.
  Earner e = earner(birthYear, currentYear, rate);
  for (int y = 1952; y <= 1991; ++y)
    e.wages[y] = std::get<OriginalTables>(e.tables).ficaCeiling[y];
  return e;
}

// The result with the 1992 edition's figures.
struct Computed : OriginalComputation {
  BenefitResult result;
};

// Takes the earner by non-const reference because the calculation rebuilds the bend points in its
// tables. A refusal is recorded as a failed expectation but does not stop the test, so the caller
// then receives a default Computed. If the figures belong to another edition, std::get throws.
Computed compute(Earner& e) {
  const std::optional<BenefitComputation> c = computeBenefit(e.personal, e.wages, e.tables);
  EXPECT_TRUE(c.has_value());
  Computed out;
  if (!c) return out;
  out.result = c->result;
  // Assigns only the inherited part, so the result stored just before is kept.
  static_cast<OriginalComputation&>(out) = std::get<OriginalComputation>(c->figures);
  return out;
}

struct Vector {
  float birthYear;
  float currentYear;
  float rate;
  float retirementAge;
  float z;
  float elapsedYears;
  double aime;
  double b1;
  double w;
  float pia;
  double factor;
  float benefit;
};

class WorkedExamples : public ::testing::TestWithParam<Vector> {};

// Follows the calculation stage by stage, from retirement age to monthly benefit, so the first
// failing line points to the stage that went wrong. The pia and the benefit are already cut to
// whole dollars and must match exactly.
TEST_P(WorkedExamples, ReproduceEveryFigure) {
  const Vector& v = GetParam();
  Earner e = atTheCeiling(v.birthYear, v.currentYear, v.rate);
  const Computed c = compute(e);
  EXPECT_EQ(c.result.normalRetirementAge, v.retirementAge);
  EXPECT_EQ(c.firstYearAfterRetirement, v.z);
  EXPECT_EQ(c.result.elapsedYears, v.elapsedYears);
  // Five years are dropped from the elapsed ones: 40 leaves 35 years, which is 420 months.
  EXPECT_EQ(c.result.computationYears, v.elapsedYears - 5.0F);
  EXPECT_EQ(c.result.computationMonths, (v.elapsedYears - 5.0F) * 12.0F);
  EXPECT_NEAR(c.result.aime, v.aime, 0.005);
  EXPECT_EQ(c.eligibilityYear, v.birthYear + 62.0F);
  EXPECT_NEAR(c.firstBendPoint, v.b1, 0.005);
  EXPECT_NEAR(c.secondBandWidth, v.w, 0.005);
  EXPECT_EQ(c.result.pia, v.pia);
  EXPECT_NEAR(c.colaProduct, v.factor, 0.00001);
  EXPECT_EQ(c.result.monthlyBenefit, v.benefit);
}

// The first row traced: 1930 + 65 + 1 gives Z = 1996. The average of 2978.56 lies above the second
// bend point, 387 + 1946 = 2333, so the amount is 0.9 x 387 + 0.32 x 1946 + 0.15 x 645.56 =
// 1067.85, cut to 1067. In the second row three increases of 4 per cent make that 1200.23, cut to
// 1200.
INSTANTIATE_TEST_SUITE_P(
    Computation, WorkedExamples,
    ::testing::Values(
        Vector{1930.0F, 1992.0F, 0.0F, 65.0F, 1996.0F, 40.0F, 2978.56, 387.0, 1946.0, 1067.0F, 1.0, 1067.0F},
        Vector{1930.0F, 1995.0F, 0.04F, 65.0F, 1996.0F, 40.0F, 2978.56, 387.0, 1946.0, 1067.0F,
               1.04 * 1.04 * 1.04, 1200.0F},
        Vector{1925.0F, 1992.0F, 0.0F, 65.0F, 1991.0F, 36.0F, 2497.62, 310.0, 1556.0, 871.0F, 1.24013,
               1080.0F},
        Vector{1918.0F, 1992.0F, 0.0F, 65.0F, 1984.0F, 29.0F, 1464.29, 194.0, 977.0, 531.0F, 1.89396,
               1005.0F},
        // Projected bend points and factors; evaluating in float instead of long double misses these.
        Vector{1948.0F, 2013.0F, 0.05F, 66.0F, 2015.0F, 40.0F, 8481.29, 1104.74, 5554.41, 3045.0F,
               1.05 * 1.05 * 1.05, 3524.0F}),
    [](const auto& info) {
      // GoogleTest names must be unique and cannot hold a decimal point or a minus sign, so the
      // numbers go through a helper instead of being printed directly.
      return "born_" + caseNameOfNumber(info.param.birthYear) + "_current_" +
             caseNameOfNumber(info.param.currentYear) + "_rate_" + caseNameOfNumber(info.param.rate);
    });

// Figures of this implementation, pinned because they sit close to a dollar boundary: holding 1.01
// exactly instead of as a float gives a pia of 34042 and a benefit of 41702 here.
TEST(BenefitComputation, FarProjectionKeepsTheFloatConstant) {
  // Eligibility falls in 2037, three years before the current year, so the factor is 1.07 cubed,
  // about 1.225. 34041 times that is 41701.69, which shows how one dollar more in the pia also
  // moves the benefit.
  Earner e = atTheCeiling(1975.0F, 2040.0F, 0.07F);
  const BenefitResult r = compute(e).result;
  EXPECT_EQ(r.pia, 34041.0F);
  EXPECT_EQ(r.monthlyBenefit, 41701.0F);
}

TEST(BenefitComputation, PiaBeforeTruncationOfTheFirstExample) {
  Earner e = atTheCeiling(1930.0F, 1992.0F, 0.0F);
  EXPECT_NEAR(compute(e).piaBeforeTruncation, 1067.85, 0.005);
}

// Z by year of birth: 65, 66 or 67 years plus one, the fractional ages rounded half to even.
TEST(BenefitComputation, FirstYearAfterRetirementForEveryAcceptedBirthYear) {
  for (int b = MIN_BIRTH_YEAR; b <= MAX_BIRTH_YEAR; ++b) {
    int expected = b + 66;
    // The later condition overrides the earlier one, and the switch overrides both for birth years
    // with a fractional retirement age. Only 1941, 1942, 1958 and 1959 end up a year later than
    // the plain rule gives; for 1958 that is 2026 instead of 2025.
    if (b >= 1943) expected = b + 67;
    if (b >= 1960) expected = b + 68;
    switch (b) {
      case 1938:
        expected = 2004;
        break;
      case 1939:
        expected = 2005;
        break;
      // Age 65.5 gives 1940 + 65.5 + 1 = 2006.5, a tie that goes to the even year 2006. Rounding
      // halves up would give 2007.
      case 1940:
        expected = 2006;
        break;
      case 1941:
        expected = 2008;
        break;
      case 1942:
        expected = 2009;
        break;
      case 1955:
        expected = 2022;
        break;
      case 1956:
        expected = 2023;
        break;
      case 1957:
        expected = 2024;
        break;
      case 1958:
        expected = 2026;
        break;
      case 1959:
        expected = 2027;
        break;
      default:
        break;
    }
    // The current year only has to be an accepted one here; Z depends on the year of birth.
    Earner e = earner(static_cast<float>(b), 2050.0F, 0.0F);
    EXPECT_EQ(compute(e).firstYearAfterRetirement, static_cast<float>(expected)) << b;
  }
}

struct Period {
  float birthYear;
  float elapsedYears;
};

class ComputationPeriod : public ::testing::TestWithParam<Period> {};

TEST_P(ComputationPeriod, DependsOnTheYearOfBirth) {
  Earner e = earner(GetParam().birthYear, 2000.0F, 0.0F);
  const BenefitResult r = compute(e).result;
  EXPECT_EQ(r.elapsedYears, GetParam().elapsedYears);
  EXPECT_EQ(r.computationYears, GetParam().elapsedYears - 5.0F);
  EXPECT_EQ(r.computationMonths, 12.0F * (GetParam().elapsedYears - 5.0F));
}

// The elapsed years match the year of birth + 62 - 1951, held to at most 40: 1918 gives 29, 1928
// gives 39 and 1929 gives exactly 40. 1980 would give 91 and is cut to 40.
INSTANTIATE_TEST_SUITE_P(Computation, ComputationPeriod,
                         ::testing::Values(Period{1918.0F, 29.0F}, Period{1928.0F, 39.0F},
                                           Period{1929.0F, 40.0F}, Period{1980.0F, 40.0F}),
                         [](const auto& info) { return "born_" + caseNameOfNumber(info.param.birthYear); });

// One wage in one year, for an earner born 1930 (indexing year 1990, so factor 1 from 1990 on).
struct SingleWage {
  const char* name;
  int year;
  float wage;
  float counted;  // what the year adds to the sum of the best years
};

class CountedWage : public ::testing::TestWithParam<SingleWage> {};

TEST_P(CountedWage, IsCappedAndLimitedToTheYearsBeforeRetirement) {
  const SingleWage& s = GetParam();
  Earner e = earner(1930.0F, 1992.0F, 0.0F);
  e.wages[s.year] = s.wage;
  const BenefitResult r = compute(e).result;
  // Every other year is 0, so the zeros fill the selection and the sum is divided by all 420 months.
  EXPECT_FLOAT_EQ(r.aime, s.counted / 420.0F);
}

// Both limits are tried on each side. 60000 in 1990 is cut to the ceiling of 51300, and 51299
// passes unchanged. For Z = 1996 a wage in 1995 counts and one in 1996 does not. The current year,
// 1992, is no limit: a wage in 1994 still counts.
INSTANTIATE_TEST_SUITE_P(Computation, CountedWage,
                         ::testing::Values(SingleWage{"AboveTheCeiling", 1990, 60000.0F, 51300.0F},
                                           SingleWage{"AtTheCeiling", 1990, 51300.0F, 51300.0F},
                                           SingleWage{"BelowTheCeiling", 1990, 51299.0F, 51299.0F},
                                           SingleWage{"Negative", 1990, -250.0F, 0.0F},
                                           SingleWage{"LastYearBeforeZ", 1995, 20000.0F, 20000.0F},
                                           SingleWage{"YearZ", 1996, 20000.0F, 0.0F},
                                           SingleWage{"LastTableYear", 2050, 20000.0F, 0.0F},
                                           SingleWage{"AfterTheCurrentYearBeforeZ", 1994, 7000.0F, 7000.0F}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BenefitComputation, RetirementAtAFractionalAgeStopsTheCountedYears) {
  Earner e = earner(1940.0F, 2000.0F, 0.0F);  // age 65.5: Z = 2006
  e.wages[2005] = 30000.0F;
  const float counted = compute(e).result.aime;
  e.wages[2006] = 30000.0F;
  e.wages[2030] = 30000.0F;
  EXPECT_EQ(compute(e).result.aime, counted);
  // Without this check the comparison above would also pass if no wage had been counted at all,
  // 2005 included.
  EXPECT_GT(counted, 0.0F);
}

// Of the 40 ceiling years 35 are selected. With six spoiled only 34 remain, so the last place must
// go to a zero and the average has to drop. A negative amount let into the sum would make it
// differ from the run with plain zeros.
TEST(BenefitComputation, NegativeWagesCountAsNothingAmongOthers) {
  Earner e = atTheCeiling(1930.0F, 1992.0F, 0.0F);
  const float aime = compute(e).result.aime;
  for (int y = 1970; y <= 1975; ++y)
    e.wages[y] = -5000.0F;  // six years: more than the five dropped ones
  Earner zeros = atTheCeiling(1930.0F, 1992.0F, 0.0F);
  for (int y = 1970; y <= 1975; ++y)
    zeros.wages[y] = 0.0F;
  EXPECT_EQ(compute(e).result.aime, compute(zeros).result.aime);
  EXPECT_LT(compute(e).result.aime, aime);
}

TEST(BenefitComputation, LeavesTheWagesAndTheOtherTablesAlone) {
  Earner e = atTheCeiling(1930.0F, 1995.0F, 0.04F);
  // This wage and the next lie outside the years that count, and 123456 is a large amount for a
  // capping step to meet. Both must still be there afterwards, so the calculation may not cap or
  // clear wages in the caller's table.
  e.wages[1950] = 999.0F;
  e.wages[2040] = 123456.0F;
  const WageTable before = e.wages;
  const BenefitTables tablesBefore = e.tables;
  compute(e);
  EXPECT_TRUE(e.wages == before);
  EXPECT_TRUE(std::get<OriginalTables>(e.tables).averageWage ==
              std::get<OriginalTables>(tablesBefore).averageWage);
  EXPECT_TRUE(std::get<OriginalTables>(e.tables).indexFactor ==
              std::get<OriginalTables>(tablesBefore).indexFactor);
  EXPECT_TRUE(std::get<OriginalTables>(e.tables).ficaCeiling ==
              std::get<OriginalTables>(tablesBefore).ficaCeiling);
  EXPECT_TRUE(std::get<OriginalTables>(e.tables).colaFactor ==
              std::get<OriginalTables>(tablesBefore).colaFactor);
  EXPECT_EQ(std::get<OriginalTables>(e.tables).firstBendPoint[1992], 387.0F);  // rebuilt by the calculation
}

struct OutOfRange {
  float birthYear;
  float currentYear;
  bool accepted;
};

class RangeCheck : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(RangeCheck, RefusesYearsOutsideTheAcceptedRange) {
  // The tables are built for the refused years too, so the builder has to cope with them before
  // the calculation gets a chance to refuse.
  Earner e = atTheCeiling(GetParam().birthYear, GetParam().currentYear, 0.0F);
  const BenefitTables before = e.tables;
  const bool computed = computeBenefit(e.personal, e.wages, e.tables).has_value();
  EXPECT_EQ(computed, GetParam().accepted);
  if (!computed) {
    // A refusal must come before the bend points are rebuilt; otherwise the caller would be left
    // with changed tables and no result.
    EXPECT_TRUE(e.tables == before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Computation, RangeCheck,
    ::testing::Values(OutOfRange{1917.0F, 1992.0F, false}, OutOfRange{1918.0F, 1992.0F, true},
                      OutOfRange{1980.0F, 2050.0F, true}, OutOfRange{1981.0F, 2000.0F, false},
                      OutOfRange{1950.0F, 1991.0F, false}, OutOfRange{1950.0F, 2051.0F, false}),
    [](const auto& info) {
      return "born_" + caseNameOfNumber(info.param.birthYear) + "_current_" +
             caseNameOfNumber(info.param.currentYear);
    });

// The cost-of-living factor near the eligibility year e = b + 62.
struct Increase {
  float birthYear;
  float currentYear;
  float rate;
  double factor;
  float benefit;  // 0 where the figure is not worked out by hand: then pia times the factor
};

class CostOfLiving : public ::testing::TestWithParam<Increase> {};

// Nothing is added until the current year is two years past eligibility, and then the factors for
// both years apply at once. For a birth year of 1930 the product is 1 in 1993 and 1.04 x 1.04 in
// 1994, where 1067 x 1.0816 = 1154.07 is cut to 1154.
TEST_P(CostOfLiving, StartsTwoYearsAfterEligibility) {
  const Increase& i = GetParam();
  Earner e = atTheCeiling(i.birthYear, i.currentYear, i.rate);
  const Computed c = compute(e);
  EXPECT_NEAR(c.colaProduct, i.factor, 0.000001);
  EXPECT_EQ(c.result.monthlyBenefit, std::trunc(c.result.pia * i.factor));
  if (i.benefit != 0.0F) {
    EXPECT_EQ(c.result.monthlyBenefit, i.benefit);
  }
}

// The row for 1928 has a rate of 0 and still expects increases of 5.4 and 3.7 per cent, so these
// come from the tables and not from the rate entered.
INSTANTIATE_TEST_SUITE_P(
    Computation, CostOfLiving,
    ::testing::Values(Increase{1930.0F, 1993.0F, 0.04F, 1.0, 1067.0F},          // e = c - 1
                      Increase{1930.0F, 1994.0F, 0.04F, 1.04 * 1.04, 1154.0F},  // e = c - 2
                      Increase{1929.0F, 1992.0F, 0.0F, 1.0, 0.0F},              // e = 1991 = c - 1
                      Increase{1928.0F, 1992.0F, 0.0F, 1.054 * 1.037, 0.0F},    // e = c - 2
                      Increase{1940.0F, 1992.0F, 0.04F, 1.0, 0.0F}),            // e after c
    [](const auto& info) {
      // Only the two years go into the name, so two rows that differ just in their rate would
      // clash.
      return "born_" + caseNameOfNumber(info.param.birthYear) + "_current_" +
             caseNameOfNumber(info.param.currentYear);
    });

TEST(BenefitComputation, NoWagesGiveNoBenefit) {
  Earner e = earner(1950.0F, 2000.0F, 0.03F);
  const BenefitResult r = compute(e).result;
  EXPECT_EQ(r.aime, 0.0F);
  EXPECT_EQ(r.pia, 0.0F);
  EXPECT_EQ(r.monthlyBenefit, 0.0F);
}

struct Band {
  const char* name;
  float aime;
  double pia;
};

class BendPointFormula : public ::testing::TestWithParam<Band> {};

// With the 1992 bend points B1 = 387 and W = 1946.
TEST_P(BendPointFormula, WeightsEachBand) {
  // The third argument is the width of the second band, not the second bend point, which lies at
  // 387 + 1946 = 2333. An average of 3000 therefore has 667 in the top band and gives 348.3 +
  // 622.72 + 100.05 = 1071.07.
  EXPECT_NEAR(primaryInsuranceAmount(GetParam().aime, 387.0, 1946.0F), GetParam().pia, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Computation, BendPointFormula,
                         ::testing::Values(Band{"Zero", 0.0F, 0.0}, Band{"FirstBand", 100.0F, 90.0},
                                           Band{"AtTheFirstBendPoint", 387.0F, 348.3},
                                           Band{"JustAboveTheFirstBendPoint", 388.0F, 348.3 + 0.32},
                                           Band{"AtTheSecondBendPoint", 2333.0F, 348.3 + 0.32 * 1946.0},
                                           Band{"AboveTheSecondBendPoint", 3000.0F,
                                                348.3 + 0.32 * 1946.0 + 0.15 * 667.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BenefitComputation, PiaIsTruncatedNotRounded) {
  // Four equal years 1990 to 1993 (index factor 1, below the ceilings) give an AIME of exactly B1.
  Earner e = earner(1930.0F, 1992.0F, 0.0F);
  // 387 x 420 / 4 is 40635 a year. The four years add up to 162540, and dividing by 420 months
  // returns exactly 387, so the amount is 0.9 x 387 = 348.3. All of these products are whole
  // numbers that a float holds exactly.
  e.wages[1990] = 387.0F * 420.0F / 4.0F;
  e.wages[1991] = e.wages[1990];
  e.wages[1992] = e.wages[1990];
  e.wages[1993] = e.wages[1990];
  const Computed c = compute(e);
  EXPECT_EQ(c.result.aime, 387.0F);
  EXPECT_NEAR(c.piaBeforeTruncation, 348.3, 0.0001);
  EXPECT_EQ(c.result.pia, 348.0F);
}

TEST(BestYears, TakeTheLargestAmountsTheEarlierYearWinningATie) {
  YearSeries amounts;
  amounts[1960] = 500.0F;
  amounts[1970] = 300.0F;
  amounts[1975] = 300.0F;  // ties 1970 for the second place
  amounts[1980] = 100.0F;
  amounts[1985] = -50.0F;
  const BestYears two = selectBestYears(amounts, 2.0F);
  EXPECT_EQ(two.sum, 800.0F);
  ASSERT_EQ(two.count, 2);
  EXPECT_EQ(two.years[0], 1960);
  EXPECT_EQ(two.years[1], 1970);

  // The earlier call must not have changed the amounts: 500 and 300 are found again, and with the
  // other 300 and the 100 they make 1200.
  const BestYears six = selectBestYears(amounts, 6.0F);
  EXPECT_EQ(six.sum, 1200.0F);
  ASSERT_EQ(six.count, 6);
  EXPECT_EQ(six.years[2], 1975);
  EXPECT_EQ(six.years[3], 1980);
  // Only zeros remain: the first year of the table, never the negative one.
  EXPECT_EQ(six.years[4], 1951);
  // The same year may fill several places once only zeros are left, so the list of years can hold
  // repeats and the count is always the number asked for here.
  EXPECT_EQ(six.years[5], 1951);
}

TEST(BestYears, SumIsStoredAfterEachAddition) {
  // 2^24 + 1 + 1 in float stays 2^24 when each addition is rounded; once at the end it would not.
  YearSeries amounts;
  amounts[1951] = 16777216.0F;
  amounts[1952] = 1.0F;
  amounts[1953] = 1.0F;
  // The exact sum, 16777218, is itself a float, so keeping more precision until the end would give
  // a visibly different result.
  EXPECT_EQ(selectBestYears(amounts, 3.0F).sum, 16777216.0F);
}

// Compounding a rate of 1e30 just twice already exceeds the largest float, and rates near or below
// -1 bring growth factors close to zero or negative. With a current year of 2050 there are decades
// of projection in which an infinity or a NaN could arise and spread to the results.
TEST(BenefitComputation, OddRatesStillGiveFiniteResults) {
  for (const float rate : {-1.01F, -1.005F, -3.0F, 1e30F}) {
    Earner e = atTheCeiling(1950.0F, 2050.0F, rate);
    const BenefitResult r = compute(e).result;
    EXPECT_TRUE(std::isfinite(r.aime) && std::isfinite(r.pia) && std::isfinite(r.monthlyBenefit)) << rate;
  }
}

}  // namespace
}  // namespace benefits
