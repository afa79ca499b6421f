#pragma once
// The year-by-year cash-flow table as figures, free of any screen: SHOW CASH FLOW lays these rows
// out, and a command-line tool can print the same rows.

#include <functional>
#include <vector>

#include "annuity/core/annuity_data.hpp"
#include "annuity/core/solver.hpp"

namespace annuity {

struct CashFlowRow {
  float age;                // as counted from retirementAge, fraction included
  float interest;           // credited this year
  float monthlyWithdrawal;  // in force this year, before the inflation raise
  float yearEndBalance;
  float income = 0.0F;  // the other incomes of the year's last month, in that year's dollars
};

// The fund replayed with data.monthlyWithdrawal over exactly the years the search simulates
// (RetirementYears), with advanceYear for every row, so that for the data of the last search the
// final balance is the one of its last accepted trial. Figures are as computed, not truncated; one
// that overflows stays in the row as an infinity or NaN. Empty when checkAges refuses the ages.
[[nodiscard]] std::vector<CashFlowRow> cashFlowRows(const AnnuityData& data);
// The same rows handed one by one to `onRow` as they are computed, so that a long period needs no
// memory for them; `onRow` returns false to stop.
// With incomes, each year takes them in as the search does (IncomeYears).
void forEachCashFlowRow(const AnnuityData& data, const std::function<bool(const CashFlowRow&)>& onRow,
                        const Incomes& incomes = {});

// What the fund pays of the monthly withdrawal at the start and from each income's first month,
// in the dollars of that month, the rest paid by the incomes.
struct FundPayment {
  float age;         // of the month
  float withdrawal;  // what the household spends
  float income;      // what the incomes pay
  [[nodiscard]] float fund() const noexcept {
    return static_cast<float>(static_cast<long double>(withdrawal) - income);
  }
};
[[nodiscard]] std::vector<FundPayment> fundPayments(const AnnuityData& data, const Incomes& incomes);

// A final balance below this one is more than a search leaves over: the withdrawal was found for
// other values than the ones replayed.
inline constexpr float STALE_BALANCE_LIMIT = -1000.0F;

// The table as it can be shown: every figure finite, or the reason why there is none.
struct CashFlowTable {
  Refusal refusal = Refusal::None;
  std::vector<CashFlowRow> rows;  // at least one, unless refused
  bool stale = false;             // the final balance lies below STALE_BALANCE_LIMIT
};

// The ages as checkAges sees them, then the rows of cashFlowRows: none is NoYearToSimulate, and a
// figure that is no longer finite is OutOfRange.
[[nodiscard]] CashFlowTable cashFlowTable(const AnnuityData& data);

}  // namespace annuity
