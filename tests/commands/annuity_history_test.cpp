// annuity history: its three forms against the replays it prints, the chart in 80 columns in both
// the block glyphs and plain ASCII, and its errors.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "annuity/commands/solve_command.hpp"
#include "annuity/core/history_replay.hpp"
#include "command_run.hpp"

namespace annuity {
namespace {

using test_support::CommandRun;

CommandRun history(std::vector<std::string> more, const char* locale = "C") {
  // The command takes its character set from the environment, as from a shell.
  ::setenv("LC_ALL", locale, 1);
  more.insert(more.begin(), {"annuity", "history"});
  CommandRun run = test_support::runCommand(runAnnuityCommandLine, std::move(more));
  ::unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
  return run;
}

const std::vector<std::string> THIRTY_YEARS = {"--balance", "1000000", "--retire", "65", "--life", "95"};
std::vector<std::string> thirtyYears(std::vector<std::string> more) {
  std::vector<std::string> args = THIRTY_YEARS;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.push_back(line);
  return out;
}

// Columns as a terminal counts them: UTF-8 continuation bytes take none.
std::size_t columns(const std::string& line) {
  std::size_t n = 0;
  for (const char c : line)
    n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

TEST(AnnuityHistory, JsonAndCsvHoldTheReplaysOfEveryStartYear) {
  const CommandRun json = history(thirtyYears({"--json", "--withdrawal", "4000"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_TRUE(json.out.ends_with("}\n")) << "a final line end, as solve --json writes";
  EXPECT_EQ(j["years"], 30);
  // Whole values as integers, as every command writes them.
  for (const char* whole : {"years", "stocks_percent", "fees_percent", "withdrawal", "balance"})
    EXPECT_TRUE(j[whole].is_number_integer()) << whole << " " << j[whole];
  EXPECT_EQ(j["stocks_percent"], 60);
  EXPECT_EQ(j["fees_percent"], 0);
  EXPECT_EQ(j["withdrawal"], 4000);
  ASSERT_EQ(j["starts"].size(), 123U);

  const HistoryRun run = runHistory(marketYears(), HistoryPlan{1e6, 30, 60, 0}, 4000.0);
  int lasted = 0;
  for (std::size_t i = 0; i < run.starts.size(); ++i) {
    const nlohmann::json& s = j["starts"][i];
    const StartYear& start = run.starts[i];
    SCOPED_TRACE(start.year);
    EXPECT_EQ(s["year"], start.year);
    EXPECT_NEAR(s["sustainable_withdrawal"].get<double>(), static_cast<double>(*start.sustainableCents) / 100,
                1e-9);
    // Lasting is the same question as the sustainable withdrawal's, asked the other way.
    EXPECT_EQ(s["lasted"].get<bool>(), *start.sustainableCents >= 400000);
    if (s["lasted"].get<bool>()) {
      ++lasted;
      EXPECT_TRUE(s["ran_out_in"].is_null());
      EXPECT_GE(s["final_balance"].get<double>(), 0);
    } else {
      EXPECT_GE(s["ran_out_in"].get<int>(), start.year);
      EXPECT_LT(s["ran_out_in"].get<int>(), start.year + 30);
      EXPECT_TRUE(s["final_balance"].is_null());
    }
  }
  EXPECT_EQ(j["summary"]["lasted"], lasted);
  EXPECT_GT(lasted, 0);
  EXPECT_LT(lasted, 123);
  EXPECT_EQ(j["summary"]["start_years"], 123);
  EXPECT_EQ(j["summary"]["worst"]["year"], run.summary.worstYear);
  EXPECT_TRUE(j["summary"]["solve_withdrawal"].is_number());

  const CommandRun csv = history(thirtyYears({"--csv", "--withdrawal", "4000"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 124U);
  EXPECT_EQ(rows[0],
            "start_year,sustainable_withdrawal,lasted,ran_out_in,ran_out_at_age,ran_out_in_year_of_retirement,"
            "final_balance\r");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const nlohmann::json& s = j["starts"][i - 1];
    EXPECT_TRUE(rows[i].starts_with(std::to_string(s["year"].get<int>()) + ",")) << rows[i];
    EXPECT_NE(rows[i].find(s["lasted"].get<bool>() ? ",true," : ",false,"), std::string::npos) << rows[i];
  }
}

TEST(AnnuityHistory, TheChartFitsEightyColumnsInBlocksOrInAscii) {
  struct Case {
    const char* locale;
    std::vector<std::string> args;
    const char* block;  // what a full bar cell is drawn with
  };
  const Case cases[] = {
      {"C.UTF-8", thirtyYears({}), "\u2588"},
      {"C", thirtyYears({}), "#"},
      {"C.UTF-8", {"--balance", "1000000", "--retire", "65", "--life", "66"}, "\u2588"},        // 152 starts
      {"C", {"--balance", "1000000", "--retire", "1", "--life", "153", "--stocks", "0"}, "#"},  // one start
      // The largest amounts: the table's columns and the legend widen, within 80 columns.
      {"C.UTF-8", {"--balance", "5e9", "--retire", "65", "--life", "66"}, "\u2588"},
      {"C.UTF-8", {"--balance", "1e12", "--retire", "65", "--life", "95", "--withdrawal", "1e12"}, "\u2588"},
      {"C", {"--balance", "1e12", "--retire", "65", "--life", "66", "--withdrawal", "1e12"}, "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale + (" " + c.args[5]));
    const CommandRun run = history(c.args, c.locale);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> out = lines(run.out);
    bool bars = false;
    bool inTable = false;
    for (const std::string& line : out) {
      EXPECT_LE(columns(line), 80U) << line;
      bars = bars || line.find(c.block) != std::string::npos;
      // A row of the table: its year, then blanks, then the sustainable withdrawal.
      if (inTable) {
        EXPECT_EQ(line.substr(4, 1), " ") << line;
      }
      inTable = inTable || line.starts_with(" YEAR ");
      if (std::string(c.locale) == "C") {
        for (const char ch : line)
          EXPECT_LT(static_cast<unsigned char>(ch), 0x80U) << line;
      }
    }
    EXPECT_TRUE(bars) << run.out;
  }

  // The worst starts are named under the chart with their withdrawal, as the summary names the
  // worst; the table lists every start year.
  const CommandRun text = history(thirtyYears({}), "C.UTF-8");
  const HistoryRun run = runHistory(marketYears(), HistoryPlan{1e6, 30, 60, 0}, std::nullopt);
  const std::string worst = std::to_string(run.summary.worstYear) + " " +
                            std::to_string(*run.summary.worstCents / 100 / 1000) + ",";
  const std::size_t summary = text.out.find("\nWorst start:");
  ASSERT_NE(summary, std::string::npos);
  EXPECT_LT(text.out.find(worst), summary) << worst;
  EXPECT_NE(text.out.find("\n1871 "), std::string::npos);
  EXPECT_NE(text.out.find("\n1993 "), std::string::npos);
  EXPECT_EQ(text.out.find("\n1994 "), std::string::npos);
}

// A withdrawal below the cent is tested as printed, to the nearest cent: 3,882.008 is 3,882.01,
// which runs out in every start whose sustainable withdrawal is 3,882.00 or less.
TEST(AnnuityHistory, TestsTheWithdrawalToTheNearestCent) {
  const CommandRun json = history(thirtyYears({"--json", "--withdrawal", "3882.008"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["withdrawal"], 3882.01);
  for (const nlohmann::json& s : j["starts"]) {
    SCOPED_TRACE(s["year"].get<int>());
    EXPECT_EQ(s["lasted"].get<bool>(),
              std::llround(s["sustainable_withdrawal"].get<double>() * 100) >= 388201);
  }
  const CommandRun low = history(thirtyYears({"--withdrawal", "0.004"}));
  EXPECT_EQ(low.status, 1);
  EXPECT_EQ(low.err, "annuity history: --withdrawal must be at least a cent, 0.01\n");
}

// Fees that take the whole fund: nothing lasts, which the chart, the summary and the JSON all say
// in words; and the per cent figures echoed as given.
TEST(AnnuityHistory, SaysNoneWhereNothingLasts) {
  const CommandRun text = history(thirtyYears({"--stocks", "100", "--fees", "99.99"}));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::string chart = text.out.substr(0, text.out.find("\nStart years:"));
  EXPECT_NE(chart.find("\n 1871 none"), std::string::npos) << chart;
  EXPECT_EQ(chart.find("1871 0.00"), std::string::npos) << chart;
  EXPECT_NE(text.out.find("\nsolve at those:     none, as some year loses the whole fund\n"),
            std::string::npos)
      << text.out;

  const CommandRun json = history(thirtyYears({"--json", "--stocks", "33.333", "--fees", "0.125"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["stocks_percent"], 33.333);
  EXPECT_EQ(j["fees_percent"], 0.125);
  EXPECT_TRUE(j["summary"]["solve_refusal"].is_null());

  const CommandRun none = history(thirtyYears({"--json", "--stocks", "100", "--fees", "99.99"}));
  ASSERT_EQ(none.status, 0) << none.err;
  const nlohmann::json n = nlohmann::json::parse(none.out);
  EXPECT_TRUE(n["summary"]["solve_withdrawal"].is_null());
  EXPECT_EQ(n["summary"]["solve_refusal"], "some year loses the whole fund");
  EXPECT_EQ(n["fees_percent"], 99.99);
}

// The years are the ages retire, retire + 1, ... up to life - 1, as solve's cash flow counts them,
// fractional ages included (55.2 to 84.2 is 30 years).
TEST(AnnuityHistory, CountsTheYearsAsTheCashFlowDoes) {
  struct Case {
    const char* retire;
    const char* life;
    int years;
  };
  const Case cases[] = {{"55.2", "85.2", 30},  {"1.1", "95.1", 94}, {"17.7", "95.7", 78},
                        {"70.9", "152.9", 82}, {"65", "95", 30},    {"1", "153", 152}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.retire) + " to " + c.life);
    const CommandRun run =
        history({"--balance", "1000000", "--retire", c.retire, "--life", c.life, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["years"], c.years);
    EXPECT_EQ(j["starts"].size(), static_cast<std::size_t>(152 - c.years + 1));
  }
}

// The values on the chart's axis are quarters of its top, 2.5 and 7.5 between whole ones.
TEST(AnnuityHistory, TheAxisShowsItsValuesWhole) {
  struct Case {
    const char* balance;
    std::vector<std::string> values;  // from the top
  };
  const Case cases[] = {{"1000", {"10", "7.5", "5", "2.5", "0"}},
                        {"1000000", {"10,000", "7,500", "5,000", "2,500", "0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    const CommandRun run = history({"--balance", c.balance, "--retire", "65", "--life", "95"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> values;
    for (const std::string& line : lines(run.out)) {
      // In ASCII the axis is a '|' or a '+' at its foot.
      const std::size_t axis = line.find_first_of("|+");
      if (axis == std::string::npos || axis > 12 || line.find('%') != std::string::npos) continue;
      const std::string label = line.substr(0, axis);
      const std::size_t first = label.find_first_not_of(' ');
      if (first != std::string::npos)
        values.push_back(label.substr(first, label.find_last_not_of(' ') + 1 - first));
    }
    EXPECT_EQ(values, c.values) << run.out;
  }
}

TEST(AnnuityHistory, RefusesInCommandLineWords) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* error;  // the start of standard error
  };
  const Case cases[] = {
      {{"--balance", "1000000", "--retire", "65"}, 2, "annuity history: --life is missing"},
      {thirtyYears({"--stocks", "sixty"}), 2, "annuity history: --stocks \"sixty\" is not a number"},
      {thirtyYears({"--fees"}), 2, "annuity history: option --fees needs a value"},
      {thirtyYears({"--csv", "--json"}), 2, "annuity history: --csv and --json exclude each other"},
      {thirtyYears({"--interest", "9"}), 2, "annuity history: unknown option --interest"},
      {thirtyYears({"1966"}), 2, "annuity history: unexpected argument \"1966\""},
      {thirtyYears({"--stocks", "101"}), 1, "annuity history: --stocks must be from 0 to 100"},
      {thirtyYears({"--stocks", "-1"}), 1, "annuity history: --stocks must be from 0 to 100"},
      {thirtyYears({"--fees", "100"}), 1, "annuity history: --fees must be at least 0 and below 100"},
      {thirtyYears({"--withdrawal", "0"}), 1, "annuity history: --withdrawal must be greater than 0"},
      {{"--balance", "0", "--retire", "65", "--life", "95"},
       1,
       "annuity history: --balance must be greater than 0"},
      {{"--balance", "1e6", "--retire", "65", "--life", "65.5"},
       1,
       "annuity history: --life must be at least"},
      // 153 years: one more than January 1871 to January 2023 holds.
      {{"--balance", "1e6", "--retire", "1", "--life", "154"},
       1,
       "annuity history: --retire 1 to --life 154 is a period of more than 152 years"},
      {{"--balance", "1e6", "--retire", "1", "--life", "1e30"},
       1,
       "annuity history: --retire 1 to --life 1e+30"},
      // Ages solve refuses: a year more no longer changes the age.
      {{"--balance", "1e6", "--retire", "16777216", "--life", "16777300"},
       1,
       "annuity history: Your ages are too large to count your retirement years one by one."},
  };
  for (const Case& c : cases) {
    const CommandRun run = history(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace annuity
