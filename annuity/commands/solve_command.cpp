/*
 * Turns a plan given as options into the withdrawal its fund sustains, and prints it with the
 * yearly cash flow as text, CSV or JSON. The entry point at the end builds the command list and
 * dispatches; runSolve reads the options, checks them, runs a search with a bounded amount of work
 * and picks one writer. The withdrawal found has to be stored in AnnuityData before a writer runs,
 * because the rows and the result sentence are made from that object. Rows are not collected: each
 * writer passes forEachCashFlowRow a callback that prints one row as it comes and returns the
 * state of the stream. When there are incomes, each form gains an income figure per row; without
 * them that figure is left out.
 */
#include "annuity/commands/solve_command.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <optional>

#include "annuity/commands/fund_options.hpp"
#include "annuity/commands/history_command.hpp"
#include "annuity/commands/income_options.hpp"
#include "annuity/core/cash_flow_table.hpp"
#include "annuity/core/result_sentence.hpp"
#include "commandline/command_line.hpp"
#include "commandline/csv_output.hpp"
#include "commandline/json_output.hpp"

namespace annuity {
namespace {

using commandline::Json;

// The most years the search of one command simulates, over all its passes.
constexpr long long MOST_SIMULATED_YEARS = 25'000'000;
// An exclusive bound: a rate of -99.5 passes, -100 itself does not, since it would leave a yearly
// factor of 0.
constexpr float LOWEST_RATE = -100.0F;

// A figure of the table: dollars truncated toward zero, all their digits (no exponent form), and
// never "-0".
std::string dollars(float x) {
  // Truncating -0.4 gives negative zero; adding positive zero turns it into plain 0, so no sign is
  // printed.
  const float whole = std::trunc(x) + 0.0F;
  // The largest float has 39 digits before the point, so 64 characters hold every finite value and
  // the error code need not be looked at.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, whole, std::chars_format::fixed);
  // to_chars writes no terminating zero, so the string is built from the range up to the end it
  // reports.
  return {text, written.ptr};
}

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// float: 65 prints as "65" and 65.5 as "65.5".
std::string age(float x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  return {text, written.ptr};
}

// A text that fills or exceeds its column still gets one blank in front, so neighbouring figures
// never run together; that row then grows wider than its heading. At width 8, "65" gets six
// blanks.
std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

// The result is a view into the caller's characters, so these must outlive it. Text of blanks
// alone gives an empty view.
std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  return text;
}

// The option of each value, in the order the rule checks them.
struct ValueOption {
  // Stored without the dashes, as the option lookups take it; the messages put "--" in front.
  const char* name;
  // A pointer to member lets one loop read each option straight into its own field of AnnuityData.
  float AnnuityData::*value;
};
constexpr ValueOption VALUE_OPTIONS[] = {{"balance", &AnnuityData::initialBalance},
                                         {"interest", &AnnuityData::interestPercent},
                                         {"inflation", &AnnuityData::inflationPercent},
                                         {"retire", &AnnuityData::retirementAge},
                                         {"life", &AnnuityData::lifeExpectancyAge}};

// The reverse lookup, for messages about a field that failed its check. The empty result is only
// for a member outside the table; the fields checked in runSolve are all in it.
const char* optionOf(float AnnuityData::*value) noexcept {
  for (const ValueOption& v : VALUE_OPTIONS)
    if (v.value == value) return v.name;
  return "";
}

}  // namespace

namespace {

// Rounds to two decimals where dollars cuts them off: 1999.99 stays "1999.99" here and becomes
// "1999" there.
std::string cents(float x) {
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, static_cast<double>(x) + 0.0, std::chars_format::fixed, 2);
  return {text, written.ptr};
}

// What the fund pays at the start and from each income's first month.
void writeFundPayments(std::ostream& out, const AnnuityData& data, const Incomes& incomes) {
  out << "The household spends the withdrawal; the incomes pay part, the fund the rest.\n";
  for (const Income& income : incomes)
    out << (income.indexed ? "Income:   " : "Pension:  ")
        << incomeWords(income, cents(static_cast<float>(income.monthly))) << '\n';
  for (const FundPayment& p : fundPayments(data, incomes)) {
    out << "From " << age(p.age) << ": the fund pays " << cents(p.fund()) << " a month";
    // The split is shown only where an income is being paid; before that the line names the fund's
    // share alone.
    if (p.income > 0) out << " of " << cents(p.withdrawal) << ", the incomes " << cents(p.income);
    out << '\n';
  }
  out << "(in the dollars of each month; income above the withdrawal goes into the fund)\n";
}

}  // namespace

// Reads data.monthlyWithdrawal, so the search result must already be stored there.
void writeSolveText(std::ostream& out, const AnnuityData& data, const Incomes& incomes) {
  out << resultSentence(data, data.monthlyWithdrawal) << "\n\n";
  if (incomes.empty()) {
    // The heading is spelled out to match the widths 8, 21, 21 and 21 used for the rows below;
    // change them together.
    out << "     AGE      ANNUAL INTEREST   MONTHLY WITHDRAWAL     YEAR END BALANCE\n";
    forEachCashFlowRow(data, [&out](const CashFlowRow& row) {
      out << rightAligned(age(row.age), 8) << rightAligned(dollars(row.interest), 21)
          << rightAligned(dollars(row.monthlyWithdrawal), 21) << rightAligned(dollars(row.yearEndBalance), 21)
          << '\n';
      return out.good();
    });
    return;
  }
  writeFundPayments(out, data, incomes);
  // Five columns within 80, the income the one of the year's last month.
  constexpr std::size_t AGE = 8, INTEREST = 17, WITHDRAWAL = 20, INCOME = 16, BALANCE = 18;
  out << '\n'
      << rightAligned("AGE", AGE) << rightAligned("ANNUAL INTEREST", INTEREST)
      << rightAligned("MONTHLY WITHDRAWAL", WITHDRAWAL) << rightAligned("MONTHLY INCOME", INCOME)
      << rightAligned("YEAR END BALANCE", BALANCE) << '\n';
  forEachCashFlowRow(
      data,
      [&out](const CashFlowRow& row) {
        // The widths need no capture: they are constants passed by value. A rightAligned that took
        // its width by reference would need them captured.
        out << rightAligned(age(row.age), AGE) << rightAligned(dollars(row.interest), INTEREST)
            << rightAligned(dollars(row.monthlyWithdrawal), WITHDRAWAL)
            << rightAligned(dollars(row.income), INCOME) << rightAligned(dollars(row.yearEndBalance), BALANCE)
            << '\n';
        return out.good();
      },
      incomes);
}

// The income column goes in before year_end_balance, so the balance is the fourth column without
// incomes and the fifth with them. Amounts are whole dollars, truncated as in the text table.
void writeSolveCsv(std::ostream& out, const AnnuityData& data, const Incomes& incomes) {
  const bool withIncome = !incomes.empty();
  if (withIncome)
    commandline::writeCsvRow(out,
                             {"age", "interest", "monthly_withdrawal", "monthly_income", "year_end_balance"});
  else
    commandline::writeCsvRow(out, {"age", "interest", "monthly_withdrawal", "year_end_balance"});
  forEachCashFlowRow(
      data,
      [&out, withIncome](const CashFlowRow& row) {
        if (withIncome)
          commandline::writeCsvRow(out, {age(row.age), dollars(row.interest), dollars(row.monthlyWithdrawal),
                                         dollars(row.income), dollars(row.yearEndBalance)});
        else
          commandline::writeCsvRow(out, {age(row.age), dollars(row.interest), dollars(row.monthlyWithdrawal),
                                         dollars(row.yearEndBalance)});
        return out.good();
      },
      incomes);
}

// The search supplies the withdrawal and the pass counts, data the plan and the rows. Fine passes
// are what remains after the coarse ones: 12 passes with 5 coarse give 7.
void writeSolveJson(std::ostream& out, const AnnuityData& data, const WithdrawalSearch& search,
                    const Incomes& incomes) {
  // The object without its rows, then the rows one per line as they come.
  Json head = {{"withdrawal", commandline::jsonNumber(search.withdrawal)},
               {"coarse_passes", search.coarsePasses},
               {"fine_passes", static_cast<int>(search.passes.size()) - search.coarsePasses},
               {"data",
                {{"balance", commandline::jsonNumber(data.initialBalance)},
                 {"interest_percent", commandline::jsonNumber(data.interestPercent)},
                 {"inflation_percent", commandline::jsonNumber(data.inflationPercent)},
                 {"retirement_age", commandline::jsonNumber(data.retirementAge)},
                 {"life_expectancy_age", commandline::jsonNumber(data.lifeExpectancyAge)}}}};
  const bool withIncome = !incomes.empty();
  // These members have to be added before head is turned into text, as only the rows are appended
  // after that.
  if (withIncome) {
    head["data"]["incomes"] = incomesJson(incomes);
    Json payments = Json::array();
    for (const FundPayment& p : fundPayments(data, incomes))
      payments.push_back({{"age", commandline::jsonNumber(p.age)},
                          {"withdrawal", commandline::jsonNumber(p.withdrawal)},
                          {"income", commandline::jsonNumber(p.income)},
                          {"fund", commandline::jsonNumber(p.fund())}});
    head["fund_pays"] = payments;
  }
  std::string text = commandline::jsonText(head);
  text.erase(text.rfind('}'));  // the closing brace, after the last member and its line end
  // Blanks and line ends go too, so that the comma written next follows the last member directly.
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  out << text << ",\n  \"years\": [";
  // Chooses the separator before each row and, after the last, how the array is closed.
  bool first = true;
  forEachCashFlowRow(
      data,
      [&out, &first, withIncome](const CashFlowRow& row) {
        Json json = {{"age", commandline::jsonNumber(row.age)},
                     {"interest", commandline::jsonNumber(row.interest)},
                     {"monthly_withdrawal", commandline::jsonNumber(row.monthlyWithdrawal)},
                     {"year_end_balance", commandline::jsonNumber(row.yearEndBalance)}};
        if (withIncome) json["monthly_income"] = commandline::jsonNumber(row.income);
        out << (first ? "\n    " : ",\n    ") << json.dump();
        first = false;
        return out.good();
      },
      incomes);
  // With no rows the array closes at once as "[]"; otherwise the bracket gets a line of its own.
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
    // Presence and syntax are checked option by option, so with several mistakes the one earliest
    // in the table is reported.
    if (const auto problem = given.missing({v.name}))
      return commandline::usageError("annuity", self, *problem);
    if (const auto problem = given.readNumber(v.name, data.*v.value))
      return commandline::usageError("annuity", self, *problem);
  }
  // The DATA MENU's rule holds for the amount and the ages. The rates need only what the
  // arithmetic needs: a run in today's dollars has no inflation, and prices may fall; neither a
  // fund nor prices can lose more than all.
  for (float AnnuityData::*value :
       {&AnnuityData::initialBalance, &AnnuityData::retirementAge, &AnnuityData::lifeExpectancyAge})
    if (!(data.*value > 0.0F))
      return commandline::failure("annuity", self,
                                  "--" + std::string(optionOf(value)) + " must be greater than 0");
  // Written as a negated "greater than", here and in the loop above, the test also refuses a NaN,
  // which a "less than or equal" test would let through.
  for (float AnnuityData::*value : {&AnnuityData::interestPercent, &AnnuityData::inflationPercent})
    if (!(data.*value > LOWEST_RATE))
      return commandline::failure("annuity", self,
                                  "--" + std::string(optionOf(value)) + " must be greater than -100");
  // Comes after the age checks because each income's start is compared with both ages: with 65 and
  // 90, a start at 65 is accepted and one at 90 refused.
  const IncomeOptions incomes = readIncomeOptions(given, data.retirementAge, data.lifeExpectancyAge);
  if (incomes.usage) return commandline::usageError("annuity", self, *incomes.usage);
  if (incomes.refusal) return commandline::failure("annuity", self, *incomes.refusal);

  // The screens search as long as it takes, showing each pass; a command answers at once or says
  // why not. 25 million years take about a second on a current machine, and the searches
  // of real plans need a few thousand.
  const std::optional<WithdrawalSearch> bounded =
      searchWithinSimulatedYears(data, MOST_SIMULATED_YEARS, incomes.incomes);
  // An empty result means the limit on simulated years stopped the search, unlike the refusal
  // below, where the search came back with a reason.
  if (!bounded)
    return commandline::failure(
        "annuity", self,
        "the search for these values would take too long (over 25 million simulated years): give a "
        "shorter period from --retire to --life, or an --interest further above --inflation");
  const WithdrawalSearch& search = *bounded;
  if (search.refusal != Refusal::None)
    return commandline::failure("annuity", self, withoutLeadingBlanks(refusalText(search.refusal)));
  // Must happen before any writer is called; until here the field holds no result.
  data.monthlyWithdrawal = search.withdrawal;
  // At most one of the two options can be present, as the pair was turned away at the start; text
  // is the default.
  if (given.has("csv"))
    writeSolveCsv(out, data, incomes.incomes);
  else if (given.has("json"))
    writeSolveJson(out, data, search, incomes.incomes);
  else
    writeSolveText(out, data, incomes.incomes);
  return commandline::EXIT_OK;
}

}  // namespace

int runAnnuityCommandLine(int argc, char** argv) {
  // Only character handling follows the user's locale. Number formatting keeps the "C" rules, and
  // the history chart can tell which glyphs may be written.
  std::setlocale(LC_CTYPE, "");
  commandline::Interface program{
      "annuity", "finds the largest monthly withdrawal a retirement fund sustains", {}};
  program.commands.push_back(
      {"solve",
       "--balance B --interest PCT --inflation PCT --retire AGE --life AGE [--income D@AGE,...] "
       "[--pension D@AGE,...] [--csv | --json]",
       "finds the monthly withdrawal and prints the year-by-year cash flow",
       {BALANCE_OPTION,
        {"interest", "PCT", "the growth of the fund, per cent a year (above -100)"},
        {"inflation", "PCT", "the raise of the withdrawal, per cent a year (above -100)"},
        RETIRE_OPTION,
        LIFE_OPTION,
        INCOME_OPTION,
        PENSION_OPTION,
        {"csv", "", "prints the cash flow as CSV (CR LF line ends)"},
        {"json", "", "prints the withdrawal and the cash flow as JSON"}},
       {}});
  program.commands.push_back(historyCommand());
  // The command is looked up by index when it runs, not held by reference, since a push_back could
  // move the elements. The indexes depend on the order above: solve is 0, history 1. Both
  // functions refer to the local program, which lives until runCommandLine returns.
  program.commands[0].run = [&program](std::ostream& out, int c, char** v) {
    return runSolve(program.commands[0], out, c, v);
  };
  program.commands[1].run = [&program](std::ostream& out, int c, char** v) {
    return runHistoryCommand(program.commands[1], out, c, v);
  };
  return commandline::runCommandLine(program, argc, argv);
}

}  // namespace annuity
