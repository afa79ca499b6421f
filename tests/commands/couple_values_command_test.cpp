// couple --sex from the command line: the values in each form, past pairs, what the values do not
// depend on, and the refusals of the three options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "command_run.hpp"
#include "tests/commands/benefits_command_run.hpp"
#include "tests/support/ssa_case_a.hpp"

namespace benefits {
namespace {

using test_support::CommandRun;
using test_support::InTemporaryDirectory;

// SSA's 2026 Case A, born 1964 (each age on January 1: 62 in January 2026), and a spouse born
// 1966 who never worked and is paid the spousal part alone.
class CoupleValuesCommand : public InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    WageTable wages;
    testing::addCaseAEarnings(wages);
    ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
    ASSERT_TRUE(saveWageFile("NONE.WAG", WageTable{}).ok());
  }
  static std::vector<std::string> couple(std::vector<std::string> more) {
    std::vector<std::string> args = {"couple",         "--wages",  "PUBLIC.WAG",    "--born", "1964",
                                     "--spouse-wages", "NONE.WAG", "--spouse-born", "1966"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

const nlohmann::json& pairOf(const nlohmann::json& j, int first, int second) {
  return j["pairs"][static_cast<std::size_t>((first - 62) * 9 + (second - 62))];
}

TEST_F(CoupleValuesCommand, JsonHasEveryPairsValueAndTheBestPair) {
  const CommandRun run = benefitsCommand(couple({"--sex", "female,male", "--as-of", "2026-06", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  // The first person's start at 62 (January 2026) is before the as-of month: every pair with it
  // is past, and has no value.
  for (int b = 62; b <= 70; ++b) {
    EXPECT_EQ(pairOf(j, 62, b)["past"], true);
    EXPECT_FALSE(pairOf(j, 62, b).contains("expected_value"));
  }
  EXPECT_FALSE(pairOf(j, 63, 62).contains("past"));
  ASSERT_TRUE(j["best_pair"].is_array());
  ASSERT_EQ(j["best_pair"].size(), 2U);
  const std::regex month("20[0-9][0-9]-(0[1-9]|1[0-2])");
  for (const auto& m : j["best_pair"])
    EXPECT_TRUE(std::regex_match(m.get<std::string>(), month)) << m;
  const nlohmann::json& ev = j["expected_values"];
  EXPECT_EQ(ev["as_of"], "2026-06");
  EXPECT_EQ(ev["sex"], nlohmann::json::array({"female", "male"}));
  EXPECT_EQ(ev["discount_percent"], 2);
  EXPECT_EQ(ev["dollars_of"], 2026);
  // June 2026 to the first person's 70 in January 2034, the spouse's 62 to 70: 92 and 97 months.
  ASSERT_EQ(ev["first_starts"].size(), 92U);
  EXPECT_EQ(ev["first_starts"][0], "2026-06");
  ASSERT_EQ(ev["second_starts"].size(), 97U);
  ASSERT_EQ(ev["values"].size(), 92U);
  // The best of every pair of months is the largest value, and no pair of ages beats it.
  double top = 0.0;
  for (const auto& row : ev["values"])
    for (const auto& v : row)
      top = std::max(top, v.get<double>());
  EXPECT_EQ(ev["best_value"].get<double>(), top);
  for (const auto& p : j["pairs"])
    if (p.contains("expected_value")) {
      EXPECT_LE(p["expected_value"].get<double>(), top);
    }
  EXPECT_EQ(ev["both_at_62"]["past"], true);
  EXPECT_GT(ev["both_at_70"]["expected_value"].get<double>(), 0.0);
  EXPECT_GT(ev["both_at_full_age"]["expected_value"].get<double>(), 0.0);
}

// The worker's PIA rests on 2026's published figures (62 in 2026), so in today's dollars the
// values are the same at any assumed rate; the lower the discount, the more later dollars count.
TEST_F(CoupleValuesCommand, ValuesInTodaysDollarsDoNotMoveWithTheRate) {
  const auto valuesAt = [&](std::vector<std::string> more) {
    more.insert(more.end(), {"--sex", "male,female", "--json"});
    const CommandRun run = benefitsCommand(couple(more));
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out)["expected_values"];
  };
  const nlohmann::json low = valuesAt({"--rate", "0"});
  const nlohmann::json high = valuesAt({"--rate", "7"});
  EXPECT_EQ(low["values"], high["values"]);
  EXPECT_EQ(low["best_value"], high["best_value"]);
  const nlohmann::json undiscounted = valuesAt({"--discount", "0"});
  EXPECT_GT(undiscounted["both_at_70"]["expected_value"].get<double>(),
            low["both_at_70"]["expected_value"].get<double>());
}

TEST_F(CoupleValuesCommand, TextAndCsvShowTheSameValues) {
  const CommandRun text = benefitsCommand(couple({"--sex", "unisex,unisex", "--as-of", "2026-02"}));
  ASSERT_EQ(text.status, 0) << text.err;
  std::istringstream lines(text.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 80U) << line;
  EXPECT_NE(text.out.find("SSA's\n2023 period life table"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("The best pair of months, $"), std::string::npos);
  EXPECT_NE(text.out.find("  both at 62            2026-01, 2028-01          past\n"), std::string::npos)
      << text.out;
  const CommandRun csv = benefitsCommand(couple({"--sex", "unisex,unisex", "--as-of", "2026-02", "--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find(",expected_value,past\r\n"), std::string::npos);
  EXPECT_NE(csv.out.find("\r\n62,62,2028-01,"), std::string::npos);
  const CommandRun json = benefitsCommand(couple({"--sex", "unisex,unisex", "--as-of", "2026-02", "--json"}));
  const nlohmann::json j = nlohmann::json::parse(json.out);
  // Each value of the CSV is the JSON's to the cent, and the grid's in thousands.
  const double v = pairOf(j, 67, 66)["expected_value"].get<double>();
  char cents[48];
  std::snprintf(cents, sizeof cents, ",%.2f,false\r\n", v);
  EXPECT_NE(csv.out.find(cents), std::string::npos) << cents;
  EXPECT_EQ(pairOf(j, 62, 66)["past"], true);
}

TEST_F(CoupleValuesCommand, BadOptionsAreRefusedWithNothingOnStandardOutput) {
  struct Case {
    std::vector<std::string> more;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"--sex", "male"}, 2, "--sex male: give the first person's and the spouse's"},
      {{"--sex", "male,man"}, 2, "each male, female or unisex"},
      {{"--sex", "male,female,unisex"}, 2, "--sex male,female,unisex"},
      {{"--sex", ",female"}, 2, "--sex ,female"},
      {{"--sex", "male,female", "--discount", "20.5"}, 1, "--discount 20.5: the real rate must be -5 to 20"},
      {{"--sex", "male,female", "--discount", "-5.01"}, 1, "the real rate must be -5 to 20"},
      {{"--sex", "male,female", "--discount", "two"}, 2, "--discount"},
      {{"--sex", "male,female", "--as-of", "2051-01"},
       1,
       "--as-of 2051-01: the month the values are taken at"},
      {{"--sex", "male,female", "--as-of", "1963-12"}, 1, "not come before either month of birth (1964-01)"},
      {{"--sex", "male,female", "--as-of", "2026-13"}, 2, "--as-of 2026-13: give the month"},
      {{"--sex", "male,female", "--as-of", "2026"}, 2, "--as-of 2026"},
      {{"--discount", "3"}, 2, "--discount goes with --sex"},
      {{"--as-of", "2026-01"}, 2, "--as-of goes with --sex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const CommandRun run = benefitsCommand(couple(c.more));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  // A value that cannot be read is said before a wage file that cannot be found.
  const CommandRun unread =
      benefitsCommand({"couple", "--wages", "GONE.WAG", "--born", "1964", "--spouse-wages", "NONE.WAG",
                       "--spouse-born", "1966", "--sex", "male"});
  EXPECT_EQ(unread.status, 2) << unread.err;
  EXPECT_NE(unread.err.find("--sex male"), std::string::npos) << unread.err;
  // The bounds themselves are taken.
  for (const char* discount : {"-5", "20"})
    EXPECT_EQ(benefitsCommand(couple({"--sex", "male,female", "--discount", discount, "--json"})).status, 0)
        << discount;
}

}  // namespace
}  // namespace benefits
