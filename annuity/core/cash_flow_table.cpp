/*
 * Replays the fund year by year from a withdrawal already found. forEachCashFlowRow does the
 * arithmetic and keeps only the running balance and withdrawal; cashFlowRows collects its rows,
 * and cashFlowTable adds the checks that decide whether they can be shown.
 */
#include "annuity/core/cash_flow_table.hpp"

#include <algorithm>
#include <cmath>

namespace annuity {
namespace {

bool allFinite(const std::vector<CashFlowRow>& rows) noexcept {
  return std::all_of(rows.begin(), rows.end(), [](const CashFlowRow& row) {
    return std::isfinite(row.age) && std::isfinite(row.interest) && std::isfinite(row.monthlyWithdrawal) &&
           std::isfinite(row.yearEndBalance);
  });
}

}  // namespace

void forEachCashFlowRow(const AnnuityData& data, const std::function<bool(const CashFlowRow&)>& onRow) {
  if (checkAges(data) != Refusal::None) return;
  float balance = data.initialBalance;
  float monthly = data.monthlyWithdrawal;
  for (RetirementYears years(data); years.running(); years.advance()) {
    const YearEnd year = advanceYear(data, balance, monthly);
    // The row carries this year's withdrawal, so it goes out before the raised one replaces it
    // below.
    if (!onRow(CashFlowRow{years.age(), year.interest, monthly, year.balance})) return;
    balance = year.balance;
    monthly = year.nextWithdrawal;
  }
}

std::vector<CashFlowRow> cashFlowRows(const AnnuityData& data) {
  std::vector<CashFlowRow> rows;
  forEachCashFlowRow(data, [&rows](const CashFlowRow& row) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

CashFlowTable cashFlowTable(const AnnuityData& data) {
  CashFlowTable table;
  table.refusal = checkAges(data);
  if (table.refusal != Refusal::None) return table;
  table.rows = cashFlowRows(data);
  if (table.rows.empty()) table.refusal = Refusal::NoYearToSimulate;
  // An empty table passes allFinite, so NoYearToSimulate is not overwritten here.
  if (!allFinite(table.rows)) table.refusal = Refusal::OutOfRange;
  if (table.refusal != Refusal::None) {
    table.rows.clear();
    return table;
  }
  // At least one row exists by now, as back() requires. A final balance of exactly -1000 is not
  // stale.
  table.stale = table.rows.back().yearEndBalance < STALE_BALANCE_LIMIT;
  return table;
}

}  // namespace annuity
