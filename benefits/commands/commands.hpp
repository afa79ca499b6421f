#pragma once
// The commands of benefits beside the interactive program: import, report, couple and payments.

#include <ostream>
#include <string>

#include "benefits/commands/statement.hpp"
#include "benefits/core/records/records.hpp"
#include "commandline/command_line.hpp"

namespace benefits {

// The command line of benefits with at least one argument; returns the exit status.
int runBenefitsCommandLine(int argc, char** argv);

// What `benefits import` wrote, as its summary names it.
struct ImportedFile {
  std::string wageFile;       // as it is named on disk
  std::string backup;         // the older file's new name; empty when there was none
  std::string lastNameShown;  // the last name to type for the file, in the locale's encoding
  std::string wagesOption;    // the path given with --wages; empty when the last name named the file
};
// The summary `benefits import` prints after writing the file from `statement`.
std::string importSummary(const Statement& statement, const ImportedFile& written);

// The commands themselves; argv[0] is the command word.
int runImport(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runReport(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runCouple(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runPayments(const commandline::Command& self, std::ostream& out, int argc, char** argv);

}  // namespace benefits
