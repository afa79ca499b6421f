#include "numbers/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

using numbers::formatNumber;
using numbers::formatNumberBare;

struct Case {
  float value;
  const char* text;
};

TEST(FormatNumber, TableOfForms) {
  const Case cases[] = {
      {1992.0F, " 1992 "},
      {-3.0F, "-3 "},
      {0.0F, " 0 "},
      {0.05F, " .05 "},
      {-0.5F, "-.5 "},
      {1234.56F, " 1234.56 "},
      {1.0F / 3.0F, " .3333333 "},
      {1234567.0F, " 1234567 "},
      {12345678.0F, " 1.234568E+07 "},
      {10000000.0F, " 1E+07 "},
      {0.0000001F, " .0000001 "},
      {0.01234567F, " 1.234567E-02 "},
      // The switch to the exponent form.
      {9999999.0F, " 9999999 "},
      {0.1234567F, " .1234567 "},
      {1000000.0F, " 1000000 "},
      {0.00000012F, " 1.2E-07 "},
      {-12345678.0F, "-1.234568E+07 "},
      {1e-20F, " 1E-20 "},
      {3.4028235e38F, " 3.402823E+38 "},
      // Half up on the exact binary value: 123456.25 is exact, and a tie goes up, not to even.
      {123456.25F, " 123456.3 "},
      {123456.75F, " 123456.8 "},
      {-123456.25F, "-123456.3 "},
      // Rounding that carries into a new digit.
      {9999999.5F, " 1E+07 "},
      {65.0F, " 65 "},
      {3600.0F, " 3600 "},
      {51300.0F, " 51300 "},
      {0.04F, " .04 "},
      {-250.0F, "-250 "},
      // Negative zero shows as zero.
      {-0.0F, " 0 "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatNumber(c.value), c.text) << "value " << c.value;
}

TEST(FormatNumber, BareFormDropsOnlyTheBlanks) {
  EXPECT_EQ(formatNumberBare(3600.0F), "3600");
  EXPECT_EQ(formatNumberBare(-250.0F), "-250");
  EXPECT_EQ(formatNumberBare(0.0F), "0");
  EXPECT_EQ(formatNumberBare(12345678.0F), "1.234568E+07");
}

// No path should produce these, but if one does the screen names it rather than printing digits
// of garbage; a NaN's sign bit is not shown. The smallest subnormal still takes the exponent form.
TEST(FormatNumber, InfinitiesAndNaNAreNamedAndTheSmallestSubnormalIsWritten) {
  using limits = std::numeric_limits<float>;
  EXPECT_EQ(formatNumber(limits::infinity()), " Inf ");
  EXPECT_EQ(formatNumber(-limits::infinity()), "-Inf ");
  EXPECT_EQ(formatNumber(limits::quiet_NaN()), " NaN ");
  EXPECT_EQ(formatNumber(-limits::quiet_NaN()), " NaN ");
  EXPECT_EQ(formatNumber(limits::denorm_min()), " 1.401298E-45 ");
}

// Checks the written form against its definition for one finite, non-zero value: at most seven
// significant digits without trailing zeros, the value within half a unit of the seventh digit
// (and rounded up on an exact half), fixed form exactly when the exponent rule allows it.
void checkAgainstDefinition(float x) {
  const std::string s = formatNumberBare(x);
  ASSERT_FALSE(s.empty());
  const bool negative = s[0] == '-';
  ASSERT_EQ(negative, x < 0) << s;
  const std::string body = negative ? s.substr(1) : s;
  const std::size_t ePos = body.find('E');
  const std::string mantissa = body.substr(0, ePos);
  ASSERT_NE(mantissa.substr(0, 1), "0") << s;  // never a zero before the point
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  ASSERT_NE(firstNonZero, std::string::npos) << s;
  std::string significant = digits.substr(firstNonZero);
  if (mantissa.find('.') != std::string::npos) {
    ASSERT_NE(significant.back(), '0') << s;
  } else {
    significant.erase(significant.find_last_not_of('0') + 1);
  }
  ASSERT_LE(significant.size(), 7U) << s;

  const long double shown = std::strtold(body.c_str(), nullptr);
  const long double exact = std::fabs(static_cast<long double>(x));
  const int e10 = static_cast<int>(std::floor(std::log10(exact)));
  // The unit of the seventh significant digit of the exact value (or of the rounded one after carry).
  const long double unit = std::pow(10.0L, e10 - 6);
  const long double diff = shown - exact;
  ASSERT_LE(std::fabs(diff), unit / 2 * (1 + 1e-12L)) << s << " for " << static_cast<double>(x);
  ASSERT_GT(diff, -unit / 2 * (1 - 1e-12L)) << "a half must round up: " << s;

  const int n = static_cast<int>(significant.size());
  const int shownExp = static_cast<int>(std::floor(std::log10(shown) + 1e-12L));
  const int e = shownExp - n + 1;
  const bool fixed = e >= -7 && e <= 7 && n + e <= 7;
  ASSERT_EQ(ePos == std::string::npos, fixed) << s;
}

TEST(FormatNumber, AgreesWithItsDefinitionOverManyFloats) {
  std::mt19937 rng(1992);
  std::uniform_int_distribution<std::uint32_t> bits;
  int checked = 0;
  while (checked < 200000) {
    const std::uint32_t b = bits(rng);
    float x;
    std::memcpy(&x, &b, sizeof x);
    if (!std::isfinite(x) || x == 0.0F || !std::isnormal(x)) continue;
    checkAgainstDefinition(x);
    if (HasFatalFailure()) return;
    ++checked;
  }
  // Whole numbers and amounts the programs actually show.
  for (int i = -100000; i <= 100000; i += 7)
    checkAgainstDefinition(static_cast<float>(i) + 0.25F);
}

}  // namespace
