// The couple's rules and the household over the pairs of starting ages, against figures worked by
// hand from the published rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

#include "benefits/core/household/couple_household.hpp"
#include "benefits/core/law/couple_rules.hpp"

namespace benefits {
namespace {

// Cents.
constexpr std::int64_t operator""_c(unsigned long long cents) {
  return static_cast<std::int64_t>(cents);
}

TEST(CoupleRules, SpousalPartReducedForTheMonthsBeforeTheSpousesFullAge) {
  struct Case {
    std::int64_t workerPia, ownPia;
    int monthsEarly;
    std::int64_t expected;
  };
  const Case cases[] = {
      {100000_c, 0_c, 36, 37500_c},   // the published example: 500 x 108 / 144
      {100000_c, 0_c, 0, 50000_c},    // at the full age
      {100000_c, 0_c, -24, 50000_c},  // no delayed credit on a spousal benefit
      {100000_c, 0_c, 12, 45830_c},   // 500 x 132 / 144 = 458.333
      {100000_c, 0_c, 37, 37290_c},   // 500 x 179 / 240 = 372.916
      {100000_c, 0_c, 60, 32500_c},   // at 62 with a full age of 67: 32.5 % of the PIA
      // Dual entitlement: only the excess of half the worker's PIA over the own PIA.
      {200000_c, 80000_c, 0, 20000_c},   // own PIA below half
      {200000_c, 100000_c, 0, 0_c},      // at half
      {200000_c, 120000_c, 0, 0_c},      // above half
      {123450_c, 50010_c, 0, 11710_c},   // half of 1,234.50 is 617.25, to the dime 617.20
      {123450_c, 50010_c, 12, 10730_c},  // 117.10 x 132 / 144 = 107.341
      // Half of 1,200.10 is 600.05, to the dime 600.00: an excess of 100.00 x 132 / 144 = 91.666
      // (from 600.05 it would be 100.05 x 132 / 144 = 91.7125, 91.70).
      {120010_c, 50000_c, 12, 9160_c},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spousalReduced(spousalExcess(c.workerPia, c.ownPia), c.monthsEarly), c.expected)
        << c.workerPia << " " << c.ownPia << " " << c.monthsEarly;
}

TEST(CoupleRules, PaymentIsOwnBenefitPlusSpousalPartDownToTheDollar) {
  EXPECT_EQ(paymentDollars(46670_c, 10730_c), 574);  // 466.70 + 107.30
  EXPECT_EQ(paymentDollars(46670_c, 10720_c), 573);  // 573.90
  EXPECT_EQ(paymentDollars(0_c, 37500_c), 375);
}

// RS 00615.694: the combined amount is figured without the credits and the own benefit with them
// taken from it; the payment is the larger of the two.
TEST(CoupleRules, DelayedCreditsAreNotPaidOnTopOfTheSpousalPart) {
  struct Case {
    const char* what;
    std::int64_t without, with, excess, payment, spousal;
  };
  const Case cases[] = {
      // POMS: own PIA 500 reduced to 400, 410 with 5 credits; the other's PIA 1,600.
      {"the POMS example", 40000_c, 41000_c, 30000_c, 70000_c, 29000_c},
      // Own PIA 800 started at 68 (864 with 8 %), the other's PIA 2,000.
      {"own PIA 800 at 68", 80000_c, 86400_c, 20000_c, 100000_c, 13600_c},
      // Worker PIA 3,413.20 (half 1,706.60), own PIA 1,080 at 70 (1,339.20 with 24 %).
      {"own PIA 1,080 at 70", 108000_c, 133920_c, 62660_c, 170660_c, 36740_c},
      // Credits larger than the excess: the own benefit alone.
      {"credits above the excess", 80000_c, 99200_c, 10000_c, 99200_c, 0_c},
      {"no credits", 56000_c, 56000_c, 15000_c, 71000_c, 15000_c},
  };
  for (const Case& c : cases) {
    const DualEntitlement d = dualEntitlement(c.without, c.with, c.excess);
    EXPECT_EQ(d.payment, c.payment) << c.what;
    EXPECT_EQ(d.spousalPart, c.spousal) << c.what;
  }
}

TEST(CoupleRules, TheSpousalPartStartsWithTheLaterStart) {
  EXPECT_EQ(spousalStartMonth({2024, 3}, {2026, 3}), (CalendarMonth{2026, 3}));
  EXPECT_EQ(spousalStartMonth({2027, 1}, {2026, 3}), (CalendarMonth{2027, 1}));
  EXPECT_EQ(spousalStartMonth({2026, 12}, {2027, 1}), (CalendarMonth{2027, 1}));
}

TEST(CoupleRules, SurvivorBenefitAndTheWidowsLimit) {
  struct Case {
    std::int64_t workerBenefit;
    bool early;
    int survivorMonthsEarly;
    std::int64_t expected;
  };
  // A worker with a PIA of $1,000 and a full age of 67; the survivor's full age is 67 too (84
  // months after 60).
  const Case cases[] = {
      {70000_c, true, 0, 82500_c},     // started at 62 ($700): at most 82.5 % of the PIA
      {70000_c, true, 84, 71500_c},    // the survivor at 60: 1,000 less 28.5 %, below the limit
      {75000_c, true, 0, 82500_c},     // started at 63 ($750)
      {93330_c, true, 0, 93330_c},     // started at 66: the reduced benefit is the larger limit
      {100000_c, false, 0, 100000_c},  // started at the full age
      {124000_c, false, 0, 124000_c},  // started at 70: the delayed credits count
      {124000_c, false, 84, 88660_c},  // and at 60: 1,240 less 353.40
  };
  for (const Case& c : cases)
    EXPECT_EQ(survivorBenefit(100000_c, c.workerBenefit, c.early, c.survivorMonthsEarly, 84), c.expected)
        << c.workerBenefit << " " << c.survivorMonthsEarly;
  EXPECT_EQ(widowLimitFloor(123450_c), 101840_c);  // 1,018.4625
  EXPECT_EQ(survivorPayment(90000_c, 82500_c), 90000_c);
  EXPECT_EQ(survivorPayment(50000_c, 82500_c), 82500_c);
}

TEST(CoupleRules, SurvivorReductionRoundedUpToTheDime) {
  struct Case {
    std::int64_t amount;
    int monthsEarly, monthsFrom60;
    std::int64_t expected;
  };
  const Case cases[] = {
      {100000_c, 84, 84, 71500_c},   // at 60: 28.5 %
      {100000_c, 0, 84, 100000_c},   // at the survivor's full age
      {100000_c, -5, 84, 100000_c},  // after it
      {100000_c, 42, 84, 85750_c},   // half way: 14.25 %
      {123450_c, 84, 84, 88260_c},   // 351.8325 up to 351.90
      {100000_c, 1, 72, 99600_c},    // full age 66: 3.958 up to 4.00
      {100000_c, 44, 80, 84320_c},   // full age 66 and 8 months: 156.75 up to 156.80
  };
  for (const Case& c : cases)
    EXPECT_EQ(survivorReduced(c.amount, c.monthsEarly, c.monthsFrom60), c.expected)
        << c.amount << " " << c.monthsEarly << "/" << c.monthsFrom60;
}

TEST(CoupleRules, SurvivorFullRetirementAgeSchedule) {
  const std::pair<int, int> cases[] = {{1930, 780}, {1939, 780}, {1940, 782}, {1944, 790}, {1945, 792},
                                       {1956, 792}, {1957, 794}, {1961, 802}, {1962, 804}, {1990, 804}};
  for (const auto& [year, months] : cases)
    EXPECT_EQ(survivorNormalAgeMonths(year), months) << year;
}

// A person born on the 2nd of a month, who attains each age in the month of birth and starts each
// age in it; the PIA has no increases, the own benefit follows the single-person rules (5/9 % a
// month for 36 months, 5/12 % beyond, 8 % a year late, every credit from the start), to the dime.
// From `raisedFrom` on the PIA in force is `raisedPia`, as a January recomputation would make it.
struct Fake {
  std::int64_t pia = 0;
  bool insured = true;
  std::optional<std::int64_t> fixedBenefit;  // the own benefit whatever the start
  CalendarMonth raisedFrom{9999, 1};
  std::int64_t raisedPia = 0;
};

std::int64_t byHand(std::int64_t pia, std::int64_t m) {
  std::int64_t amount = pia;
  if (m < 0 && -m <= 36) amount = pia * (180 + m) / 180;
  if (m < -36) amount = pia * (192 - (-m - 36)) / 240;
  if (m > 0) amount = pia * (12'000 + 80 * m) / 12'000;
  return amount / 10 * 10;
}

CouplePerson person(int birthYear, int birthMonth, int normalAgeMonths, Fake f) {
  CouplePerson p;
  p.birthYear = birthYear;
  p.ageZeroMonth = {birthYear, birthMonth};
  for (int k = 0; k < CLAIMING_AGES; ++k)
    p.startMonths[static_cast<std::size_t>(k)] = {birthYear + FIRST_CLAIMING_AGE + k, birthMonth};
  p.normalAgeMonth = p.ageZeroMonth.plusMonths(normalAgeMonths);
  p.survivorFirstMonth = {birthYear + 60, birthMonth};
  if (f.insured) p.insuredFrom = CalendarMonth{birthYear, birthMonth};
  const CalendarMonth normal = p.normalAgeMonth;
  p.stream = [f, normal](CalendarMonth start, std::span<const std::int64_t>) {
    PaymentStream s;
    s.start = start;
    s.normalRetirement = normal;
    s.monthsFromNormalAge = monthsBetween(normal, start);
    s.insured = {f.insured ? 40 : 0, 40};
    for (CalendarMonth m = start; m <= CalendarMonth{2050, 12}; m = m.plusMonths(1)) {
      StreamMonth sm;
      sm.month = m;
      sm.piaInForce = m >= f.raisedFrom ? f.raisedPia : f.pia;
      sm.monthsFromNormalAge = s.monthsFromNormalAge;
      sm.benefitCents = f.fixedBenefit ? *f.fixedBenefit : byHand(sm.piaInForce, s.monthsFromNormalAge);
      sm.withoutCreditsCents = s.monthsFromNormalAge > 0 ? sm.piaInForce : sm.benefitCents;
      sm.due = sm.benefitCents / 100;
      sm.paid = sm.due;
      s.months.push_back(sm);
    }
    return s;
  };
  p.piaAtDeath = [f](CalendarMonth) { return PiaAtDeath{f.pia, 0, {f.insured ? 40 : 0, 40}}; };
  p.withIncreases = [](std::int64_t pia, int, CalendarMonth) { return pia; };
  return p;
}

CouplePerson person(int birthYear, int birthMonth, int normalAgeMonths, std::int64_t pia,
                    bool insured = true) {
  Fake f;
  f.pia = pia;
  f.insured = insured;
  return person(birthYear, birthMonth, normalAgeMonths, f);
}

const CouplePair& pair(const CoupleHousehold& h, int first, int second) {
  return h.pairs[static_cast<std::size_t>(pairIndex(first, second))];
}

TEST(CoupleHousehold, PublishedExampleWorkerAndSpouseWithoutARecord) {
  // Both born in 1960 (full age 67), both starting at 64: 36 months early.
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1960, 5, 804, 100000_c), person(1960, 5, 804, 0_c, false)}, std::nullopt);
  const CouplePair& p = pair(h, 64, 64);
  EXPECT_EQ(p.bothPaidFrom, (CalendarMonth{2024, 5}));
  EXPECT_EQ(p.monthly, (std::array<std::int64_t, 2>{800, 375}));
  // The worker started early: the survivor keeps 82.5 % of the PIA; the worker keeps their own.
  EXPECT_EQ(p.survivor, (std::array<std::int64_t, 2>{800, 825}));
  EXPECT_FALSE(h.withLifetime);
}

TEST(CoupleHousehold, OneNeverWorkedEachAtNormalAge) {
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1962, 7, 804, 199990_c), person(1963, 2, 804, 0_c, false)}, std::nullopt);
  const CouplePair& p = pair(h, 67, 67);
  EXPECT_EQ(p.bothPaidFrom, (CalendarMonth{2030, 2}));
  EXPECT_EQ(p.monthly, (std::array<std::int64_t, 2>{1999, 999}));  // PIA, PIA / 2 to the dollar
  EXPECT_EQ(p.survivor, (std::array<std::int64_t, 2>{1999, 1999}));
  // No record, no spousal part on it: the worker is paid the own benefit in every pair.
  for (int a = FIRST_CLAIMING_AGE; a <= LAST_CLAIMING_AGE; ++a)
    EXPECT_EQ(pair(h, a, 62).monthly[0], pair(h, a, 70).monthly[0]) << a;
}

TEST(CoupleHousehold, DeemedFilingStartsTheSpousalPartWithTheLaterStart) {
  // The worker (PIA $2,000) starts at 66 in March 2026; the spouse (own PIA $600) at 62 in March
  // 2024. The spousal part starts in March 2026, 36 months before the spouse's full age: 400 x
  // 108 / 144 = 300 (not 400 x 156 / 240 = 260 from the spouse's own start). Own at 62: $420.
  const CoupleHousehold h =
      computeCoupleHousehold({person(1960, 3, 804, 200000_c), person(1962, 3, 804, 60000_c)}, std::nullopt);
  const CouplePair& p = pair(h, 66, 62);
  EXPECT_EQ(p.bothPaidFrom, (CalendarMonth{2026, 3}));
  EXPECT_EQ(p.monthly, (std::array<std::int64_t, 2>{1866, 720}));  // 2,000 x 168 / 180 = 1,866.60
  // Each would keep the worker's 1,866.60: the limit of a worker who started early.
  EXPECT_EQ(p.survivor, (std::array<std::int64_t, 2>{1866, 1866}));
}

TEST(CoupleHousehold, InsuredOnlyFromALaterStart) {
  // The couple above; the spouse is insured for starts from January 2026 on.
  CouplePerson spouse = person(1962, 3, 804, 60000_c);
  spouse.insuredFrom = CalendarMonth{2026, 1};
  const CoupleHousehold h = computeCoupleHousehold({person(1960, 3, 804, 200000_c), spouse}, std::nullopt);
  // A start at 62 (March 2024) has no own benefit, so the whole half counts: 1,000 x 108 / 144.
  EXPECT_EQ(pair(h, 66, 62).monthly[1], 750);
  // A start at 64 (March 2026) has one: 600 x 144 / 180 = 480, and the excess, 400 x 108 / 144.
  EXPECT_EQ(pair(h, 66, 64).monthly[1], 480 + 300);

  // A worker not insured for a start at 66 pays no spousal part, and is paid one on the spouse's
  // record instead, 12 months before the worker's full age: 300 x 132 / 144 = 275. Insured at 67
  // (March 2027), the own benefit is more than half the spouse's PIA and the spousal part is paid.
  CouplePerson worker = person(1960, 3, 804, 200000_c);
  worker.insuredFrom = CalendarMonth{2027, 1};
  const CoupleHousehold late = computeCoupleHousehold({worker, spouse}, std::nullopt);
  EXPECT_EQ(pair(late, 66, 64).monthly, (std::array<std::int64_t, 2>{275, 480}));
  EXPECT_EQ(pair(late, 66, 64).survivor[1], 480);
  // 400 x 120 / 144 = 333.33: the spousal part starts 24 months before the spouse's full age.
  EXPECT_EQ(pair(late, 67, 64).monthly, (std::array<std::int64_t, 2>{2000, 480 + 333}));
}

TEST(CoupleHousehold, ASpouseWithDelayedCreditsGetsTheLargerOfCombinedAndOwn) {
  // The worker's PIA 3,413.20 at 67; the spouse's own PIA 1,080 started at 70 (1,339.20): half the
  // worker's PIA, 1,706.60, is the payment, not 1,339.20 + 626.60 = 1,965.80.
  const CoupleHousehold h =
      computeCoupleHousehold({person(1960, 1, 804, 341320_c), person(1960, 1, 804, 108000_c)}, std::nullopt);
  EXPECT_EQ(pair(h, 67, 70).monthly, (std::array<std::int64_t, 2>{3413, 1706}));
  EXPECT_EQ(pair(h, 67, 67).monthly, (std::array<std::int64_t, 2>{3413, 1706}));
}

TEST(CoupleHousehold, TheSpousalPartFollowsThePiaInForce) {
  // The worker's PIA 2,000 rises to 2,100 in January 2028 (earnings of 2027); the spouse without a
  // record, both born January 1960 and starting at 67 in January 2027, is paid half the PIA in
  // force: 1,000 in 2027, 1,050 from 2028. Both live to 68 (paid to December 2028).
  Fake worker;
  worker.pia = 200000_c;
  worker.raisedFrom = {2028, 1};
  worker.raisedPia = 210000_c;
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1960, 1, 804, worker), person(1960, 1, 804, 0_c, false)}, std::array<int, 2>{68, 68});
  EXPECT_EQ(pair(h, 67, 67).monthly, (std::array<std::int64_t, 2>{2000, 1000}));
  EXPECT_EQ(pair(h, 67, 67).lifetime, 12 * (2000 + 1000) + 12 * (2100 + 1050));
}

TEST(CoupleHousehold, LifetimeTotalsAndTheBestPair) {
  // Both born in January 1960 (full age 67, survivor full age 66 and 8 months: September 2026, 80
  // months after 60); the worker (PIA $1,000) lives to 62 (paid to December 2022, dies in January
  // 2023), the spouse without a record to 63 (paid to December 2023).
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1960, 1, 804, 100000_c), person(1960, 1, 804, 0_c, false)}, std::array<int, 2>{62, 63});
  ASSERT_TRUE(h.withLifetime);
  // Both at 62: 12 months of 700 + 325; nothing in the month of death; then 11 months of the
  // survivor benefit from February 2023, 43 months before the survivor's full age (1,000 less
  // 153.1875 up to 153.20 would be 846.80), held at the limit of 825 for a worker who started early.
  EXPECT_EQ(pair(h, 62, 62).lifetime, 12 * (700 + 325) + 11 * 825);
  // The spouse files at 63, in the month of the worker's death: no spousal part, the same survivor
  // benefit.
  EXPECT_EQ(pair(h, 62, 63).lifetime, 12 * 700 + 11 * 825);
  // The worker dies before a start at 67: the survivor benefit on the PIA, reduced, no limit.
  EXPECT_EQ(pair(h, 67, 62).lifetime, 11 * 846);
  EXPECT_EQ(h.best, pairIndex(62, 62));
  const auto largest =
      std::max_element(h.pairs.begin(), h.pairs.end(),
                       [](const CouplePair& a, const CouplePair& b) { return a.lifetime < b.lifetime; });
  EXPECT_EQ(largest->lifetime, pair(h, 62, 62).lifetime);
}

// Of equal lifetime totals the earlier start wins, the first person's age first: here the totals
// depend on one person's start alone (the other has no record, and the earner's PIA of 0 pays no
// spousal part on it), so every age of the other ties, and the earner's start at 62 (paid $1,000
// from it whatever the start) pays the most months before dying at 90.
TEST(CoupleHousehold, ATieOfTotalsGoesToTheEarlierStarts) {
  for (const std::size_t earner : {0U, 1U}) {
    SCOPED_TRACE(earner);
    std::array<CouplePerson, 2> people = {person(1960, 1, 804, 0_c, false), person(1960, 1, 804, 0_c, false)};
    Fake fixed;
    fixed.fixedBenefit = 100000_c;
    people[earner] = person(1960, 1, 804, fixed);
    std::array<int, 2> livesTo = {62, 62};
    livesTo[earner] = 90;
    const CoupleHousehold h = computeCoupleHousehold(people, livesTo);
    // From January 2022 to December 2050: 29 years of $1,000.
    const std::array<int, 2> ages = earner == 0 ? std::array<int, 2>{62, 70} : std::array<int, 2>{70, 62};
    EXPECT_EQ(pair(h, ages[0], ages[1]).lifetime, 29 * 12 * 1000);
    EXPECT_EQ(pair(h, 62, 62).lifetime, 29 * 12 * 1000);
    EXPECT_EQ(h.best, pairIndex(62, 62));
  }
}

TEST(CoupleHousehold, AWorkerWhoDiesPastTheFullAgeBeforeStartingLeavesTheCredits) {
  // Born January 1960 (full age January 2027), planning to start at 70, paid nothing through
  // December 2028 and dying in January 2029: the credits of January 2027 to December 2028, 24
  // months, 1,000 x (12,000 + 80 x 24) / 12,000 = 1,160. The spouse without a record, past the
  // survivor's full age, is paid it from February to December 2029.
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1960, 1, 804, 100000_c), person(1960, 1, 804, 0_c, false)}, std::array<int, 2>{68, 69});
  EXPECT_EQ(pair(h, 70, 62).lifetime, 11 * 1160);
}

TEST(CoupleHousehold, ASurvivorUnder60IsPaidFrom60Reduced) {
  // The worker (born January 1960, PIA $1,000) starts at 62 and is paid through December 2022;
  // the spouse without a record, born January 1966, is 56 then. The survivor benefit starts at 60
  // in January 2026, 84 months before the survivor's full age of 67: 1,000 less 28.5 % is 715,
  // below the limit of 825; paid to the end of the spouse's 63rd year, December 2029.
  const CoupleHousehold h = computeCoupleHousehold(
      {person(1960, 1, 804, 100000_c), person(1966, 1, 804, 0_c, false)}, std::array<int, 2>{62, 63});
  EXPECT_EQ(pair(h, 62, 62).lifetime, 12 * 700 + 48 * 715);
}

}  // namespace
}  // namespace benefits
