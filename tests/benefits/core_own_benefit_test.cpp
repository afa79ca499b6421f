// The editions' table of starting ages built from a worker's own benefit for each start: the date of
// birth to the day, rounding before June 1982, insured status, future earnings, the current year's
// dollars. Expected figures are SSA's published ones or worked by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>

#include "benefits/core/chosen_edition.hpp"
#include "benefits/core/own_benefit.hpp"

namespace benefits {
namespace {

struct Earner {
  PersonalData personal;
  BenefitTables tables;
  WageTable wages;
};

Earner earner(BirthDate born, float currentYear = 2026.0F, float rate = 0.0F) {
  Earner e;
  e.personal.fullName = "JANE PUBLIC";
  e.personal.dataYear = 2026;
  e.personal.birthYear = static_cast<float>(born.year);
  e.personal.birthDate = born;
  e.personal.currentYear = currentYear;
  e.personal.inflationRate = rate;
  buildBenefitTables(e.tables, e.personal);
  return e;
}

const EditionTables& tablesOf(const Earner& e) {
  return std::get<EditionTables>(e.tables);
}

EditionComputation compute(Earner& e) {
  const std::optional<BenefitComputation> c = computeBenefit(e.personal, e.wages, e.tables);
  const EditionComputation* figures = c ? std::get_if<EditionComputation>(&c->figures) : nullptr;
  EXPECT_NE(figures, nullptr);
  return figures != nullptr ? *figures : EditionComputation{};
}

void earnTheMaximum(Earner& e, int first, int last) {
  for (int y = first; y <= last; ++y)
    e.wages[y] = static_cast<float>(tablesOf(e).taxableMaximum[y]);
}

// SSA's maximum benefit at 62 in 2026 is $2,969: a worker born January 15, 1964 (62 throughout
// February 2026, 59 months before January 2031) with the taxable maximum every year from 22.
TEST(OwnBenefit, GivesSsasMaximumAt62In2026) {
  Earner e = earner({1964, 1, 15});
  earnTheMaximum(e, 1986, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.year, 2026);
  EXPECT_EQ(at62.month, 2);
  EXPECT_EQ(at62.monthsFromNormalAge, -59);
  EXPECT_TRUE(at62.insured);
  EXPECT_EQ(at62.monthlyBenefit, 2969);
}

// Rules 10-13 by the day of birth, for a worker born in 1960 (normal age 67) and on January 1,
// 1960 (counted as born in 1959: 66 and 10 months). Worked by hand from the day before each
// birthday: born March 1 attains 62 on February 28, 2022 and is 62 throughout March; born March 2
// attains it on March 1; born March 15 is 62 throughout April; born December 31 attains 62 on
// December 30, 2022 and starts in January 2023.
TEST(OwnBenefit, StartsEachAgeInItsMonth) {
  struct Case {
    BirthDate born;
    int scheduleYear;
    CalendarMonth at62, at63, at70;
    int early62, late70;
  };
  const Case cases[] = {
      {{1960, 3, 1}, 1960, {2022, 3}, {2023, 2}, {2030, 2}, -59, 36},
      {{1960, 3, 2}, 1960, {2022, 3}, {2023, 3}, {2030, 3}, -60, 36},
      {{1960, 3, 15}, 1960, {2022, 4}, {2023, 3}, {2030, 3}, -59, 36},
      {{1960, 12, 31}, 1960, {2023, 1}, {2023, 12}, {2030, 12}, -59, 36},
      // Normal age 66 and 10 months, attained in October 2026: 57 months early in January 2022,
      // 38 months late in December 2029.
      {{1960, 1, 1}, 1959, {2022, 1}, {2022, 12}, {2029, 12}, -57, 38},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.born.month) + "/" + std::to_string(k.born.day));
    Earner e = earner(k.born);
    earnTheMaximum(e, 1990, 2025);
    const EditionComputation c = compute(e);
    EXPECT_EQ(c.birthYear, k.scheduleYear);
    const ClaimingAge& a62 = c.claimingAges.ages[0];
    const ClaimingAge& a63 = c.claimingAges.ages[1];
    const ClaimingAge& a70 = c.claimingAges.ages[8];
    EXPECT_EQ((CalendarMonth{a62.year, a62.month}), k.at62);
    EXPECT_EQ((CalendarMonth{a63.year, a63.month}), k.at63);
    EXPECT_EQ((CalendarMonth{a70.year, a70.month}), k.at70);
    EXPECT_EQ(a62.monthsFromNormalAge, k.early62);
    EXPECT_EQ(a70.monthsFromNormalAge, k.late70);
  }
}

// A year alone is January 2: every row is the one of the whole-year computation.
TEST(OwnBenefit, AYearAloneIsJanuaryTheSecond) {
  Earner alone = earner({1960, 1, 2});
  alone.personal.birthDate = {};
  earnTheMaximum(alone, 1990, 2025);
  Earner dated = earner({1960, 1, 2});
  dated.wages = alone.wages;
  const EditionComputation a = compute(alone);
  EXPECT_EQ(a.claimingAges, compute(dated).claimingAges);
  for (int i = 0; i < CLAIMING_AGES; ++i) {
    EXPECT_EQ(a.claimingAges.ages[static_cast<std::size_t>(i)].year, 2022 + i);
    EXPECT_EQ(a.claimingAges.ages[static_cast<std::size_t>(i)].month, 1);
  }
}

// Rule 14: eligible in 1981 (born 1919) the PIA and the increase of 1981 (11.2 %) round up to the
// dime; eligible in 1982 (born 1920) down, and so every increase from June 1982.
TEST(OwnBenefit, RoundsUpToTheDimeBeforeJune1982) {
  for (const int born : {1919, 1920}) {
    SCOPED_TRACE(born);
    Earner e = earner({born, 1, 2});
    earnTheMaximum(e, 1951, 1980);
    const EditionComputation c = compute(e);
    const std::int64_t formula = c.formulaAmount;
    ASSERT_NE(formula % 10, 0) << "a formula amount on a dime shows no rounding";
    const std::int64_t up = (formula + 9) / 10 * 10;
    const std::int64_t down = formula / 10 * 10;
    EXPECT_EQ(c.pia, born == 1919 ? up : down);
    ASSERT_GT(c.increaseCount, 0);
    EXPECT_EQ(c.increases[0].year, born + 62);
    const std::int64_t millionths = c.increases[0].millionths;
    const std::int64_t product = c.pia * (1'000'000 + millionths);  // cents x millionths
    const std::int64_t increasedUp = (product + 10'000'000 - 1) / 10'000'000 * 10;
    const std::int64_t increasedDown = product / 10'000'000 * 10;
    EXPECT_EQ(c.increases[0].amount, born == 1919 ? increasedUp : increasedDown);
  }
}

// Rules 15-16: five years at $60,000 are 20 credits of the 40 needed; no amount at any start.
TEST(OwnBenefit, NoAmountWithoutInsuredStatus) {
  Earner e = earner({1966, 7, 19});
  for (int y = 2000; y <= 2004; ++y)
    e.wages[y] = 60'000.0F;
  const EditionComputation c = compute(e);
  EXPECT_EQ(c.insured.credits, 20);
  EXPECT_EQ(c.insured.creditsNeeded, 40);
  EXPECT_EQ(c.monthlyBenefit, 0);
  for (int i = 0; i < CLAIMING_AGES; ++i) {
    const ClaimingAge& a = c.claimingAges.ages[static_cast<std::size_t>(i)];
    EXPECT_FALSE(a.insured);
    EXPECT_EQ(a.credits, 20);
    EXPECT_EQ(a.monthlyBenefit, 0);
  }
  // Ten years are 40 credits: insured.
  for (int y = 2005; y <= 2009; ++y)
    e.wages[y] = 60'000.0F;
  EXPECT_TRUE(compute(e).claimingAges.ages[0].insured);
}

// Future earnings are as if the file held them every year after its last, capped at each year's
// maximum where wages are, counted only before each start: each row equals the row of a file that
// holds them to the year before that start.
TEST(OwnBenefit, FutureEarningsAreThoseOfTheYearsBeforeEachStart) {
  struct Case {
    FutureEarnings future;
    float yearly;  // what the file is given instead; 0: the taxable maximum
  };
  for (const Case& k : {Case{{FutureEarnings::Kind::AMOUNT, 1'000'000'00}, 0.0F},
                        Case{{FutureEarnings::Kind::AMOUNT, 45'000'00}, 45'000.0F},
                        Case{{FutureEarnings::Kind::LAST_YEAR, 0}, 30'000.0F}}) {
    SCOPED_TRACE(k.yearly);
    Earner assumed = earner({1966, 7, 19});
    for (int y = 1990; y <= 2018; ++y)
      assumed.wages[y] = 30'000.0F;
    assumed.personal.futureEarnings = k.future;
    const EditionComputation c = compute(assumed);
    for (int i = 0; i < CLAIMING_AGES; ++i) {
      const ClaimingAge& a = c.claimingAges.ages[static_cast<std::size_t>(i)];
      Earner written = earner({1966, 7, 19});
      written.wages = assumed.wages;
      for (int y = 2019; y < a.year; ++y)
        written.wages[y] =
            k.yearly > 0.0F ? k.yearly : static_cast<float>(tablesOf(written).taxableMaximum[y]);
      const EditionComputation fromFile = compute(written);
      const ClaimingAge& w = fromFile.claimingAges.ages[static_cast<std::size_t>(i)];
      EXPECT_EQ(a.monthlyBenefit, w.monthlyBenefit) << a.age;
      EXPECT_EQ(a.credits, w.credits) << a.age;
    }
  }
  Earner none = earner({1966, 7, 19});
  for (int y = 1990; y <= 2018; ++y)
    none.wages[y] = 30'000.0F;
  Earner last = none;
  last.personal.futureEarnings = {FutureEarnings::Kind::LAST_YEAR, 0};
  EXPECT_LT(compute(none).claimingAges.ages[8].monthlyBenefit,
            compute(last).claimingAges.ages[8].monthlyBenefit);
  EXPECT_EQ(compute(last).futureEarnings.cents, 30'000'00);
}

// The current year's dollars: the amount over the increases projected from the current year to the
// start (at 67 in January 2031 the increases of 2026 to 2030 at 3 %: five), equal at the rate 0.
TEST(OwnBenefit, CurrentDollarsDivideByTheIncreasesToTheStart) {
  Earner e = earner({1964, 1, 15}, 2026.0F, 0.03F);
  earnTheMaximum(e, 1986, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at67 = c.claimingAges.ages[5];
  EXPECT_EQ(at67.year, 2031);
  EXPECT_EQ(
      at67.monthlyBenefitCurrentDollars,
      static_cast<std::int64_t>(std::floor(static_cast<double>(at67.monthlyBenefit) / std::pow(1.03, 5))));
  Earner flat = earner({1964, 1, 15});
  earnTheMaximum(flat, 1986, 2025);
  const EditionComputation atZero = compute(flat);
  for (const ClaimingAge& a : atZero.claimingAges.ages)
    EXPECT_EQ(a.monthlyBenefitCurrentDollars, a.monthlyBenefit);
}

// A start before the current year in its dollars has the increases from its start through the
// year before the current year, as the benefit for a month of the current year before December
// has: SSA's maximum at 62 in 2020, $2,265 (born June 15, 1958, 55 months early), with the
// published increases of 2020 to 2025 (1.3, 5.9, 8.7, 3.2, 2.5, 2.8 %) applied to the PIA to the
// dime and reduced by 20 % + 19 x 5/12 % (173/240) to the dime is about $2,871 of 2026.
TEST(OwnBenefit, CurrentDollarsOfAnEarlierStartHaveTheIncreasesSinceIt) {
  Earner e = earner({1958, 6, 15});
  earnTheMaximum(e, 1981, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.year, 2020);
  EXPECT_EQ(at62.month, 7);
  EXPECT_EQ(at62.monthsFromNormalAge, -55);
  EXPECT_EQ(at62.monthlyBenefit, 2265);
  const EditionTables& t = tablesOf(e);
  const Worker w = workerOf(e.personal.birthDate, e.wages, {}, t);
  std::int64_t pia = ownStartAt(w, {2020, 7}, t).pia;
  for (const std::int64_t perMillion : {13'000, 59'000, 87'000, 32'000, 25'000, 28'000})
    pia = pia * (1'000'000 + perMillion) / 1'000'000 / 10 * 10;
  EXPECT_EQ(at62.monthlyBenefitCurrentDollars, pia * 173 / 240 / 10 * 10 / 100);
  EXPECT_NEAR(static_cast<double>(at62.monthlyBenefitCurrentDollars), 2871.0, 5.0);
  // Every start before 2026 gains; June 2026 is in the dollars of 2026 already.
  for (const ClaimingAge& a : c.claimingAges.ages)
    if (a.year < 2026) {
      EXPECT_GT(a.monthlyBenefitCurrentDollars, a.monthlyBenefit) << a.age;
    }
  EXPECT_EQ(c.claimingAges.ages[6].year, 2026);
  EXPECT_EQ(c.claimingAges.ages[6].monthlyBenefitCurrentDollars, c.claimingAges.ages[6].monthlyBenefit);
}

// A current year after the data year: born March 10, 1970, at 3 % in the dollars of 2036, the start
// at 62 in April 2032 (59 months early: 20 % + 23 x 5/12 %, 169/240) gains the projected 3 % of
// 2032 to 2035, each to the dime.
TEST(OwnBenefit, CurrentDollarsOfAStartBeforeALaterCurrentYear) {
  Earner e = earner({1970, 3, 10}, 2036.0F, 0.03F);
  earnTheMaximum(e, 1992, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.year, 2032);
  EXPECT_EQ(at62.month, 4);
  EXPECT_EQ(at62.monthsFromNormalAge, -59);
  const EditionTables& t = tablesOf(e);
  const Worker w = workerOf(e.personal.birthDate, e.wages, {}, t);
  const OwnStart start = ownStartAt(w, {2032, 4}, t);
  std::int64_t pia = piaWithIncreasesAt(start.pia, w.birthYear, {2032, 4}, t);
  EXPECT_EQ(at62.monthlyBenefit, pia * 169 / 240 / 10 * 10 / 100);
  for (int y = 2032; y <= 2035; ++y)
    pia = pia * 103 / 100 / 10 * 10;
  EXPECT_EQ(at62.monthlyBenefitCurrentDollars, pia * 169 / 240 / 10 * 10 / 100);
}

// The result screen's amount is the start at the normal-retirement month with the increases to the
// current year: at the rate 0 the table's row at the normal age, also when later earnings are
// assumed (the earnings of the normal-retirement year itself are not counted by that start).
TEST(OwnBenefit, TheResultIsTheStartAtTheNormalAge) {
  struct Case {
    BirthDate born;
    FutureEarnings future;
    int normalAgeRow;
  };
  const Case cases[] = {{{1970, 3, 10}, {FutureEarnings::Kind::LAST_YEAR, 0}, 5},
                        {{1970, 3, 10}, {FutureEarnings::Kind::NONE, 0}, 5},
                        {{1964, 1, 2}, {FutureEarnings::Kind::AMOUNT, 300'000'00}, 5},
                        {{1958, 6, 15}, {FutureEarnings::Kind::LAST_YEAR, 0}, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.born.year) + "-" + std::to_string(k.born.month));
    Earner e = earner(k.born);
    e.personal.futureEarnings = k.future;
    for (int y = 1990; y <= 2023; ++y)
      e.wages[y] = 50'000.0F;
    e.wages[2024] = 300'000.0F;
    const EditionComputation c = compute(e);
    const ClaimingAge& row = c.claimingAges.ages[static_cast<std::size_t>(k.normalAgeRow)];
    if (k.born.year == 1958) {
      // 66 and 8 months, in February 2025: the row at 67 is 4 months late; the start in the month.
      const Worker w = workerOf(e.personal.birthDate, e.wages, k.future, tablesOf(e));
      const OwnStart start = ownStartAt(w, {2025, 2}, tablesOf(e));
      EXPECT_EQ(c.monthlyBenefit, ownBenefitAt(w, start, {2026, 1}, tablesOf(e)) / 100);
      continue;
    }
    ASSERT_EQ(row.monthsFromNormalAge, 0);
    EXPECT_EQ(c.monthlyBenefit, row.monthlyBenefit);
    EXPECT_EQ(c.monthlyBenefit, row.monthlyBenefitCurrentDollars);
  }
}

// The per-person computation the table is built from gives the same amount at any start: the PIA
// of the start's earnings, with the increases to a later month.
TEST(OwnBenefit, AnyStartAndLaterMonth) {
  Earner e = earner({1964, 1, 15}, 2026.0F, 0.03F);
  earnTheMaximum(e, 1986, 2025);
  const EditionTables& t = tablesOf(e);
  const Worker w = workerOf(e.personal.birthDate, e.wages, {}, t);
  const OwnStart start = ownStartAt(w, {2026, 2}, t);
  EXPECT_EQ(ownBenefitAt(w, start, {2026, 2}, t) / 100, compute(e).claimingAges.ages[0].monthlyBenefit);
  // From December 2026 the projected 3 % of 2026: down to the dime, then the reduction.
  const std::int64_t later = ownBenefitAt(w, start, {2026, 12}, t);
  const std::int64_t pia = piaWithIncreasesAt(start.pia, w.birthYear, {2026, 12}, t);
  EXPECT_EQ(pia, start.pia * 103 / 100 / 10 * 10);
  EXPECT_EQ(later, adjustedForStartingAge(pia, -59, 1964));
  EXPECT_EQ(ownBenefitAt(w, start, {2026, 11}, t), ownBenefitAt(w, start, {2026, 2}, t));
}

}  // namespace
}  // namespace benefits
