#pragma once
// The earnings statement that a worker downloads from the Social Security Administration, an XML
// file, read into a wage table.

#include <string>
#include <string_view>
#include <vector>

#include "benefits/core/records/records.hpp"
#include "outcome/result.hpp"

namespace benefits {

struct Statement {
  std::string name;            // the Name of the user information as written (UTF-8), may be empty
  int birthYear = 0;           // from DateOfBirth; 0 when the statement has none
  BirthDate birthDate{};       // the whole DateOfBirth when it is a calendar date; year 0 otherwise
  std::string birthDateText;   // the DateOfBirth as written, trimmed; empty when there is none
  WageTable wages;             // every year without a posted amount is 0
  std::vector<int> years;      // the years that came in with an amount, ascending
  std::vector<int> notPosted;  // years whose amount is not yet posted (-1), ascending
};

// Reads the bytes of a statement. No network, no external entities, no document type loaded; a
// file above 1 MiB or with elements nested more than 256 deep is refused unread, so that any input
// is answered in a time and memory of its size.
// Elements are matched by their local name, whatever the prefix or namespace; a namespace
// declaration whose value lost its quotes in the start tag of the root is quoted again first.
//  - A DateOfBirth is a date (YYYY-MM-DD), a date with a time after "T" (whose date is taken), or a
//    year that begins anything else (whose year alone is taken).
//  - Each Earnings row of the EarningsRecord with startYear = endYear gives that year its
//    FicaEarnings, truncated to whole dollars; -1 means not yet posted (the year stays 0).
//  - A row of several years is skipped when it ends before 1951 and refused when it reaches into
//    1951-2050. Years outside 1950-2050 are ignored.
//  - A missing record, a row without years or amount, the same year twice, an amount that is not a
//    number, malformed or truncated XML: refused, with the line of the problem where known.
outcome::Result<Statement> readStatement(std::string_view bytes);

// The same for a file; the reason then starts with the file's name (and the line, where known).
outcome::Result<Statement> readStatementFile(const std::string& fileName);

}  // namespace benefits
