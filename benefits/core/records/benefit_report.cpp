// The 42-line report of PRINT Report and its file: the lines the printer got, and the file beside
// the wage file that stands in for the printer, with the CR LF line ends a printer took.
#include "benefits/core/records/benefit_report.hpp"

#include <array>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "codepage/cp437.hpp"
#include "numbers/month_names.hpp"
#include "numbers/number_format.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

// Dollars of cents with a comma every three digits, and the cents when there are any: "$60,000",
// "$1,000.50". An amount assumed is counted to the cent, and said as counted.
std::string dollarsWithCommas(std::int64_t cents) {
  std::string out = "$";
  out += numbers::groupedThousands(static_cast<long long>(cents / 100));
  // The remainder is printed without padding, so one below ten needs its own zero: 100005 cents
  // end in ".05", 100050 in ".50". The amount must not be negative, or the sign would land among
  // the cents.
  if (const std::int64_t rest = cents % 100; rest != 0)
    out += (rest < 10 ? ".0" : ".") + std::to_string(rest);
  return out;
}

}  // namespace

// The words carry no full stop: both the report's payment line and the notes of the starting ages
// add their own.
std::string notInsuredWords(const InsuredStatus& status) {
  return "not insured: " + std::to_string(status.credits) + " of the " +
         std::to_string(status.creditsNeeded) +
         " credits needed; Social Security pays no retirement benefit on this record";
}

std::string resultAmountWords(const PersonalData& personal, bool withMonth, std::string_view table) {
  const BirthDate born = birthDateOf(personal);
  const int ageMonths = normalRetirementAgeMonths(scheduleBirthYear(born));
  // 802 months read as "66 and 10 months" and name no row; 804 read as "67" and point to the row
  // at 67.
  const int years = ageMonths / MONTHS_PER_YEAR;
  const int months = ageMonths % MONTHS_PER_YEAR;
  std::string words = "the start at the normal age, " + std::to_string(years);
  if (months != 0) words += " and " + std::to_string(months) + (months == 1 ? " month" : " months");
  if (withMonth) {
    const CalendarMonth start = normalRetirementMonth(born);
    words += ", in " + std::string(numbers::monthName(start.month)) + " " + std::to_string(start.year);
  }
  words += ", in " + std::to_string(static_cast<int>(personal.currentYear)) + " dollars";
  // A normal age between two whole ages has no row: the rows are the whole ages 62 to 70.
  if (months == 0) words += ": the row at " + std::to_string(years) + " " + std::string(table);
  return words;
}

std::string futureEarningsWords(const FutureEarnings& future, int lastYearInFile) {
  // The shared opening of all three sentences; each kind of assumption only adds its ending.
  const std::string after =
      "Earnings after " + std::to_string(lastYearInFile) + ", the last year in the file: ";
  switch (future.kind) {
    case FutureEarnings::Kind::NONE:
      return after + "none assumed (benefits report --future-earnings assumes some).";
    case FutureEarnings::Kind::AMOUNT:
      return after + dollarsWithCommas(future.cents) +
             " a year assumed, at most each year's taxable maximum.";
    // Leaves the switch for the return at the end, so that the function returns on every path
    // without a default label. A compiler can then still point out a kind added later and not
    // handled here.
    case FutureEarnings::Kind::LAST_YEAR:
      break;
  }
  return after + dollarsWithCommas(future.cents) +
         " a year (that year's amount) assumed, at most each year's taxable maximum.";
}

std::string workWords(CalendarMonth workUntil) {
  // A year of 0 stands for no stop given, in which case work ends with each start and no month can
  // be named.
  if (workUntil.year == 0)
    return "Work is taken to stop when each benefit starts: the earnings of the start's year count from "
           "the next January; a later year in the file counts as it stands, and the earnings test "
           "applies to it.";
  return "Work stops after " + std::string(numbers::monthName(workUntil.month)) + " " +
         std::to_string(workUntil.year) +
         ": the earnings assumed continue through that month, and the earnings test applies to work after "
         "a start before the full retirement age.";
}

namespace {

using numbers::formatNumber;

constexpr std::string_view REPORT_SUFFIX = ".PRN";

// A printer line with the carriage's advance rule: a column already passed ends the line and the
// next line starts at that column.
class PrinterLines {
 public:
  void text(std::string_view s) { line_ += s; }
  // Columns count from 1, and `next` is the one the next character would take. With 5 characters
  // on the line, advancing to 16 adds 10 blanks; with 20 the line is ended and the new one opens
  // with 15 blanks. `column` must be at least 1, since `column - 1` is unsigned.
  void advanceTo(std::size_t column) {
    const std::size_t next = line_.size() + 1;
    if (next <= column) {
      line_.append(column - next, ' ');
    } else {
      end();
      line_.assign(column - 1, ' ');
    }
  }
  // With nothing on the line this stores an empty one, which is how the report gets its blank
  // lines.
  void end() {
    lines_.push_back(line_);
    line_.clear();
  }
  void line(std::string_view s) {
    text(s);
    end();
  }
  // Hands over only the lines closed by end(); text still on the open line is left out. The lines
  // are moved out, so this is called last.
  [[nodiscard]] std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

std::string number(float x) {
  return formatNumber(x);
}

// Text already as wide as `width` comes back whole, never cut. Callers therefore add a blank
// before padding, so that words which are too long still stand apart from the amount.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The sign gives the direction and the count is printed without it: -59 reads "59 months early", 1
// reads "1 month late".
std::string monthsFromNormalAge(int months) {
  if (months == 0) return "at the normal age";
  const int count = months < 0 ? -months : months;
  return std::to_string(count) + (count == 1 ? " month " : " months ") + (months < 0 ? "early" : "late");
}

// An amount right-aligned after a dollar sign: 9 columns, wider only for amounts no rate short of
// absurd reaches.
std::string dollarColumn(std::int64_t wholeDollars) {
  constexpr std::size_t AMOUNT_WIDTH = 8;
  const std::string amount = std::to_string(wholeDollars);
  std::string column = "$";
  // 1826 has four digits and gets four blanks after the sign. The test keeps the unsigned
  // subtraction from wrapping round when the amount is longer than the column.
  if (amount.size() < AMOUNT_WIDTH) column.append(AMOUNT_WIDTH - amount.size(), ' ');
  return column + amount;
}

// "Starting at age 62 in August 2028 (59 months early):      $    1826   $    1700": the start in
// 58 columns (the longest, September at the normal age, takes 57), the amount in the start's
// dollars, then in the current year's: 79 columns. A later amount of the same start follows on a
// line of its own, its words indented under the start's.
constexpr std::size_t START_WIDTH = 58;
// A null `currentDollars` leaves the last column off, as for the amount withheld, which is given
// in one kind of dollars only.
std::string amountLine(const std::string& words, std::int64_t amount, const std::int64_t* currentDollars) {
  std::string line = padded(words + " ", START_WIDTH) + dollarColumn(amount);
  if (currentDollars != nullptr) line += "   " + dollarColumn(*currentDollars);
  return line;
}

std::string monthWords(int year, int month) {
  return std::string(numbers::monthName(month)) + " " + std::to_string(year);
}

// Gives one line for a start that is not insured, otherwise the start's own line and up to three
// more, each only when its field or flag says there is something to show. The months in the later
// lines come from the same ClaimingAge, so the caller needs no other data.
std::vector<std::string> claimingAgeLines(const ClaimingAge& a) {
  const std::string start = "Starting at age " + std::to_string(a.age) + " in " +
                            monthWords(a.year, a.month) + " (" + monthsFromNormalAge(a.monthsFromNormalAge) +
                            "):";
  if (!a.insured) return {padded(start + " ", START_WIDTH) + "not insured"};
  std::vector<std::string> lines{amountLine(start, a.monthlyBenefit, &a.monthlyBenefitCurrentDollars)};
  // An amount of 0 means there is no separate figure for January, and the line is left out.
  if (a.fromJanuary > 0)
    lines.push_back(
        amountLine("  from " + monthWords(a.year + 1, 1) + ":", a.fromJanuary, &a.fromJanuaryCurrentDollars));
  if (a.worksAfterStart && a.firstYearTested)
    lines.push_back(amountLine("  withheld in " + std::to_string(a.year) + " (before what is paid back):",
                               a.withheldFirstYear, nullptr));
  if (a.adjustedAtFullAge)
    lines.push_back(amountLine("  from the full age, " + monthWords(a.fullAgeYear, a.fullAgeMonth) + ", " +
                                   std::to_string(a.monthsWithheld) +
                                   (a.monthsWithheld == 1 ? " month withheld:" : " months withheld:"),
                               a.atFullAge, &a.atFullAgeCurrentDollars));
  return lines;
}

// Words wrapped into the report's lines of at most 78 columns.
void wrapped(PrinterLines& out, std::string_view words) {
  constexpr std::size_t WIDTH = 78;
  for (const std::string& line : wrappedWords(words, WIDTH))
    out.line(line);
}

}  // namespace

std::vector<std::string> wrappedWords(std::string_view words, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < words.size()) {
    std::size_t to = words.find(' ', from);
    if (to == std::string_view::npos) to = words.size();
    const std::string_view word = words.substr(from, to - from);
    // The 1 is the blank that would join the word to the line. At a width of 10, "seven" and
    // "eight" would take 11 and are split, while "eight nine" takes exactly 10 and stays. A word
    // longer than the width is not cut but gets a line of its own, because an empty line accepts
    // any word.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // After the last word this is one past the end of `words`, which stops the loop before substr
    // is called again.
    from = to + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string reportFileName(std::string_view wageFileName) {
  // "ABC.WAG" gives "ABC.PRN". The size must exceed the extension's so that a bare ".WAG" does not
  // leave an empty name; it takes the fixed name below, as does any other ending, lower case
  // included.
  if (wageFileName.size() > WAGE_FILE_EXTENSION.size() && wageFileName.ends_with(WAGE_FILE_EXTENSION)) {
    std::string name(wageFileName.substr(0, wageFileName.size() - WAGE_FILE_EXTENSION.size()));
    return name + std::string(REPORT_SUFFIX);
  }
  return "REPORT.PRN";
}

StartingAgeTable startingAgeTable(const PersonalData& personal, const BenefitResult& result) {
  StartingAgeTable table;
  // With no starting ages the table stays wholly empty, notes too, so startingAgeLines gives no
  // lines.
  if (result.claimingAges.count == 0) return table;
  const std::string current = std::to_string(static_cast<int>(personal.currentYear));
  table.heading.push_back(padded("", START_WIDTH) + "Dollars of  Dollars of");
  // The current year is right-aligned in 12 columns, ending under the second "Dollars of": "2026"
  // gets 8 blanks. The test guards the unsigned subtraction.
  table.heading.push_back(padded("", START_WIDTH) + " the start" +
                          std::string(current.size() < 12 ? 12 - current.size() : 0, ' ') + current);
  // Points at the first uninsured start in `result`, so a single note explains the credits however
  // many rows say "not insured".
  const ClaimingAge* uninsured = nullptr;
  bool later = false;
  bool worked = false;
  for (int i = 0; i < result.claimingAges.count; ++i) {
    const ClaimingAge& a = result.claimingAges.ages[static_cast<std::size_t>(i)];
    table.starts.push_back(claimingAgeLines(a));
    if (!a.insured && uninsured == nullptr) uninsured = &a;
    // These two flags gather over all the starts what the notes must explain, so a note appears
    // once, and only if some row calls for it.
    later = later || a.fromJanuary > 0;
    worked = worked || a.adjustedAtFullAge;
  }
  PrinterLines notes;
  if (uninsured != nullptr)
    wrapped(notes, "Starting at age " + std::to_string(uninsured->age) + ", " +
                       notInsuredWords({uninsured->credits, uninsured->creditsNeeded}) + ".");
  wrapped(notes, futureEarningsWords(result.futureEarnings, result.lastYearInFile));
  wrapped(notes, workWords(personal.workUntil));
  std::string dollars = "Each amount is the first month's payment due, in the dollars of that month";
  if (later || worked) dollars += " (a later amount of a start in those of its month)";
  wrapped(notes, dollars + "; the last column is in " + current +
                     " dollars, those paid from January to November " + current +
                     ": an amount before then with the increases since it, a later one divided by the "
                     "increases from " +
                     current + " to its month.");
  if (later)
    wrapped(notes,
            "From January the delayed credits of the start's year are paid, and the earnings of that "
            "year counted.");
  // The PrinterLines object serves here only to collect the wrapped lines in order; nothing is
  // printed from it.
  table.notes = notes.take();
  return table;
}

// Flattens the table into heading, starts and notes, in the order benefitReportLines appends them.
std::vector<std::string> startingAgeLines(const PersonalData& personal, const BenefitResult& result) {
  const StartingAgeTable table = startingAgeTable(personal, result);
  std::vector<std::string> lines = table.heading;
  for (const std::vector<std::string>& start : table.starts)
    lines.insert(lines.end(), start.begin(), start.end());
  lines.insert(lines.end(), table.notes.begin(), table.notes.end());
  return lines;
}

std::vector<std::string> benefitReportLines(const PersonalData& personal, const BenefitResult& result,
                                            const WageTable& wages) {
  PrinterLines out;
  for (int i = 0; i < 4; ++i)
    out.end();
  out.line("                QUIRVALE REPORT");
  out.end();
  out.line("                      Prepared for " + personal.fullName);
  // A birth date with year 0 means that only the year of birth is known, and the line falls back
  // to it.
  if (personal.birthDate.year != 0)
    out.line("                      Born on " + std::string(numbers::monthName(personal.birthDate.month)) +
             " " + std::to_string(personal.birthDate.day) + ", " + std::to_string(personal.birthDate.year));
  else
    out.line("                      Born in year " + number(personal.birthYear));
  out.end();
  if (result.notInsured)
    wrapped(out, "Social Security Monthly Benefit Payment: none, " +
                     notInsuredWords({result.credits, result.creditsNeeded}) + ".");
  else
    out.line("Social Security Monthly Benefit Payment for insured = $" + number(result.monthlyBenefit));
  // In place of the blank line, so that the report keeps its 42 lines: at most 72 columns.
  if (!result.notInsured && result.claimingAges.count > 0)
    out.line("(" + resultAmountWords(personal, false, "below") + ")");
  else
    out.end();
  const float dataYear = static_cast<float>(personal.dataYear);
  out.line("This report uses the program version dated " + number(dataYear));
  out.line("The current year is                        " + number(personal.currentYear));
  out.end();
  // The edition decides what the rate means, a projection beyond the data year or the inflation
  // since it, and so the wording. The rate is stored as a fraction and is turned into per cent for
  // print.
  if (capabilitiesOf(personal.dataYear).rateProjectsAfterDataYear)
    out.line("The annual inflation rate projected after" + number(dataYear) + "is" +
             number(percentFromRate(personal.inflationRate)) + "per cent / year.");
  else
    out.line("The annual inflation rate since" + number(dataYear) + "was" +
             number(percentFromRate(personal.inflationRate)) + "per cent / year.");
  for (int i = 0; i < 3; ++i)
    out.end();
  out.line("                        WAGES INPUT DATA");
  out.end();
  out.text(" YEAR AMOUNT");
  // These headings stand one column to the right of the pairs in PAIR_COLUMNS (16 over 15, 31 over
  // 30), as the blank before the first "YEAR" does. The two lists have to be changed together.
  for (std::size_t column : {16U, 31U, 46U, 61U}) {
    out.advanceTo(column);
    out.text("YEAR AMOUNT");
  }
  // The first end() closes the heading line, the second leaves a blank line under it.
  out.end();
  out.end();
  constexpr std::size_t PAIR_COLUMNS[] = {1, 15, 30, 45, 60};
  for (int year = FIRST_WAGE_YEAR; year <= 1970; ++year) {
    for (int pair = 0; pair < 5; ++pair) {
      // Each row holds five years 20 apart, so the columns read downwards. The last row runs 1970,
      // 1990, 2010, 2030, 2050, which is exactly the end of the wage table; a later row would
      // index past it.
      const int pairYear = year + 20 * pair;
      // A pair so wide that it passes the next column pushes the following pair onto a new line at
      // its own column, so large wages can add lines to the report.
      out.advanceTo(PAIR_COLUMNS[pair]);
      out.text(number(static_cast<float>(pairYear)) + number(wages[pairYear]));
    }
    out.end();
  }
  // The starting ages follow the wages, so the part above keeps its layout in an edition without
  // them.
  if (result.claimingAges.count > 0) {
    out.end();
    for (const std::string& line : startingAgeLines(personal, result))
      out.line(line);
  }
  return out.take();
}

outcome::Result<void> writeReportFile(const std::string& name, const std::vector<std::string>& lines) {
  // The whole file is put together in memory first and handed over in a single call, whose result
  // is the caller's only word of a failure. Each line gets its line end, the last one too.
  std::string bytes;
  for (const std::string& line : lines) {
    // As the file names are: the report is read with cat or sent to lp in the user's locale.
    bytes += codepage::localeText(line);
    bytes += "\r\n";
  }
  return files::replaceFile(name, bytes);
}

}  // namespace benefits
