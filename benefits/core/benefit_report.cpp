// The 42-line report of PRINT Report and its file: the lines the printer got, and the file beside
// the wage file that stands in for the printer, with the CR LF line ends a printer took.
#include "benefits/core/benefit_report.hpp"

#include "benefits/core/number_rules.hpp"
#include "benefits/core/wage_file.hpp"
#include "codepage/cp437.hpp"
#include "numbers/number_format.hpp"

namespace benefits {
namespace {

using numbers::formatNumber;

constexpr std::string_view REPORT_SUFFIX = ".PRN";

// A printer line with the carriage's advance rule: a column already passed ends the line and the
// next line starts at that column.
class PrinterLines {
 public:
  void text(std::string_view s) { line_ += s; }
  // Columns count from 1, so `column` must be at least 1. After 10 characters the next column is
  // 11, and advancing to 16 adds 5 blanks; after 20 characters the line is ended and the new one
  // gets 15 blanks.
  void advanceTo(std::size_t column) {
    const std::size_t next = line_.size() + 1;
    if (next <= column) {
      line_.append(column - next, ' ');
    } else {
      end();
      line_.assign(column - 1, ' ');
    }
  }
  void end() {
    // With nothing written since the last end, this adds an empty line, which is how the report
    // makes its blank lines.
    lines_.push_back(line_);
    line_.clear();
  }
  void line(std::string_view s) {
    text(s);
    end();
  }
  // Hands over the finished lines only: text not yet closed by end() is left out. The object is
  // not meant to be used afterwards.
  [[nodiscard]] std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

std::string number(float x) {
  return formatNumber(x);
}

std::string padded(std::string text, std::size_t width) {
  // Longer text is never cut; it pushes what follows to the right.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string monthsFromNormalAge(int months) {
  // Negative months lie before the normal age: -59 reads "59 months early", 1 reads "1 month
  // late".
  if (months == 0) return "at the normal age";
  const int count = months < 0 ? -months : months;
  return std::to_string(count) + (count == 1 ? " month " : " months ") + (months < 0 ? "early" : "late");
}

// "Starting at age 62 in January 2026 (60 months early):  $    1826 a month": 73 columns, the
// amount right-aligned in 8 and wider only for amounts no rate short of absurd reaches (79 at most).
std::string claimingAgeLine(const ClaimingAge& a) {
  constexpr std::size_t AMOUNT_WIDTH = 8;
  const std::string start = "Starting at age " + std::to_string(a.age) + " in January " +
                            std::to_string(a.year) + " (" + monthsFromNormalAge(a.monthsFromNormalAge) + "):";
  const std::string amount = std::to_string(a.monthlyBenefit);
  return padded(start + " ", 56) + "$" +
         std::string(amount.size() < AMOUNT_WIDTH ? AMOUNT_WIDTH - amount.size() : 0, ' ') + amount +
         " a month";
}

}  // namespace

std::string reportFileName(std::string_view wageFileName) {
  // The directory in the name is kept, so the report lands beside the wage file. The size test is
  // strict: a name that is nothing but the extension falls through to the fixed name, as does one
  // with another extension.
  if (wageFileName.size() > WAGE_FILE_EXTENSION.size() && wageFileName.ends_with(WAGE_FILE_EXTENSION)) {
    std::string name(wageFileName.substr(0, wageFileName.size() - WAGE_FILE_EXTENSION.size()));
    return name + std::string(REPORT_SUFFIX);
  }
  return "REPORT.PRN";
}

std::vector<std::string> benefitReportLines(const PersonalData& personal, const BenefitResult& result,
                                            const WageTable& wages) {
  PrinterLines out;
  for (int i = 0; i < 4; ++i)
    out.end();
  out.line("                QUIRVALE REPORT");
  out.end();
  out.line("                      Prepared for " + personal.fullName);
  out.line("                      Born in year " + number(personal.birthYear));
  out.end();
  out.line("Social Security Monthly Benefit Payment for insured = $" + number(result.monthlyBenefit));
  out.end();
  const float dataYear = static_cast<float>(personal.dataYear);
  out.line("This report uses the program version dated " + number(dataYear));
  out.line("The current year is                        " + number(personal.currentYear));
  out.end();
  out.line("The annual inflation rate since" + number(dataYear) + "was" +
           number(percentFromRate(personal.inflationRate)) + "per cent / year.");
  for (int i = 0; i < 3; ++i)
    out.end();
  out.line("                        WAGES INPUT DATA");
  out.end();
  out.text(" YEAR AMOUNT");
  for (std::size_t column : {16U, 31U, 46U, 61U}) {
    out.advanceTo(column);
    out.text("YEAR AMOUNT");
  }
  out.end();
  out.end();
  constexpr std::size_t PAIR_COLUMNS[] = {1, 15, 30, 45, 60};
  for (int year = FIRST_WAGE_YEAR; year <= 1970; ++year) {
    for (int pair = 0; pair < 5; ++pair) {
      const int pairYear = year + 20 * pair;
      out.advanceTo(PAIR_COLUMNS[pair]);
      out.text(number(static_cast<float>(pairYear)) + number(wages[pairYear]));
    }
    out.end();
  }
  if (result.claimingAges.count > 0) {
    out.end();
    for (int i = 0; i < result.claimingAges.count; ++i)
      out.line(claimingAgeLine(result.claimingAges.ages[static_cast<std::size_t>(i)]));
  }
  return out.take();
}

outcome::Result<void> writeReportFile(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // As the file names are: the report is read with cat or sent to lp in the user's locale.
    bytes += codepage::localeText(line);
    // The last line gets its line end too.
    bytes += "\r\n";
  }
  // The text is complete before the file is touched, and a failure to write goes back to the
  // caller as the result.
  return files::replaceFile(name, bytes);
}

}  // namespace benefits
