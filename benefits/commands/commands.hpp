#pragma once
// The commands of benefits beside the interactive program: import and report.

#include <string>

#include "benefits/commands/statement.hpp"
#include "benefits/records.hpp"
#include "commandline/command_line.hpp"

namespace benefits {

// The command line of benefits with at least one argument; returns the exit status.
int runBenefitsCommandLine(int argc, char** argv);

// The summary `benefits import` prints after writing `wageFile` from `statement`.
std::string importSummary(const Statement& statement, const std::string& wageFile, const std::string& backup,
                          const std::string& lastNameShown);

// What `benefits report` was given, before the screens' rules are applied.
struct ReportRequest {
  std::string lastName;  // in the locale's encoding, as typed
  std::string firstName;
  float birthYear = 0.0F;
  float currentYear = 0.0F;
  float ratePercent = 0.0F;
};

// The record the PERSONAL DATA screen would hold after the same answers, and the tables it would
// have built, just before CALCULATE: names upper-cased, the current year raised to the data year,
// the rate asked only after it and dropped in it, the tables built from the years as typed, the
// years then truncated as the menu shows them.
struct ScreenState {
  PersonalData personal;
  BenefitTables tables;
  bool rateDropped = false;  // a rate was given but the screen would not use it
};
ScreenState personalDataAsScreen(const ReportRequest& request);

// The commands themselves; argv[0] is the command word.
int runImport(const commandline::Command& self, int argc, char** argv);
int runReport(const commandline::Command& self, int argc, char** argv);

}  // namespace benefits
