#pragma once
// annuity solve: the CALCULATE search and the cash-flow table from the shell.

#include <ostream>

#include "annuity/core/annuity_data.hpp"
#include "annuity/core/incomes.hpp"
#include "annuity/core/solver.hpp"

namespace annuity {

// The command line of annuity with at least one argument; returns the exit status.
int runAnnuityCommandLine(int argc, char** argv);

// The three forms of the answer; `data.monthlyWithdrawal` holds the result of `search`. Each row is
// written as it is computed, and the writing stops once `out` fails.
// With incomes, the text adds what the fund pays, and each form an income column.
void writeSolveText(std::ostream& out, const AnnuityData& data, const Incomes& incomes = {});
void writeSolveCsv(std::ostream& out, const AnnuityData& data, const Incomes& incomes = {});
void writeSolveJson(std::ostream& out, const AnnuityData& data, const WithdrawalSearch& search,
                    const Incomes& incomes = {});

}  // namespace annuity
