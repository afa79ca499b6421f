// A couple's expected values: the fast running sums against every pair of months of death summed,
// over a table of couples with amounts shaped as the law shapes them; the four states and the
// survivor's months worked by hand for lives at the end of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "benefits/core/household/couple_expected_value.hpp"

namespace benefits {
namespace {

using mortality::Life;
using mortality::Sex;

constexpr int YEAR = 12;
constexpr int FULL_AGE = 67 * YEAR;

// One spouse of a synthetic couple: the amounts follow the shape of the law (reduction and credits
// at the start, a spousal excess reduced at the later start, a survivor benefit reduced from 60 and
// limited to 82.5 % of the PIA after a reduced start), rounded down to the dollar, without its
// finer rules. `workUntil` withholds every payment before that age in months, as a large enough
// excess of earnings does.
struct Person {
  Sex sex;
  int ageMonths;  // at the as-of month
  double pia;
  int workUntil = 0;
};

double ownFactor(int startAge) {
  const int m = startAge - FULL_AGE;
  if (m >= 0) return 1.0 + m * 2.0 / 300.0;
  const int early = -m;
  return 1.0 - std::min(early, 36) * 5.0 / 900.0 - std::max(early - 36, 0) * 5.0 / 1200.0;
}

double spousalFactor(int startAge) {
  const int early = std::max(FULL_AGE - startAge, 0);
  return 1.0 - std::min(early, 36) * 25.0 / 3600.0 - std::max(early - 36, 0) * 5.0 / 1200.0;
}

double survivorFactor(int startAge) {
  if (startAge >= FULL_AGE) return 1.0;
  return 1.0 - 0.285 * (FULL_AGE - startAge) / (FULL_AGE - 60.0 * YEAR);
}

struct Couple {
  const char* name;
  Person a, b;
  double rate;
};

// The couple's claiming at the starting ages 62 to 70 in whole years that are not past.
class Fixture {
 public:
  explicit Fixture(const Couple& c) : people_{c.a, c.b} {
    for (int who = 0; who < 2; ++who)
      for (int age = 62; age <= 70; ++age)
        if (age * YEAR >= people_[who].ageMonths) starts_[who].push_back(age * YEAR - people_[who].ageMonths);
    claiming_.spouses[0].life = {c.a.sex, c.a.ageMonths};
    claiming_.spouses[1].life = {c.b.sex, c.b.ageMonths};
    n_ = coupleMonths(claiming_);
    for (int who = 0; who < 2; ++who) {
      SpouseClaiming& s = claiming_.spouses[who];
      s.survivorFirstMonth = 60 * YEAR - people_[who].ageMonths;
      for (int start : starts_[who])
        s.alone.push_back(paid(who, start, std::nullopt));
      for (int otherStart : starts_[1 - who])
        s.survivor.push_back(survivorTable(who, otherStart));
    }
    claiming_.bothAlive = [this](int i, int j, std::span<double> first, std::span<double> second) {
      const std::vector<double> x = paid(0, starts_[0][i], starts_[1][j]);
      const std::vector<double> y = paid(1, starts_[1][j], starts_[0][i]);
      std::copy(x.begin(), x.end(), first.begin());
      std::copy(y.begin(), y.end(), second.begin());
    };
  }
  const CoupleClaiming& claiming() const { return claiming_; }
  int starts(int who) const { return static_cast<int>(starts_[who].size()); }

 private:
  // Own benefit from `start`, with the spousal part from the later start while the other lives.
  std::vector<double> paid(int who, int start, std::optional<int> otherStart) const {
    const Person& p = people_[who];
    const Person& o = people_[1 - who];
    std::vector<double> out(static_cast<std::size_t>(n_), 0.0);
    const double own = std::floor(p.pia * ownFactor(p.ageMonths + start));
    double spousal = 0.0;
    int spousalStart = start;
    if (otherStart) {
      spousalStart = std::max(start, *otherStart);
      spousal = std::floor(std::max(o.pia / 2 - p.pia, 0.0) * spousalFactor(p.ageMonths + spousalStart));
    }
    for (int k = start; k < n_; ++k) {
      if (p.ageMonths + k < p.workUntil) continue;
      out[static_cast<std::size_t>(k)] = own + (k >= spousalStart ? spousal : 0.0);
    }
    return out;
  }
  // The survivor benefit of `who` for each month of the other's death, the other started at `otherStart`.
  std::vector<double> survivorTable(int who, int otherStart) const {
    const Person& p = people_[who];
    const Person& o = people_[1 - who];
    std::vector<double> out(static_cast<std::size_t>(n_), 0.0);
    for (int d = 0; d < n_; ++d) {
      double record = o.pia;
      if (otherStart < d) {
        const double factor = ownFactor(o.ageMonths + otherStart);
        record = factor < 1.0 ? std::max(std::floor(o.pia * factor), std::floor(o.pia * 0.825))
                              : std::floor(o.pia * factor);
      } else if (o.ageMonths + d > FULL_AGE) {
        record = std::floor(o.pia * ownFactor(std::min(o.ageMonths + d, 70 * YEAR)));
      }
      const int start = std::max(d + 1, 60 * YEAR - p.ageMonths);
      out[static_cast<std::size_t>(d)] = std::floor(record * survivorFactor(p.ageMonths + start));
    }
    return out;
  }

  std::array<Person, 2> people_;
  std::array<std::vector<int>, 2> starts_;
  CoupleClaiming claiming_;
  int n_ = 0;
};

const Couple COUPLES[] = {
    {"a worker and a lower earner",
     {Sex::male, 61 * YEAR + 2, 2400},
     {Sex::female, 59 * YEAR + 7, 900},
     0.025},
    {"some starts past", {Sex::female, 62 * YEAR, 1800}, {Sex::male, 64 * YEAR + 11, 2100}, 0.0},
    {"no own record", {Sex::male, 58 * YEAR, 3200}, {Sex::female, 57 * YEAR + 6, 0}, 0.05},
    {"work to 64", {Sex::unisex, 60 * YEAR, 1500, 64 * YEAR}, {Sex::unisex, 61 * YEAR + 9, 1500}, -0.01},
    {"survivor age far off", {Sex::female, 55 * YEAR, 2600}, {Sex::male, 50 * YEAR + 3, 1200}, 0.03},
    {"equal earners", {Sex::male, 62 * YEAR - 1, 2000}, {Sex::female, 62 * YEAR - 1, 2000}, 0.02},
};

TEST(CoupleExpectedValue, RunningSumsAgreeWithEveryPairOfDeathMonthsToTheCent) {
  for (const Couple& c : COUPLES) {
    const Fixture f(c);
    CoupleExpectedValues fast(f.claiming(), c.rate);
    ASSERT_EQ(fast.firstStarts(), f.starts(0));
    ASSERT_EQ(fast.secondStarts(), f.starts(1));
    for (int i = 0; i < f.starts(0); ++i)
      for (int j : {0, f.starts(1) / 2, f.starts(1) - 1, (i * 5) % f.starts(1)}) {
        const double exact = exactCoupleExpectedValue(f.claiming(), i, j, c.rate);
        EXPECT_GT(exact, 0.0) << c.name;
        EXPECT_NEAR(fast.value(i, j), exact, 0.005) << c.name << " pair " << i << "," << j;
      }
  }
}

TEST(CoupleExpectedValue, TheBestPairIsTheHighestOfAllPairsSummedExactly) {
  const Couple& c = COUPLES[0];
  const Fixture f(c);
  PairValue expected{0, 0, -1.0};
  for (int i = 0; i < f.starts(0); ++i)
    for (int j = 0; j < f.starts(1); ++j) {
      const double v = exactCoupleExpectedValue(f.claiming(), i, j, c.rate);
      if (v > expected.value) expected = {i, j, v};
    }
  CoupleExpectedValues fast(f.claiming(), c.rate);
  const PairValue best = fast.best();
  EXPECT_EQ(best.first, expected.first);
  EXPECT_EQ(best.second, expected.second);
  EXPECT_NEAR(best.value, expected.value, 0.005);
}

TEST(CoupleExpectedValue, WithoutSpousalOrSurvivorPartsIsTheSumOfTheTwoLives) {
  // Each paid the own benefit whatever becomes of the other: the value is that of the two lives.
  CoupleClaiming couple;
  couple.spouses[0].life = {Sex::male, 63 * YEAR + 4};
  couple.spouses[1].life = {Sex::female, 60 * YEAR};
  const int n = coupleMonths(couple);
  std::vector<double> ownA(static_cast<std::size_t>(n), 0.0), ownB(static_cast<std::size_t>(n), 0.0);
  for (int k = 8; k < n; ++k)
    ownA[static_cast<std::size_t>(k)] = 2150;
  for (int k = 30; k < n; ++k)
    ownB[static_cast<std::size_t>(k)] = 1210;
  couple.spouses[0].alone = {ownA};
  couple.spouses[1].alone = {ownB};
  couple.spouses[0].survivor = {std::vector<double>(static_cast<std::size_t>(n), 0.0)};
  couple.spouses[1].survivor = {std::vector<double>(static_cast<std::size_t>(n), 0.0)};
  couple.bothAlive = [&](int, int, std::span<double> a, std::span<double> b) {
    std::copy(ownA.begin(), ownA.end(), a.begin());
    std::copy(ownB.begin(), ownB.end(), b.begin());
  };
  for (double rate : {0.0, 0.03}) {
    const double lives = mortality::expectedValue(couple.spouses[0].life, ownA, rate) +
                         mortality::expectedValue(couple.spouses[1].life, ownB, rate);
    CoupleExpectedValues fast(couple, rate);
    EXPECT_NEAR(fast.value(0, 0), lives, 1e-6) << rate;
    EXPECT_NEAR(exactCoupleExpectedValue(couple, 0, 0, rate), lives, 1e-6) << rate;
  }
}

TEST(CoupleExpectedValue, TheFourStatesWorkedByHandAtTheEndOfTheTable) {
  // Both 119 and 9 months: l falls straight to 0 at 120, so each is alive 2/3 and 1/3 of the way
  // into months 1 and 2 and dies in month 0, 1 or 2 with 1/3 each. Month 2 is never lived to its
  // end. Both alive: 1,000 and 500; alone: 900 and 300; survivor benefits 200 and 800.
  //   month 0: both live through it 4/9 (1,500), one of them 2/9 each (the own 900 or 300 in the
  //            month of the other's death): 8,400 / 9;
  //   month 1: both 1/9 (1,500); the first alone 1/9 after a death in month 1 (900) and 1/9 after
  //            one in month 0 (the larger of 900 and 200); the second 1/9 (300) and 1/9 (the
  //            larger of 300 and 800, once the survivor benefit has started): 4,400 / 9 with it,
  //            3,900 / 9 when it cannot start before month 2.
  struct Case {
    const char* name;
    int secondSurvivorFirstMonth;
    double rate;
    double expected;
  };
  const double v1 = std::pow(1.05, -1.0 / 12), v2 = std::pow(1.05, -2.0 / 12);
  const Case cases[] = {
      {"survivor benefit from the next month", 0, 0.0, 12800.0 / 9},
      {"60 attained in month 1", 1, 0.0, 12800.0 / 9},
      {"60 attained in month 2", 2, 0.0, 12300.0 / 9},
      {"discounted at 5 %", 0, 0.05, 8400.0 / 9 * v1 + 4400.0 / 9 * v2},
  };
  for (const Case& c : cases) {
    CoupleClaiming couple;
    const int age = 119 * YEAR + 9;
    couple.spouses[0] = {Life{Sex::male, age}, 0, {{900, 900, 900}}, {{200, 200, 200}}};
    couple.spouses[1] = {
        Life{Sex::female, age}, c.secondSurvivorFirstMonth, {{300, 300, 300}}, {{800, 800, 800}}};
    couple.bothAlive = [](int, int, std::span<double> a, std::span<double> b) {
      std::fill(a.begin(), a.end(), 1000.0);
      std::fill(b.begin(), b.end(), 500.0);
    };
    ASSERT_EQ(coupleMonths(couple), 3);
    CoupleExpectedValues fast(couple, c.rate);
    EXPECT_NEAR(fast.value(0, 0), c.expected, 1e-9) << c.name;
    EXPECT_NEAR(exactCoupleExpectedValue(couple, 0, 0, c.rate), c.expected, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace benefits
