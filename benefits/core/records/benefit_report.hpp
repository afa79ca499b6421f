#pragma once
// PRINT Report's 42-line report of a calculation and the wage table, and the file it is written to.

#include <string>
#include <string_view>
#include <vector>

#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/records/records.hpp"
#include "outcome/result.hpp"

namespace benefits {

// "not insured: 20 of the 40 credits needed; Social Security pays no retirement benefit on this
// record": the words the report, the result screen and the JSON give in place of an amount.
std::string notInsuredWords(const InsuredStatus& status);
// The sentence that says which earnings the editions' table assumes after the file's last year.
std::string futureEarningsWords(const FutureEarnings& future, int lastYearInFile);

// The sentence that says when work is taken to stop: with each start (year 0), or after a month.
std::string workWords(CalendarMonth workUntil);

// What the result amount of an edition after 1992 is: "the start at the normal age, 67, in
// August 2029 (with `withMonth`), in 2026 dollars", and, for a normal age of whole years, the row
// of the table that shows it (`table`: "below", "on the next page"), figured by the same function.
std::string resultAmountWords(const PersonalData& personal, bool withMonth, std::string_view table);

// Words wrapped into lines of at most `width` columns, broken at blanks (a longer word stands alone).
std::vector<std::string> wrappedWords(std::string_view words, std::size_t width);

// The table of starting ages 62 to 70 of an edition after 1992 (none in 1992), as the report ends
// and the result screen's second page shows it: two heading lines, a line a start, then the
// assumptions in words; every line at most 79 columns.
std::vector<std::string> startingAgeLines(const PersonalData& personal, const BenefitResult& result);
// The same lines in their parts, so that a page can keep a start's lines together.
struct StartingAgeTable {
  std::vector<std::string> heading;              // two lines
  std::vector<std::vector<std::string>> starts;  // the lines of each start, its row first
  std::vector<std::string> notes;                // the assumptions in words
};
StartingAgeTable startingAgeTable(const PersonalData& personal, const BenefitResult& result);

// "SMITH.WAG" gives "SMITH.PRN"; a name without a stem gives "REPORT.PRN".
std::string reportFileName(std::string_view wageFileName);
// The printed lines without their line ends: 42, more when a wide amount pushes a pair on; in the
// editions after 1992 then a blank line and the benefit at each starting age 62 to 70.
std::vector<std::string> benefitReportLines(const PersonalData& personal, const BenefitResult& result,
                                            const WageTable& wages);
// Writes the lines in the locale's encoding (as file names are, and as `benefits report` prints them)
// with CR LF ends, replacing an older file whole; a failure gives the system's reason.
outcome::Result<void> writeReportFile(const std::string& name, const std::vector<std::string>& lines);

}  // namespace benefits
