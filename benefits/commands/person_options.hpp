#pragma once
// The options that describe one person, read alike by `report` and `couple`: the date of birth and
// the earnings assumed after the wage file's last year, and the JSON of that assumption.

#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/records/personal_data.hpp"
#include "benefits/core/records/records.hpp"
#include "commandline/command_line.hpp"
#include "commandline/json_output.hpp"

namespace benefits {

// --born as given: a year alone, read as the screens read a typed year, or a calendar date.
struct BornOption {
  float year = 0.0F;              // the year, of the date when one was given
  std::optional<BirthDate> date;  // only when a calendar date was given
};
// Reads the option `name` (given) into `into`; the usage problem when it is neither a year nor a
// calendar date. The range of years is the caller's to check.
std::optional<std::string> readBornOption(const commandline::GivenOptions& given, std::string_view name,
                                          BornOption& into);

// Reads --NAME DOLLARS|last (given) into `into`; the problem when it is neither (out of range for
// dollars below 0).
std::optional<OptionProblem> readFutureEarningsOption(const commandline::GivenOptions& given,
                                                      std::string_view name, FutureEarnings& into);

// --data-year as the commands read it: the edition named, or the newest without the option.
std::optional<OptionProblem> readDataYearOption(const commandline::GivenOptions& given, int& dataYear);

// Why a current year (--year, given or the data year's) is out of the edition's range.
std::string currentYearRefusal(const commandline::GivenOptions& given, int dataYear);

// A person's wage file: the path given with --`wagesOption`, the system's own, or the file the
// last name names (a screen name, whose messages are in the screen's code page). Sets `wagesFile`
// to the path as on disk; the message when it cannot be read.
std::optional<std::string> loadPersonWages(const commandline::GivenOptions& given,
                                           std::string_view wagesOption, const PersonalData& personal,
                                           std::string& wagesFile, WageTable& wages);

// The assumption as the JSON of report and couple show it: {"assumed": "none" | "amount" | "last"}
// with the yearly dollars of the last two (`cents`: the amount or the last year's).
commandline::Json futureEarningsJson(FutureEarnings::Kind kind, std::int64_t cents);

}  // namespace benefits
