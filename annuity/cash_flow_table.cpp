#include "cash_flow_table.hpp"

#include "solver.hpp"

namespace annuity {

std::vector<CashFlowRow> cashFlowRows(const AnnuityData& data) {
  std::vector<CashFlowRow> rows;
  using Wide = long double;
  float balance = data.initialBalance;
  float withdrawal = data.monthlyWithdrawal;
  // The age counter of projectBalance: the same bound, the same float steps, the same stop when a
  // step no longer advances the age.
  const auto lastAge = static_cast<float>(Wide{data.lifeExpectancyAge} - 1);
  for (float age = data.retirementAge; age <= lastAge;) {
    const YearEnd year = advanceYear(data, balance, withdrawal);
    rows.push_back(CashFlowRow{age, year.interest, withdrawal, year.balance});
    balance = year.balance;
    withdrawal = year.nextWithdrawal;
    const auto next = static_cast<float>(Wide{age} + 1);
    if (next == age) break;
    age = next;
  }
  return rows;
}

}  // namespace annuity
