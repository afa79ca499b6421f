// annuity history: its three forms against the replays it prints, the chart in 80 columns in both
// the block glyphs and plain ASCII, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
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
    // Twelve months of it against the fund of 1,000,000, per cent.
    EXPECT_NEAR(s["sustainable_percent_a_year"].get<double>(),
                static_cast<double>(*start.sustainableCents) * 12 / 1e6, 0.005);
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
  EXPECT_EQ(
      rows[0],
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

nlohmann::json historyJson(std::vector<std::string> args) {
  args.emplace_back("--json");
  const CommandRun run = history(std::move(args));
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// The 1998 study of withdrawal rates: 4 % of the fund a year, raised by inflation, over 30 years
// from the starts 1926 to 1966, lasted in 95 % of them with all in stocks, 98 % at 75 % stocks and
// 95 % at 50 % (39, 40 and 39 of 41).
TEST(AnnuityHistory, TheInflationRaisedFiguresOfThe1998Study) {
  struct Case {
    const char* stocks;
    int lasted;
  };
  const Case cases[] = {{"100", 39}, {"75", 40}, {"50", 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stocks);
    const nlohmann::json j = historyJson(
        thirtyYears({"--withdrawal", "3333.33", "--stocks", c.stocks, "--from", "1926", "--to", "1966"}));
    EXPECT_EQ(j["from"], 1926);
    EXPECT_EQ(j["to"], 1966);
    EXPECT_EQ(j["summary"]["start_years"], 41);
    EXPECT_EQ(j["summary"]["lasted"], c.lasted);
    EXPECT_EQ(j["withdrawal_percent_a_year"], 4);
  }
  // The averages are over the years the starts cover: 1926 to 1995.
  const CommandRun text = history(thirtyYears({"--from", "1926", "--to", "1966"}));
  EXPECT_NE(text.out.find("\nStart years:        41, 1926 to 1966\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nAverage, 1926-1995: "), std::string::npos) << text.out;
}

// "solve at those" prints the rates to the digits solve reads, and solve run with them gives the
// printed figure, with the incomes too.
TEST(AnnuityHistory, SolveAtTheAveragesAsPrinted) {
  for (const std::vector<std::string>& more :
       {std::vector<std::string>{}, {"--income", "2500@67"}, {"--pension", "800@70", "--fixed"}}) {
    SCOPED_TRACE(more.empty() ? "" : more[1]);
    const nlohmann::json j = historyJson(thirtyYears(more));
    const nlohmann::json& s = j["summary"];
    ASSERT_TRUE(s["solve_withdrawal"].is_number()) << s;
    std::vector<std::string> args = {"annuity",     "solve",
                                     "--balance",   "1000000",
                                     "--interest",  s["solve_interest_percent"].dump(),
                                     "--inflation", s["solve_inflation_percent"].dump(),
                                     "--retire",    "65",
                                     "--life",      "95",
                                     "--json"};
    if (!more.empty()) args.insert(args.end(), more.begin(), more.begin() + 2);
    const CommandRun solve = test_support::runCommand(runAnnuityCommandLine, args);
    ASSERT_EQ(solve.status, 0) << solve.err;
    EXPECT_EQ(nlohmann::json::parse(solve.out)["withdrawal"], s["solve_withdrawal"]);
    if (more.size() == 3) {
      EXPECT_EQ(s["solve_inflation_percent"], 0);
    }
  }
  const CommandRun text = history(thirtyYears({}));
  EXPECT_NE(text.out.find("solve at those:     5,639.06 a month (--interest 7.73 --inflation 2.11)\n"),
            std::string::npos)
      << text.out;
  // The lesson in words: 3,248.86 is 42 % below 5,639.06.
  EXPECT_NE(text.out.find("gives 5,639.06 a month; the worst\nstart of history allowed 42 % less."),
            std::string::npos)
      << text.out;
  // An indexed income with withdrawals never raised is no plan solve can make.
  const nlohmann::json refused = historyJson(thirtyYears({"--income", "1000@70", "--fixed"}));
  EXPECT_EQ(refused["summary"]["solve_refusal"], "solve cannot raise the incomes without the withdrawal");
}

std::string ordinal(int n) {
  if (n % 100 >= 11 && n % 100 <= 13) return std::to_string(n) + "th";
  const char* suffixes[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
  return std::to_string(n) + suffixes[n % 10];
}

// "ran out in 1985, at 85, in its 20th year": the year, the age at its end, the year of the
// retirement, in the table and the CSV, for fractional ages too.
TEST(AnnuityHistory, SaysWhenAndAtWhatAgeAStartRanOut) {
  for (const char* retire : {"65", "60.5"}) {
    SCOPED_TRACE(retire);
    const double retireAge = std::string(retire) == "65" ? 65 : 60.5;
    const std::vector<std::string> args = {
        "--balance",    "1000000", "--retire", retire, "--life", std::string(retire) == "65" ? "95" : "90.5",
        "--withdrawal", "5000"};
    const nlohmann::json j = historyJson(args);
    const CommandRun text = history(args);
    int ranOut = 0;
    for (const nlohmann::json& s : j["starts"]) {
      if (s["lasted"].get<bool>()) continue;
      ++ranOut;
      const int year = s["year"].get<int>();
      const int in = s["ran_out_in"].get<int>();
      const double age = retireAge + (in - year) + 1;
      std::ostringstream outcome;
      outcome << "ran out in " << in << ", at " << age << ", in its " << ordinal(in - year + 1) << " year";
      std::string key = "\n";
      key += std::to_string(year);
      key += ' ';
      const std::size_t row = text.out.find(key);
      ASSERT_NE(row, std::string::npos);
      EXPECT_NE(text.out.substr(row, text.out.find('\n', row + 1) - row).find(outcome.str()),
                std::string::npos)
          << outcome.str();
      EXPECT_EQ(s["ran_out_at_age"].get<double>(), age);
      EXPECT_EQ(s["ran_out_in_year_of_retirement"], in - year + 1);
    }
    EXPECT_GT(ranOut, 10);
  }
  // A withdrawal of the whole fund runs out in the first year everywhere.
  const CommandRun first =
      history({"--balance", "1000", "--retire", "65", "--life", "66", "--withdrawal", "1000"});
  EXPECT_NE(first.out.find("\n1871 "), std::string::npos);
  EXPECT_NE(first.out.find("ran out in 1871, at 66, in its 1st year"), std::string::npos) << first.out;
}

// The chart marks the five worst starts, and the summary names them: 1966, 1965, 1968, 1969 and
// 1967 over 30 years at 60 % stocks (by the sustainable withdrawals the core gives each start).
TEST(AnnuityHistory, MarksTheFiveWorstStarts) {
  const HistoryRun run = runHistory(marketYears(), HistoryPlan{1e6, 30, 60, 0}, std::nullopt);
  std::vector<std::pair<long long, int>> ranked;
  for (const StartYear& start : run.starts)
    ranked.emplace_back(*start.sustainableCents, start.year);
  std::sort(ranked.begin(), ranked.end());
  const CommandRun text = history(thirtyYears({}), "C");
  std::string five = std::to_string(ranked[0].second);
  for (std::size_t i = 1; i < 5; ++i)
    five += ", " + std::to_string(ranked[i].second);
  EXPECT_NE(text.out.find("\nFive worst starts:  " + five + "\n"), std::string::npos) << text.out;
  // Two start years a column (123 starts in 62 columns): a mark under the column of each of the
  // five, and none elsewhere. The year labels stand at their columns: 1880, the 10th start, is in
  // the 5th column.
  const std::vector<std::string> out = lines(text.out);
  const auto axis = std::find_if(out.begin(), out.end(),
                                 [](const std::string& l) { return l.find(" 1880 ") != std::string::npos; });
  ASSERT_NE(axis, out.end());
  const std::size_t origin = axis->find("1880") - 4;
  std::set<std::size_t> expected;
  for (std::size_t i = 0; i < 5; ++i)
    expected.insert(origin + static_cast<std::size_t>(ranked[i].second - 1871) / 2);
  std::set<std::size_t> marked;
  const std::string& marks = *(axis + 1);
  for (std::size_t at = marks.find('^'); at != std::string::npos; at = marks.find('^', at + 1))
    marked.insert(at);
  EXPECT_EQ(marked, expected) << marks;
}

// --success: the largest withdrawal that lasted in the share of starts asked, to the cent; it is
// the one tested when none is given, and it lasts in at least that share, a cent more in fewer.
TEST(AnnuityHistory, TheWithdrawalForASuccessShare) {
  for (const char* pct : {"90", "95", "100", "50"}) {
    SCOPED_TRACE(pct);
    const nlohmann::json j = historyJson(thirtyYears({"--success", pct, "--income", "1500@70"}));
    const double success = j["summary"]["success_withdrawal"].get<double>();
    EXPECT_EQ(j["withdrawal"], success);
    std::vector<long long> cents;
    for (const nlohmann::json& s : j["starts"])
      cents.push_back(std::llround(s["sustainable_withdrawal"].get<double>() * 100));
    const auto lastedWith = [&](long long c) {
      return std::count_if(cents.begin(), cents.end(), [c](long long s) { return s >= c; });
    };
    const long long at = std::llround(success * 100);
    const double share = std::stod(pct) / 100;
    EXPECT_GE(static_cast<double>(lastedWith(at)), share * 123);
    EXPECT_LT(static_cast<double>(lastedWith(at + 1)), share * 123);
    EXPECT_EQ(j["summary"]["lasted"], lastedWith(at));
  }
  const CommandRun text = history(thirtyYears({"--success", "95"}));
  EXPECT_NE(text.out.find("\nLasted in 95 %:     "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("(the one above)"), std::string::npos);
}

// The tested withdrawal's final balances at the 10th, 50th and 90th percentile of the start years
// by nearest rank (ranks 13, 62 and 111 of 123), a start that ran out counting 0.
TEST(AnnuityHistory, FinalBalancePercentiles) {
  const nlohmann::json j = historyJson(thirtyYears({"--withdrawal", "4500"}));
  std::vector<double> finals;
  for (const nlohmann::json& s : j["starts"])
    finals.push_back(s["lasted"].get<bool>() ? s["final_balance"].get<double>() : 0);
  std::sort(finals.begin(), finals.end());
  ASSERT_EQ(finals.size(), 123U);
  EXPECT_EQ(finals[12], 0) << "more than a tenth of the starts ran out at 4,500";
  const nlohmann::json& p = j["summary"]["final_balance_percentiles"];
  EXPECT_NEAR(p["10"].get<double>(), finals[12], 0.005);
  EXPECT_NEAR(p["50"].get<double>(), finals[61], 0.005);
  EXPECT_NEAR(p["90"].get<double>(), finals[110], 0.005);
}

// An income pays part of the withdrawal: with $2,500 a month of indexed income from 67, every
// start sustains more than without it, by more than the income's share of the period.
TEST(AnnuityHistory, AnIncomeRaisesEveryStartsWithdrawal) {
  const nlohmann::json without = historyJson(thirtyYears({}));
  const nlohmann::json with = historyJson(thirtyYears({"--income", "2500@67"}));
  EXPECT_EQ(with["incomes"], nlohmann::json::parse(R"([{"monthly":2500,"age":67,"indexed":true}])"));
  ASSERT_EQ(with["starts"].size(), without["starts"].size());
  for (std::size_t i = 0; i < with["starts"].size(); ++i)
    EXPECT_GT(with["starts"][i]["sustainable_withdrawal"].get<double>(),
              without["starts"][i]["sustainable_withdrawal"].get<double>() + 2500.0 * 28 / 30 * 0.5)
        << with["starts"][i]["year"];
  const CommandRun text = history(thirtyYears({"--income", "2500@67", "--withdrawal", "5000"}));
  EXPECT_NE(text.out.find("\nFrom 67:            the fund pays 2,500.00 a month of the tested 5,000.00\n"),
            std::string::npos)
      << text.out;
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
      {thirtyYears({"--income", "2000@64.9"}), 1,
       "annuity history: --income 2000@64.9: the age 64.9 is before --retire 65"},
      {thirtyYears({"--pension", "2000@95"}), 1,
       "annuity history: --pension 2000@95: the age 95 is not before --life 95"},
      {thirtyYears({"--income", "-1@70"}), 1,
       "annuity history: --income -1@70: the amount must be greater than 0"},
      {thirtyYears({"--income", "2000@"}), 2, "annuity history: --income \"2000@\" is not DOLLARS@AGE"},
      {thirtyYears({"--success", "0.5"}), 1, "annuity history: --success must be from 1 to 100"},
      {thirtyYears({"--success", "100.01"}), 1, "annuity history: --success must be from 1 to 100"},
      {thirtyYears({"--success", "most"}), 2, "annuity history: --success \"most\" is not a number"},
      {thirtyYears({"--from", "1967", "--to", "1966"}), 1, "annuity history: --from 1967 is after --to 1966"},
      {thirtyYears({"--from", "1994"}), 1,
       "annuity history: no start year from 1994 to 2022 has its 30 years in the history (the starts from "
       "1871 to 1993 do)\n"},
      {thirtyYears({"--to", "1870"}), 1, "annuity history: no start year from 1871 to 1870 has"},
      {thirtyYears({"--from", "1926.5"}), 2, "annuity history: --from \"1926.5\" is not a whole year"},
      {thirtyYears({"--fixed", "yes"}), 2, "annuity history: unexpected argument \"yes\""},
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
