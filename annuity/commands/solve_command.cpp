#include "annuity/commands/solve_command.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <optional>

#include "annuity/commands/fund_options.hpp"
#include "annuity/commands/history_command.hpp"
#include "annuity/core/cash_flow_table.hpp"
#include "annuity/core/result_sentence.hpp"
#include "annuity/core/value_rule.hpp"
#include "commandline/command_line.hpp"
#include "commandline/csv_output.hpp"
#include "commandline/json_output.hpp"
#include "commandline/out_of_memory.hpp"

namespace annuity {
namespace {

using commandline::Json;

// The most years the search of one command simulates, over all its passes.
constexpr long long MOST_SIMULATED_YEARS = 25'000'000;

// A figure of the table: dollars truncated toward zero, all their digits (no exponent form), and
// never "-0".
std::string dollars(float x) {
  const float whole = std::trunc(x) + 0.0F;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, whole, std::chars_format::fixed);
  return {text, written.ptr};
}

std::string age(float x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  return {text, written.ptr};
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  return text;
}

// The option of each value, in the order the rule checks them.
struct ValueOption {
  const char* name;
  float AnnuityData::*value;
};
constexpr ValueOption VALUE_OPTIONS[] = {{"balance", &AnnuityData::initialBalance},
                                         {"interest", &AnnuityData::interestPercent},
                                         {"inflation", &AnnuityData::inflationPercent},
                                         {"retire", &AnnuityData::retirementAge},
                                         {"life", &AnnuityData::lifeExpectancyAge}};

const char* optionOf(float AnnuityData::*value) noexcept {
  for (const ValueOption& v : VALUE_OPTIONS)
    if (v.value == value) return v.name;
  return "";
}

}  // namespace

void writeSolveText(std::ostream& out, const AnnuityData& data) {
  out << resultSentence(data, data.monthlyWithdrawal) << "\n\n"
      << "     AGE      ANNUAL INTEREST   MONTHLY WITHDRAWAL     YEAR END BALANCE\n";
  forEachCashFlowRow(data, [&out](const CashFlowRow& row) {
    out << rightAligned(age(row.age), 8) << rightAligned(dollars(row.interest), 21)
        << rightAligned(dollars(row.monthlyWithdrawal), 21) << rightAligned(dollars(row.yearEndBalance), 21)
        << '\n';
    return out.good();
  });
}

void writeSolveCsv(std::ostream& out, const AnnuityData& data) {
  commandline::writeCsvRow(out, {"age", "interest", "monthly_withdrawal", "year_end_balance"});
  forEachCashFlowRow(data, [&out](const CashFlowRow& row) {
    commandline::writeCsvRow(out, {age(row.age), dollars(row.interest), dollars(row.monthlyWithdrawal),
                                   dollars(row.yearEndBalance)});
    return out.good();
  });
}

void writeSolveJson(std::ostream& out, const AnnuityData& data, const WithdrawalSearch& search) {
  // The object without its rows, then the rows one per line as they come.
  const Json head = {{"withdrawal", commandline::jsonNumber(search.withdrawal)},
                     {"coarse_passes", search.coarsePasses},
                     {"fine_passes", static_cast<int>(search.passes.size()) - search.coarsePasses},
                     {"data",
                      {{"balance", commandline::jsonNumber(data.initialBalance)},
                       {"interest_percent", commandline::jsonNumber(data.interestPercent)},
                       {"inflation_percent", commandline::jsonNumber(data.inflationPercent)},
                       {"retirement_age", commandline::jsonNumber(data.retirementAge)},
                       {"life_expectancy_age", commandline::jsonNumber(data.lifeExpectancyAge)}}}};
  std::string text = commandline::jsonText(head);
  text.erase(text.rfind('}'));  // the closing brace, after the last member and its line end
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  out << text << ",\n  \"years\": [";
  bool first = true;
  forEachCashFlowRow(data, [&out, &first](const CashFlowRow& row) {
    const Json json = {{"age", commandline::jsonNumber(row.age)},
                       {"interest", commandline::jsonNumber(row.interest)},
                       {"monthly_withdrawal", commandline::jsonNumber(row.monthlyWithdrawal)},
                       {"year_end_balance", commandline::jsonNumber(row.yearEndBalance)}};
    out << (first ? "\n    " : ",\n    ") << json.dump();
    first = false;
    return out.good();
  });
  out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

namespace {

int runSolve(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  const commandline::OptionsOnly read = commandline::readOptionsOnly("annuity", self, out, argc, argv);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.csvWithJson()) return commandline::usageError("annuity", self, *problem);

  AnnuityData data;
  // Each value in turn: given, then in the number syntax of the DATA MENU's entry.
  for (const ValueOption& v : VALUE_OPTIONS) {
    if (const auto problem = given.missing({v.name}))
      return commandline::usageError("annuity", self, *problem);
    if (const auto problem = given.readNumber(v.name, data.*v.value))
      return commandline::usageError("annuity", self, *problem);
  }
  // The DATA MENU's rule: no value of 0 or below reaches CALCULATE.
  if (float AnnuityData::*value = firstValueNotAboveZero(data))
    return commandline::failure("annuity", self,
                                "--" + std::string(optionOf(value)) + " must be greater than 0");

  // The screens search as long as it takes, showing each pass; a command answers at once or says
  // why not. 25 million years take about a second on a current machine, and the searches
  // of real plans need a few thousand.
  const std::optional<WithdrawalSearch> bounded = searchWithinSimulatedYears(data, MOST_SIMULATED_YEARS);
  if (!bounded)
    return commandline::failure(
        "annuity", self,
        "the search for these values would take too long (over 25 million simulated years): give a "
        "shorter period from --retire to --life, or an --interest further above --inflation");
  const WithdrawalSearch& search = *bounded;
  if (search.refusal != Refusal::None)
    return commandline::failure("annuity", self, withoutLeadingBlanks(refusalText(search.refusal)));
  data.monthlyWithdrawal = search.withdrawal;
  if (given.has("csv"))
    writeSolveCsv(out, data);
  else if (given.has("json"))
    writeSolveJson(out, data, search);
  else
    writeSolveText(out, data);
  return commandline::EXIT_OK;
}

}  // namespace

int runAnnuityCommandLine(int argc, char** argv) {
  commandline::nameForOutOfMemory("annuity", {});  // from here on, out of memory is said, not aborted
  std::setlocale(LC_CTYPE, "");
  commandline::Interface program{
      "annuity", "finds the largest monthly withdrawal a retirement fund sustains", {}};
  program.commands.push_back(
      {"solve",
       "--balance B --interest PCT --inflation PCT --retire AGE --life AGE [--csv | --json]",
       "finds the monthly withdrawal and prints the year-by-year cash flow",
       {BALANCE_OPTION,
        {"interest", "PCT", "the growth of the fund, per cent a year (above 0)"},
        {"inflation", "PCT", "the raise of the withdrawal, per cent a year (above 0)"},
        RETIRE_OPTION,
        LIFE_OPTION,
        {"csv", "", "prints the cash flow as CSV (CR LF line ends)"},
        {"json", "", "prints the withdrawal and the cash flow as JSON"}},
       {}});
  program.commands.push_back(historyCommand());
  program.commands[0].run = [&program](std::ostream& out, int c, char** v) {
    return runSolve(program.commands[0], out, c, v);
  };
  program.commands[1].run = [&program](std::ostream& out, int c, char** v) {
    return runHistoryCommand(program.commands[1], out, c, v);
  };
  return commandline::runCommandLine(program, argc, argv);
}

}  // namespace annuity
