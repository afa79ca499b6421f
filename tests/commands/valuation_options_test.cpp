// The readers report --sex and couple --sex share: a discount read as written, not as the float
// nearest it, and an as-of month checked against the tables and every month of birth it is given.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "benefits/commands/valuation_options.hpp"

namespace benefits {
namespace {

using Options = std::map<std::string, std::string, std::less<>>;

commandline::GivenOptions given(Options options) {
  return commandline::GivenOptions(std::move(options));
}

// Carries a sex beside the option under test, so the same helper also serves the check that a
// discount given with a sex raises no complaint.
commandline::GivenOptions givenWith(const std::string& name, const std::string& value) {
  return given({{"sex", "male"}, {name, value}});
}

TEST(ValuationOptions, TheDiscountIsTheRateWrittenWithinItsRange) {
  struct Case {
    std::string text;
    std::optional<double> percent;
    bool outside;
  };
  // Both ends belong to the range: -5 and 20 are accepted, -5.5 and 20.01 are not. 1e3 counts as a
  // readable number that is too large, not as unreadable text.
  const Case cases[] = {
      {"2.3", 2.3, false},  // the float nearest it is 2.29999995...
      {"0.1", 0.1, false}, {"-5", -5.0, false}, {"20", 20.0, false}, {"+4.5", 4.5, false},
      {"20.01", {}, true}, {"-5.5", {}, true},  {"1e3", {}, true},
  };
  for (const Case& c : cases) {
    const DiscountReading r = readDiscount(givenWith("discount", c.text));
    EXPECT_FALSE(r.unreadable.has_value()) << c.text;
    EXPECT_EQ(r.outsideRange, c.outside) << c.text;
    // Compared exactly, without a tolerance: a 2.3 that had passed through a float would fail
    // here. Outside the range the percent must be empty.
    EXPECT_EQ(r.percent, c.percent) << c.text;
  }
  EXPECT_TRUE(readDiscount(givenWith("discount", "two")).unreadable.has_value());
  // With no discount given the percent stays empty, which keeps "not given" distinct from a rate
  // of 0.
  EXPECT_FALSE(readDiscount(given({{"sex", "male"}})).percent.has_value());
}

TEST(ValuationOptions, TheAsOfMonthLiesInTheTablesAndAfterEveryBirth) {
  const std::array<CalendarMonth, 2> births = {CalendarMonth{1963, 3}, CalendarMonth{1965, 10}};
  struct Case {
    std::string text;
    bool outside;
    std::optional<CalendarMonth> beforeBirth;
  };
  // The tables run from 1951-01 to 2050-12, both included. 1963-02 precedes both births and
  // reports the first in the array; 1950-12 precedes them too, but being outside the tables it
  // reports no birth.
  const Case cases[] = {
      {"2026-06", false, {}},        {"1965-10", false, {}}, {"1965-09", false, births[1]},
      {"1963-02", false, births[0]}, {"1950-12", true, {}},  {"2051-01", true, {}},
      {"1951-01", false, births[0]}, {"2050-12", false, {}},
  };
  for (const Case& c : cases) {
    const AsOfReading r = readAsOf(givenWith("as-of", c.text), 2026, births);
    EXPECT_TRUE(r.given) << c.text;
    EXPECT_FALSE(r.unreadable) << c.text;
    EXPECT_EQ(r.outsideTables, c.outside) << c.text;
    EXPECT_EQ(r.beforeBirth, c.beforeBirth) << c.text;
  }
  EXPECT_TRUE(readAsOf(givenWith("as-of", "2026-13"), 2026, births).unreadable);
  // Without the option the month is January of the year passed in; 2027 here, unlike the 2026
  // above, shows that the argument decides it.
  const AsOfReading byDefault = readAsOf(given({{"sex", "male"}}), 2027, births);
  EXPECT_FALSE(byDefault.given);
  EXPECT_EQ(byDefault.month, (CalendarMonth{2027, 1}));
}

TEST(ValuationOptions, DiscountAndAsOfGoWithSex) {
  EXPECT_EQ(valuingWithoutSex(given({{"as-of", "2026-01"}})), "as-of");
  // With both given, discount is the one named, although as-of sorts first in the map.
  EXPECT_EQ(valuingWithoutSex(given({{"discount", "1"}, {"as-of", "2026-01"}})), "discount");
  EXPECT_FALSE(valuingWithoutSex(givenWith("discount", "1")).has_value());
  for (const mortality::Sex sex : {mortality::Sex::male, mortality::Sex::female, mortality::Sex::unisex})
    EXPECT_EQ(sexNamed(sexWord(sex)), sex);
  // The words are matched with their case.
  EXPECT_FALSE(sexNamed("Male").has_value());
}

}  // namespace
}  // namespace benefits
