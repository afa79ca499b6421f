#pragma once
// The checks of the year-by-year table that SHOW CASH FLOW makes before it draws anything.

#include "annuity_data.hpp"
#include "solver.hpp"

namespace annuity {

inline constexpr float STALE_BALANCE_LIMIT = -1000.0F;

struct CashFlowSummary {
  Refusal refusal = Refusal::None;
  long long years = 0;        // rows of the table
  float finalBalance = 0.0F;  // the balance after the last row
};

// Replays the table's years with monthlyWithdrawal. The table cannot be shown when its ages could
// not be counted one by one or when a figure in it leaves the finite range of a float.
[[nodiscard]] CashFlowSummary summarizeCashFlow(const AnnuityData& data) noexcept;

}  // namespace annuity
