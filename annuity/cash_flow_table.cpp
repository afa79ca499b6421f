#include "cash_flow_table.hpp"

namespace annuity {

std::vector<CashFlowRow> cashFlowRows(const AnnuityData& data) {
  std::vector<CashFlowRow> rows;
  if (checkAges(data) != Refusal::None) return rows;
  float balance = data.initialBalance;
  float monthly = data.monthlyWithdrawal;
  for (RetirementYears years(data); years.running(); years.advance()) {
    const YearEnd year = advanceYear(data, balance, monthly);
    rows.push_back(CashFlowRow{years.age(), year.interest, monthly, year.balance});
    balance = year.balance;
    monthly = year.nextWithdrawal;
  }
  return rows;
}

}  // namespace annuity
