// benefits report --sex from the command line: SSA's Case A (PIA $2,609.80, $1,826 a month from
// January 2026 at 62, born 1964 and so 62 throughout that January) valued by a second working of the
// method that reads the life table's file, the break-even ages worked by hand, the past starts, the
// text and its chart, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "command_run.hpp"
#include "tests/commands/benefits_command_run.hpp"
#include "tests/support/life_table_model.hpp"
#include "tests/support/ssa_case_a.hpp"

namespace benefits {
namespace {

using test_support::CommandRun;
using test_support::InTemporaryDirectory;

constexpr int AGE_AT_2026 = 62 * 12;
constexpr int MONTHS_TO_LIVE = 120 * 12 - AGE_AT_2026;

std::vector<std::string> report(std::vector<std::string> more) {
  std::vector<std::string> args = {"report", "--last-name", "PUBLIC", "--first-name", "CASE",      "--born",
                                   "1964",   "--year",      "2026",   "--wages",      "PUBLIC.WAG"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// `amount` a month from `fromMonth` months after January 2026 for life.
std::vector<double> paidFrom(int fromMonth, double amount, int months = MONTHS_TO_LIVE) {
  std::vector<double> out(static_cast<std::size_t>(months), 0.0);
  for (int k = fromMonth; k < months; ++k)
    out[static_cast<std::size_t>(k)] = amount;
  return out;
}

const nlohmann::json& monthRow(const nlohmann::json& j, const std::string& month) {
  // A row names its start as the report's rows do: the year and the month in numbers.
  for (const nlohmann::json& row : j["claiming_months"])
    if (std::to_string(row["year"].get<int>()) + "-" + (row["month"].get<int>() < 10 ? "0" : "") +
            std::to_string(row["month"].get<int>()) ==
        month)
      return row;
  throw std::runtime_error("no row for " + month);
}

class ReportExpectedValues : public InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    WageTable wages;
    testing::addCaseAEarnings(wages);
    ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
    ASSERT_TRUE(saveWageFile("NONE.WAG", WageTable{}).ok());
  }
  nlohmann::json json(std::vector<std::string> more) {
    more.push_back("--json");
    const CommandRun run = benefitsCommand(report(std::move(more)));
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  test_support::LifeTableModel model{LIFE_TABLE_FILE};
};

// At 62 $1,826 from January 2026, at the full age $2,609 from January 2031, at 70 $3,236
// (124 % of the PIA) from January 2034; in 2026 dollars at any rate, since 2026 is published.
TEST_F(ReportExpectedValues, EachStartIsValuedByTheTableInTodaysDollarsAtAnyRate) {
  struct Case {
    std::vector<std::string> options;
    test_support::TableSex sex;
    double discount;
  };
  const Case cases[] = {
      {{"--sex", "male"}, test_support::TableSex::male, 0.02},  // the default discount
      {{"--sex", "female", "--discount", "0"}, test_support::TableSex::female, 0.0},
      {{"--sex", "unisex", "--discount", "4.5"}, test_support::TableSex::unisex, 0.045},
  };
  for (const Case& c : cases) {
    std::vector<std::string> atZero = c.options;
    atZero.insert(atZero.end(), {"--rate", "0"});
    std::vector<std::string> atFive = c.options;
    atFive.insert(atFive.end(), {"--rate", "5"});
    const nlohmann::json zero = json(atZero);
    const nlohmann::json five = json(atFive);
    const std::string name = c.options[1];
    ASSERT_EQ(zero["claiming_months"].size(), 97U) << name;
    EXPECT_EQ(zero["claiming_months"].front()["year"], 2026);
    EXPECT_EQ(zero["claiming_months"].front()["month"], 1);
    EXPECT_EQ(zero["claiming_months"].back()["year"], 2034);
    EXPECT_EQ(zero["claiming_months"].back()["month"], 1);
    for (std::size_t k = 0; k < 97; ++k)
      EXPECT_EQ(zero["claiming_months"][k]["expected_value"], five["claiming_months"][k]["expected_value"])
          << name << " " << zero["claiming_months"][k]["month"];
    for (std::size_t k = 0; k < 9; ++k)
      EXPECT_EQ(zero["claiming_ages"][k]["expected_value"], five["claiming_ages"][k]["expected_value"])
          << name;

    const double at62 = model.expectedValue(c.sex, AGE_AT_2026, paidFrom(0, 1826), c.discount);
    const double atFull = model.expectedValue(c.sex, AGE_AT_2026, paidFrom(60, 2609), c.discount);
    const double at70 = model.expectedValue(c.sex, AGE_AT_2026, paidFrom(96, 3236), c.discount);
    EXPECT_NEAR(zero["claiming_ages"][0]["expected_value"].get<double>(), at62, 0.006) << name;
    EXPECT_NEAR(zero["claiming_ages"][5]["expected_value"].get<double>(), atFull, 0.006) << name;
    EXPECT_NEAR(zero["claiming_ages"][8]["expected_value"].get<double>(), at70, 0.006) << name;
    const nlohmann::json& against = zero["expected_values"]["against"];
    EXPECT_NEAR(against["at_62"]["expected_value"].get<double>(), at62, 0.006);
    EXPECT_NEAR(against["full_retirement_age"]["expected_value"].get<double>(), atFull, 0.006);
    EXPECT_EQ(against["at_70"]["month"], "2034-01");
    EXPECT_EQ(zero["expected_values"]["sex"], name);
    EXPECT_EQ(zero["expected_values"]["age_at_as_of"], (nlohmann::json{{"years", 62}, {"months", 0}}));
    EXPECT_EQ(zero["expected_values"]["discount_percent"].get<double>(), c.discount * 100);

    // The best month is the highest of the rows, and no row is above it.
    const nlohmann::json& best = monthRow(zero, zero["best_month"].get<std::string>());
    for (const nlohmann::json& row : zero["claiming_months"])
      EXPECT_LE(row["expected_value"].get<double>(), best["expected_value"].get<double>()) << row["month"];
    EXPECT_EQ(zero["expected_values"]["best"]["expected_value"], best["expected_value"]);
  }
}

// 1,826 d = 2,609 (d - 60) at d = 199.9, 1,826 d = 3,236 (d - 96) at 220.3, 2,609 (d - 60) = 3,236
// (d - 96) at 245.8: a death in the next whole month has the later start caught up.
TEST_F(ReportExpectedValues, BreakEvenAgesAreWhereTheTotalsMeet) {
  const nlohmann::json j = json({"--sex", "female", "--rate", "2.5"});
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"earlier": "2026-01", "later": "2031-01", "death_month": "2042-09", "age": {"years": 78, "months": 8}},
    {"earlier": "2026-01", "later": "2034-01", "death_month": "2044-06", "age": {"years": 80, "months": 5}},
    {"earlier": "2031-01", "later": "2034-01", "death_month": "2046-07", "age": {"years": 82, "months": 6}}])");
  EXPECT_EQ(j["expected_values"]["break_even"], expected);
}

// Valued from June 2026: the starts of January to May are past, with no value; the rest are valued
// at 62 and 5 months.
TEST_F(ReportExpectedValues, StartsBeforeTheAsOfMonthArePast) {
  const nlohmann::json j = json({"--sex", "male", "--as-of", "2026-06", "--discount", "1"});
  for (int k = 0; k < 5; ++k) {
    const nlohmann::json& row = j["claiming_months"][static_cast<std::size_t>(k)];
    EXPECT_EQ(row["past"], true) << row["month"];
    EXPECT_TRUE(row["expected_value"].is_null()) << row["month"];
  }
  EXPECT_FALSE(j["claiming_months"][5].contains("past"));
  EXPECT_EQ(j["claiming_ages"][0]["past"], true);
  EXPECT_TRUE(j["claiming_ages"][0]["expected_value"].is_null());
  EXPECT_EQ(j["expected_values"]["against"]["at_62"]["past"], true);
  EXPECT_EQ(j["expected_values"]["break_even"][0]["past"], true);
  EXPECT_EQ(j["expected_values"]["as_of"], "2026-06");
  const double atFull = model.expectedValue(test_support::TableSex::male, AGE_AT_2026 + 5,
                                            paidFrom(55, 2609, MONTHS_TO_LIVE - 5), 0.01);
  EXPECT_NEAR(j["claiming_ages"][5]["expected_value"].get<double>(), atFull, 0.006);

  const CommandRun text = benefitsCommand(report({"--sex", "male", "--as-of", "2026-06"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("  At 62, January 2026: past.\n"), std::string::npos) << text.out;
}

// The text after the report: what the values assume, the chart, the grid, the best against the
// three ages, every line within 80 columns in any locale.
TEST_F(ReportExpectedValues, TextSaysWhatTheValuesAssumeAndDrawsThemWithin80Columns) {
  const nlohmann::json j = json({"--sex", "male"});
  const CommandRun run = benefitsCommand(report({"--sex", "male"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& out = run.out;
  std::string words = out;  // the sentences as words, wherever the lines break
  std::replace(words.begin(), words.end(), '\n', ' ');
  for (const char* said :
       {"WHEN TO START", "SSA's 2023 period life table", "not one's own", "2026 dollars",
        "discounted at 2 % a year above inflation", "(the default)", "Taxes are not modelled.",
        "Expected value by starting month, in 2026 dollars", "The best start: "})
    EXPECT_NE(words.find(said), std::string::npos) << said;
  const std::string best = j["best_month"].get<std::string>();
  EXPECT_NE(out.find("the best, " + best), std::string::npos) << out;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::size_t characters = 0;
    for (const char c : line)
      characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    EXPECT_LE(characters, 80U) << line;
  }
  // The grid's row of 70 holds its one start, in thousands to the hundred.
  char at70[32];
  std::snprintf(at70, sizeof at70, "\n  70%6.1f\n",
                j["claiming_ages"][8]["expected_value"].get<double>() / 1000);
  EXPECT_NE(out.find(at70), std::string::npos) << at70;
}

TEST_F(ReportExpectedValues, WithoutSexTheReportIsAsBefore) {
  const nlohmann::json j = json({});
  EXPECT_FALSE(j.contains("best_month"));
  EXPECT_FALSE(j.contains("expected_values"));
  EXPECT_FALSE(j["claiming_ages"][0].contains("expected_value"));
}

TEST_F(ReportExpectedValues, RefusesWhatItCannotValue) {
  struct Case {
    std::vector<std::string> options;
    int status;
    std::string words;
  };
  const std::vector<Case> cases = {
      {{"--sex", "Male"}, 2, "--sex Male: give male, female or unisex"},
      {{"--sex", "other"}, 2, "give male, female or unisex"},
      {{"--sex", "male", "--discount", "20.01"},
       1,
       "--discount 20.01: the real discount rate must be -5 to 20 %"},
      {{"--sex", "male", "--discount", "-5.5"}, 1, "must be -5 to 20 %"},
      {{"--sex", "male", "--discount", "1e3"}, 1, "must be -5 to 20 %"},
      {{"--sex", "male", "--discount", "two"}, 2, "--discount \"two\" is not a number"},
      {{"--sex", "male", "--as-of", "2051-01"}, 1, "--as-of 2051-01: the month must be 1951-01 to 2050-12"},
      {{"--sex", "male", "--as-of", "1950-12"}, 1, "1951-01 to 2050-12"},
      {{"--sex", "male", "--as-of", "1963-12"}, 1, "before the month of birth (1964-01)"},
      {{"--sex", "male", "--as-of", "2026-13"}, 2, "--as-of 2026-13: give the month valued from as YYYY-MM"},
      {{"--sex", "male", "--as-of", "2026"}, 2, "as YYYY-MM"},
      {{"--discount", "2"}, 2, "--discount values the starting months: give --sex with it"},
      {{"--as-of", "2026-01"}, 2, "--as-of values the starting months: give --sex with it"},
      {{"--sex", "male", "--data-year", "1992", "--rate", "3"}, 1, "editions after 1992 only"},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(report(c.options));
    EXPECT_EQ(run.status, c.status) << c.words << ": " << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.words;
  }
  // The ends of the range are taken.
  for (const char* discount : {"-5", "20"}) {
    const CommandRun run = benefitsCommand(report({"--sex", "male", "--discount", discount, "--json"}));
    EXPECT_EQ(run.status, 0) << discount << ": " << run.err;
  }
}

// A worker with 20 of the 40 credits: no start pays, so there is no best, and the text says why.
TEST_F(ReportExpectedValues, ANotInsuredWorkerHasNoBestStart) {
  WageTable wages;
  for (int y = 2000; y <= 2004; ++y)
    wages[y] = 50'000.0F;
  ASSERT_TRUE(saveWageFile("SHORT.WAG", wages).ok());
  std::vector<std::string> args = report({"--sex", "female", "--json"});
  args[10] = "SHORT.WAG";
  const CommandRun run = benefitsCommand(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_TRUE(j["best_month"].is_null());
  for (const nlohmann::json& row : j["claiming_months"]) {
    EXPECT_EQ(row["insured"], false) << row["month"];
    EXPECT_EQ(row["expected_value"], 0) << row["month"];
  }
  args.pop_back();
  const CommandRun text = benefitsCommand(args);
  EXPECT_NE(text.out.find("No start month from 62 to 70 pays a benefit: not insured."), std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace benefits
