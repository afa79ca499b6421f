#pragma once
// annuity solve: the CALCULATE search and the cash-flow table from the shell.

#include <string>

#include "annuity/core/annuity_data.hpp"
#include "annuity/core/solver.hpp"

namespace annuity {

// The command line of annuity with at least one argument; returns the exit status.
int runAnnuityCommandLine(int argc, char** argv);

// Row 17 of the CALCULATE screen for a found withdrawal.
std::string resultSentence(const AnnuityData& data, float withdrawal);

// The three forms of the answer; `data.monthlyWithdrawal` holds the result of `search`.
std::string solveText(const AnnuityData& data);
std::string solveCsv(const AnnuityData& data);
std::string solveJson(const AnnuityData& data, const WithdrawalSearch& search);

}  // namespace annuity
