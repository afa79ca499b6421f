#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/pia_formula.hpp"
#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

TEST(Rounding, UpToTheNextDimeUntil1981DownFrom1982) {
  struct Case {
    std::int64_t cents;
    int year;
    std::int64_t rounded;
  };
  const Case cases[] = {
      {43215, 1980, 43220}, {43215, 1981, 43220}, {43215, 1982, 43210},
      {43211, 1981, 43220}, {43219, 1982, 43210}, {43219, 2026, 43210},
      {43210, 1980, 43210}, {43210, 1982, 43210}, {0, 1981, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toTheDimeOfYear(c.cents, c.year), c.rounded) << c.cents << " in " << c.year;
    EXPECT_EQ(piaToTheDime(c.cents, c.year), c.rounded) << c.cents << " eligible in " << c.year;
  }
}

// Each rounding from the exact quotient: 1,200.10 / 2 = 600.05; 1,000.00 x 179/180 = 994.444;
// 1,000.00 x 285 x 44 / (1000 x 80) = 156.75 (a survivor's reduction, up); 2,609.80 x 169/240 =
// 1,837.73; 16,196 x 69,846.57 / 17,321.82 = 65,306.9393 (to the cent), 65,306.94 / 1 to the
// nearest 300 dollars is 65,400.
TEST(Rounding, EachFromTheExactQuotient) {
  EXPECT_EQ(downToTheDime(120010, 1, 2), 60000);
  EXPECT_EQ(upToTheDime(120010, 1, 2), 60010);
  EXPECT_EQ(downToTheDime(100000, 179, 180), 99440);
  EXPECT_EQ(upToTheDime(100000, 285 * 44, 1000 * 80), 15680);
  EXPECT_EQ(upToTheDime(100000, 285 * 40, 1000 * 80), 14250);  // 142.50 exactly: no dime more
  EXPECT_EQ(downToTheDime(260980, 169, 240), 183770);
  EXPECT_EQ(toTheNearest(1'619'600, 6'984'657, 1'732'182), 6'530'694);
  EXPECT_EQ(toTheNearest(65'307, 1, 1, 300), 65'400);
  EXPECT_EQ(toTheNearest(65'149, 1, 1, 300), 65'100);
  EXPECT_EQ(toTheNearest(65'250, 1, 1, 300), 65'400);           // a half goes up
  EXPECT_EQ(downToTheUnit(41'999'999, 1, 35 * 12 * 100), 999);  // 999.99
  EXPECT_EQ(downToTheDollar(2'969'99), 2969);
  EXPECT_EQ(downToTheDollar(-5), 0);
  EXPECT_EQ(downToTheDime(100000, 1, 0), 0);  // no divisor: nothing
}

// The products by hand: $301.30 x 1.112 = $335.0456, x 1.074 = $323.5962; $300 x 1.112 = $333.60;
// $100 x 1.000001 = $100.0001, which rounds up a whole dime although it is $100.00 to the cent.
TEST(Rounding, AnIncreaseTakesTheRoundingOfItsYear) {
  struct Case {
    std::int64_t cents;
    std::int64_t millionths;
    int year;
    std::int64_t increased;
  };
  const Case cases[] = {
      {30130, 112000, 1981, 33510}, {30130, 112000, 1982, 33500}, {30130, 74000, 1981, 32360},
      {30130, 74000, 1982, 32350},  {30000, 112000, 1981, 33360}, {30000, 112000, 1982, 33360},
      {10000, 1, 1981, 10010},      {10000, 1, 1982, 10000},      {30130, 0, 2010, 30130},
  };
  for (const Case& c : cases)
    EXPECT_EQ(increasedInYear(c.cents, c.millionths, c.year), c.increased)
        << c.cents << " x " << c.millionths << " in " << c.year;
}

// A worker eligible in 1980 (born in 1918): a formula amount of $250.05 gives a PIA of $250.10;
// June 1980 14.3 %: $285.8643 -> $285.90; June 1981 11.2 %: $317.9208 -> $318.00; June 1982 7.4 %:
// $341.532 -> $341.50; December 1983 3.5 %: $353.4525 -> $353.40.
TEST(Rounding, AWorkerEligibleIn1980) {
  struct Step {
    int year;
    std::int64_t millionths;
    std::int64_t amount;
  };
  constexpr std::array<Step, 4> STEPS = {{
      {1980, 143000, 28590},
      {1981, 112000, 31800},
      {1982, 74000, 34150},
      {1983, 35000, 35340},
  }};
  std::int64_t amount = piaToTheDime(25005, 1980);
  EXPECT_EQ(amount, 25010);
  for (const Step& s : STEPS) {
    amount = increasedInYear(amount, s.millionths, s.year);
    EXPECT_EQ(amount, s.amount) << s.year;
  }
}

}  // namespace
}  // namespace benefits
