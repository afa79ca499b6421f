#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"

namespace benefits {
namespace {

TEST(CalendarDates, OnlyDaysTheCalendarHasAreDatesOfBirth) {
  struct Case {
    BirthDate date;
    bool exists;
  };
  const Case cases[] = {
      {{1960, 2, 29}, true},  {{1961, 2, 29}, false}, {{2000, 2, 29}, true},  {{1900, 2, 29}, false},
      {{2100, 2, 29}, false}, {{1961, 2, 28}, true},  {{1966, 4, 31}, false}, {{1966, 4, 30}, true},
      {{1966, 12, 31}, true}, {{1966, 1, 31}, true},  {{1966, 13, 1}, false}, {{1966, 0, 1}, false},
      {{1966, 1, 0}, false},  {{1966, 6, 31}, false}, {{0, 1, 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isCalendarDate(c.date), c.exists) << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

TEST(CalendarDates, AreReadAsAYearADateOrAUsDate) {
  struct Case {
    const char* text;
    std::optional<BirthDate> date;
  };
  const Case cases[] = {
      {"1966", BirthDate{1966, 1, 2}},
      {"1966-07-19", BirthDate{1966, 7, 19}},
      {"7/19/1966", BirthDate{1966, 7, 19}},
      {"07/09/1966", BirthDate{1966, 7, 9}},
      {"2/29/1960", BirthDate{1960, 2, 29}},
      {"1960-02-29", BirthDate{1960, 2, 29}},
      {"1961-02-29", std::nullopt},
      {"2/29/1961", std::nullopt},
      {"1966-7-19", std::nullopt},
      {"1966-13-01", std::nullopt},
      {"13/1/1966", std::nullopt},
      {"7/19/66", std::nullopt},
      {"7/19/19666", std::nullopt},
      {"7//1966", std::nullopt},
      {"/19/1966", std::nullopt},
      {"7/19/1966/", std::nullopt},
      {"123/1/1966", std::nullopt},
      {"1966.5", std::nullopt},
      {" 1966", std::nullopt},
      {"196a", std::nullopt},
      {"0000", std::nullopt},
      {"", std::nullopt},
      {"1966-07-19x", std::nullopt},
      {"1966/07/19", std::nullopt},
      // A wrong separator, or a month or day in three digits, however valid its value.
      {"1966-07x19", std::nullopt},
      {"1966x07-19", std::nullopt},
      {"012/1/1966", std::nullopt},
      {"1/012/1966", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readBirthDate(c.text), c.date) << '"' << c.text << '"';
}

// Every figure by hand from the rules: the day before the birthday attains the age; the year of that
// day is the schedule's year of birth; 62 starts in the first month the person is 62 throughout, 63
// to 70 in the month attained; the normal retirement age (65 up to 1937, 65 and 2 months for 1938,
// 66 for 1943-54, 66 and 2 months for 1955, 66 and 10 months for 1959, 67 from 1960) is attained in
// the normal-retirement month.
struct MonthCase {
  const char* name;
  BirthDate born;
  int scheduleYear;
  CalendarMonth normalMonth;
  CalendarMonth at62;
  int monthsAt62;
  CalendarMonth at63;
  CalendarMonth at70;
  int monthsAt70;
};

class StartingMonths : public ::testing::TestWithParam<MonthCase> {};

TEST_P(StartingMonths, FollowTheDayBeforeTheBirthday) {
  const MonthCase& c = GetParam();
  EXPECT_EQ(scheduleBirthYear(c.born), c.scheduleYear);
  EXPECT_EQ(normalRetirementMonth(c.born), c.normalMonth);
  const CalendarMonth at62 = firstMonthAtAge(c.born, 62);
  EXPECT_EQ(at62, c.at62);
  EXPECT_EQ(monthsFromNormalRetirement(c.born, at62), c.monthsAt62);
  EXPECT_EQ(firstMonthAtAge(c.born, 63), c.at63);
  const CalendarMonth at70 = firstMonthAtAge(c.born, 70);
  EXPECT_EQ(at70, c.at70);
  EXPECT_EQ(monthsFromNormalRetirement(c.born, at70), c.monthsAt70);
  // At the normal-retirement month itself neither reduction nor credit; a start after 70 has no
  // more credit than one at 70.
  EXPECT_EQ(monthsFromNormalRetirement(c.born, c.normalMonth), 0);
  EXPECT_EQ(monthsFromNormalRetirement(c.born, at70.plusMonths(14)), c.monthsAt70);
}

INSTANTIATE_TEST_SUITE_P(
    BirthDates, StartingMonths,
    ::testing::Values(
        // A year given alone: every age on January 1, 62 paid from January, 60 months early.
        MonthCase{"January2", {1960, 1, 2}, 1960, {2027, 1}, {2022, 1}, -60, {2023, 1}, {2030, 1}, 36},
        // Attains each age on December 31 of the year before: counts as born in 1959 (66 and 10).
        MonthCase{"January1", {1960, 1, 1}, 1959, {2026, 10}, {2022, 1}, -57, {2022, 12}, {2029, 12}, 38},
        MonthCase{"July19", {1966, 7, 19}, 1966, {2033, 7}, {2028, 8}, -59, {2029, 7}, {2036, 7}, 36},
        // Born on the 1st: attains 62 on July 31, so 62 throughout August, the month of birth.
        MonthCase{"August1", {1966, 8, 1}, 1966, {2033, 7}, {2028, 8}, -59, {2029, 7}, {2036, 7}, 36},
        // Born on the 2nd: attains 62 on August 1, 62 throughout August.
        MonthCase{"August2", {1966, 8, 2}, 1966, {2033, 8}, {2028, 8}, -60, {2029, 8}, {2036, 8}, 36},
        MonthCase{"August15", {1966, 8, 15}, 1966, {2033, 8}, {2028, 9}, -59, {2029, 8}, {2036, 8}, 36},
        MonthCase{"December31", {1960, 12, 31}, 1960, {2027, 12}, {2023, 1}, -59, {2023, 12}, {2030, 12}, 36},
        // No February 29 in 2022: the day before the birthday is February 28 all the same.
        MonthCase{"February29", {1960, 2, 29}, 1960, {2027, 2}, {2022, 3}, -59, {2023, 2}, {2030, 2}, 36},
        MonthCase{"March15Of1955", {1955, 3, 15}, 1955, {2021, 5}, {2017, 4}, -49, {2018, 3}, {2025, 3}, 46},
        MonthCase{"June1Of1943", {1943, 6, 1}, 1943, {2009, 5}, {2005, 6}, -47, {2006, 5}, {2013, 5}, 48},
        // Counts as born in 1937 (65) rather than 1938 (65 and 2 months).
        MonthCase{
            "January1Of1938", {1938, 1, 1}, 1937, {2002, 12}, {2000, 1}, -35, {2000, 12}, {2007, 12}, 60},
        MonthCase{"January2Of1938", {1938, 1, 2}, 1938, {2003, 3}, {2000, 1}, -38, {2001, 1}, {2008, 1}, 58},
        // The earliest date of birth the program takes counts as born in 1917; attaining 62 on
        // December 31, 1979, before the whole-month rule, it could start in December.
        MonthCase{
            "January1Of1918", {1918, 1, 1}, 1917, {1982, 12}, {1979, 12}, -36, {1980, 12}, {1987, 12}, 60}),
    [](const ::testing::TestParamInfo<MonthCase>& info) { return std::string(info.param.name); });

// A year of birth alone gives the months of the whole-year computation: every age in January of the
// year of birth + the age, and the months from the normal age those of whole years.
TEST(StartingMonths, AYearAloneStartsEveryAgeInItsJanuary) {
  struct Case {
    int year;
    int normalAgeMonths;
  };
  for (const Case c : {Case{1937, 780}, Case{1943, 792}, Case{1955, 794}, Case{1959, 802}, Case{1966, 804}}) {
    const BirthDate born = bornInYear(c.year);
    EXPECT_EQ(scheduleBirthYear(born), c.year);
    for (int age = 62; age <= 70; ++age) {
      const CalendarMonth first = firstMonthAtAge(born, age);
      EXPECT_EQ(first, (CalendarMonth{c.year + age, 1})) << c.year << " at " << age;
      EXPECT_EQ(monthsFromNormalRetirement(born, first), age * 12 - c.normalAgeMonths)
          << c.year << " at " << age;
    }
  }
}

TEST(StartingMonths, LaterAgesStartInTheMonthAttained) {
  const BirthDate born{1966, 7, 19};
  for (int age = 63; age <= 70; ++age)
    EXPECT_EQ(firstMonthAtAge(born, age), (CalendarMonth{1966 + age, 7})) << age;
}

// An increase is in the benefits from its effective month: June for 1975-1982, December from 1983.
TEST(StartingMonths, IncreasesFromTheirEffectiveMonth) {
  struct Case {
    CalendarMonth month;
    int lastIncrease;
  };
  const Case cases[] = {
      {{2023, 1}, 2022},  {{2023, 11}, 2022}, {{2023, 12}, 2023}, {{1980, 5}, 1979},
      {{1980, 6}, 1980},  {{1982, 5}, 1981},  {{1982, 6}, 1982},  {{1982, 11}, 1982},
      {{1982, 12}, 1982}, {{1983, 6}, 1982},  {{1983, 11}, 1982}, {{1983, 12}, 1983},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lastIncreaseYear(c.month), c.lastIncrease) << c.month.year << '/' << c.month.month;
}

// SSA's maximum-earner table for 62 in 2026 assumes a January birthday after the 2nd: $2,969. Born
// January 15, 1964, at the taxable maximum 1986-2025: AIME $14,358 (an independent model of rules
// 1-4), PIA 90 % x 1,286 + 32 % x 6,463 + 15 % x 6,609 = $4,216.91 -> $4,216.90. The first month at
// 62 is February 2026, 59 months before January 2031, with no increase yet (those from December
// 2026 on): $4,216.90 x (192 - 23) / 240 = $2,969.40 -> $2,969, where January 2026 (60 months)
// would give $2,951.
TEST(StartingMonths, GiveSsasMaximumAt62For2026) {
  const BirthDate born{1964, 1, 15};
  const CalendarMonth first = firstMonthAtAge(born, 62);
  EXPECT_EQ(first, (CalendarMonth{2026, 2}));
  EXPECT_EQ(normalRetirementMonth(born), (CalendarMonth{2031, 1}));
  EXPECT_LT(lastIncreaseYear(first), scheduleBirthYear(born) + 62);
  const int months = monthsFromNormalRetirement(born, first);
  EXPECT_EQ(months, -59);
  EXPECT_EQ(adjustedForStartingAge(4'216'90, months, scheduleBirthYear(born)) / 100, 2969);
}

TEST(CalendarMonths, CountAcrossYears) {
  struct Case {
    CalendarMonth from;
    int months;
    CalendarMonth to;
  };
  const Case cases[] = {
      {{2028, 8}, 59, {2033, 7}},  {{2022, 12}, 1, {2023, 1}},    {{2023, 1}, -1, {2022, 12}},
      {{1960, 1}, 804, {2027, 1}}, {{1959, 12}, 802, {2026, 10}}, {{2026, 3}, 0, {2026, 3}},
      {{2026, 3}, -25, {2024, 2}}, {{1918, 1}, -13, {1916, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.year) + "/" + std::to_string(c.from.month) + " + " +
                 std::to_string(c.months));
    EXPECT_EQ(c.from.plusMonths(c.months), c.to);
    EXPECT_EQ(monthsBetween(c.from, c.to), c.months);
    EXPECT_EQ(monthsBetween(c.to, c.from), -c.months);
  }
  EXPECT_LT((CalendarMonth{2022, 12}), (CalendarMonth{2023, 1}));
  EXPECT_LT((CalendarMonth{2023, 1}), (CalendarMonth{2023, 2}));
  EXPECT_EQ((CalendarMonth{2025, 12}.januaryOfNextYear()), (CalendarMonth{2026, 1}));
  EXPECT_EQ((CalendarMonth{2025, 1}.januaryOfNextYear()), (CalendarMonth{2026, 1}));
  EXPECT_EQ(monthOf(BirthDate{1961, 7, 4}), (CalendarMonth{1961, 7}));
}

TEST(CalendarMonths, LeapYearsAndTheDaysOfAMonth) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {{1960, 2, 29},  {1961, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {1966, 4, 30},
                        {1966, 12, 31}, {1966, 1, 31}, {1966, 0, 0},  {1966, 13, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
  EXPECT_TRUE(isLeapYear(1960));
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2000));
}

}  // namespace
}  // namespace benefits
