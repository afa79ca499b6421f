// benefits report's rows as the payments give them: the first month's due and the next January's
// delayed credits, worked by hand from the published series; work after a start withheld by the
// earnings test; every start month in the JSON; --work-until and its refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "command_run.hpp"
#include "tests/commands/benefits_command_run.hpp"

namespace benefits {
namespace {

using test_support::CommandRun;
using test_support::InTemporaryDirectory;

class ReportRows : public InTemporaryDirectory {};

// Worked by hand, apart from the program, from the published wage index (1977 9,779.44; 2023
// 66,621.80; 2024 69,846.57) at --rate 0.0301: the index of 2025 is 69,846.57 x 1.010301 =
// 70,566.06, the first bend point of 2027 $1,299. $7,000 in 2023 and 2024 index to $7,414.43 and
// $7,072.11; with $56,425 a year 2025-2032 (not indexed, from 60) the 35 years sum to $465,886.54:
// AIME $1,109, PIA 0.9 x 1,109 = $998.10. Each December from 2027 adds 0.0301 %, 30 cents to the
// dime: $999.90 in force in 2033 before December, $1,000.20 from it. So the published example of a
// PIA of $1,000: born 1965-03-15 (full age March 2032), a start in March 2033 has the 10 credits
// of 2032: 999.90 x 1.0667 = $1,066; from January 2034 all 12: 1,000.20 x 1.08 = $1,080. Born
// 1965-12-15 (full age December 2032), a start in December 2033: 1 credit, 1,000.20 x 1.00667 =
// $1,006, then $1,080.
void saveThousandDollarRecord() {
  WageTable wages;
  wages[2023] = 7'000.0F;
  wages[2024] = 7'000.0F;
  for (int y = 2025; y <= 2032; ++y)
    wages[y] = 56'425.0F;
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
}

std::vector<std::string> reportOf(const std::string& born) {
  return {"report", "--last-name", "Public", "--first-name", "Jane",  "--born",
          born,     "--year",      "2026",   "--rate",       "0.0301"};
}

TEST_F(ReportRows, AStartAt68PaysTheCreditsOfItsYearFromJanuary) {
  saveThousandDollarRecord();
  struct Case {
    const char* born;
    int startMonth;
    int first;
    const char* rowLine;
    const char* januaryLine;
  };
  const Case cases[] = {
      {"1965-03-15", 3, 1066, "Starting at age 68 in March 2033 (12 months late):        $    1066",
       "  from January 2034:                                      $    1080"},
      {"1965-12-15", 12, 1006, "Starting at age 68 in December 2033 (12 months late):     $    1006",
       "  from January 2034:                                      $    1080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born);
    std::vector<std::string> args = reportOf(c.born);
    const CommandRun text = benefitsCommand(args);
    ASSERT_EQ(text.status, 0) << text.err;
    const std::size_t row = text.out.find(c.rowLine);
    ASSERT_NE(row, std::string::npos) << text.out;
    const std::size_t next = text.out.find('\n', row) + 1;
    EXPECT_EQ(text.out.compare(next, std::string(c.januaryLine).size(), c.januaryLine), 0) << text.out;

    args.emplace_back("--json");
    const CommandRun json = benefitsCommand(args);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    const auto& at68 = j["claiming_ages"][6];
    EXPECT_EQ(at68["year"], 2033);
    EXPECT_EQ(at68["month"], c.startMonth);
    EXPECT_EQ(at68["monthly_benefit"], c.first);
    EXPECT_EQ(at68["monthly_benefit_from_january"], 1080);
    EXPECT_TRUE(at68["withheld_first_year"].is_null());
    // At 70 every credit is in from the start: 36 months, 1,000.20 x 1.24 = $1,240 (born in March,
    // March 2035, with the increase of December 2034: 1,000.50 x 1.24 = $1,240 as well).
    EXPECT_EQ(j["claiming_ages"][8]["monthly_benefit"], 1240);
    EXPECT_TRUE(j["claiming_ages"][8]["monthly_benefit_from_january"].is_null());
  }
}

// Every start month from the first at 62 to the month of 70, each the fields of a row: born
// 1965-03-15, 62 throughout April 2027, 70 in March 2035: 96 months, the whole ages among them.
TEST_F(ReportRows, TheJsonHoldsEveryStartMonth) {
  saveThousandDollarRecord();
  std::vector<std::string> args = reportOf("1965-03-15");
  args.emplace_back("--json");
  const CommandRun run = benefitsCommand(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  const auto& months = j["claiming_months"];
  ASSERT_EQ(months.size(), 96U);
  EXPECT_EQ(months.front()["year"], 2027);
  EXPECT_EQ(months.front()["month"], 4);
  EXPECT_EQ(months.back()["year"], 2035);
  EXPECT_EQ(months.back()["month"], 3);
  for (const auto& row : j["claiming_ages"]) {
    bool found = false;
    for (const auto& m : months)
      if (m["year"] == row["year"] && m["month"] == row["month"]) {
        EXPECT_EQ(m, row);
        found = true;
      }
    EXPECT_TRUE(found) << row;
  }
  // A start at 68 in May 2033 has 10 credits to December as March's has, 12 from January.
  for (const auto& m : months)
    if (m["year"] == 2033 && m["month"] == 5) {
      EXPECT_EQ(m["age"], 68);
      EXPECT_EQ(m["months_from_normal_age"], 14);
      EXPECT_EQ(m["monthly_benefit"], 1066);
      // 14 credits from January: 1,000.20 x (1 + 14 x 2/300) = $1,093.
      EXPECT_EQ(m["monthly_benefit_from_january"], 1093);
    }
}

// A worker who claims at 62 and keeps earning $176,000 to the full age: the earnings test withholds
// every check, and from the full age the reduction counts none of the 60 months, so that the
// benefit is the one a start at the full age pays (the same earnings counted). Born 1965-01-02: 62
// throughout January 2027, the full age in January 2032, so that no check of the full age's year
// comes before it. At --rate 0 no increase changes a check: the first year withholds twelve.
TEST_F(ReportRows, WorkAfterAStartAt62WithholdsEveryCheck) {
  WageTable wages;
  for (int y = 1987; y <= 2026; ++y)
    wages[y] = 60'000.0F;
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
  const std::vector<std::string> args = {"report", "--last-name",       "Public", "--first-name", "Jane",
                                         "--born", "1965-01-02",        "--year", "2026",         "--rate",
                                         "0",      "--future-earnings", "176000", "--work-until", "2031-12"};
  std::vector<std::string> jsonArgs = args;
  jsonArgs.emplace_back("--json");
  const CommandRun run = benefitsCommand(jsonArgs);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  const auto& at62 = j["claiming_ages"][0];
  ASSERT_EQ(at62["year"], 2027);
  ASSERT_EQ(at62["month"], 1);
  ASSERT_TRUE(at62["insured"]);
  EXPECT_EQ(at62["works_after_start"], true);
  EXPECT_EQ(at62["withheld_first_year"], 12 * at62["monthly_benefit"].get<int>());
  EXPECT_EQ(at62["months_withheld"], 60);
  EXPECT_EQ(at62["monthly_benefit_at_full_age"], j["claiming_ages"][5]["monthly_benefit"]);
  EXPECT_EQ(j["claiming_ages"][5]["months_from_normal_age"], 0);
  EXPECT_EQ(j["work_until"], nlohmann::json::parse(R"({"year": 2031, "month": 12})"));
  // A start at or after the full age has nothing to adjust.
  EXPECT_TRUE(j["claiming_ages"][5]["monthly_benefit_at_full_age"].is_null());

  const CommandRun text = benefitsCommand(args);
  EXPECT_NE(text.out.find("  withheld in 2027 (before what is paid back):"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  from the full age, January 2032, 60 months withheld:"), std::string::npos);
  EXPECT_NE(text.out.find("Work stops after December 2031"), std::string::npos);
  saveThousandDollarRecord();
  const CommandRun byDefault = benefitsCommand(reportOf("1965-03-15"));
  EXPECT_NE(byDefault.out.find("Work is taken to stop when each benefit starts"), std::string::npos);
}

TEST_F(ReportRows, WorkUntilIsAMonthOfTheTablesYears) {
  saveThousandDollarRecord();
  struct Case {
    const char* value;
    const char* edition;
    int status;
  };
  for (const Case& c : {Case{"1950-12", "2026", 1}, Case{"2051-01", "2026", 1}, Case{"2030-13", "2026", 2},
                        Case{"2030-6", "2026", 2}, Case{"1951-01", "2026", 0}, Case{"2050-12", "2026", 0},
                        Case{"2030-06", "1992", 1}}) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> args = {"report",
                                     "--last-name",
                                     "Public",
                                     "--first-name",
                                     "Jane",
                                     "--born",
                                     c.edition == std::string("1992") ? "1965" : "1965-03-15",
                                     "--year",
                                     "2026",
                                     "--work-until",
                                     c.value,
                                     "--data-year",
                                     c.edition};
    const CommandRun run = benefitsCommand(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status != 0) {
      EXPECT_NE(run.err.find("--work-until"), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace benefits
