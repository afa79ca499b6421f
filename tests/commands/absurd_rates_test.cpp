// Absurd inflation rates in the editions after 1992: a rate at which an amount would pass the
// seven digits shown, or a projection the whole-unit arithmetic's ceiling, is refused with the
// figure; a rate short of it keeps every line within 80 columns; a rate too small to hold is said.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "command_run.hpp"
#include "tests/commands/benefits_command_run.hpp"

namespace benefits {
namespace {

using test_support::CommandRun;

class AbsurdRates : public test_support::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    ASSERT_EQ(benefitsCommand({"import", std::string(EXAMPLES) + "/daniel-statement.xml"}).status, 0);
    ASSERT_EQ(
        benefitsCommand({"import", std::string(EXAMPLES) + "/margaret-statement.xml", "--wages", "M.WAG"})
            .status,
        0);
  }
};

std::vector<std::string> report(const std::string& born, const std::string& year, const std::string& edition,
                                const std::string& rate) {
  return {"report", "--last-name", "Holloway",    "--first-name", "Daniel", "--born", born,
          "--year", year,          "--data-year", edition,        "--rate", rate};
}

// Every number of a JSON document, to find one held at the arithmetic's ceiling.
double largestNumber(const nlohmann::json& j) {
  double most = 0;
  if (j.is_number()) return j.get<double>();
  if (!j.is_structured()) return most;
  for (const nlohmann::json& item : j)
    most = std::max(most, largestNumber(item));
  return most;
}

TEST_F(AbsurdRates, ARateWhoseFiguresLeaveTheirFieldsIsRefusedWithTheFigure) {
  struct Case {
    std::vector<std::string> args;
    std::string says;  // empty: done, every line within 80 columns
  };
  const std::string beyond = "a month the report can show; give a lower rate\n";
  const Case cases[] = {
      {report("1963-03-18", "2050", "1993", "30"),
       "benefits report: --rate 30: at this inflation rate the benefit starting at 62 in April 2025 would be "
       "$"},
      {report("1963-03-18", "2050", "2026", "70"),
       "benefits report: --rate 70: at this inflation rate the benefit starting at 62 in April 2025 would be "
       "$"},
      // Paid in 2026's dollars the amounts fit; the start at 68 from the next January, in its own
      // dollars, does not.
      {report("1963-03-18", "2026", "2026", "300"),
       "benefits report: --rate 300: at this inflation rate the benefit starting at 68 in March 2031 would "
       "be $"},
      // The amounts fit, but the projection to 2050 would be held at the ceiling.
      {report("1960", "2026", "2026", "150"),
       "benefits report: --rate 150: at this inflation rate the wage index projected to 2045 passes the "
       "largest amount the program holds; give a lower rate\n"},
      {{"couple", "--wages", "HOLLOWAY.WAG", "--born", "1963-03-18", "--spouse-wages", "M.WAG",
        "--spouse-born", "1965-11-02", "--rate", "40", "--year", "2050"},
       "benefits couple: --rate 40: at this inflation rate, for HOLLOWAY, the benefit starting at 64"},
      {report("1963-03-18", "2050", "2026", "20"), ""},
      {report("1960", "2026", "2026", "100"), ""},
      {{"couple", "--wages", "HOLLOWAY.WAG", "--born", "1963-03-18", "--spouse-wages", "M.WAG",
        "--spouse-born", "1965-11-02", "--rate", "35", "--year", "2050", "--lives-to", "120,120"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 3] + " " + c.args.back());
    const CommandRun run = benefitsCommand(c.args);
    if (!c.says.empty()) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_TRUE(run.err.starts_with(c.says)) << run.err;
      EXPECT_TRUE(run.err.ends_with(c.says.ends_with('\n') ? c.says : beyond)) << run.err;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 80U) << line;
    EXPECT_EQ(run.out.find("E+"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("**"), std::string::npos) << run.out;
    std::vector<std::string> json = c.args;
    json.emplace_back("--json");
    // Ten trillion is where the whole-unit arithmetic holds a figure that ran away.
    EXPECT_LT(largestNumber(nlohmann::json::parse(benefitsCommand(json).out)), 1e13);
  }
}

// 1e-45 per cent is a rate, but below the smallest fraction a float holds: it is said to count as
// 0, not blamed on the current year.
TEST_F(AbsurdRates, ARateTooSmallToHoldIsSaidToCountAsZero) {
  const CommandRun tiny = benefitsCommand(report("1963-03-18", "2050", "2026", "1e-45"));
  EXPECT_EQ(tiny.status, 0);
  EXPECT_EQ(tiny.err,
            "benefits report: note: --rate 1e-45 is below the smallest rate the program holds, so it counts "
            "as 0\n");
  const CommandRun dataYear = benefitsCommand(report("1963", "1992", "1992", "3"));
  EXPECT_EQ(dataYear.status, 0);
  EXPECT_EQ(
      dataYear.err,
      "benefits report: note: the current year is the data year 1992, so the inflation rate is not used\n");
}

}  // namespace
}  // namespace benefits
