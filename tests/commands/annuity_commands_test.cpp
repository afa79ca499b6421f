// annuity solve against the CALCULATE screen and the solver it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "annuity/commands/solve_command.hpp"
#include "annuity/core/cash_flow_table.hpp"
#include "annuity/core/solver.hpp"
#include "annuity/screens/program.hpp"
#include "command_run.hpp"
#include "commandline/command_line.hpp"
#include "kit/virtual_device.hpp"
#include "numbers/number_parse.hpp"
#include "tests/annuity/fund_model.hpp"

namespace annuity {
namespace {

using test_support::CommandRun;
using test_support::modelBalance;
using test_support::modelTolerance;

CommandRun annuityCommand(std::vector<std::string> args) {
  args.insert(args.begin(), "annuity");
  return test_support::runCommand(runAnnuityCommandLine, std::move(args));
}

std::vector<std::string> solveArgs(const std::string& b, const std::string& i, const std::string& f,
                                   const std::string& r, const std::string& l) {
  return {"solve", "--balance", b, "--interest", i, "--inflation", f, "--retire", r, "--life", l};
}

// The screen's refusal line without the blanks that place it on the screen.
std::string shownRefusal(Refusal refusal) {
  std::string_view text = refusalText(refusal);
  text.remove_prefix(text.find_first_not_of(' '));
  return std::string(text);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.push_back(line);
  return out;
}

TEST(AnnuitySolve, PrintsRowSeventeenOfCalculateAndTheYearsTheSolverSimulates) {
  // The years are counted by hand (retirement age, +1, ... while at most life expectancy - 1); the
  // balances and the withdrawal are checked against the independent model (fund_model.hpp).
  struct Case {
    std::string b, i, f, r, l;
    std::size_t years;
  };
  const Case cases[] = {{"500000", "9", "5", "65", "85", 20},
                        {"500000", "9", "5", "65", "84.5", 19},
                        {"250000", "6", "3", "65.5", "85", 19},
                        {"1e8", "12", "2", "40", "100", 60},
                        {"1000", "5", "1", "70", "71", 1},
                        {"100000", "3.5", "3.4", "60", "95", 35},
                        // In today's dollars, and with prices falling: the command's rates.
                        {"1000000", "2", "0", "65", "95", 30},
                        {"1000000", "1", "-2", "65", "95", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b + " " + c.i + " " + c.f + " " + c.r + " " + c.l);
    AnnuityData data;
    data.initialBalance = numbers::parseStrictNumber(c.b).value;
    data.interestPercent = numbers::parseStrictNumber(c.i).value;
    data.inflationPercent = numbers::parseStrictNumber(c.f).value;
    data.retirementAge = numbers::parseStrictNumber(c.r).value;
    data.lifeExpectancyAge = numbers::parseStrictNumber(c.l).value;

    kit::VirtualDevice dev;
    kit::Ui ui(dev);
    dev.key(kit::charKey(' '));
    Program onScreen;
    onScreen.data = data;
    ASSERT_EQ(calculateWithdrawal(ui, onScreen), Next::MainMenu);

    const CommandRun text = annuityCommand(solveArgs(c.b, c.i, c.f, c.r, c.l));
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> out = lines(text.out);
    ASSERT_GE(out.size(), 4U);
    EXPECT_EQ(out[0], ui.console().rowTextTrimmed(17));
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out.size(), c.years + 3);

    const CommandRun json = annuityCommand([&] {
      auto a = solveArgs(c.b, c.i, c.f, c.r, c.l);
      a.emplace_back("--json");
      return a;
    }());
    ASSERT_EQ(json.status, 0);
    const auto j = nlohmann::json::parse(json.out);
    const auto withdrawal = j["withdrawal"].get<float>();
    EXPECT_EQ(withdrawal, onScreen.data.monthlyWithdrawal);
    ASSERT_EQ(j["years"].size(), c.years);
    const auto finalBalance = j["years"].back()["year_end_balance"].get<float>();
    const auto years = static_cast<int>(c.years);
    const auto model = [&](double trial) {
      return modelBalance(data.initialBalance, data.interestPercent, data.inflationPercent, years, trial);
    };
    const double tolerance = modelTolerance(data.initialBalance, data.interestPercent, years);
    EXPECT_NEAR(finalBalance, model(withdrawal), tolerance);
    // The largest withdrawal of the fine steps: it holds, and one step more runs dry.
    EXPECT_GE(finalBalance, 0.0F);
    EXPECT_LT(model(withdrawal * 1.0001), -tolerance);
    // The passes reach it from the first guess, one month of inflation-free interest: up by one per
    // cent a pass until one runs dry and back one, or, when the first step up already runs dry,
    // down from the first guess until one holds; then up by a hundredth of a per cent until one runs
    // dry and back one.
    const double firstGuess = (data.interestPercent - data.inflationPercent) * data.initialBalance / 1200;
    const int coarse = j["coarse_passes"].get<int>();
    const int fine = j["fine_passes"].get<int>();
    const int coarseSteps = model(firstGuess * 1.01) < 0 ? -(coarse - 2) : coarse - 1;
    EXPECT_NEAR(withdrawal, firstGuess * std::pow(1.01, coarseSteps) * std::pow(1.0001, fine - 1),
                1e-5 * withdrawal);

    const CommandRun csv = annuityCommand([&] {
      auto a = solveArgs(c.b, c.i, c.f, c.r, c.l);
      a.emplace_back("--csv");
      return a;
    }());
    ASSERT_EQ(csv.status, 0);
    const std::vector<std::string> rows = lines(csv.out);
    EXPECT_EQ(rows[0], "age,interest,monthly_withdrawal,year_end_balance\r");
    // One row per simulated year; the last one ends with the balance of the search's result.
    EXPECT_EQ(rows.size(), c.years + 1);
    std::ostringstream whole;
    whole << ',' << std::fixed << std::setprecision(0) << std::trunc(finalBalance) + 0.0F << '\r';
    EXPECT_TRUE(rows.back().ends_with(whole.str())) << rows.back() << " " << finalBalance;
  }
}

TEST(AnnuitySolve, TheSampleDataAsTheCashFlowTableShowsThem) {
  const CommandRun csv = annuityCommand([] {
    auto a = solveArgs("500000", "9", "5", "65", "85");
    a.emplace_back("--csv");
    return a;
  }());
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 21U);
  EXPECT_EQ(rows[1], "65,43364,3028,507019\r");
  EXPECT_EQ(rows[15], "79,30766,5996,336633\r");
  EXPECT_EQ(rows[16], "80,26896,6296,287971\r");
  EXPECT_EQ(rows[20], "84,3799,7653,98\r");
  const CommandRun text = annuityCommand(solveArgs("500000", "9", "5", "65", "85"));
  EXPECT_EQ(lines(text.out)[0], "You may withdraw $ 3028 per month over a period of  20 years.");
  EXPECT_EQ(lines(text.out)[3], "      65                43364                 3028               507019");
}

TEST(AnnuitySolve, RefusesAsCalculateAndTheDataMenuDo) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  const Case cases[] = {
      {solveArgs("500000", "5", "5", "65", "85"), 1, shownRefusal(Refusal::RatesInconsistent)},
      {solveArgs("500000", "9", "5", "65", "65.5"), 1, shownRefusal(Refusal::NoYearToSimulate)},
      {solveArgs("500000", "9", "5", "1", "3e7"), 1, shownRefusal(Refusal::AgeTooLarge)},
      {solveArgs("3e38", "90", "5", "65", "85"), 1, shownRefusal(Refusal::OutOfRange)},
      {solveArgs("0", "9", "5", "65", "85"), 1, "annuity solve: --balance must be greater than 0\n"},
      {solveArgs("-5", "9", "5", "65", "85"), 1, "annuity solve: --balance must be greater than 0\n"},
      {solveArgs("500000", "9", "-100", "65", "85"), 1,
       "annuity solve: --inflation must be greater than -100\n"},
      {solveArgs("500000", "-100", "-101", "65", "85"), 1,
       "annuity solve: --interest must be greater than -100\n"},
      {[] {
         auto a = solveArgs("500000", "9", "5", "65", "85");
         a.insert(a.end(), {"--balance", "1"});
         return a;
       }(),
       2, "annuity solve: --balance is given more than once\n"},
      {{"solve", "--bal", "1"}, 2, "unknown option --bal"},
      {solveArgs("500,000", "9", "5", "65", "85"), 2,
       "--balance \"500,000\" is not a number\nusage: annuity solve"},
      {solveArgs("500000", "9", "5", "65", "1e39"), 2, "--life \"1e39\" is beyond the range"},
      {{"solve", "--balance", "1"}, 2, "--interest is missing"},
      {{"solve", "--csv", "--json"}, 2, "--csv and --json exclude each other"},
      {{"solve", "--retire"}, 2, "option --retire needs a value"},
      {{"solve", "65"}, 2, "unexpected argument \"65\""},
      {{"frob"}, 2, "unknown command \"frob\""},
  };
  for (const Case& c : cases) {
    const CommandRun run = annuityCommand(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err << " / " << c.error;
  }
  const CommandRun version = annuityCommand({"--version"});
  EXPECT_EQ(version.out, "annuity " + std::string(commandline::projectVersion()) + "\n");
  EXPECT_NE(annuityCommand({"--help"}).out.find("annuity solve --balance B"), std::string::npos);
}

// Rates so close that each pass runs the whole period of 16.7 million years: the screens' search
// makes hundreds of such passes (minutes); the command says so at once. A long period whose passes
// end early is still answered, as the screens answer it.
// The bound is a count of the years the passes simulate, so the refusal comes before the work
// whatever the machine's speed; the test checks the refusal, not a time.
TEST(AnnuitySolve, ASearchThatWouldTakeMinutesIsRefused) {
  for (const char* inflation : {"0.0000999", "0.00005"}) {
    const CommandRun run = annuityCommand(solveArgs("1000000", "0.0001", inflation, "1", "16777215"));
    EXPECT_EQ(run.status, 1) << inflation;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("annuity solve: the search for these values would take too long (over 25 million "
                           "simulated years)"),
              std::string::npos)
        << run.err;
  }
  // Some 400 passes over up to 30,000 years, more than ten million years in all: answered, as the
  // screens answer it.
  std::vector<std::string> closeArgs = solveArgs("1000000", "0.001", "0.0009", "1", "30000");
  closeArgs.push_back("--json");
  const CommandRun between = annuityCommand(closeArgs);
  ASSERT_EQ(between.status, 0) << between.err;
  AnnuityData close;
  close.initialBalance = 1000000;
  close.interestPercent = 0.001F;
  close.inflationPercent = 0.0009F;
  close.retirementAge = 1;
  close.lifeExpectancyAge = 30000;
  EXPECT_EQ(nlohmann::json::parse(between.out)["withdrawal"].get<float>(),
            searchWithdrawal(close).withdrawal);
  const CommandRun longPeriod = annuityCommand(solveArgs("500000", "9", "5", "1", "16777215"));
  AnnuityData data;
  data.initialBalance = 500000;
  data.interestPercent = 9;
  data.inflationPercent = 5;
  data.retirementAge = 1;
  data.lifeExpectancyAge = 16777215;
  const WithdrawalSearch search = searchWithdrawal(data);
  ASSERT_NE(search.refusal, Refusal::None);
  EXPECT_EQ(longPeriod.err, "annuity solve: " + shownRefusal(search.refusal) + "\n");
}

std::vector<std::string> withIncome(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The worked check: $1,000,000 over 30 years from 65 at 5 % and 3 %, with $2,000 a month of
// indexed income from 70, spends $5,290.84 a month (exact, tests/annuity/income_test.cpp); solve's
// fine march lands within its step (0.01 %, 53 cents) below.
TEST(AnnuitySolve, TakesIncomesIntoTheWithdrawal) {
  const std::vector<std::string> plan = solveArgs("1000000", "5", "3", "65", "95");
  const CommandRun json = annuityCommand(withIncome(plan, {"--income", "2000@70", "--json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  const double withdrawal = j["withdrawal"].get<double>();
  EXPECT_LE(withdrawal, 5290.84);
  EXPECT_GE(withdrawal, 5290.84 * (1 - 0.0001) - 0.01);
  EXPECT_EQ(j["data"]["incomes"], nlohmann::json::parse(R"([{"monthly":2000,"age":70,"indexed":true}])"));
  ASSERT_EQ(j["years"].size(), 30U);
  EXPECT_EQ(j["years"][4]["monthly_income"], 0);
  EXPECT_NEAR(j["years"][5]["monthly_income"].get<double>(), 2000 * std::pow(1.03, 5), 0.01);
  ASSERT_EQ(j["fund_pays"].size(), 2U);
  EXPECT_NEAR(j["fund_pays"][1]["fund"].get<double>(), (withdrawal - 2000) * std::pow(1.03, 5), 0.05);

  // The text says what the fund pays, and its five columns fit 80.
  const CommandRun text =
      annuityCommand(withIncome(plan, {"--income", "2000@70", "--pension", "300.5@67.5"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nIncome:   2000.00 a month from 70, raised by inflation\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nPension:  300.50 a month from 67.5, fixed in dollars\n"), std::string::npos);
  EXPECT_NE(text.out.find("\nFrom 67.5: the fund pays "), std::string::npos);
  EXPECT_NE(text.out.find("MONTHLY INCOME"), std::string::npos);
  for (const std::string& line : lines(text.out))
    EXPECT_LE(line.size(), 80U) << line;

  const CommandRun csv = annuityCommand(withIncome(plan, {"--pension", "1000@65", "--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  EXPECT_EQ(rows[0], "age,interest,monthly_withdrawal,monthly_income,year_end_balance\r");
  // A pension is never raised.
  EXPECT_NE(rows[1].find(",1000,"), std::string::npos) << rows[1];
  EXPECT_NE(rows[30].find(",1000,"), std::string::npos) << rows[30];
  // The balances never go below 0, not even in a year before a large income.
  const CommandRun late = annuityCommand(
      withIncome(solveArgs("100000", "5", "3", "65", "80"), {"--income", "20000@79", "--json"}));
  ASSERT_EQ(late.status, 0) << late.err;
  const nlohmann::json lateYears = nlohmann::json::parse(late.out)["years"];
  for (const nlohmann::json& year : lateYears)
    EXPECT_GE(year["year_end_balance"].get<double>(), 0) << year;
}

TEST(AnnuitySolve, RefusesAnIncomeItCannotUse) {
  struct Case {
    std::vector<std::string> more;
    int status;
    std::string error;
  };
  const Case cases[] = {
      {{"--income", "2000@60"}, 1, "annuity solve: --income 2000@60: the age 60 is before --retire 65\n"},
      {{"--income", "2000@95"}, 1, "annuity solve: --income 2000@95: the age 95 is not before --life 95\n"},
      {{"--pension", "2000@70,0@71"},
       1,
       "annuity solve: --pension 0@71: the amount must be greater than 0\n"},
      {{"--income", "0.004@70"},
       1,
       "annuity solve: --income 0.004@70: the amount must be at least a cent, 0.01\n"},
      {{"--income", "2000"}, 2, "annuity solve: --income \"2000\" is not DOLLARS@AGE"},
      {{"--income", "2000@70,"}, 2, "annuity solve: --income \"\" is not DOLLARS@AGE"},
      {{"--income", "$2000@70"}, 2, "annuity solve: --income \"$2000@70\" is not DOLLARS@AGE"},
      {{"--income", "2000@7O"}, 2, "annuity solve: --income \"2000@7O\" is not DOLLARS@AGE"},
      // A value that does not read is a usage error even beside one that is refused.
      {{"--income", "1@60", "--pension", "x@70"}, 2, "annuity solve: --pension \"x@70\" is not DOLLARS@AGE"},
  };
  for (const Case& c : cases) {
    const CommandRun run = annuityCommand(withIncome(solveArgs("1000000", "5", "3", "65", "95"), c.more));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
  }
}

TEST(CashFlowRows, CountTheYearsAsTheSolverDoes) {
  AnnuityData data;
  data.retirementAge = 65.5F;
  data.monthlyWithdrawal = 2000.0F;
  const std::vector<CashFlowRow> rows = cashFlowRows(data);
  ASSERT_EQ(rows.size(), 19U);  // 65.5 to 83.5: the age 84.5 is past 85 - 1
  EXPECT_EQ(rows.front().age, 65.5F);
  EXPECT_EQ(rows.back().age, 83.5F);
  EXPECT_EQ(rows.back().yearEndBalance, projectBalance(data, 2000.0F));
  data.lifeExpectancyAge = 66.0F;
  EXPECT_TRUE(cashFlowRows(data).empty());
}

}  // namespace
}  // namespace annuity
