/*
 * Feeds typed text to two number readers and a year reader and compares the results with tables.
 * The strict reader takes the whole text or reports why not, while the lenient one gives a value
 * for whatever it is handed. Both must read a decimal point the same way in any locale, which one
 * test proves by switching the process to a decimal comma and back. The year reader is exact where
 * a float would round.
 */
#include "numbers/number_parse.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

using numbers::NumberStatus;
using numbers::parseNumber;
using numbers::parseStrictNumber;

struct StrictCase {
  const char* text;
  NumberStatus status;
  float value;
};

// The two rows beside the largest float mark the edge. The 39-digit number lies exactly halfway
// between FLT_MAX and 2 to the 128th, and rounding to even takes it out of range, so it is an
// overflow; 3.4028234e38 is nearer to FLT_MAX and becomes it.
TEST(ParseStrictNumber, AcceptsAndRefuses) {
  const StrictCase cases[] = {
      {"", NumberStatus::Empty, 0},
      {"   ", NumberStatus::Empty, 0},
      {"65", NumberStatus::Ok, 65},
      {"  65  ", NumberStatus::Ok, 65},
      {"-5", NumberStatus::Ok, -5},
      {"+5", NumberStatus::Ok, 5},
      {".5", NumberStatus::Ok, 0.5F},
      {"5.", NumberStatus::Ok, 5},
      {"12.25", NumberStatus::Ok, 12.25F},
      {"1E3", NumberStatus::Ok, 1000},
      {"1e-2", NumberStatus::Ok, 0.01F},
      {"2.5E+2", NumberStatus::Ok, 250},
      {"0.1", NumberStatus::Ok, 0.1F},
      {"1e-60", NumberStatus::Ok, 0},  // underflow becomes 0
      {"1.175494E-38", NumberStatus::Ok, 1.175494E-38F},
      {"1e-40", NumberStatus::Ok, 1e-40F},  // still the nearest single
      {"1e39", NumberStatus::Overflow, 0},
      {"-1e39", NumberStatus::Overflow, 0},
      {"340282356779733661637539395458142568448", NumberStatus::Overflow, 0},
      {"3.4028234e38", NumberStatus::Ok, FLT_MAX},
      {"1 2 3", NumberStatus::NotANumber, 0},
      {"- 5", NumberStatus::NotANumber, 0},
      {"5-", NumberStatus::NotANumber, 0},
      {".", NumberStatus::NotANumber, 0},
      {"+", NumberStatus::NotANumber, 0},
      {"1E", NumberStatus::NotANumber, 0},
      {"1E+", NumberStatus::NotANumber, 0},
      {"1d3", NumberStatus::NotANumber, 0},
      {"&H1F", NumberStatus::NotANumber, 0},
      {"12abc", NumberStatus::NotANumber, 0},
      {"25,000", NumberStatus::NotANumber, 0},
      {"1.2.3", NumberStatus::NotANumber, 0},
      {"inf", NumberStatus::NotANumber, 0},
      {"nan", NumberStatus::NotANumber, 0},
      {"0x10", NumberStatus::NotANumber, 0},
      {"5!", NumberStatus::NotANumber, 0},
  };
  for (const StrictCase& c : cases) {
    const auto r = parseStrictNumber(c.text);
    EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    // The value counts for accepted text alone; the 0 in the refused rows is just a filler.
    if (c.status == NumberStatus::Ok) {
      EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    }
  }
}

struct LenientCase {
  const char* text;
  float value;
};

// Reading stops where the text no longer fits a number: "1e3x" gives 1000, "1e+" drops its
// unfinished exponent and gives 1, and "--5" has no digit after its first sign and gives 0.
// Overflow is clamped to the largest float of that sign instead of being reported.
TEST(ParseNumber, ReadsTheLongestPrefix) {
  const LenientCase cases[] = {
      {"", 0},           {"3600", 3600},
      {" 3600 ", 3600},  {"1 2 3", 123},  // blanks are dropped wherever they stand
      {"1\t2\n3", 123},  {"- 5", -5},
      {"1.2.3", 1.2F},   {"12,000", 12},
      {"1e", 1},         {"1e+", 1},
      {"1e3x", 1000},    {"--5", 0},
      {"$100", 0},       {"abc", 0},
      {".", 0},          {".5", 0.5F},
      {"5.", 5},         {"DONE", 0},
      {"1e39", FLT_MAX}, {"-1e39", -FLT_MAX},
      {"1e-60", 0},      {"\r\n3600", 0},  // a carriage return is not a blank
  };
  for (const LenientCase& c : cases)
    EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

// Makes a locale whose decimal point is a comma current for numbers, compiling one if none is
// installed; false when neither works here.
bool useDecimalCommaLocale(const std::string& scratch) {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
  const std::string command = "localedef -i de_DE -f UTF-8 " + scratch + "/de_DE.UTF-8 >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  ::setenv("LOCPATH", scratch.c_str(), 1);
  // LOCPATH has to be set before this call, because that is how the C library finds the locale
  // just compiled into the scratch folder.
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(NumberReaders, IgnoreALocaleWithADecimalComma) {
  std::string scratch = (std::filesystem::temp_directory_path() / "numbers-locale-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's, so it needs the string's own writable
  // buffer.
  ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
  const bool ready = useDecimalCommaLocale(scratch);
  if (ready) {
    EXPECT_EQ(parseStrictNumber("5.5").value, 5.5F);
    EXPECT_EQ(parseStrictNumber("5,5").status, NumberStatus::NotANumber);
    // A reader that followed the locale would stop at the point and give 1.
    EXPECT_EQ(parseNumber("1.234568E+07"), 12345680.0F);
  }
  // The locale belongs to the whole process, so it goes back to "C" before other tests run. The
  // skip comes last because it leaves the function, and the cleanup must happen either way.
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  std::filesystem::remove_all(scratch);
  if (!ready) GTEST_SKIP() << "no locale with a decimal comma could be made";
}

}  // namespace

namespace numbers {
namespace {

// Floats near 2026 lie 1/8192 apart, about 0.00012, so "2026.00005" would round to 2026 exactly.
// The largest int is still a year here and one more is refused, as is a leading zero, though "0"
// alone is accepted.
TEST(ParseWholeYear, TakesDigitsAloneExactly) {
  EXPECT_EQ(parseWholeYear("1961"), 1961);
  EXPECT_EQ(parseWholeYear("0"), 0);
  EXPECT_EQ(parseWholeYear("2147483647"), 2147483647);
  // Each of these a float reader would take for a whole year, or the year next to it.
  for (const char* text : {"1961.00001", "2026.00005", "1961.0", "+2026", "-1961", "1.961e3", " 1961",
                           "1961 ", "01961", "", "2147483648", "99999999999999999999", "1961\n", "19 61"})
    EXPECT_EQ(parseWholeYear(text), std::nullopt) << text;
}

}  // namespace
}  // namespace numbers
