// The editions' table of starting ages built from a worker's own benefit for each start: the date of
// birth to the day, rounding before June 1982, insured status, future earnings, the current year's
// dollars. Expected figures are SSA's published ones or worked by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/payments/own_benefit.hpp"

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

// Born May 15, 1920: eligible in 1982, 62 throughout June 1982, normal age 65 in May 1985. The
// maximum 1951-1981 gives an AIME of $1,493 (26 computation years) and a PIA of 90 % x 230 + 32 % x
// 1,158 + 15 % x 105 = $593.31, down to $593.30 in 1982. A start in June 1982 already has June's
// 7.4 % ($637.20), 35 months early x 145/180: $513.30, and so every month to the next June.
TEST(OwnBenefit, AStartInJune1982HasThatJunesIncrease) {
  Earner e = earner({1920, 5, 15});
  earnTheMaximum(e, 1951, 1981);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ((CalendarMonth{at62.year, at62.month}), (CalendarMonth{1982, 6}));
  EXPECT_EQ(at62.monthsFromNormalAge, -35);
  EXPECT_EQ(at62.monthlyBenefit, 513);
  const EditionTables& t = tablesOf(e);
  const Worker w = workerOf(e.personal.birthDate, e.wages, {}, t);
  const OwnStart start = ownStartAt(w, {1982, 6}, t);
  EXPECT_EQ(start.pia, 593'30);
  for (int month = 6; month <= 12; ++month)
    EXPECT_EQ(ownBenefitAt(w, start, {1982, month}, t), 513'30) << month;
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

// A start in December of the current year has that December's increase, so in the current year's
// dollars it is divided by it: born December 15, 1963, the maximum 1985-2025, at 3 %. By hand: AIME
// $13,733, PIA $4,027.50; the 2.8 % of 2025 gives $4,140.20 and the projected 3 % of 2026 $4,264.40;
// 48 months early (180/240): $3,198.30; the whole $3,198 over 1.03 is $3,104.85: $3,104, where the
// PIA of a month before December ($4,140.20 x 180/240 = $3,105.15) would give $3,105.
TEST(OwnBenefit, AStartInDecemberOfTheCurrentYearIsDividedByItsIncrease) {
  Earner e = earner({1963, 12, 15}, 2026.0F, 0.03F);
  earnTheMaximum(e, 1985, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at63 = c.claimingAges.ages[1];
  EXPECT_EQ((CalendarMonth{at63.year, at63.month}), (CalendarMonth{2026, 12}));
  EXPECT_EQ(at63.monthsFromNormalAge, -48);
  EXPECT_EQ(at63.monthlyBenefit, 3198);
  EXPECT_EQ(at63.monthlyBenefitCurrentDollars, 3104);
}

// A start before the current year in its dollars has the increases from its start through the
// year before the current year, as the benefit for a month of the current year before December
// has: SSA's maximum at 62 in 2020, $2,265 (born June 15, 1958, 55 months early). By hand from the
// published series: AIME $10,683, PIA 90 % x 960 + 32 % x 4,825 + 15 % x 4,898 = $3,142.70; the
// increases of 2020 to 2025 (1.3, 5.9, 8.7, 3.2, 2.5, 2.8 %) each to the dime give $3,183.50,
// $3,371.30, $3,664.60, $3,781.80, $3,876.30 and $3,984.80; reduced by 20 % + 19 x 5/12 % (173/240)
// to the dime, $2,872.30 of 2026.
TEST(OwnBenefit, CurrentDollarsOfAnEarlierStartHaveTheIncreasesSinceIt) {
  Earner e = earner({1958, 6, 15});
  earnTheMaximum(e, 1981, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.year, 2020);
  EXPECT_EQ(at62.month, 7);
  EXPECT_EQ(at62.monthsFromNormalAge, -55);
  EXPECT_EQ(at62.monthlyBenefit, 2265);
  EXPECT_EQ(at62.monthlyBenefitCurrentDollars, 2872);
  // Every start before 2026 gains; June 2026 is in the dollars of 2026 already.
  for (const ClaimingAge& a : c.claimingAges.ages)
    if (a.year < 2026) {
      EXPECT_GT(a.monthlyBenefitCurrentDollars, a.monthlyBenefit) << a.age;
    }
  EXPECT_EQ(c.claimingAges.ages[6].year, 2026);
  EXPECT_EQ(c.claimingAges.ages[6].monthlyBenefitCurrentDollars, c.claimingAges.ages[6].monthlyBenefit);
}

// A current year after the data year: born March 10, 1970, at 3 % in the dollars of 2036. By hand:
// the bend points of 2032 projected at 4 % a year of wage growth are $1,627 and $9,805, the AIME of
// the maximum 1992-2025 over 35 years $17,584, the PIA $5,248.10. The start at 62 in April 2032 (59
// months early: 20 % + 23 x 5/12 %, 169/240) is $3,695.50; in 2036 it has the projected 3 % of 2032
// to 2035, each to the dime ($5,405.50, $5,567.60, $5,734.60, $5,906.60): $4,159.20.
TEST(OwnBenefit, CurrentDollarsOfAStartBeforeALaterCurrentYear) {
  Earner e = earner({1970, 3, 10}, 2036.0F, 0.03F);
  earnTheMaximum(e, 1992, 2025);
  const EditionComputation c = compute(e);
  const ClaimingAge& at62 = c.claimingAges.ages[0];
  EXPECT_EQ(at62.year, 2032);
  EXPECT_EQ(at62.month, 4);
  EXPECT_EQ(at62.monthsFromNormalAge, -59);
  EXPECT_EQ(c.pia, 5'248'10);
  EXPECT_EQ(at62.monthlyBenefit, 3695);
  EXPECT_EQ(at62.monthlyBenefitCurrentDollars, 4159);
}

// The result is the start in the normal-retirement month in the current year's dollars, figured as
// the table's row of that start; at a rate above 0 the increases to the PIA, each to the dime, and
// the row's division by the unrounded projected ones part by a dollar in about half the cases.
// - The README's example (born July 4, 1961, 2.5 %, --future-earnings last) for the maximum
//   1983-2023 and $160,200 assumed after it: AIME $12,620, PIA $3,682.20, with the increases of
//   2023 to 2027 (3.2, 2.5, 2.8 % published, 2.5 % projected) $3,800.00, $3,895.00, $4,004.00,
//   $4,104.10 and $4,206.70 in July 2028, over 1.025^2: $4,003.8, $4,003; the PIA with the
//   increases to 2025 alone, $4,004, is no figure of the table.
// - Born June 15, 1958 (66 and 8 months, in February 2025), $50,000 1990-2023 and $300,000 in
//   2024 (capped at $168,600): AIME $6,426, PIA $2,504.10, with the increases of 2020 to 2025
//   $3,174.90, paid so in January 2026.
TEST(OwnBenefit, TheResultIsTheStartAtTheNormalAge) {
  struct Case {
    BirthDate born;
    float rate;
    FutureEarnings future;
    int firstMaximum, lastMaximum;  // the taxable maximum these years, else $50,000 1990-2023
    std::int64_t expected;
  };
  const Case cases[] = {
      {{1961, 7, 4}, 0.025F, {FutureEarnings::Kind::LAST_YEAR, 0}, 1983, 2023, 4003},
      {{1958, 6, 15}, 0.0F, {FutureEarnings::Kind::LAST_YEAR, 0}, 0, 0, 3174},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.born.year);
    Earner e = earner(k.born, 2026.0F, k.rate);
    e.personal.futureEarnings = k.future;
    if (k.firstMaximum != 0) {
      earnTheMaximum(e, k.firstMaximum, k.lastMaximum);
    } else {
      for (int y = 1990; y <= 2023; ++y)
        e.wages[y] = 50'000.0F;
      e.wages[2024] = 300'000.0F;
    }
    const EditionComputation c = compute(e);
    EXPECT_EQ(c.monthlyBenefit, k.expected);
  }
  // At 3 % for births of a normal age in whole years, every one the row's current-dollar figure.
  for (const BirthDate born : {BirthDate{1961, 7, 4}, BirthDate{1966, 3, 1}, BirthDate{1970, 12, 31},
                               BirthDate{1949, 5, 2}, BirthDate{1960, 1, 2}}) {
    SCOPED_TRACE(born.year);
    Earner e = earner(born, 2026.0F, 0.03F);
    earnTheMaximum(e, 1985, 2025);
    const EditionComputation c = compute(e);
    const auto row = std::find_if(c.claimingAges.ages.begin(), c.claimingAges.ages.end(),
                                  [](const ClaimingAge& a) { return a.monthsFromNormalAge == 0; });
    ASSERT_NE(row, c.claimingAges.ages.end());
    EXPECT_EQ(c.monthlyBenefit, row->monthlyBenefitCurrentDollars);
  }
}

// The per-person computation the table is built from, for any start and a later month: born
// January 15, 1964, the maximum 1986-2025 (PIA $4,216.90), starting in February 2026 at 3 %: $2,969.40
// until November; from December 2026 the projected 3 %, $4,343.40, reduced by 169/240 to $3,058.40.
TEST(OwnBenefit, AnyStartAndLaterMonth) {
  Earner e = earner({1964, 1, 15}, 2026.0F, 0.03F);
  earnTheMaximum(e, 1986, 2025);
  const EditionTables& t = tablesOf(e);
  const Worker w = workerOf(e.personal.birthDate, e.wages, {}, t);
  const OwnStart start = ownStartAt(w, {2026, 2}, t);
  EXPECT_EQ(start.pia, 4'216'90);
  EXPECT_EQ(start.monthsFromNormalAge, -59);
  EXPECT_EQ(ownBenefitAt(w, start, {2026, 2}, t), 2'969'40);
  EXPECT_EQ(ownBenefitAt(w, start, {2026, 11}, t), 2'969'40);
  EXPECT_EQ(piaWithIncreasesAt(start.pia, w.birthYear, {2026, 12}, t), 4'343'40);
  EXPECT_EQ(ownBenefitAt(w, start, {2026, 12}, t), 3'058'40);
}

}  // namespace
}  // namespace benefits
