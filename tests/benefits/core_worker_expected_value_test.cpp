// One worker's starts valued over a whole life: SSA's Case A (PIA $2,609.80, born 1964, full age
// January 2031), whose payments in current dollars are worked by hand for each start and rate, then
// valued by a second working of the method that reads the life table's file itself.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/household/couple_person.hpp"
#include "benefits/core/household/couple_values.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/paid_alone.hpp"
#include "benefits/core/payments/payment_stream.hpp"
#include "benefits/core/payments/worker_expected_value.hpp"
#include "tests/support/life_table_model.hpp"
#include "tests/support/ssa_case_a.hpp"

namespace benefits {
namespace {

constexpr CalendarMonth AS_OF{2026, 1};
constexpr int AGE_AT_AS_OF = 62 * 12;  // born January 2, 1964: 62 in January 2026
constexpr int MONTHS_TO_LIVE = 120 * 12 - AGE_AT_AS_OF;

struct CaseA {
  EditionTables tables;
  Worker worker;
};

CaseA caseA(float rate, FutureEarnings future = {}) {
  CaseA c;
  buildEditionTables(c.tables, 2026, rate);
  WageTable wages;
  testing::addCaseAEarnings(wages);
  c.worker = workerOf(bornInYear(1964), wages, future, c.tables);
  return c;
}

// Whole dollars month by month from the as-of month: `amount` from `start` on, `from`
// replacing it from a later month.
struct Step {
  CalendarMonth from;
  double amount;
};
std::vector<double> paidFromAsOf(CalendarMonth start, std::vector<Step> steps) {
  std::vector<double> out(MONTHS_TO_LIVE, 0.0);
  for (int k = monthsBetween(AS_OF, start); k < MONTHS_TO_LIVE; ++k) {
    const CalendarMonth m = AS_OF.plusMonths(k);
    for (const Step& s : steps)
      if (m >= s.from) out[static_cast<std::size_t>(k)] = s.amount;
  }
  return out;
}

std::string named(CalendarMonth m) {
  return std::to_string(m.year) + "-" + std::to_string(m.month);
}

// Each start's amounts worked from the PIA: the reduction of 5/9 % a month for 36 months and 5/12 %
// beyond, 2/3 % of credit a month (those of the start's year from January), down to the dime, then
// the dollar. Without projected increases none depends on the rate.
struct StartCase {
  CalendarMonth start;
  std::vector<Step> steps;
};
const std::vector<StartCase> START_CASES = {
    {{2026, 1}, {{{2026, 1}, 1826}}},                     // 60 months early: 70 %, SSA's figure
    {{2027, 7}, {{{2027, 7}, 2022}}},                     // 42 early: 77.5 % = 2,022.595
    {{2031, 1}, {{{2031, 1}, 2609}}},                     // the full age
    {{2032, 7}, {{{2032, 7}, 2818}, {{2033, 1}, 2922}}},  // 12 credits (2,818.58), 18 from January (2,922.98)
    {{2034, 1}, {{{2034, 1}, 3236}}},                     // 70: 36 credits, 124 % = 3,236.15
};

// Each start figured without projected increases, so that no amount depends on the rate; 2026 is
// the data year and the current year, so the dollars of each month are already 2026's.
std::vector<double> paidInDollars(const PaymentStream& stream) {
  const std::vector<std::int64_t> paid = paidAlone(stream, AS_OF, MONTHS_TO_LIVE);
  return {paid.begin(), paid.end()};
}

TEST(PaidAlone, CaseAStartsPayTheirAmountsAtEveryRate) {
  for (const float rate : {0.0F, 0.05F}) {
    const CaseA a = caseA(rate);
    const EditionTables flat = projectedWithoutInflation(a.tables);
    for (const StartCase& c : START_CASES) {
      const PaymentStream stream =
          paymentStreamOf(a.worker, c.start, c.start.plusMonths(-1), LAST_TABLE_YEAR, flat);
      const std::vector<double> paid = paidInDollars(stream);
      const std::vector<double> expected = paidFromAsOf(c.start, c.steps);
      for (std::size_t k = 0; k < paid.size(); ++k)
        ASSERT_EQ(paid[k], expected[k])
            << named(c.start) << " at " << rate << ", month " << named(AS_OF.plusMonths(static_cast<int>(k)));
    }
  }
}

// $26,480 earned in 2026 against the exempt $24,480: $1,000 withheld, charged against January's
// check of $1,826, $826 paid back after the year, here for December. At the full age the one
// month withheld leaves 59 months of reduction: 70.42 % = $1,837.73.
TEST(PaidAlone, AWithheldMonthPaysNothingAndItsRefundIsPaidForDecember) {
  for (const float rate : {0.0F, 0.05F}) {
    const CaseA a = caseA(rate, {FutureEarnings::Kind::AMOUNT, 2'648'000});
    const PaymentStream stream = paymentStreamOf(a.worker, {2026, 1}, {2026, 12}, LAST_TABLE_YEAR,
                                                 projectedWithoutInflation(a.tables));
    const std::vector<double> paid = paidInDollars(stream);
    std::vector<double> expected = paidFromAsOf({2026, 2}, {{{2026, 2}, 1826}, {{2031, 1}, 1837}});
    expected[11] += 826;
    for (std::size_t k = 0; k < paid.size(); ++k)
      ASSERT_EQ(paid[k], expected[k]) << rate << ", month " << named(AS_OF.plusMonths(static_cast<int>(k)));
  }
}

// A worker valued alone is paid what the same worker's own payments inside a couple are, in the same
// dollars: here one eligible after the data year, who works past the start, at an assumed rate.
TEST(WorkerExpectedValueAlone, PaysWhatTheWorkerIsPaidAloneInACouple) {
  EditionTables tables;
  buildEditionTables(tables, 2026, 0.03F);
  WageTable wages;
  for (int y = 1992; y <= 2025; ++y)
    wages[y] = 60'000.0F;
  const Worker worker = workerOf({1968, 6, 15}, wages, {FutureEarnings::Kind::AMOUNT, 4'000'000}, tables);
  const CalendarMonth workUntil{2033, 6};
  const WorkerClaimingValues alone =
      workerClaimingValues(worker, tables, {mortality::Sex::female, AS_OF, 0.02, 2026, workUntil});
  const EditionTables flat = projectedWithoutInflation(tables);
  const std::array<CouplePerson, 2> people = {couplePersonOf(worker, flat, workUntil),
                                              couplePersonOf(worker, flat, workUntil)};
  const CoupleClaimingInputs couple =
      coupleClaimingOf(people, tables, {{mortality::Sex::female, mortality::Sex::female}, 2.0, AS_OF, 2026});
  ASSERT_EQ(couple.starts[0].size(), alone.starts.size());
  bool anyWithheld = false;
  for (std::size_t s = 0; s < alone.starts.size(); ++s) {
    const std::vector<double>& own = couple.claiming.spouses[0].alone[s];
    const std::vector<double>& valued = alone.paymentsFromAsOf[s];
    ASSERT_GE(own.size(), valued.size());
    for (std::size_t k = 0; k < valued.size(); ++k) {
      ASSERT_EQ(valued[k], own[k]) << named(alone.starts[s].start) << ", month "
                                   << named(AS_OF.plusMonths(static_cast<int>(k)));
      anyWithheld =
          anyWithheld || (valued[k] == 0 && AS_OF.plusMonths(static_cast<int>(k)) > alone.starts[s].start);
    }
  }
  EXPECT_TRUE(anyWithheld) << "the fixture works past a start and has a check withheld";
}

// A worker whose year of eligibility (2030) lies after the data year has a PIA of projected bend
// points; in today's dollars it is worth the same whatever rate projects them, as a published one.
TEST(WorkerExpectedValueAlone, ALaterEligibilityYearIsWorthTheSameAtEveryRate) {
  WageTable wages;
  for (int y = 1992; y <= 2025; ++y)
    wages[y] = 60'000.0F;
  const auto valuesAt = [&wages](float rate) {
    EditionTables tables;
    buildEditionTables(tables, 2026, rate);
    const Worker worker = workerOf({1968, 6, 15}, wages, {FutureEarnings::Kind::LAST_YEAR, 0}, tables);
    return workerClaimingValues(worker, tables, {mortality::Sex::female, AS_OF, 0.02, 2026, std::nullopt});
  };
  const WorkerClaimingValues none = valuesAt(0.0F);
  const WorkerClaimingValues five = valuesAt(0.05F);
  ASSERT_EQ(none.starts.size(), five.starts.size());
  for (std::size_t s = 0; s < none.starts.size(); ++s)
    EXPECT_DOUBLE_EQ(none.starts[s].value, five.starts[s].value) << named(none.starts[s].start);
  EXPECT_GT(none.starts.front().value, 0.0);
}

class WorkerExpectedValue : public ::testing::Test {
 protected:
  test_support::LifeTableModel model{LIFE_TABLE_FILE};
};

TEST_F(WorkerExpectedValue, EachStartIsValuedAsTheMethodWorkedIndependently) {
  struct Case {
    mortality::Sex sex;
    test_support::TableSex modelSex;
    double discount;
    float rate;
  };
  const Case cases[] = {
      {mortality::Sex::male, test_support::TableSex::male, 0.02, 0.0F},
      {mortality::Sex::male, test_support::TableSex::male, 0.02, 0.05F},
      {mortality::Sex::female, test_support::TableSex::female, 0.0, 0.025F},
      {mortality::Sex::unisex, test_support::TableSex::unisex, -0.05, 0.025F},
      {mortality::Sex::unisex, test_support::TableSex::unisex, 0.2, 0.025F},
  };
  for (const Case& c : cases) {
    const CaseA a = caseA(c.rate);
    const WorkerClaimingValues values =
        workerClaimingValues(a.worker, a.tables, {c.sex, AS_OF, c.discount, 2026, {}});
    EXPECT_EQ(values.life.ageMonths, AGE_AT_AS_OF);
    ASSERT_EQ(values.starts.size(), 97U);
    for (const StartCase& s : START_CASES) {
      const StartValue* v = values.of(s.start);
      ASSERT_NE(v, nullptr);
      EXPECT_FALSE(v->past);
      const double expected =
          model.expectedValue(c.modelSex, AGE_AT_AS_OF, paidFromAsOf(s.start, s.steps), c.discount);
      EXPECT_NEAR(v->value, expected, 0.005) << named(s.start) << " discount " << c.discount;
    }
  }
}

TEST_F(WorkerExpectedValue, WorkAfterTheStartCountsWhatTheEarningsTestWithholds) {
  const CaseA a = caseA(0.025F, {FutureEarnings::Kind::AMOUNT, 2'648'000});
  const WorkerClaimingValues values = workerClaimingValues(
      a.worker, a.tables, {mortality::Sex::female, AS_OF, 0.02, 2026, CalendarMonth{2026, 12}});
  std::vector<double> paid = paidFromAsOf({2026, 2}, {{{2026, 2}, 1826}, {{2031, 1}, 1837}});
  paid[11] += 826;
  EXPECT_NEAR(values.of({2026, 1})->value,
              model.expectedValue(test_support::TableSex::female, AGE_AT_AS_OF, paid, 0.02), 0.005);
}

// Valued from June 2026 the starts of January to May are past; the value of the others is taken at
// June, at 62 and 5 months.
TEST_F(WorkerExpectedValue, StartsBeforeTheAsOfMonthArePast) {
  const CaseA a = caseA(0.025F);
  const CalendarMonth june{2026, 6};
  const WorkerClaimingValues values =
      workerClaimingValues(a.worker, a.tables, {mortality::Sex::male, june, 0.02, 2026, {}});
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(values.starts[static_cast<std::size_t>(k)].past) << k;
    EXPECT_EQ(values.starts[static_cast<std::size_t>(k)].value, 0.0) << k;
  }
  EXPECT_FALSE(values.of(june)->past);
  ASSERT_TRUE(values.best.has_value());
  EXPECT_FALSE(values.starts[*values.best].past);
  std::vector<double> paid(MONTHS_TO_LIVE - 5, 2609.0);
  std::fill(paid.begin(), paid.begin() + monthsBetween(june, {2031, 1}), 0.0);
  EXPECT_NEAR(values.of({2031, 1})->value,
              model.expectedValue(test_support::TableSex::male, AGE_AT_AS_OF + 5, paid, 0.02), 0.005);
  // Every start past: none is the best.
  const WorkerClaimingValues late =
      workerClaimingValues(a.worker, a.tables, {mortality::Sex::male, {2034, 2}, 0.02, 2026, {}});
  EXPECT_FALSE(late.best.has_value());
}

// $1,826 from January 2026, $2,609 from January 2031 and $3,236 from January 2034: the totals of
// the months before a death in month d come out even where 1,826 d = 2,609 (d - 60) (d = 199.9),
// 1,826 d = 3,236 (d - 96) (220.3) and 2,609 (d - 60) = 3,236 (d - 96) (245.8), each caught up at
// the next whole month.
TEST(BreakEven, CaseAStartsComeOutEvenWhereTheirTotalsMeet) {
  const CaseA a = caseA(0.025F);
  const WorkerClaimingValues values =
      workerClaimingValues(a.worker, a.tables, {mortality::Sex::male, AS_OF, 0.02, 2026, {}});
  struct Case {
    CalendarMonth earlier, later, death;
    int age;
  };
  const Case cases[] = {
      {{2026, 1}, {2031, 1}, {2042, 9}, 78 * 12 + 8},
      {{2026, 1}, {2034, 1}, {2044, 6}, 80 * 12 + 5},
      {{2031, 1}, {2034, 1}, {2046, 7}, 82 * 12 + 6},
  };
  for (const Case& c : cases) {
    const std::optional<BreakEven> even = breakEvenOf(values, c.earlier, c.later);
    ASSERT_TRUE(even.has_value()) << named(c.earlier);
    EXPECT_EQ(even->deathMonth, c.death) << named(c.earlier) << " " << named(c.later);
    EXPECT_EQ(even->ageMonths, c.age) << named(c.earlier) << " " << named(c.later);
  }
  const WorkerClaimingValues june =
      workerClaimingValues(a.worker, a.tables, {mortality::Sex::male, {2026, 6}, 0.02, 2026, {}});
  EXPECT_FALSE(breakEvenOf(june, {2026, 1}, {2031, 1}).has_value()) << "a past start";
}

}  // namespace
}  // namespace benefits
