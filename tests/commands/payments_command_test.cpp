// benefits payments from the command line: SSA's published Case A (PIA $2,609.80, $1,826 at 62,
// born 1964 and so 62 throughout January 2026), its earnings test worked by hand, and the refusals.
#include <gtest/gtest.h>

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

// Writes both wage files under relative names, so it must run before a command that reads them.
// The ASSERT macros only return from this helper: after a failed save the calling test still goes
// on. NONE.WAG holds an empty table, for the refusal of a worker with no credits.
void saveCaseA() {
  WageTable wages;
  testing::addCaseAEarnings(wages);
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
  ASSERT_TRUE(saveWageFile("NONE.WAG", WageTable{}).ok());
}

// The caller's options go after the fixed ones and replace none of them, so a case that needs
// another --wages or --start, or leaves one out, spells out its whole argument list.
std::vector<std::string> payments(std::vector<std::string> more) {
  std::vector<std::string> args = {"payments", "--wages", "PUBLIC.WAG", "--born",
                                   "1964",     "--start", "2026-01"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class PaymentsCommand : public InTemporaryDirectory {};

// No work after the start and no increase after 2025 at the rate 0: $1,826 every month, and at
// the full age (January 2031) the 60 months of reduction stand.
TEST_F(PaymentsCommand, ASimpleStartPaysSsasFigureToTheFullAge) {
  saveCaseA();
  const CommandRun run = benefitsCommand(payments({"--json", "--through", "2031"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["start"], "2026-01");
  EXPECT_EQ(j["data_year"], 2026);
  // January 2026 to December 2031 is 6 x 12 = 72 months. The size is asserted before the rows are
  // read because indexing a const JSON array past its end is undefined.
  ASSERT_EQ(j["months"].size(), 72U);
  EXPECT_EQ(j["months"][0]["due"], 1826);
  EXPECT_EQ(j["months"][0]["pia_in_force"], 2609.8);
  EXPECT_EQ(j["months"][0]["paid"], 1826);
  EXPECT_EQ(j["years"][0]["paid"], 12 * 1826);
  EXPECT_EQ(j["from_january"]["due"], 1826);
  EXPECT_EQ(j["full_age_adjustment"]["month"], "2031-01");
  EXPECT_EQ(j["full_age_adjustment"]["months_withheld"], 0);
  EXPECT_EQ(j["full_age_adjustment"]["reduction_months"], 60);
  EXPECT_EQ(j["full_age_adjustment"]["due"], 1826);

  const CommandRun text = benefitsCommand(payments({"--through", "2026"}));
  ASSERT_EQ(text.status, 0) << text.err;
  // The 60 months cost 36 x 5/9 % + 24 x 5/12 % = 30 %: 2,609.80 x 0.70 = 1,826.86, cut to the
  // dime 1,826.80 and then to the dollar 1,826.
  EXPECT_NE(text.out.find("  2026-01      2,609.80     -60     1,826.80    1,826         0     1,826\n"),
            std::string::npos)
      << text.out;
  // The full age lies beyond --through 2026, yet the sentence on it is still expected: the end of
  // the table does not limit the adjustment.
  EXPECT_NE(text.out.find("At the full retirement age, January 2031: 0 months withheld, 60 months of "
                          "reduction, $1,826 a month."),
            std::string::npos)
      << text.out;
}

// $100,000 earned in 2026 against $24,480: $37,760 to withhold, more than the year's twelve
// checks of $1,826 ($21,912); the rest is not carried into 2027. The twelve months withheld leave
// 48 months of reduction at the full age.
TEST_F(PaymentsCommand, WorkAfterTheStartIsWithheldAndCountedAtTheFullAge) {
  saveCaseA();
  const CommandRun run =
      benefitsCommand(payments({"--json", "--future-earnings", "100000", "--work-until", "2026-12"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  const nlohmann::json& y2026 = j["years"][0];
  EXPECT_EQ(y2026["earnings"], 100000);
  EXPECT_EQ(y2026["exempt"], 24480);
  // Half of 100,000 - 24,480 = 75,520 is 37,760, but no more than the year's checks can be held
  // back.
  EXPECT_EQ(y2026["withheld"], 21912);
  // The checks withheld come to less than the amount to withhold, so nothing is due back.
  EXPECT_EQ(y2026["refund"], 0);
  EXPECT_EQ(y2026["paid"], 0);
  // Work ended in December 2026, so a figure here could only be the $15,848 left over from that
  // year.
  EXPECT_EQ(j["years"][1]["withheld"], 0);
  // Without --through the months run to December 2050.
  EXPECT_EQ(j["months"].back()["month"], "2050-12");
  EXPECT_EQ(j["full_age_adjustment"]["months_withheld"], 12);
  EXPECT_EQ(j["full_age_adjustment"]["reduction_months"], 48);
  // This run leaves out the earnings options, so its January row is the one paid in full, not the
  // withheld one above.
  const CommandRun csv = benefitsCommand(payments({"--csv", "--through", "2026"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("month,2026-01,2609.80,-60,1826.80,1826,,,0,,1826\r\n"), std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find("year,2026,"), std::string::npos);
}

TEST_F(PaymentsCommand, RefusesWhatItCannotCompute) {
  saveCaseA();
  // Status 2 is for a command line that is incomplete, malformed or contradictory; status 1 is for
  // one that reads well but names a month, year or file that cannot be used, or a worker who is
  // not insured.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string words;
  };
  // The months refused for --start and --work-until lie just outside their ranges: 2025-12 and
  // 2034-02 around 2026-01 to 2034-01, 1950-12 and 2051-01 around 1951-01 to 2050-12.
  const std::vector<Case> cases = {
      {payments({"--data-year", "1992"}), 1, "editions after 1992 only"},
      {{"payments", "--wages", "PUBLIC.WAG", "--born", "1964"}, 2, "--start"},
      {{"payments", "--born", "1964", "--start", "2026-01"}, 2, "--wages FILE or --last-name NAME"},
      {{"payments", "--wages", "PUBLIC.WAG", "--born", "1964", "--start", "2026-13"}, 2, "YYYY-MM"},
      {{"payments", "--wages", "PUBLIC.WAG", "--born", "1964", "--start", "2025-12"},
       1,
       "from the first month at 62 (2026-01) to the month of 70 (2034-01)"},
      {{"payments", "--wages", "PUBLIC.WAG", "--born", "1964", "--start", "2034-02"}, 1, "the month of 70"},
      {payments({"--work-until", "2030"}), 2, "YYYY-MM"},
      {payments({"--work-until", "1950-12"}), 1, "1951-01 to 2050-12"},
      {payments({"--work-until", "2051-01"}), 1, "1951-01 to 2050-12"},
      {payments({"--through", "2025"}), 1, "--through 2025"},
      {payments({"--json", "--csv"}), 2, "--csv and --json exclude each other"},
      {{"payments", "--wages", "NONE.WAG", "--born", "1964", "--start", "2026-01"},
       1,
       "not insured in January 2026: 0 of the 40 credits needed"},
      {{"payments", "--wages", "MISSING.WAG", "--born", "1964", "--start", "2026-01"}, 1, "MISSING.WAG"},
      {{"payments", "--wages", "", "--born", "1964", "--start", "2026-01"}, 1, "--wages is empty"},
      {payments({"--year", "2051"}), 1, "--year 2051: the current year must be 2050 or earlier"},
  };
  for (const Case& c : cases) {
    // The checks below are EXPECT, so one failing case does not hide the rest.
    const CommandRun run = benefitsCommand(c.args);
    EXPECT_EQ(run.status, c.status) << c.words << ": " << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
    // A refusal must leave standard output empty, so that a reader of the JSON or CSV never gets
    // part of a result.
    EXPECT_EQ(run.out, "") << c.words;
  }
}

}  // namespace
}  // namespace benefits
