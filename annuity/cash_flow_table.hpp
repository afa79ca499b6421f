#pragma once
// The rows of the cash-flow table as figures, for the screen and for the command line alike.

#include <vector>

#include "annuity_data.hpp"

namespace annuity {

struct CashFlowRow {
  float age;
  float interest;           // credited in the year
  float monthlyWithdrawal;  // in force during the year, before its inflation raise
  float yearEndBalance;
};

// The years the solver simulates (ages retirementAge, +1, ... while at most lifeExpectancyAge - 1),
// replayed with data.monthlyWithdrawal.
std::vector<CashFlowRow> cashFlowRows(const AnnuityData& data);

}  // namespace annuity
