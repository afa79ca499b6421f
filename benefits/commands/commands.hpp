#pragma once
// The commands of benefits beside the interactive program: import, report, couple and payments.

#include <ostream>
#include <string>

#include "benefits/commands/statement.hpp"
#include "benefits/core/records.hpp"
#include "commandline/command_line.hpp"

namespace benefits {

// The command line of benefits with at least one argument; returns the exit status.
int runBenefitsCommandLine(int argc, char** argv);

// The summary `benefits import` prints after writing `wageFile` from `statement`.
std::string importSummary(const Statement& statement, const std::string& wageFile, const std::string& backup,
                          const std::string& lastNameShown);

// The commands themselves; argv[0] is the command word.
int runImport(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runReport(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runCouple(const commandline::Command& self, std::ostream& out, int argc, char** argv);
int runPayments(const commandline::Command& self, std::ostream& out, int argc, char** argv);

}  // namespace benefits
