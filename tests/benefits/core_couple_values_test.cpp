// The couple's expected values through the household's own inputs: the running sums against every
// pair of months of death summed, for couples built from the wage records of the sample statements
// (and a worker short of credits), with work after a start, past starts and a survivor far from
// 60; the values in today's dollars the same at two inflation rates where the years of eligibility
// are published; the dollars of a month brought to the current year's by the published increases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/household/couple_person.hpp"
#include "benefits/core/household/couple_values.hpp"

namespace benefits {
namespace {

using mortality::Sex;
using Earnings = std::vector<std::pair<int, float>>;

// The sample statements' earnings (examples/daniel-statement.xml, examples/margaret-statement.xml).
const Earnings DANIEL = {
    {1985, 13460},  {1986, 15420},  {1987, 18060},  {1988, 20690},  {1989, 23320},  {1990, 26280},
    {1991, 29230},  {1992, 32800},  {1993, 35160},  {1994, 38240},  {1995, 42000},  {1996, 46390},
    {1997, 51560},  {1998, 56860},  {1999, 62770},  {2000, 69130},  {2001, 73750},  {2002, 77480},
    {2003, 82440},  {2004, 87900},  {2005, 90000},  {2006, 94200},  {2007, 97500},  {2008, 102000},
    {2009, 105850}, {2010, 106800}, {2011, 106800}, {2012, 110100}, {2013, 113700}, {2014, 117000},
    {2015, 118500}, {2016, 118500}, {2017, 127200}, {2018, 128400}, {2019, 132900}, {2020, 137700},
    {2021, 142800}, {2022, 147000}, {2023, 160200}, {2024, 168600}, {2025, 176100}};
const Earnings MARGARET = {
    {1987, 8290},  {1988, 9090},  {1989, 9850},  {1990, 10720}, {1991, 11560}, {1992, 12610}, {1993, 13190},
    {1994, 14010}, {1995, 15070}, {1996, 16330}, {1997, 17830}, {2011, 12030}, {2012, 12630}, {2013, 13020},
    {2014, 13710}, {2015, 14430}, {2016, 14840}, {2017, 15600}, {2018, 16430}, {2019, 17310}, {2020, 18080},
    {2021, 19990}, {2022, 21370}, {2023, 22650}, {2024, 24100}, {2025, 25420}};
// 20 credits: not insured, the spousal part only.
const Earnings SHORT = {{2016, 30000}, {2017, 30000}, {2018, 30000}, {2019, 30000}, {2020, 30000}};

struct Spouse {
  const Earnings* earnings;
  BirthDate born;
  Sex sex;
  std::optional<CalendarMonth> workUntil;  // with the last year's earnings assumed to then
};

struct Couple {
  const char* what;
  Spouse first, second;
  CalendarMonth asOf;
  double discountPercent;
};

// Each couple's tables at a rate, without the projected increases, and the two as the household
// counts them.
struct Household {
  EditionTables flat;
  std::array<CouplePerson, 2> people;
};

Household householdOf(const Couple& c, float ratePercent) {
  PersonalData personal;
  personal.dataYear = 2026;
  personal.birthYear = 1963.0F;
  personal.currentYear = 2026.0F;
  personal.inflationRate = ratePercent / 100.0F;
  BenefitTables chosen;
  buildBenefitTables(chosen, personal);
  Household h;
  h.flat = projectedWithoutInflation(*wholeCentTables(chosen));
  const std::array<const Spouse*, 2> spouses = {&c.first, &c.second};
  for (std::size_t k = 0; k < 2; ++k) {
    const Spouse& s = *spouses[k];
    WageTable wages;
    for (const auto& [year, dollars] : *s.earnings)
      wages[year] = dollars;
    FutureEarnings future;
    if (s.workUntil) future.kind = FutureEarnings::Kind::LAST_YEAR;
    const Worker worker = workerOf(s.born, wages, future, h.flat);
    h.people[k] = couplePersonOf(worker, h.flat, s.workUntil);
  }
  return h;
}

CoupleValueAssumptions assumptionsOf(const Couple& c) {
  return {{c.first.sex, c.second.sex}, c.discountPercent, c.asOf, 2026};
}

const Couple COUPLES[] = {
    {"the sample couple",
     {&DANIEL, {1963, 3, 18}, Sex::male, std::nullopt},
     {&MARGARET, {1965, 11, 2}, Sex::female, std::nullopt},
     {2026, 1},
     2.0},
    // Work to 2029 after a start at 64 withholds checks; the spousal part on the record with them.
    {"both working after their starts",
     {&DANIEL, {1963, 3, 18}, Sex::male, CalendarMonth{2029, 6}},
     {&MARGARET, {1965, 11, 2}, Sex::female, CalendarMonth{2030, 12}},
     {2026, 1},
     0.0},
    // The first person's starts at 62 and 63 are past; the spouse, 50, is a survivor only from 60.
    {"some starts past, a survivor far from 60",
     {&DANIEL, {1963, 3, 18}, Sex::unisex, std::nullopt},
     {&MARGARET, {1976, 6, 1}, Sex::female, std::nullopt},
     {2026, 6},
     4.5},
    {"a spouse short of credits",
     {&SHORT, {1964, 12, 31}, Sex::female, std::nullopt},
     {&DANIEL, {1963, 3, 18}, Sex::male, std::nullopt},
     {2026, 1},
     -2.0},
};

TEST(CoupleValues, RunningSumsAgreeWithEveryPairOfDeathMonthsOverTheHouseholdsOwnInputs) {
  for (const Couple& c : COUPLES) {
    SCOPED_TRACE(c.what);
    const Household h = householdOf(c, 2.5F);
    const CoupleClaimingInputs inputs = coupleClaimingOf(h.people, h.flat, assumptionsOf(c));
    const int n0 = static_cast<int>(inputs.starts[0].size());
    const int n1 = static_cast<int>(inputs.starts[1].size());
    ASSERT_GT(n0, 0);
    ASSERT_GT(n1, 0);
    EXPECT_GE(inputs.starts[0].front(), c.asOf);
    const double rate = c.discountPercent / 100.0;
    CoupleExpectedValues fast(inputs.claiming, rate);
    // The corners, the middle and a spread of pairs between.
    std::vector<std::pair<int, int>> pairs = {
        {0, 0}, {n0 - 1, n1 - 1}, {0, n1 - 1}, {n0 - 1, 0}, {n0 / 2, n1 / 2}};
    for (int i = 0; i < n0; i += 23)
      pairs.emplace_back(i, (i * 7 + 11) % n1);
    for (const auto& [i, j] : pairs) {
      const double exact = exactCoupleExpectedValue(inputs.claiming, i, j, rate);
      EXPECT_GT(exact, 0.0);
      EXPECT_NEAR(fast.value(i, j), exact, 0.005) << "pair " << i << "," << j;
    }
  }
}

TEST(CoupleValues, BestPairIsTheHighestOfAllPairs) {
  const Couple& c = COUPLES[0];
  const Household h = householdOf(c, 2.5F);
  const CoupleValues values = computeCoupleValues(h.people, h.flat, assumptionsOf(c));
  ASSERT_TRUE(values.best.has_value());
  ASSERT_EQ(values.values.size(), values.starts[0].size() * values.starts[1].size());
  // The first person's months from January 2026 (62 in April 2025 is past) to 70 in March 2033:
  // 87; the spouse's every month from 62 in November 2027 to 70 in November 2035: 97.
  EXPECT_EQ(values.starts[0].size(), 87U);
  EXPECT_EQ(values.starts[0].front(), (CalendarMonth{2026, 1}));
  EXPECT_EQ(values.starts[1].size(), 97U);
  double top = values.values.front();
  for (const double v : values.values)
    top = std::max(top, v);
  EXPECT_EQ(values.best->value, top);
  EXPECT_EQ(values.valueOf(values.starts[0][static_cast<std::size_t>(values.best->first)],
                           values.starts[1][static_cast<std::size_t>(values.best->second)]),
            top);
  EXPECT_FALSE(values.valueOf({2020, 1}, values.starts[1].front()).has_value());
}

// With fixed ages of death the engine's inputs must pay what the household's lifetime total counts
// (a second summation of the same rules, month by month): both paid to the first death, the
// survivor the own benefit in its month, then the larger of it and the survivor benefit from the
// survivor benefit's start. Without projected increases and from January 2026 a dollar is 2026's.
TEST(CoupleValues, TheInputsPayWhatTheLifetimeTotalCountsForFixedDeaths) {
  const Couple& c = COUPLES[0];
  const Household h = householdOf(c, 2.5F);
  const CoupleClaimingInputs inputs = coupleClaimingOf(h.people, h.flat, assumptionsOf(c));
  const CoupleClaiming& claiming = inputs.claiming;
  const int n = coupleMonths(claiming);
  const std::array<int, 2> ages[] = {{85, 92}, {78, 66}, {90, 90}, {64, 88}};
  for (const auto& livesTo : ages) {
    const CoupleHousehold household = computeCoupleHousehold(h.people, livesTo);
    std::array<int, 2> death{};
    for (std::size_t k = 0; k < 2; ++k)
      death[k] = monthsBetween(c.asOf, deathMonthAfterAge(h.people[k], livesTo[k]));
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{64, 62}, {67, 67}, {70, 65}, {66, 70}}) {
      SCOPED_TRACE(testing::Message() << livesTo[0] << "," << livesTo[1] << " at " << a << "," << b);
      std::array<int, 2> start{};
      for (std::size_t k = 0; k < 2; ++k) {
        const CalendarMonth month = h.people[k].startMonths[static_cast<std::size_t>((k == 0 ? a : b) - 62)];
        const auto it = std::ranges::find(inputs.starts[k], month);
        ASSERT_NE(it, inputs.starts[k].end());
        start[k] = static_cast<int>(it - inputs.starts[k].begin());
      }
      std::vector<double> first(static_cast<std::size_t>(n)), second(static_cast<std::size_t>(n));
      claiming.bothAlive(start[0], start[1], first, second);
      const int firstDeath = std::min(death[0], death[1]);
      double total = 0.0;
      for (int k = 0; k < firstDeath; ++k)
        total += first[static_cast<std::size_t>(k)] + second[static_cast<std::size_t>(k)];
      if (death[0] != death[1]) {
        const std::size_t s = death[0] > death[1] ? 0 : 1;
        const SpouseClaiming& survivor = claiming.spouses[s];
        const std::vector<double>& own = survivor.alone[static_cast<std::size_t>(start[s])];
        const double benefit =
            survivor.survivor[static_cast<std::size_t>(start[1 - s])][static_cast<std::size_t>(firstDeath)];
        for (int k = firstDeath; k < death[s]; ++k) {
          const double alone = own[static_cast<std::size_t>(k)];
          const bool survivorPaid = k > firstDeath && k >= survivor.survivorFirstMonth;
          total += survivorPaid ? std::max(alone, benefit) : alone;
        }
      }
      EXPECT_EQ(total,
                static_cast<double>(household.pairs[static_cast<std::size_t>(pairIndex(a, b))].lifetime));
    }
  }
}

// Both eligible by 2026 (62 in 2025 and 2026), so their PIAs rest on published figures alone; with
// the increases after the data year left out the values are the same at any assumed rate.
TEST(CoupleValues, InTodaysDollarsTheValuesDoNotMoveWithTheRate) {
  const Couple c = {"eligible by the data year",
                    {&DANIEL, {1963, 3, 18}, Sex::male, std::nullopt},
                    {&MARGARET, {1964, 2, 10}, Sex::female, std::nullopt},
                    {2026, 1},
                    2.0};
  const Household low = householdOf(c, 0.0F);
  const Household high = householdOf(c, 6.0F);
  const CoupleValues a = computeCoupleValues(low.people, low.flat, assumptionsOf(c));
  const CoupleValues b = computeCoupleValues(high.people, high.flat, assumptionsOf(c));
  ASSERT_EQ(a.values.size(), b.values.size());
  for (std::size_t k = 0; k < a.values.size(); k += 37)
    EXPECT_NEAR(a.values[k], b.values[k], 0.005) << k;
}

TEST(TodaysDollars, AMonthsDollarsInTheCurrentYearsByThePublishedIncreases) {
  PersonalData personal;
  personal.dataYear = 2026;
  personal.birthYear = 1963.0F;
  personal.currentYear = 2026.0F;
  personal.inflationRate = 0.03F;
  BenefitTables chosen;
  buildBenefitTables(chosen, personal);
  const EditionTables& tables = *wholeCentTables(chosen);
  const EditionTables flat = projectedWithoutInflation(tables);
  struct Case {
    CalendarMonth month;
    const EditionTables* tables;
    long double expected;
  };
  // Published: 2.5 % of December 2024, 2.8 % of December 2025; projected 3 % from December 2026.
  const Case cases[] = {
      {{2026, 1}, &tables, 1.0L},
      {{2026, 11}, &tables, 1.0L},
      {{2025, 12}, &tables, 1.0L},            // the 2.8 % is in December's payment
      {{2025, 11}, &tables, 1.028L},          // before it
      {{2024, 6}, &tables, 1.025L * 1.028L},  // before both
      {{2026, 12}, &tables, 1.0L},            // a payment figured without the projected increases
      {{2028, 12}, &tables, 1.0L},
      {{2028, 12}, &flat, 1.0L},            // none without projected increases
      {{2024, 6}, &flat, 1.025L * 1.028L},  // the published ones stay
  };
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(todaysDollarsFactor(c.month, 2026, *c.tables)),
                static_cast<double>(c.expected), 1e-6)
        << c.month.year << "-" << c.month.month;
  // A later current year's dollars take the projected increases of December 2026 and 2027.
  EXPECT_NEAR(static_cast<double>(todaysDollarsFactor({2028, 12}, 2028, tables)), 1.03 * 1.03, 1e-6);
  EXPECT_NEAR(static_cast<double>(todaysDollarsFactor({2024, 6}, 2028, tables)), 1.025 * 1.028 * 1.03 * 1.03,
              1e-6);
  EXPECT_EQ(flat.increase[2025], tables.increase[2025]);
  EXPECT_EQ(flat.increase[2026], 0);
  // The published wage index stays; a projected year grows by the real growth alone, not by the
  // 3 % the tables assume.
  EXPECT_EQ(flat.averageWageIndex[2024], tables.averageWageIndex[2024]);
  EXPECT_LT(flat.averageWageIndex[2030], tables.averageWageIndex[2030]);
}

}  // namespace
}  // namespace benefits
