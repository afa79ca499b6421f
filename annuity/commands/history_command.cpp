#include "annuity/commands/history_command.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "annuity/commands/fund_options.hpp"
#include "annuity/commands/income_options.hpp"
#include "annuity/core/annuity_data.hpp"
#include "annuity/core/solver.hpp"
#include "codepage/chart_line.hpp"
#include "codepage/cp437.hpp"
#include "commandline/csv_output.hpp"
#include "commandline/json_output.hpp"
#include "numbers/number_parse.hpp"
#include "numbers/round_step.hpp"
#include "numbers/thousands.hpp"

namespace annuity {
namespace {

using codepage::CORNER;
using codepage::FULL_BLOCK;
using codepage::HORIZONTAL;
using codepage::LOWER_HALF_BLOCK;
using codepage::TICK;
using codepage::UP_TRIANGLE;
using codepage::VERTICAL;

using commandline::Json;

constexpr double CENTS = 100;
constexpr double MONTHS_A_YEAR = 12;
// Why there is no average return, and so no withdrawal of solve at it.
constexpr const char* NO_AVERAGE = "some year loses the whole fund";
// Dollars and cents stay exact in a double far beyond this; the limit keeps every figure of the
// table, grown over the longest period, a number the table can print to the cent.
constexpr double LARGEST_AMOUNT = 1e12;
// solve's own bound on its search; at most 152 years a pass it is never reached in practice.
constexpr long long SOLVE_SIMULATED_YEARS = 25'000'000;

// ---- Figures ----

double toNearestCent(double dollars) noexcept {
  return std::round(dollars * CENTS) / CENTS;
}

// Dollars and cents with thousands separators: 1,234,567.89 (never "-0.00").
std::string money(double dollars) {
  char text[64];
  const double rounded = toNearestCent(dollars) + 0.0;
  const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 2);
  return numbers::groupedThousands(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}
std::string moneyOfCents(long long cents) {
  return money(static_cast<double>(cents) / CENTS);
}
// The same without separators, for CSV.
std::string plainMoney(double dollars) {
  char text[64];
  const double rounded = toNearestCent(dollars) + 0.0;
  const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 2);
  return {text, written.ptr};
}
std::string percent(double x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x + 0.0, std::chars_format::fixed, 2);
  return {text, written.ptr};
}
std::string shortestDouble(double x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x + 0.0);
  return {text, written.ptr};
}
std::string shortest(float x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  return {text, written.ptr};
}
// A figure in JSON to the hundredth (money to the cent, per cent figures), a whole one as an
// integer.
Json jsonHundredths(double x) {
  const double rounded = std::round(x * CENTS) / CENTS + 0.0;
  if (std::trunc(rounded) == rounded) return static_cast<long long>(rounded);
  return rounded;
}
// A figure as printed read back, in any locale.
double decimal(const std::string& text) {
  double x = 0;
  std::from_chars(text.data(), text.data() + text.size(), x);
  return x;
}
// A figure in JSON as it was used, a whole one as an integer.
Json jsonExact(double x) {
  if (std::trunc(x) == x && std::abs(x) < 1e15) return static_cast<long long>(x);
  return x + 0.0;
}

// ---- Glyphs ----

// ---- The chart ----

constexpr std::size_t WORST_MARKED = 5;

// The indexes of the five worst starts by their sustainable withdrawal, worst first, earlier years
// first among equals, a start in which nothing lasts below every other.
std::vector<std::size_t> worstStarts(const std::vector<StartYear>& starts) {
  std::vector<std::size_t> order(starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&starts](std::size_t l, std::size_t r) {
    return starts[l].sustainableCents.value_or(-1) < starts[r].sustainableCents.value_or(-1);
  });
  order.resize(std::min(order.size(), WORST_MARKED));
  return order;
}

constexpr std::size_t CHART_ROWS = 12;     // of bars, each in two halves
constexpr std::size_t ROWS_PER_LABEL = 3;  // a value on the axis every third row
constexpr double VALUES_ON_AXIS = 4;       // above 0: CHART_ROWS / ROWS_PER_LABEL
static_assert(CHART_ROWS == ROWS_PER_LABEL * 4);
constexpr std::size_t CHART_WIDTH = 80;

// The top of the scale: the smallest of 1, 2, 2.5, 5 times a power of ten that, four times over,
// reaches `highest`.
double scaleStep(double highest) {
  // At least a dollar between two values on the axis.
  return numbers::roundStepAtLeast(std::max(highest, VALUES_ON_AXIS) / VALUES_ON_AXIS);
}

// A value of the axis: whole dollars where it is whole, else its cents without a trailing 0
// (7.5 between 5 and 10).
std::string axisValue(double dollars) {
  std::string text = money(dollars);
  if (text.ends_with(".00")) return text.substr(0, text.size() - 3);
  if (text.ends_with('0')) text.pop_back();
  return text;
}

void writeChart(std::ostream& out, const HistoryReport& report) {
  const std::vector<StartYear>& starts = report.run.starts;
  const std::size_t count = starts.size();
  const double step = scaleStep(static_cast<double>(report.run.summary.bestCents.value_or(0)) / CENTS);
  const double top = step * VALUES_ON_AXIS;
  // The values at the left as wide as the widest needs, a blank, the axis: "7,500 |".
  std::size_t widestValue = 1;
  for (std::size_t fromTop = ROWS_PER_LABEL; fromTop <= CHART_ROWS; fromTop += ROWS_PER_LABEL)
    widestValue = std::max(widestValue, axisValue(top * static_cast<double>(fromTop) / CHART_ROWS).size());
  const std::size_t AXIS_WIDTH = widestValue + 2;
  const std::size_t room = CHART_WIDTH - AXIS_WIDTH;
  const std::size_t perColumn = (count + room - 1) / room;
  const std::size_t columns = (count + perColumn - 1) / perColumn;
  // Each column shows the lowest of its start years: a bad start is never hidden by a good one.
  std::vector<double> values(columns, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    double lowest = INFINITY;
    for (std::size_t i = c * perColumn; i < std::min(count, (c + 1) * perColumn); ++i)
      lowest = std::min(lowest, static_cast<double>(starts[i].sustainableCents.value_or(0)) / CENTS);
    values[c] = lowest;
  }
  const double tested = report.run.testedWithdrawal;
  // A tested withdrawal above the scale gets no line (CHART_ROWS is no row).
  const bool lineShown = tested < top;
  const std::size_t lineRow =
      lineShown ? CHART_ROWS - 1 - static_cast<std::size_t>(std::floor(tested / top * CHART_ROWS))
                : CHART_ROWS;

  out << "Sustainable first-year monthly withdrawal by start year, in dollars\n\n";
  for (std::size_t r = 0; r < CHART_ROWS; ++r) {
    std::vector<std::uint8_t> line(AXIS_WIDTH + columns, ' ');
    const std::size_t fromTop = CHART_ROWS - r;
    if (fromTop % ROWS_PER_LABEL == 0) {
      const std::string label = axisValue(top * static_cast<double>(fromTop) / CHART_ROWS);
      codepage::putChartText(line, AXIS_WIDTH - 2 - label.size(), label);
    }
    line[AXIS_WIDTH - 1] = VERTICAL;
    const long long lower = 2 * static_cast<long long>(CHART_ROWS - 1 - r);
    for (std::size_t c = 0; c < columns; ++c) {
      const auto halves = std::llround(values[c] / top * 2 * CHART_ROWS);
      std::uint8_t& cell = line[AXIS_WIDTH + c];
      if (halves >= lower + 2)
        cell = FULL_BLOCK;
      else if (halves == lower + 1)
        cell = LOWER_HALF_BLOCK;
      else if (r == lineRow)
        cell = HORIZONTAL;
      // The tested withdrawal's line runs through the bars that reach above it.
      if (r == lineRow && halves >= lower + 2) cell = HORIZONTAL;
    }
    out << codepage::chartLineText(line) << '\n';
  }

  // The axis, the start years under it, then the worst starts marked.
  std::vector<std::uint8_t> axis(AXIS_WIDTH + columns, HORIZONTAL);
  std::fill(axis.begin(), axis.begin() + AXIS_WIDTH - 1, ' ');
  codepage::putChartText(axis, AXIS_WIDTH - 3, "0");  // under the last digit of the values
  axis[AXIS_WIDTH - 1] = CORNER;
  std::vector<std::uint8_t> years(AXIS_WIDTH + columns + 4, ' ');
  const int labelEvery = perColumn == 1 ? 10 : 20;
  std::size_t free = 0;  // the first column a year label may take
  for (std::size_t c = 0; c < columns; ++c) {
    for (std::size_t i = c * perColumn; i < std::min(count, (c + 1) * perColumn); ++i) {
      if (starts[i].year % labelEvery != 0) continue;
      axis[AXIS_WIDTH + c] = TICK;
      const std::size_t at = AXIS_WIDTH + c;
      if (at >= free) {
        codepage::putChartText(years, at, std::to_string(starts[i].year));
        free = at + 5;
      }
    }
  }
  out << codepage::chartLineText(axis) << '\n' << codepage::chartLineText(years) << '\n';

  // The five worst starts, each marked; named, worst first, where the name finds room (the summary
  // names them all).
  std::vector<std::uint8_t> marks(CHART_WIDTH, ' ');
  std::vector<std::uint8_t> names(CHART_WIDTH, ' ');
  std::vector<bool> taken(CHART_WIDTH, false);
  for (const std::size_t i : worstStarts(starts))
    marks[AXIS_WIDTH + i / perColumn] = UP_TRIANGLE;
  for (const std::size_t i : worstStarts(starts)) {
    const std::size_t column = AXIS_WIDTH + i / perColumn;
    // "none" where nothing lasts, as the summary and the table say.
    const std::string name =
        std::to_string(starts[i].year) + " " +
        (starts[i].sustainableCents ? moneyOfCents(*starts[i].sustainableCents) : "none");
    const std::size_t at = std::min(column >= 2 ? column - 2 : 0, CHART_WIDTH - name.size());
    const std::size_t end = std::min(CHART_WIDTH, at + name.size() + 1);
    if (std::any_of(taken.begin() + static_cast<std::ptrdiff_t>(at),
                    taken.begin() + static_cast<std::ptrdiff_t>(end), [](bool t) { return t; }))
      continue;
    std::fill(taken.begin() + static_cast<std::ptrdiff_t>(at),
              taken.begin() + static_cast<std::ptrdiff_t>(end), true);
    codepage::putChartText(names, at, name);
  }
  out << codepage::chartLineText(marks) << '\n' << codepage::chartLineText(names) << '\n';
  // The legend, its last part on a line of its own where the tested amount leaves no room for it.
  const std::string testedWords =
      " tested, " + money(tested) + (lineShown ? " a month" : " a month, above the chart");
  const std::size_t used = std::string_view(" ^ worst starts  --").size() + testedWords.size();
  out << codepage::chartLineText({' ', UP_TRIANGLE}) << " worst starts  "
      << codepage::chartLineText({HORIZONTAL, HORIZONTAL}) << testedWords;
  if (perColumn > 1) {
    const std::string column = "a column: the lower of " + std::to_string(perColumn) + " years";
    out << (used + 2 + column.size() > CHART_WIDTH ? "\n " : "  ") << column;
  }
  out << '\n';
}

// ---- The text ----

std::string startYears(const HistoryRun& run) {
  if (run.starts.empty()) return "";
  return std::to_string(run.starts.front().year) + " to " + std::to_string(run.starts.back().year);
}

// The years the averages are taken over: from the first start to the end of the last one's period.
std::string averageYears(const HistoryReport& report) {
  if (report.run.starts.empty()) return "";
  return std::to_string(report.run.starts.front().year) + "-" +
         std::to_string(report.run.starts.back().year + report.plan.years - 1);
}

// "3.90 % a year": a monthly withdrawal against the starting fund.
std::string yearlyRate(double monthly, double balance) {
  return percent(monthly * MONTHS_A_YEAR / balance * 100) + " % a year";
}

// A line of words broken at blanks within 80 columns.
void writeWords(std::ostream& out, const std::string& words) {
  std::string line;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > CHART_WIDTH - 1) {
      out << line << '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  out << line << '\n';
}

// A line of the summary: its label in 20 columns, the text broken at blanks within 80 columns,
// each further line under the first.
void writeField(std::ostream& out, std::string label, const std::string& text) {
  constexpr std::size_t LABEL_WIDTH = 20;
  label.resize(std::max(label.size() + 1, LABEL_WIDTH), ' ');
  std::string line = label;
  bool first = true;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (!first && line.size() + 1 + word.size() > CHART_WIDTH) {
      out << line << '\n';
      line = std::string(LABEL_WIDTH, ' ') + word;
    } else {
      line += (first ? "" : " ") + word;
    }
    first = false;
  }
  out << line << '\n';
}

// What the fund pays of the tested withdrawal at the start and from each income's first month, in
// the dollars of the first withdrawal: an income and the withdrawal are both given in them.
void writeFundPays(std::ostream& out, const HistoryReport& report) {
  const Incomes& incomes = report.plan.incomes;
  if (incomes.empty()) return;
  for (const Income& income : incomes)
    writeField(out, income.indexed ? "Income:" : "Pension:", incomeWords(income, money(income.monthly)));
  const double tested = report.run.testedWithdrawal;
  std::vector<long long> months = incomeStartMonths(incomes, report.plan.retirementAge);
  if (months.front() != 0) months.insert(months.begin(), 0);
  for (const long long month : months) {
    double paid = 0;
    for (const Income& income : incomes)
      if (firstIncomeMonth(report.plan.retirementAge, income.age) <= month) paid += income.monthly;
    const auto age = static_cast<float>(static_cast<long double>(report.retirementAge) +
                                        static_cast<long double>(month) / MONTHS_A_YEAR);
    writeField(out, "From " + shortest(age) + ":",
               "the fund pays " + money(tested - paid) + " a month" +
                   (paid > 0 ? " of the tested " + money(tested) : std::string()));
  }
  out << "(in the dollars of the first withdrawal; income above it goes into the fund)\n";
}

void writeSummary(std::ostream& out, const HistoryReport& report) {
  const HistorySummary& s = report.run.summary;
  const double balance = report.plan.balance;
  // None where fees take more than a year earns, so that the fund runs out even without a
  // withdrawal.
  const auto withdrawalOf = [balance](const std::optional<long long>& cents) -> std::string {
    return cents ? moneyOfCents(*cents) + " a month, " +
                       yearlyRate(static_cast<double>(*cents) / CENTS, balance)
                 : "none lasts, not even 0.00 a month";
  };
  std::string worst;
  for (const std::size_t i : worstStarts(report.run.starts))
    worst += (worst.empty() ? "" : ", ") + std::to_string(report.run.starts[i].year);
  writeField(out, "Start years:", std::to_string(s.startYears) + ", " + startYears(report.run));
  writeField(out, "Worst start:",
             std::to_string(s.worstYear) + ", " + withdrawalOf(s.worstCents) +
                 (s.worstCents ? " (lasts in all)" : ""));
  writeField(out, "Median start:", std::to_string(s.medianYear) + ", " + withdrawalOf(s.medianCents));
  writeField(out, "Best start:", std::to_string(s.bestYear) + ", " + withdrawalOf(s.bestCents));
  writeField(out, "Five worst starts:", worst);
  if (report.successPercent)
    writeField(out,
               "Lasted in " + shortestDouble(*report.successPercent) + " %:", withdrawalOf(s.successCents));
  const double tested = report.run.testedWithdrawal;
  writeField(out, "Tested withdrawal:",
             money(tested) + " a month, " + yearlyRate(tested, balance) +
                 (report.withdrawalGiven  ? ""
                  : report.successPercent ? " (the one above)"
                                          : " (the worst start's)"));
  writeField(out, "It lasted in:",
             std::to_string(s.lastedCount) + " of " + std::to_string(s.startYears) + " start years (" +
                 std::to_string(std::llround(100.0 * s.lastedCount / std::max(1, s.startYears))) + " %)");
  writeFundPays(out, report);
  out << "Its final balance in start-year dollars, a start that ran out counting 0:\n";
  constexpr const char* PERCENTILE_NAMES[] = {
      "  10th percentile:", "  50th percentile:", "  90th percentile:"};
  for (std::size_t p = 0; p < std::size(PERCENTILE_NAMES); ++p)
    writeField(out, PERCENTILE_NAMES[p], money(s.finalBalancePercentiles[p]));
  if (std::isfinite(s.averageReturnPercent))
    writeField(out, "Average, " + averageYears(report) + ":",
               percent(s.averageReturnPercent) + " % return, " + percent(s.averageInflationPercent) +
                   " % inflation a year");
  else
    writeField(out, "Average, " + averageYears(report) + ":", std::string("none, as ") + NO_AVERAGE);
  if (!report.solveWithdrawal) {
    writeField(out, "solve at those:", "none, as " + report.solveRefusal);
    return;
  }
  writeField(out, "solve at those:",
             money(*report.solveWithdrawal) + " a month (--interest " + report.solveInterest +
                 " --inflation " + report.solveInflation + ")");
  // The lesson of the two figures side by side.
  const double planned = *report.solveWithdrawal;
  if (s.worstCents && planned > 0) {
    const double worstDollars = static_cast<double>(*s.worstCents) / CENTS;
    const long long less = std::llround((planned - worstDollars) / planned * 100);
    writeWords(out, "Planning at the average return and inflation gives " + money(planned) +
                        " a month; the worst start of history allowed " +
                        (less >= 0 ? std::to_string(less) + " % less." : std::to_string(-less) + " % more."));
  }
}

// "ran out in 1983, at 83, in its 18th year": the calendar year, the age at its end and the year
// of the retirement.
std::string ranOutWords(const HistoryReport& report, const StartYear& start) {
  const Replay& replay = start.tested;
  const int index = *replay.ranOutIn - start.year;  // 0 for the first year
  const auto age = static_cast<float>(static_cast<long double>(report.retirementAge) + index + 1);
  const int nth = index + 1;
  const char* suffix = "th";
  if (nth % 100 < 11 || nth % 100 > 13) {
    if (nth % 10 == 1) suffix = "st";
    if (nth % 10 == 2) suffix = "nd";
    if (nth % 10 == 3) suffix = "rd";
  }
  return "ran out in " + std::to_string(*replay.ranOutIn) + ", at " + shortest(age) + ", in its " +
         std::to_string(nth) + suffix + " year";
}

std::string outcomeWords(const HistoryReport& report, const StartYear& start) {
  return start.tested.lasted ? "lasted" : ranOutWords(report, start);
}

// Text laid into a line at a column, the line widened with blanks as needed.
void place(std::string& line, std::size_t at, const std::string& text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

// The table by start year, each column as wide as its widest figure, so that a blank always
// parts two columns; 67 columns for the usual amounts.
void writeTable(std::ostream& out, const HistoryReport& report) {
  constexpr std::size_t YEAR_WIDTH = 4;
  constexpr std::size_t GAP = 3;  // before the outcome
  const std::string withHeader = "WITH " + money(report.run.testedWithdrawal) + " A MONTH";
  const std::string finalHeader = "FINAL BALANCE";
  const std::string dollarsHeader = "IN START-YEAR DOLLARS";
  std::size_t sustainableWidth = 14;  // the year's and its own, "1871      7,668.13"
  std::size_t outcomeWidth = 0;
  std::size_t leftWidth = 0;
  const auto sustainableOf = [](const StartYear& start) {
    return start.sustainableCents ? moneyOfCents(*start.sustainableCents) : std::string("none");
  };
  const auto leftOf = [](const StartYear& start) {
    return start.tested.lasted ? money(start.tested.finalBalanceInStartDollars()) : std::string("-");
  };
  for (const StartYear& start : report.run.starts) {
    sustainableWidth = std::max(sustainableWidth, sustainableOf(start).size() + 1);
    outcomeWidth = std::max(outcomeWidth, outcomeWords(report, start).size());
    leftWidth = std::max(leftWidth, leftOf(start).size());
  }
  const std::size_t sustainableEnd = YEAR_WIDTH + sustainableWidth;
  const std::size_t outcomeAt = sustainableEnd + GAP;
  const std::size_t end = std::max({67 + sustainableWidth - 14, outcomeAt + outcomeWidth + 1 + leftWidth,
                                    outcomeAt + 1 + withHeader.size() + 1 + finalHeader.size() + 4,
                                    sustainableEnd + 2 + dollarsHeader.size() + 1});

  std::string first, second;
  place(first, 0, "START");
  place(first, sustainableEnd + 1 - 11, "SUSTAINABLE");
  place(first, outcomeAt + 1, withHeader);
  place(first, end - 4 - finalHeader.size(), finalHeader);
  place(second, 1, "YEAR");
  place(second, sustainableEnd + 1 - 10, "WITHDRAWAL");
  place(second, end - 1 - dollarsHeader.size(), dollarsHeader);
  out << '\n' << first << '\n' << second << '\n';
  for (const StartYear& start : report.run.starts) {
    if (!out.good()) return;
    std::string line = std::to_string(start.year);
    place(line, sustainableEnd - sustainableOf(start).size(), sustainableOf(start));
    place(line, outcomeAt, outcomeWords(report, start));
    place(line, end - leftOf(start).size(), leftOf(start));
    out << line << '\n';
  }
}

}  // namespace

void writeHistoryText(std::ostream& out, const HistoryReport& report) {
  const HistoryPlan& plan = report.plan;
  out << money(plan.balance) << " at ages " << shortest(report.retirementAge) << " to "
      << shortest(report.lifeExpectancyAge) << " (" << plan.years
      << (plan.years == 1 ? " year), " : " years), ") << shortestDouble(plan.stocksPercent) << " % stocks, "
      << shortestDouble(plan.feesPercent) << " % fees"
      << (plan.fixed ? ", withdrawals fixed in dollars\n" : "\n") << "US market history " << FIRST_MARKET_YEAR
      << " to " << LAST_MARKET_YEAR << "; past returns do not promise future ones.\n\n";
  writeChart(out, report);
  out << '\n';
  writeSummary(out, report);
  writeTable(out, report);
}

void writeHistoryCsv(std::ostream& out, const HistoryReport& report) {
  // The incomes are the plan's, the same for every start year: the JSON carries them once.
  commandline::writeCsvRow(out, {"start_year", "sustainable_withdrawal", "lasted", "ran_out_in",
                                 "ran_out_at_age", "ran_out_in_year_of_retirement", "final_balance"});
  for (const StartYear& start : report.run.starts) {
    if (!out.good()) return;
    const std::optional<int>& ranOut = start.tested.ranOutIn;
    const int index = ranOut ? *ranOut - start.year : 0;
    commandline::writeCsvRow(
        out,
        {std::to_string(start.year),
         start.sustainableCents ? plainMoney(static_cast<double>(*start.sustainableCents) / CENTS) : "",
         start.tested.lasted ? "true" : "false", ranOut ? std::to_string(*ranOut) : "",
         ranOut ? shortest(static_cast<float>(static_cast<long double>(report.retirementAge) + index + 1))
                : "",
         ranOut ? std::to_string(index + 1) : "",
         start.tested.lasted ? plainMoney(start.tested.finalBalanceInStartDollars()) : ""});
  }
}

void writeHistoryJson(std::ostream& out, const HistoryReport& report) {
  const HistorySummary& s = report.run.summary;
  const auto cents = [](const std::optional<long long>& c) {
    return c ? jsonHundredths(static_cast<double>(*c) / CENTS) : Json();
  };
  Json worstFive = Json::array();
  for (const std::size_t i : worstStarts(report.run.starts))
    worstFive.push_back(report.run.starts[i].year);
  Json starts = Json::array();
  for (const StartYear& start : report.run.starts) {
    starts.push_back(
        {{"year", start.year},
         {"sustainable_withdrawal", cents(start.sustainableCents)},
         {"sustainable_percent_a_year",
          start.sustainableCents ? jsonHundredths(static_cast<double>(*start.sustainableCents) / CENTS *
                                                  MONTHS_A_YEAR / report.plan.balance * 100)
                                 : Json()},
         {"lasted", start.tested.lasted},
         {"ran_out_in", start.tested.ranOutIn ? Json(*start.tested.ranOutIn) : Json()},
         {"ran_out_at_age", start.tested.ranOutIn ? commandline::jsonNumber(static_cast<float>(
                                                        static_cast<long double>(report.retirementAge) +
                                                        (*start.tested.ranOutIn - start.year) + 1))
                                                  : Json()},
         {"ran_out_in_year_of_retirement",
          start.tested.ranOutIn ? Json(*start.tested.ranOutIn - start.year + 1) : Json()},
         {"final_balance",
          start.tested.lasted ? jsonHundredths(start.tested.finalBalanceInStartDollars()) : Json()}});
  }
  const Json json = {
      {"balance", jsonHundredths(report.plan.balance)},
      {"retirement_age", commandline::jsonNumber(report.retirementAge)},
      {"life_expectancy_age", commandline::jsonNumber(report.lifeExpectancyAge)},
      {"years", report.plan.years},
      {"stocks_percent", jsonExact(report.plan.stocksPercent)},
      {"fees_percent", jsonExact(report.plan.feesPercent)},
      {"incomes", incomesJson(report.plan.incomes)},
      {"fixed", report.plan.fixed},
      {"from", report.run.starts.empty() ? Json() : Json(report.run.starts.front().year)},
      {"to", report.run.starts.empty() ? Json() : Json(report.run.starts.back().year)},
      {"withdrawal", jsonHundredths(report.run.testedWithdrawal)},
      {"withdrawal_given", report.withdrawalGiven},
      {"withdrawal_percent_a_year",
       jsonHundredths(report.run.testedWithdrawal * MONTHS_A_YEAR / report.plan.balance * 100)},
      {"starts", starts},
      {"summary",
       {{"start_years", s.startYears},
        {"worst", {{"year", s.worstYear}, {"sustainable_withdrawal", cents(s.worstCents)}}},
        {"median", {{"year", s.medianYear}, {"sustainable_withdrawal", cents(s.medianCents)}}},
        {"best", {{"year", s.bestYear}, {"sustainable_withdrawal", cents(s.bestCents)}}},
        {"worst_five", worstFive},
        {"lasted", s.lastedCount},
        {"lasted_percent", jsonHundredths(100.0 * s.lastedCount / std::max(1, s.startYears))},
        {"success_percent", report.successPercent ? jsonExact(*report.successPercent) : Json()},
        {"success_withdrawal", report.successPercent ? cents(s.successCents) : Json()},
        {"final_balance_percentiles",
         {{"10", jsonHundredths(s.finalBalancePercentiles[0])},
          {"50", jsonHundredths(s.finalBalancePercentiles[1])},
          {"90", jsonHundredths(s.finalBalancePercentiles[2])}}},
        {"average_return_percent", jsonHundredths(s.averageReturnPercent)},
        {"average_inflation_percent", jsonHundredths(s.averageInflationPercent)},
        {"solve_interest_percent",
         report.solveWithdrawal ? jsonExact(decimal(report.solveInterest)) : Json()},
        {"solve_inflation_percent",
         report.solveWithdrawal ? jsonExact(decimal(report.solveInflation)) : Json()},
        {"solve_withdrawal",
         report.solveWithdrawal ? commandline::jsonNumber(*report.solveWithdrawal) : Json()},
        {"solve_refusal", report.solveWithdrawal ? Json() : Json(report.solveRefusal)}}}};
  out << commandline::jsonText(json) << '\n';
}

namespace {

// A value read as the screens read a number (the syntax and its messages), then taken again in
// double precision, as a float cannot hold every cent of a large balance.
std::optional<std::string> readAmount(const commandline::GivenOptions& given, std::string_view name,
                                      double& into) {
  if (!given.has(name)) return std::nullopt;
  float asFloat = 0;
  if (auto problem = given.readNumber(name, asFloat)) return problem;
  std::string text = given.value(name);
  const std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  double exact = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), exact);
  into = read.ec == std::errc() && read.ptr == text.data() + text.size() ? exact : asFloat;
  return std::nullopt;
}

// solve at the history's averages as the summary prints them, so that solve run with the printed
// rates gives the printed figure: the rates to the hundredth, read as solve reads them.
void solveAtTheAverages(HistoryReport& report, AnnuityData data) {
  const HistorySummary& s = report.run.summary;
  if (!std::isfinite(s.averageReturnPercent)) {
    report.solveRefusal = NO_AVERAGE;
    return;
  }
  const bool indexedIncome = std::any_of(report.plan.incomes.begin(), report.plan.incomes.end(),
                                         [](const Income& income) { return income.indexed; });
  if (report.plan.fixed && indexedIncome) {
    // solve raises its incomes by the inflation that raises its withdrawal.
    report.solveRefusal = "solve cannot raise the incomes without the withdrawal";
    return;
  }
  report.solveInterest = percent(s.averageReturnPercent);
  // A withdrawal never raised is solve's at no inflation.
  report.solveInflation = report.plan.fixed ? "0" : percent(s.averageInflationPercent);
  const numbers::StrictNumber interest = numbers::parseStrictNumber(report.solveInterest);
  const numbers::StrictNumber inflation = numbers::parseStrictNumber(report.solveInflation);
  data.interestPercent = interest.value;
  data.inflationPercent = inflation.value;
  WithdrawalSearch search;
  search.refusal = Refusal::OutOfRange;
  if (interest.status == numbers::NumberStatus::Ok && inflation.status == numbers::NumberStatus::Ok) {
    const std::optional<WithdrawalSearch> bounded =
        searchWithinSimulatedYears(data, SOLVE_SIMULATED_YEARS, report.plan.incomes);
    if (bounded) search = *bounded;
  }
  if (search.refusal == Refusal::None)
    report.solveWithdrawal = search.withdrawal;
  else
    report.solveRefusal = search.refusal == Refusal::RatesInconsistent
                              ? "the average return is not above inflation"
                              : "the amounts are too large or too small";
}

}  // namespace

commandline::Command historyCommand() {
  return {"history",
          "--balance B --retire AGE --life AGE [--stocks PCT] [--fees PCT] [--withdrawal W] "
          "[--income D@AGE,...] [--pension D@AGE,...] [--success PCT] [--from YEAR] [--to YEAR] [--fixed] "
          "[--csv | --json]",
          "replays the withdrawal in every start year of history since 1871",
          {BALANCE_OPTION,
           RETIRE_OPTION,
           {"life", "AGE", "the life-expectancy age (years --retire to --life - 1)"},
           {"stocks", "PCT", "the share in stocks each January, 0 to 100 (default 60)"},
           {"fees", "PCT", "taken from each year's return, 0 to below 100 (default 0)"},
           {"withdrawal", "W", "the monthly withdrawal tested (default: the worst start's)"},
           INCOME_OPTION,
           PENSION_OPTION,
           {"success", "PCT", "tests the withdrawal that lasted in PCT % of starts, 1-100"},
           {"from", "YEAR", "the first start year counted (default 1871)"},
           {"to", "YEAR", "the last start year counted (default: the last possible)"},
           {"fixed", "", "withdrawals not raised by inflation (incomes still are)"},
           {"csv", "", "prints one row per start year as CSV (CR LF line ends)"},
           {"json", "", "prints the start years and the summary as JSON"}},
          {},
          "The fund is replayed from each start year of US market history (January 1871\n"
          "to January 2023) whose whole period the history holds, with the yearly step of\n"
          "solve: six withdrawals, the year's return on what is left, six more, and the\n"
          "next year's withdrawal raised by the year's inflation. The return is the stock\n"
          "and bond mix's, less the fees. The sustainable withdrawal of a start year is\n"
          "the largest first-year withdrawal, to the cent, that keeps every year-end\n"
          "balance at or above 0. Incomes are monthly, in the dollars of the first\n"
          "withdrawal, and pay from the first month at or after their age (month k at\n"
          "--retire + k/12); they pay part of each withdrawal, the fund the rest.\n"
          "Past returns do not promise future ones.\n"};
}

int runHistoryCommand(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  const commandline::OptionsOnly read = commandline::readOptionsOnly("annuity", self, out, argc, argv);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.csvWithJson()) return commandline::usageError("annuity", self, *problem);
  if (const auto problem = given.missing({"balance", "retire", "life"}))
    return commandline::usageError("annuity", self, *problem);

  HistoryReport report;
  double withdrawal = 0;
  for (const auto& [name, into] : {std::pair<const char*, double*>{"balance", &report.plan.balance},
                                   {"stocks", &report.plan.stocksPercent},
                                   {"fees", &report.plan.feesPercent},
                                   {"withdrawal", &withdrawal}})
    if (const auto problem = readAmount(given, name, *into))
      return commandline::usageError("annuity", self, *problem);
  for (const auto& [name, into] :
       {std::pair<const char*, float*>{"retire", &report.retirementAge}, {"life", &report.lifeExpectancyAge}})
    if (const auto problem = given.readNumber(name, *into))
      return commandline::usageError("annuity", self, *problem);

  const auto refuse = [&self](const std::string& problem) {
    return commandline::failure("annuity", self, problem);
  };
  if (!(report.plan.balance > 0)) return refuse("--balance must be greater than 0");
  if (report.plan.balance > LARGEST_AMOUNT) return refuse("--balance must be at most 1000000000000");
  if (!(report.retirementAge > 0)) return refuse("--retire must be greater than 0");
  if (!(report.lifeExpectancyAge > 0)) return refuse("--life must be greater than 0");
  if (!(report.plan.stocksPercent >= 0 && report.plan.stocksPercent <= 100))
    return refuse("--stocks must be from 0 to 100");
  if (!(report.plan.feesPercent >= 0 && report.plan.feesPercent < 100))
    return refuse("--fees must be at least 0 and below 100");
  report.withdrawalGiven = given.has("withdrawal");
  if (report.withdrawalGiven && !(withdrawal > 0)) return refuse("--withdrawal must be greater than 0");
  if (withdrawal > LARGEST_AMOUNT) return refuse("--withdrawal must be at most 1000000000000");
  // Amounts are replayed as they are printed, to the nearest cent: a withdrawal of 3,882.008
  // replayed as given would last where one of the printed 3,882.01 runs out.
  report.plan.balance = toNearestCent(report.plan.balance);
  withdrawal = toNearestCent(withdrawal);
  if (report.plan.balance == 0) return refuse("--balance must be at least a cent, 0.01");
  if (report.withdrawalGiven && withdrawal == 0) return refuse("--withdrawal must be at least a cent, 0.01");
  if (given.has("success")) {
    double success = 0;
    if (const auto problem = readAmount(given, "success", success))
      return commandline::usageError("annuity", self, *problem);
    if (!(success >= 1 && success <= 100)) return refuse("--success must be from 1 to 100");
    report.successPercent = success;
  }
  float firstYear = FIRST_MARKET_YEAR;
  float lastYear = LAST_MARKET_YEAR;
  for (const auto& [name, into] : {std::pair<const char*, float*>{"from", &firstYear}, {"to", &lastYear}})
    if (const auto problem = given.readWholeYear(name, *into))
      return commandline::usageError("annuity", self, *problem);
  if (given.has("from") && given.has("to") && firstYear > lastYear)
    return refuse("--from " + shortest(firstYear) + " is after --to " + shortest(lastYear));
  report.plan.fixed = given.has("fixed");

  // The years as solve and its cash flow count them, and its refusal of ages too large to count.
  AnnuityData data;
  data.initialBalance = static_cast<float>(report.plan.balance);
  data.retirementAge = report.retirementAge;
  data.lifeExpectancyAge = report.lifeExpectancyAge;
  if (!RetirementYears(data).running())
    return refuse("--life must be at least --retire + 1: there is no year to replay");
  const long long years = countRetirementYears(data, MARKET_YEARS);
  if (years > static_cast<long long>(MARKET_YEARS))
    return refuse("--retire " + shortest(report.retirementAge) + " to --life " +
                  shortest(report.lifeExpectancyAge) + " is a period of more than " +
                  std::to_string(MARKET_YEARS) + " years, the most the market history holds (" +
                  std::to_string(FIRST_MARKET_YEAR) + " to " + std::to_string(LAST_MARKET_YEAR) + ")");
  if (const Refusal ages = checkAges(data); ages != Refusal::None) {
    std::string_view text = refusalText(ages);
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    return refuse(std::string(text));
  }
  report.plan.years = static_cast<int>(years);
  const IncomeOptions incomes = readIncomeOptions(given, report.retirementAge, report.lifeExpectancyAge);
  if (incomes.usage) return commandline::usageError("annuity", self, *incomes.usage);
  if (incomes.refusal) return refuse(*incomes.refusal);
  report.plan.incomes = incomes.incomes;
  report.plan.retirementAge = report.retirementAge;

  // The start years asked that have their whole period in the history.
  const int lastStart = LAST_MARKET_YEAR - report.plan.years + 1;
  const int first = std::max(FIRST_MARKET_YEAR, static_cast<int>(firstYear));
  const int last = std::min(lastStart, static_cast<int>(lastYear));
  if (first > last)
    return refuse("no start year from " + shortest(firstYear) + " to " + shortest(lastYear) + " has its " +
                  std::to_string(report.plan.years) + " years in the history (the starts from " +
                  std::to_string(FIRST_MARKET_YEAR) + " to " + std::to_string(lastStart) + " do)");
  const std::span<const MarketYear> history =
      std::span<const MarketYear>(marketYears())
          .subspan(static_cast<std::size_t>(first - FIRST_MARKET_YEAR),
                   static_cast<std::size_t>(last - first + report.plan.years));
  report.run = runHistory(history, report.plan,
                          report.withdrawalGiven ? std::optional<double>(withdrawal) : std::nullopt,
                          report.successPercent);
  solveAtTheAverages(report, data);

  if (given.has("csv"))
    writeHistoryCsv(out, report);
  else if (given.has("json"))
    writeHistoryJson(out, report);
  else
    writeHistoryText(out, report);
  return commandline::EXIT_OK;
}

}  // namespace annuity
