// The payments after a start: January credits, the reduction figured again at the full age, the
// grace year, the rounding before June 1982, and an independent model of those rules written from
// their statement (not from the stream) run over a table of workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/law/earnings_test.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/payment_stream.hpp"
#include "benefits/core/payments/work_plan.hpp"

namespace benefits {
namespace {

std::string monthName(CalendarMonth m) {
  return std::to_string(m.year) + "-" + std::to_string(m.month);
}

// PIA $1,000, born 1965-03-15 (full age March 2032): a start at 68 in March 2033 has the 10
// credits of 2032 to December ($1,066.66), all 12 from January 2034 ($1,080). Born 1965-12-15, a
// start in December 2033 has 1 credit ($1,006.66), 12 from January.
TEST(PaymentStream, PaysTheCreditsOfTheStartYearFromJanuary) {
  struct Case {
    BirthDate born;
    CalendarMonth start;
    CalendarMonth month;
    int credits;
    std::int64_t dollars;
  };
  const Case cases[] = {
      {{1965, 3, 15}, {2033, 3}, {2033, 3}, 10, 1066},
      {{1965, 3, 15}, {2033, 3}, {2033, 12}, 10, 1066},
      {{1965, 3, 15}, {2033, 3}, {2034, 1}, 12, 1080},
      {{1965, 12, 15}, {2033, 12}, {2033, 12}, 1, 1006},
      {{1965, 12, 15}, {2033, 12}, {2034, 1}, 12, 1080},
      // In the year of 70 the year's credits come in the month 70 is attained: born 1965-07-15
      // (full age July 2032), a start in March 2035 has the 30 credits to January until June
      // (20 %), the 32 to its start from July (21.33 %).
      {{1965, 7, 15}, {2035, 3}, {2035, 6}, 30, 1200},
      {{1965, 7, 15}, {2035, 3}, {2035, 7}, 32, 1213},
  };
  for (const Case& c : cases) {
    const int credits = creditMonthsInForce(c.born, c.start, c.month);
    EXPECT_EQ(credits, c.credits) << monthName(c.month);
    EXPECT_EQ(adjustedForStartingAge(100'000, credits, 1965) / 100, c.dollars) << monthName(c.month);
  }
  EXPECT_EQ(creditMonthsInForce({1965, 3, 15}, {2031, 3}, {2032, 6}), 0) << "a start before the full age";
}

// SSA's examples of the reduction figured again at the full age: $800 at 62 with a full age of 66
// (PIA $1,066.67, here to the dime $1,066.70), 20 months withheld leave 28 months of reduction: $900; 5
// withheld leave 43: $822. AARP's: a full age of 67, 10 of 60 months withheld leave 50: 74.2 % of the PIA.
TEST(PaymentStream, FullAgeReductionCountsOnlyTheMonthsPaid) {
  EXPECT_EQ(adjustedForStartingAge(106'670, -48, 1950) / 100, 800);
  EXPECT_EQ(adjustedForStartingAge(106'670, -48 + 20, 1950) / 100, 900);
  EXPECT_EQ(adjustedForStartingAge(106'670, -48 + 5, 1950) / 100, 822);
  EXPECT_EQ(adjustedForStartingAge(100'000, -60 + 10, 1960), 74'160);
}

// Before June 1982 a reduced benefit is rounded up to the dime: $433.70 x 144/180 = $346.96 pays
// $347.00 in July 1980; the same product from June 1982 on is rounded down.
TEST(PaymentStream, RoundsUpBeforeJune1982) {
  EXPECT_EQ(adjustedForStartingAgeInMonth(43'370, -36, 1918, {1980, 7}), 34'700);
  EXPECT_EQ(adjustedForStartingAgeInMonth(43'370, -36, 1918, {1982, 5}), 34'700);
  EXPECT_EQ(adjustedForStartingAgeInMonth(43'370, -36, 1918, {1982, 6}), 34'690);
}

// The whole-month rule at 62 reaches those who attain 62 after August 1981.
TEST(PaymentStream, FirstMonthAt62BeforeTheWholeMonthRule) {
  EXPECT_EQ(firstMonthAtAge({1919, 9, 1}, 62), (CalendarMonth{1981, 8}));
  EXPECT_EQ(firstMonthAtAge({1919, 3, 15}, 62), (CalendarMonth{1981, 3}));
  EXPECT_EQ(firstMonthAtAge({1919, 10, 1}, 62), (CalendarMonth{1981, 10}));
  EXPECT_EQ(firstMonthAtAge({1919, 9, 15}, 62), (CalendarMonth{1981, 10}));
}

struct Record {
  EditionTables tables;
  Worker worker;
};

// A worker with `yearly` dollars each year from `first` to `last` in the wage file, the rest
// assumed as `future`.
Record recordOf(BirthDate born, int first, int last, float yearly, FutureEarnings future, int edition = 2026,
                float rate = 0.025F) {
  Record s;
  buildEditionTables(s.tables, edition, rate);
  WageTable wages;
  for (int y = first; y <= last; ++y)
    wages[y] = yearly;
  s.worker = workerOf(born, wages, future, s.tables);
  return s;
}

// A 2015 grace year: $20,000 earned January to April (more than $15,720), a start in May at 63
// and no work after: nothing is withheld, since every month of entitlement is without work.
TEST(PaymentStream, GraceYearPaysMonthsWithoutWork) {
  const Record s = recordOf({1952, 4, 15}, 1975, 2015, 20'000.0F, {});
  const PaymentStream p = paymentStreamOf(s.worker, {2015, 5}, {2015, 4}, 2016, s.tables);
  ASSERT_TRUE(p.insured.fullyInsured());
  const StreamYear& y2015 = p.years.front();
  EXPECT_EQ(y2015.earnings, 2'000'000);
  EXPECT_EQ(y2015.exempt, 1'572'000);
  EXPECT_GT(y2015.charge, 0);
  EXPECT_EQ(y2015.withheld, 0);
  // The same year worked to its end charges the excess against the checks from May.
  const PaymentStream worked = paymentStreamOf(s.worker, {2015, 5}, {2015, 12}, 2016, s.tables);
  EXPECT_EQ(worked.years.front().charge, (2'000'000 - 1'572'000) / 2);
  EXPECT_GT(worked.years.front().withheld, 0);
}

// Work through the full-age year: each month withheld before it is taken off the reduction.
TEST(PaymentStream, WithheldMonthsLowerTheReductionFromTheFullAge) {
  // Born 1960-03-02: 62 throughout March 2022, full age 67 in March 2027: 60 months early.
  const Record s = recordOf({1960, 3, 2}, 1982, 2025, 80'000.0F, {FutureEarnings::Kind::LAST_YEAR, 0});
  const PaymentStream p = paymentStreamOf(s.worker, {2022, 3}, {2026, 12}, 2027, s.tables);
  ASSERT_TRUE(p.fullAge.applies);
  int withheld = 0;
  for (const StreamMonth& m : p.months)
    if (m.month < p.normalRetirement && m.withheld > 0) ++withheld;
  EXPECT_GT(withheld, 0);
  EXPECT_EQ(p.fullAge.monthsWithheld, withheld);
  EXPECT_EQ(p.fullAge.reductionMonths, 60 - withheld);
  EXPECT_EQ(p.monthOf({2027, 3})->monthsFromNormalAge, -(60 - withheld));
  EXPECT_EQ(p.fullAge.due, p.monthOf({2027, 3})->due);
}

// The worker's excess withholds a spouse's part paid on the record with the worker's own benefit:
// whole checks of both are withheld until the charge is used up, and the last one's excess over the
// rest of the charge is paid back (20 CFR 404.434(b)).
TEST(PaymentStream, ExcessEarningsWithholdTheSpousesPartWithTheOwnBenefit) {
  const Record s = recordOf({1960, 3, 2}, 1982, 2025, 40'000.0F, {FutureEarnings::Kind::LAST_YEAR, 0});
  const PaymentStream alone = paymentStreamOf(s.worker, {2022, 3}, {2026, 12}, 2027, s.tables);
  const std::vector<std::int64_t> spousal(alone.months.size(), 375);
  const PaymentStream both = paymentStreamOf(s.worker, {2022, 3}, {2026, 12}, 2027, s.tables, spousal);
  const auto year = [](const PaymentStream& p, int y) {
    return *std::find_if(p.years.begin(), p.years.end(), [y](const StreamYear& r) { return r.year == y; });
  };
  const StreamYear& a = year(alone, 2024);
  const StreamYear& b = year(both, 2024);
  ASSERT_GT(a.charge, 0);
  EXPECT_EQ(b.charge, a.charge);
  const std::int64_t due = alone.monthOf({2024, 1})->due;
  const auto checks = [](std::int64_t charge, std::int64_t check) {
    return static_cast<int>((charge + check * 100 - 1) / (check * 100));
  };
  ASSERT_LT(checks(a.charge, due), 11);  // the December check, with its increase, is not reached
  EXPECT_EQ(a.monthsWithheld, checks(a.charge, due));
  EXPECT_EQ(b.monthsWithheld, checks(a.charge, due + 375));
  EXPECT_EQ(b.withheld, b.monthsWithheld * (due + 375));
  EXPECT_EQ(b.refund, (b.withheld * 100 - b.charge) / 100);
  EXPECT_TRUE(both.monthOf({2024, 1})->checkWithheld);
  EXPECT_FALSE(both.monthOf({2024, 12})->checkWithheld);
}

// Born 1918-07-02 with $4,261 a year 1951-1979, a start at 62 in July 1980: the PIA with the
// increases to June 1980 is $433.70, times 144/180 $346.96, rounded up to the dime $347.00.
TEST(PaymentStream, PaysTheRoundingOfItsMonthBefore1982) {
  const Record s = recordOf({1918, 7, 2}, 1951, 1979, 4'261.0F, {});
  const PaymentStream p = paymentStreamOf(s.worker, {1980, 7}, {1980, 6}, 1983, s.tables);
  ASSERT_TRUE(p.insured.fullyInsured());
  EXPECT_EQ(p.months.front().piaInForce, 43'370);
  EXPECT_EQ(p.months.front().benefitCents, 34'700);
  EXPECT_EQ(p.months.front().due, 347);
}

// Before 2000 the test reached ages up to 70 under other rules; those years withhold nothing and
// say they were not tested.
TEST(PaymentStream, LeavesTheEarningsTestOutBefore2000) {
  const Record s = recordOf({1933, 1, 15}, 1955, 1990, 40'000.0F, {FutureEarnings::Kind::LAST_YEAR, 0});
  const PaymentStream p = paymentStreamOf(s.worker, {1995, 2}, {2001, 12}, 2001, s.tables);
  for (const StreamYear& y : p.years) {
    EXPECT_EQ(y.testModelled, y.year >= 2000) << y.year;
    EXPECT_EQ(y.withheld, 0) << y.year;
  }
  EXPECT_EQ(p.fullAge.monthsWithheld, 0);
}

// The report's table of starting ages is read from the stream: each row is its first month's due,
// and the starts at 68 and 69 add the next January's, which has the credits of their own year.
TEST(PaymentStream, StartsWithTheReportsAmountForEachAge) {
  PersonalData personal;
  personal.fullName = "JANE PUBLIC";
  personal.dataYear = 2026;
  personal.birthYear = 1962.0F;
  personal.birthDate = BirthDate{1962, 6, 15};
  personal.currentYear = 2026.0F;
  personal.inflationRate = 0.025F;
  BenefitTables tables;
  buildBenefitTables(tables, personal);
  WageTable wages;
  for (int y = 1984; y <= 2025; ++y)
    wages[y] = 55'000.0F;
  const std::optional<BenefitComputation> c = computeBenefit(personal, wages, tables);
  ASSERT_TRUE(c.has_value());
  const EditionComputation& figures = std::get<EditionComputation>(c->figures);
  const EditionTables& t = std::get<EditionTables>(tables);
  const Worker w = workerOf(personal.birthDate, wages, {}, t);
  for (const ClaimingAge& row : figures.claimingAges.ages) {
    const CalendarMonth start{row.year, row.month};
    const PaymentStream p = paymentStreamOf(w, start, start.plusMonths(-1), row.year, t);
    EXPECT_EQ(p.months.front().due, row.monthlyBenefit) << row.age;
    // Born June 15: the starts at 68 and 69 in July have the credits of their year from January.
    const bool creditsFromJanuary = row.age == 68 || row.age == 69;
    EXPECT_EQ(row.fromJanuary > 0, creditsFromJanuary) << row.age;
    if (creditsFromJanuary) {
      EXPECT_EQ(row.fromJanuary, p.fromNextJanuary) << row.age;
    }
  }
}

// A year's cents spread evenly, to the cent, by hand: $1,000.07 over twelve months is 8,333.92 a
// month, so the months run 8,333 then 8,334 (floor(m x 100,007 / 12) less the month before's).
// Over the five months to a stop in May it is 20,001.4: 20,001, 20,001, 20,002, 20,001, 20,002.
// An assumed year in the year of the stop earns five twelfths: floor(5 x 100,007 / 12) = 41,669.
TEST(PaymentStream, SpreadsAYearsEarningsOverItsMonthsToTheCent) {
  WageTable wages;
  wages[2020] = 1'000.07F;
  wages[2021] = 1'000.07F;
  EditionTables t;
  buildEditionTables(t, 2026, 0.025F);
  const Worker w = workerOf({1960, 6, 15}, wages, {FutureEarnings::Kind::AMOUNT, 100'007}, t);
  const MonthlyEarnings e = earningsByMonth(w, {2021, 5});
  struct Case {
    CalendarMonth month;
    std::int64_t cents;
    std::int64_t before;  // the months of its year before it
  };
  const Case cases[] = {
      {{2020, 1}, 8'333, 0},   {{2020, 2}, 8'334, 8'333},   {{2020, 12}, 8'334, 91'673},
      {{2021, 1}, 20'001, 0},  {{2021, 3}, 20'002, 40'002}, {{2021, 5}, 20'002, 80'005},
      {{2021, 6}, 0, 100'007}, {{2021, 12}, 0, 100'007},    {{2022, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(e.of(c.month), c.cents) << monthName(c.month);
    EXPECT_EQ(e.ofYearBefore(c.month.year, c.month.month), c.before) << monthName(c.month);
  }
  EXPECT_EQ(e.ofYearBefore(2020, 13), 100'007);
  EXPECT_EQ(e.ofYearBefore(2021, 13), 100'007);
  // Worked to May 2022, the assumed year earns its five twelfths over those months.
  const MonthlyEarnings assumed = earningsByMonth(w, {2022, 5});
  EXPECT_EQ(assumed.ofYearBefore(2022, 13), 41'669);
  EXPECT_EQ(assumed.of({2022, 1}) + assumed.of({2022, 5}), 8'333 + 8'334);
  EXPECT_EQ(assumed.of({2022, 6}), 0);
}

// ---- An independent model of the payments, from the rules as stated. It takes from the core
// only the PIA of a record's yearly earnings and the increases to a month (the rules of the start's
// amount); the earnings spread, the recomputation, the credits, the reduction, the exempt amounts,
// the test and the adjustment at the full age are its own.

struct ModelMonth {
  std::int64_t due = 0;
  std::int64_t withheld = 0;
};

struct Model {
  std::vector<ModelMonth> months;     // from the start
  std::vector<std::int64_t> refunds;  // by year from the start's
  int fullAgeReduction = 0;
};

int monthIndex(CalendarMonth m) {
  return m.year * 12 + m.month - 1;
}

CalendarMonth attaining(BirthDate b, int months) {
  // The day before the birthday: born on the 1st attains in the month before.
  int idx = b.year * 12 + b.month - 1 + months - (b.day == 1 ? 1 : 0);
  return {idx / 12, idx % 12 + 1};
}

// Thirty-sixhundredths: 5/9 % a month is 20, 5/12 % is 15, 2/3 % (8 % a year) 24.
std::int64_t modelBenefit(std::int64_t pia, int fromFullAge) {
  std::int64_t num = 3600;
  if (fromFullAge < 0) {
    const int k = -fromFullAge;
    num = k <= 36 ? 3600 - 20 * k : 3600 - 720 - 15 * (k - 36);
  } else {
    num = 3600 + 24 * fromFullAge;
  }
  return pia * num / 3600 / 10 * 10;
}

std::int64_t nearestTen(long double dollarsMonthly) {
  return static_cast<std::int64_t>(std::floor(dollarsMonthly / 10.0L + 0.5L)) * 10;
}

Model model(const Record& s, BirthDate born, CalendarMonth start, CalendarMonth stop, int lastYear) {
  const EditionTables& t = s.tables;
  const Worker& w = s.worker;
  const int b = w.birthYear;
  const CalendarMonth fra = attaining(born, normalRetirementAgeMonths(b));
  const CalendarMonth at70 = attaining(born, 70 * 12);
  // Yearly totals as worked: a year on file as it stands; an assumed one a twelfth a month worked.
  Worker record = w;
  for (int y = 1951; y <= 2050; ++y) {
    if (y <= w.lastYearInFile) continue;
    record.earnings[y] = y < stop.year ? w.earnings[y] : y == stop.year ? w.earnings[y] * stop.month / 12 : 0;
  }
  auto monthsWorkedIn = [&](int y) { return y < stop.year ? 12 : y == stop.year ? stop.month : 0; };
  auto monthlyEarnings = [&](CalendarMonth m) -> long double {
    if (m.year <= w.lastYearInFile) {
      const int n = m.year == stop.year ? stop.month : 12;
      return m.month <= n ? static_cast<long double>(record.earnings[m.year]) / n : 0.0L;
    }
    return m.month <= monthsWorkedIn(m.year) ? static_cast<long double>(w.earnings[m.year]) / 12 : 0.0L;
  };
  // Exempt amounts (dollars a year).
  std::vector<std::int64_t> lower(2051, 0);
  std::vector<std::int64_t> higher(2051, 0);
  for (int y = 2000; y <= 2050; ++y) {
    const long double awi = static_cast<long double>(t.averageWageIndex[y - 2]);
    std::int64_t lo = 12 * nearestTen(670.0L * awi / static_cast<long double>(t.averageWageIndex[1992]));
    std::int64_t hi =
        y == 2000   ? 17000
        : y == 2001 ? 25000
        : y == 2002 ? 30000
                    : 12 * nearestTen(2500.0L * awi / static_cast<long double>(t.averageWageIndex[2000]));
    if (y > 2000) {
      const bool noCola = y <= t.dataYear && t.increase[y - 1] == 0;
      lo = noCola ? lower[y - 1] : std::max(lo, lower[y - 1]);
      if (y > 2002) hi = noCola ? higher[y - 1] : std::max(hi, higher[y - 1]);
    }
    lower[static_cast<std::size_t>(y)] = lo;
    higher[static_cast<std::size_t>(y)] = hi;
  }

  Model out;
  const int early = std::max(0, monthIndex(fra) - monthIndex(start));
  const int allCredits = std::max(0, monthIndex(std::min(start, at70)) - monthIndex(fra));
  const int creditsBefore = std::clamp(monthIndex({start.year, 1}) - monthIndex(fra), 0, allCredits);
  std::int64_t pia = piaOfEarningsBefore(start.year, record, t).pia;
  int withheldMonths = 0;
  for (int y = start.year; y <= lastYear; ++y) {
    if (y > start.year) {
      const std::int64_t again = piaOfEarningsBefore(y, record, t).pia;
      if (piaWithIncreasesAt(again, b, {y, 1}, t) - piaWithIncreasesAt(pia, b, {y, 1}, t) >= 100) pia = again;
    }
    const int firstMonth = y == start.year ? start.month : 1;
    std::vector<ModelMonth> year;
    for (int mo = firstMonth; mo <= 12; ++mo) {
      const CalendarMonth m{y, mo};
      const std::int64_t inForce = piaWithIncreasesAt(pia, b, m, t);
      int from = 0;
      if (early > 0)
        from = m < fra ? -early : -std::max(early - withheldMonths, 0);
      else if (allCredits > 0)
        from = (m >= CalendarMonth{start.year + 1, 1} || m >= at70) ? allCredits : creditsBefore;
      year.push_back({modelBenefit(inForce, from) / 100, 0});
    }
    // The test: below the full age, from 2000, in whole checks before the full-age month.
    std::int64_t refund = 0;
    if (early > 0 && y >= 2000 && y <= fra.year) {
      const bool fraYear = y == fra.year;
      const std::int64_t exempt =
          fraYear ? higher[static_cast<std::size_t>(y)] : lower[static_cast<std::size_t>(y)];
      long double earned = 0;
      for (int mo = 1; mo <= 12; ++mo)
        if (!fraYear || mo < fra.month) earned += monthlyEarnings({y, mo});
      const long double excessCents = std::max(0.0L, earned - exempt * 100.0L);
      long double left = std::floor(excessCents / (fraYear ? 3 : 2));
      std::int64_t withheld = 0;
      for (int mo = firstMonth; mo <= 12 && left > 0; ++mo) {
        const CalendarMonth m{y, mo};
        if (m >= fra) break;
        const bool service = m <= stop && monthlyEarnings(m) * 12 > exempt * 100.0L;
        if (y == start.year && !service) continue;
        ModelMonth& mm = year[static_cast<std::size_t>(mo - firstMonth)];
        mm.withheld = mm.due;
        withheld += mm.due;
        left -= static_cast<long double>(mm.due) * 100;
        ++withheldMonths;
      }
      if (left < 0) refund = static_cast<std::int64_t>(-left) / 100;
      // The months from the full age in its own year come after this year's withholding.
      for (int mo = std::max(firstMonth, fra.month); fraYear && mo <= 12; ++mo)
        year[static_cast<std::size_t>(mo - firstMonth)].due =
            modelBenefit(piaWithIncreasesAt(pia, b, {y, mo}, t), -std::max(early - withheldMonths, 0)) / 100;
    }
    out.months.insert(out.months.end(), year.begin(), year.end());
    out.refunds.push_back(refund);
  }
  out.fullAgeReduction = std::max(early - withheldMonths, 0);
  return out;
}

// Births on the 1st, the 2nd, the 15th and December 31; starts at 62, 64, the full age, 68, 69 and
// 70; work to 63, 66 and the full age.
TEST(PaymentStream, AgreesWithAnIndependentModelOverATableOfWorkers) {
  const BirthDate births[] = {{1960, 5, 1}, {1961, 8, 2}, {1962, 6, 15}, {1959, 12, 31}};
  int withheldSeen = 0;
  int refundsSeen = 0;
  for (const BirthDate& born : births) {
    // Earnings that rise after the file, so that each January's recomputation raises the PIA.
    const Record s = recordOf(born, 1986, 2025, 40'000.0F, {FutureEarnings::Kind::AMOUNT, 12'000'000});
    const int b = s.worker.birthYear;
    const CalendarMonth fra = attaining(born, normalRetirementAgeMonths(b));
    const CalendarMonth starts[] = {
        firstMonthAtAge(born, 62), attaining(born, 64 * 12), fra,
        attaining(born, 68 * 12),  attaining(born, 69 * 12), attaining(born, 70 * 12)};
    const CalendarMonth stops[] = {attaining(born, 63 * 12), attaining(born, 66 * 12), fra};
    for (const CalendarMonth start : starts)
      for (const CalendarMonth stop : stops) {
        const int lastYear = std::min(start.year + 12, 2050);
        const Model expected = model(s, born, start, stop, lastYear);
        const PaymentStream p = paymentStreamOf(s.worker, start, stop, lastYear, s.tables);
        const std::string label = "born " + std::to_string(born.year) + "-" + std::to_string(born.month) +
                                  "-" + std::to_string(born.day) + " start " + monthName(start) + " stop " +
                                  monthName(stop);
        ASSERT_EQ(p.months.size(), expected.months.size()) << label;
        for (std::size_t k = 0; k < p.months.size(); ++k) {
          withheldSeen += expected.months[k].withheld > 0 ? 1 : 0;
          EXPECT_EQ(p.months[k].due, expected.months[k].due) << label << " " << monthName(p.months[k].month);
          EXPECT_EQ(p.months[k].withheld, expected.months[k].withheld)
              << label << " " << monthName(p.months[k].month);
        }
        ASSERT_EQ(p.years.size(), expected.refunds.size()) << label;
        for (std::size_t k = 0; k < p.years.size(); ++k) {
          refundsSeen += expected.refunds[k] > 0 ? 1 : 0;
          EXPECT_EQ(p.years[k].refund, expected.refunds[k]) << label;
        }
        if (p.fullAge.applies) {
          EXPECT_EQ(p.fullAge.reductionMonths, expected.fullAgeReduction) << label;
        }
      }
  }
  // The table reaches the test: checks withheld and amounts paid back.
  EXPECT_GT(withheldSeen, 0);
  EXPECT_GT(refundsSeen, 0);
}

}  // namespace
}  // namespace benefits
