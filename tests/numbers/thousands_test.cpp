// Thousands grouping and month names as the reports print them.
#include <gtest/gtest.h>

#include "numbers/month_names.hpp"
#include "numbers/thousands.hpp"

namespace {

// The sign stays out of the count of three: "-999.50" has three digits before the point, and
// counting the minus as a fourth character would give "-,999.50". Digits after the point get no
// comma, however many there are.
TEST(Thousands, GroupTheWholePartOnly) {
  struct Case {
    const char* number;
    const char* grouped;
  };
  const Case cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1,000"},
      {"60000", "60,000"},
      {"1234567", "1,234,567"},
      {"-1234567.89", "-1,234,567.89"},
      {"-999.50", "-999.50"},
      {"100000.001", "100,000.001"},
      {"12a456", "12a456"},  // no number: left as it is
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbers::groupedThousands(c.number), c.grouped) << c.number;
  // Whole numbers can be passed directly as well as text; the largest long long has 19 digits, so
  // a single 9 leads six full groups.
  EXPECT_EQ(numbers::groupedThousands(9'223'372'036'854'775'807LL), "9,223,372,036,854,775,807");
  EXPECT_EQ(numbers::groupedThousands(-1000LL), "-1,000");
}

// For -5 cents, -5 / 100 is 0 in integer division and loses the minus, so the sign has to be
// carried apart from the quotient. The lowest long long is written as a subtraction because its
// magnitude doesn't fit the type, which also rules out simply negating it.
TEST(Thousands, CentsAsDollarsWithTwoDecimals) {
  struct Case {
    long long cents;
    const char* dollars;
  };
  const Case cases[] = {
      {0, "0.00"},
      {5, "0.05"},
      {100, "1.00"},
      {123405, "1234.05"},
      {-5, "-0.05"},
      {-123456, "-1234.56"},
      {-9'223'372'036'854'775'807LL - 1, "-92233720368547758.08"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbers::centsAsDollars(c.cents), c.dollars) << c.cents;
  // The dollar text "1234567.89" feeds straight into the grouping.
  EXPECT_EQ(numbers::groupedThousands(numbers::centsAsDollars(123456789)), "1,234,567.89");
}

TEST(MonthNames, NameTheTwelveAndNothingElse) {
  EXPECT_EQ(numbers::monthName(1), "January");
  EXPECT_EQ(numbers::monthName(8), "August");
  EXPECT_EQ(numbers::monthName(12), "December");
  // 0 and 13 sit just outside the valid range; the result is empty text.
  for (const int outside : {0, 13, -1})
    EXPECT_EQ(numbers::monthName(outside), "") << outside;
  EXPECT_EQ(numbers::monthInWords(2029, 7), "July 2029");
}

TEST(MonthNames, IsoMonthInTwoDigits) {
  EXPECT_EQ(numbers::isoMonth(2029, 7), "2029-07");
  EXPECT_EQ(numbers::isoMonth(2050, 12), "2050-12");
  EXPECT_EQ(numbers::isoMonth(1982, 1), "1982-01");
}

}  // namespace
