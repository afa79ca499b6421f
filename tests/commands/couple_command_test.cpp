// benefits couple from the command line: figures worked by hand from SSA's published Case A (PIA
// $2,609.80, $1,826 at 62) for a worker whose spouse never worked, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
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

// SSA's 2026 Case A, born 1964 (the year alone: each age on January 1), in PUBLIC.WAG; a spouse
// born 1966 whose file holds no earnings in NONE.WAG.
void saveCouple() {
  WageTable wages;
  testing::addCaseAEarnings(wages);
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
  ASSERT_TRUE(saveWageFile("NONE.WAG", WageTable{}).ok());
}

std::vector<std::string> couple(std::vector<std::string> more) {
  std::vector<std::string> args = {"couple", "--wages",        "PUBLIC.WAG", "--born",
                                   "1964",   "--spouse-wages", "NONE.WAG",   "--spouse-born",
                                   "1966",   "--data-year",    "2026"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

const nlohmann::json& pairOf(const nlohmann::json& j, int first, int second) {
  const std::size_t i = static_cast<std::size_t>((first - 62) * 9 + (second - 62));
  return j["pairs"][i];
}

class CoupleCommand : public InTemporaryDirectory {};

// At the rate 0 no increase follows 2025, so every amount is in 2026's dollars: the worker's
// benefit at 67 is the PIA, $2,609; the spouse's part half of it, $1,304.90, and 25/36 % less a
// month before the spouse's normal age (January 2033).
TEST_F(CoupleCommand, ASpouseWhoNeverWorkedGetsHalfThePia) {
  saveCouple();
  const CommandRun run = benefitsCommand(couple({"--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("not insured (0 of the 40 credits needed): no retirement benefit of their own, the "
                         "spousal part only"),
            std::string::npos)
      << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["people"][0]["pia"], 2609.8);
  EXPECT_EQ(j["people"][0]["insured"], true);
  EXPECT_EQ(j["people"][1]["insured"], false);
  EXPECT_EQ(
      j["people"][1]["not_insured"],
      "not insured (0 of the 40 credits needed): no retirement benefit of their own, the spousal part only");
  ASSERT_EQ(j["pairs"].size(), 81U);
  struct Case {
    int first, second;
    const char* bothPaidFrom;
    std::array<int, 2> monthly, survivor;
  };
  const Case cases[] = {
      // Each at the normal age: [PIA, PIA / 2].
      {67, 67, "2033-01", {2609, 1304}, {2609, 2609}},
      // The spouse's part from the worker's start, 24 months early: 1,304.90 x 5/6.
      {67, 62, "2031-01", {2609, 1087}, {2609, 2609}},
      // The worker at 62 ($1,826, published); the survivor keeps 82.5 % of the PIA, the
      // widow(er)'s limit: $2,153.08.
      {62, 67, "2033-01", {1826, 1304}, {1826, 2153}},
      // Delayed to 70: 36 months of 8 % a year, 2,609.80 x 1.24 = 3,236.15.
      {70, 67, "2034-01", {3236, 1304}, {3236, 3236}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second));
    const auto& pair = pairOf(j, c.first, c.second);
    EXPECT_EQ(pair["ages"], nlohmann::json({c.first, c.second}));
    EXPECT_EQ(pair["both_paid_from"], c.bothPaidFrom);
    EXPECT_EQ(pair["monthly"], nlohmann::json(c.monthly));
    EXPECT_EQ(pair["survivor"], nlohmann::json(c.survivor));
  }
}

// The worker paid to the end of age 70 (December 2034, dying in January 2035), the spouse to the end
// of age 90 (December 2056): at 67 and 67 48 months of $2,609, 24 of the spouse's $1,304, nothing
// in the month of death, then 263 of the survivor's $2,609 from February 2035.
TEST_F(CoupleCommand, LifetimeTotalsWithAgesOfDeath) {
  saveCouple();
  const CommandRun run = benefitsCommand(couple({"--lives-to", "70,90", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(pairOf(j, 67, 67)["lifetime"], 48 * 2609 + 24 * 1304 + 263 * 2609);
  EXPECT_TRUE(j.contains("best"));
}

// Case A's worker starts at 62 in January 2026 and keeps earning the last year's $75,868 through
// December 2026: the excess over 2026's $24,480 withholds $25,694 at $1 for $2, charged against
// whole checks of $1,826 and the spouse's part paid on the worker's record with it (20 CFR
// 404.434(b)). The spouse, born 1966, can first be paid at 62 in January 2028, after the test's
// year: the worker's own checks alone are withheld, 15 of them would be needed but the year has 12.
// A start at 62 without --work-until stops work with the start, and nothing is withheld.
TEST_F(CoupleCommand, WorkAfterTheStartIsWithheld) {
  saveCouple();
  const CommandRun plain =
      benefitsCommand(couple({"--future-earnings", "last", "--lives-to", "70,90", "--json"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const CommandRun worked = benefitsCommand(
      couple({"--future-earnings", "last", "--work-until", "2026-12", "--lives-to", "70,90", "--json"}));
  ASSERT_EQ(worked.status, 0) << worked.err;
  const auto p = nlohmann::json::parse(plain.out);
  const auto w = nlohmann::json::parse(worked.out);
  // In January 2028, the first month both are paid, 2026's earnings are in the PIA in force (the
  // recomputation of January 2027), and so in the spouse's part on it; the lifetime loses 2026's
  // checks for more than the recomputation and the reduction figured again at the full age give.
  EXPECT_GT(pairOf(w, 62, 62)["monthly"][0].get<int>(), pairOf(p, 62, 62)["monthly"][0].get<int>());
  EXPECT_GT(pairOf(w, 62, 62)["monthly"][1].get<int>(), pairOf(p, 62, 62)["monthly"][1].get<int>());
  EXPECT_LT(pairOf(w, 62, 62)["lifetime"].get<long>(), pairOf(p, 62, 62)["lifetime"].get<long>());
}

// Case A's eligibility year, 2026, is published: in today's dollars (figured without projected
// increases) every grid and total is the same at any rate, and equal to the figures at the rate 0
// worked by hand above, while the payments in the dollars of the month paid grow with the rate.
TEST_F(CoupleCommand, TodaysDollarsDoNotMoveWithTheRate) {
  saveCouple();
  const CommandRun flat = benefitsCommand(couple({"--rate", "0", "--lives-to", "70,90", "--json"}));
  const CommandRun rising = benefitsCommand(couple({"--rate", "5", "--lives-to", "70,90", "--json"}));
  ASSERT_EQ(flat.status, 0) << flat.err;
  ASSERT_EQ(rising.status, 0) << rising.err;
  const auto f = nlohmann::json::parse(flat.out);
  const auto r = nlohmann::json::parse(rising.out);
  for (std::size_t i = 0; i < 81; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r["pairs"][i]["monthly_current_dollars"], f["pairs"][i]["monthly_current_dollars"]);
    EXPECT_EQ(r["pairs"][i]["survivor_current_dollars"], f["pairs"][i]["survivor_current_dollars"]);
    EXPECT_EQ(r["pairs"][i]["lifetime"], f["pairs"][i]["lifetime"]);
    EXPECT_EQ(f["pairs"][i]["monthly_current_dollars"], f["pairs"][i]["monthly"]);
  }
  EXPECT_EQ(pairOf(r, 67, 67)["monthly_current_dollars"], nlohmann::json({2609, 1304}));
  EXPECT_EQ(pairOf(r, 67, 67)["lifetime"], 48 * 2609 + 24 * 1304 + 263 * 2609);
  EXPECT_GT(pairOf(r, 67, 67)["monthly"][0].get<int>(), 2609);
  EXPECT_EQ(r["best"], f["best"]);
}

TEST_F(CoupleCommand, TextAndCsvOfTheSameFigures) {
  saveCouple();
  const CommandRun text = benefitsCommand(couple({"--first-name", "Jane", "--last-name", "Public"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("JANE PUBLIC, born 1964"), std::string::npos) << text.out;
  // The row of 67 in the grid of combined payments: 2,609 + 1,304 under 67.
  EXPECT_NE(text.out.find("3,913"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("the restricted application"), std::string::npos);
  std::size_t start = 0;
  while (start < text.out.size()) {
    const std::size_t end = text.out.find('\n', start);
    EXPECT_LE(end - start, 80U) << text.out.substr(start, end - start);
    start = end + 1;
  }
  const CommandRun csv = benefitsCommand(couple({"--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\r\n67,67,2033-01,2609,1304,3913,2609,2609,2609,1304,2609,2609\r\n"),
            std::string::npos)
      << csv.out;
}

TEST_F(CoupleCommand, BadInputIsRefusedWithItsReason) {
  saveCouple();
  std::filesystem::create_symlink("PUBLIC.WAG", "SAME.WAG");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-wages", "NONE.WAG", "--spouse-born",
        "1966", "--data-year", "1992"},
       1,
       "after 1992 only"},
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-wages", "SAME.WAG", "--spouse-born",
        "1966"},
       1,
       "PUBLIC.WAG and SAME.WAG are one wage file"},
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-wages", "GONE.WAG", "--spouse-born",
        "1966"},
       1,
       "GONE.WAG"},
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-last-name", "Gone", "--spouse-born",
        "1966"},
       1,
       "GONE.WAG"},
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-born", "1966"}, 2, "--spouse-wages"},
      {couple({"--json", "--csv"}), 2, "--csv and --json exclude each other"},
      {couple({"--lives-to", "85"}), 2, "--lives-to 85: give two whole ages"},
      {couple({"--spouse-future-earnings", "lots"}), 2, "--spouse-future-earnings lots"},
      {couple({"--work-until", "2051-01"}), 1,
       "--work-until 2051-01: the last month worked must be 1951-01 to 2050-12"},
      {couple({"--spouse-work-until", "1950-12"}), 1,
       "--spouse-work-until 1950-12: the last month worked must be"},
      {couple({"--work-until", "2030"}), 2, "--work-until 2030: give the last month worked as YYYY-MM"},
      {couple({"--spouse-work-until", "2030-13"}), 2, "--spouse-work-until 2030-13"},
      {{"couple", "--wages", "PUBLIC.WAG", "--born", "1964", "--spouse-wages", "NONE.WAG", "--spouse-born",
        "1966-02-30"},
       2,
       "--spouse-born 1966-02-30"},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(c.args);
    SCOPED_TRACE(c.says);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
}  // namespace benefits
