#include "annuity/commands/solve_command.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "annuity/core/cash_flow_table.hpp"
#include "commandline/command_line.hpp"
#include "numbers/number_format.hpp"

namespace annuity {
namespace {

using Wide = long double;
using Json = nlohmann::ordered_json;

constexpr std::string_view ALL_VALUES_NEEDED =
    "DATA MUST BE ENTERED IN EACH OF THE ABOVE BEFORE YOU CAN PROCEED";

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

}  // namespace

std::string resultSentence(const AnnuityData& data, float withdrawal) {
  return "You may withdraw $" + numbers::formatNumber(std::trunc(withdrawal)) +
         "per month over a period of " +
         numbers::formatNumber(static_cast<float>(Wide{data.lifeExpectancyAge} - data.retirementAge)) +
         "years.";
}

std::string solveText(const AnnuityData& data) {
  std::string text = resultSentence(data, data.monthlyWithdrawal) + "\n\n";
  text += "     AGE      ANNUAL INTEREST   MONTHLY WITHDRAWAL     YEAR END BALANCE\n";
  for (const CashFlowRow& row : cashFlowRows(data))
    text += rightAligned(age(row.age), 8) + rightAligned(dollars(row.interest), 21) +
            rightAligned(dollars(row.monthlyWithdrawal), 21) + rightAligned(dollars(row.yearEndBalance), 21) +
            "\n";
  return text;
}

std::string solveCsv(const AnnuityData& data) {
  std::string text = "age,interest,monthly_withdrawal,year_end_balance\r\n";
  for (const CashFlowRow& row : cashFlowRows(data))
    text += age(row.age) + "," + dollars(row.interest) + "," + dollars(row.monthlyWithdrawal) + "," +
            dollars(row.yearEndBalance) + "\r\n";
  return text;
}

std::string solveJson(const AnnuityData& data, const WithdrawalSearch& search) {
  Json json;
  json["withdrawal"] = commandline::jsonNumber(search.withdrawal);
  json["coarse_passes"] = search.coarsePasses;
  json["fine_passes"] = static_cast<int>(search.passes.size()) - search.coarsePasses;
  json["data"] = {{"balance", commandline::jsonNumber(data.initialBalance)},
                  {"interest_percent", commandline::jsonNumber(data.interestPercent)},
                  {"inflation_percent", commandline::jsonNumber(data.inflationPercent)},
                  {"retirement_age", commandline::jsonNumber(data.retirementAge)},
                  {"life_expectancy_age", commandline::jsonNumber(data.lifeExpectancyAge)}};
  Json years = Json::array();
  for (const CashFlowRow& row : cashFlowRows(data))
    years.push_back({{"age", commandline::jsonNumber(row.age)},
                     {"interest", commandline::jsonNumber(row.interest)},
                     {"monthly_withdrawal", commandline::jsonNumber(row.monthlyWithdrawal)},
                     {"year_end_balance", commandline::jsonNumber(row.yearEndBalance)}});
  json["years"] = std::move(years);
  return json.dump(2) + "\n";
}

namespace {

int runSolve(const commandline::Command& self, int argc, char** argv) {
  static constexpr commandline::AcceptedOption accepted[] = {
      {"balance", true}, {"interest", true}, {"inflation", true}, {"retire", true},
      {"life", true},    {"csv", false},     {"json", false}};
  const commandline::OptionsOnly read = commandline::readOptionsOnly("annuity", self, argc, argv, accepted);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (given.has("csv") && given.has("json"))
    return commandline::usageError("annuity", self, "--csv and --json exclude each other");

  AnnuityData data;
  const std::pair<const char*, float*> values[] = {{"balance", &data.initialBalance},
                                                   {"interest", &data.interestPercent},
                                                   {"inflation", &data.inflationPercent},
                                                   {"retire", &data.retirementAge},
                                                   {"life", &data.lifeExpectancyAge}};
  // Each value in turn: given, then in the number syntax of the DATA MENU's entry.
  for (const auto& [name, into] : values) {
    if (const auto problem = given.missing({name})) return commandline::usageError("annuity", self, *problem);
    if (const auto problem = given.readNumber(name, *into))
      return commandline::usageError("annuity", self, *problem);
  }
  // The DATA MENU lets no value of 0 or below reach CALCULATE.
  for (const auto& [name, into] : values)
    if (!(*into > 0.0F)) {
      std::cerr << "annuity solve: " << ALL_VALUES_NEEDED << " (--" << name << " must be greater than 0)\n";
      return commandline::EXIT_FAILED;
    }

  const WithdrawalSearch search = searchWithdrawal(data);
  if (search.refusal != Refusal::None) {
    std::cerr << "annuity solve: " << withoutLeadingBlanks(refusalText(search.refusal)) << '\n';
    return commandline::EXIT_FAILED;
  }
  data.monthlyWithdrawal = search.withdrawal;
  if (given.has("csv"))
    std::cout << solveCsv(data);
  else if (given.has("json"))
    std::cout << solveJson(data, search);
  else
    std::cout << solveText(data);
  return std::cout.flush() ? commandline::EXIT_OK : commandline::EXIT_FAILED;
}

}  // namespace

int runAnnuityCommandLine(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  commandline::Program program{
      "annuity", "finds the largest monthly withdrawal a retirement fund sustains", {}};
  program.commands.push_back(
      {"solve",
       "--balance B --interest PCT --inflation PCT --retire AGE --life AGE [--csv | --json]",
       "finds the monthly withdrawal and prints the year-by-year cash flow",
       {}});
  program.commands[0].run = [&program](int c, char** v) { return runSolve(program.commands[0], c, v); };
  return commandline::runCommandLine(program, argc, argv);
}

}  // namespace annuity
