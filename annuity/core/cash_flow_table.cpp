/*
 * Replays the fund year by year from the data record and reports the figures. One loop carries
 * balance and withdrawal from each year into the next and hands every row to a callback; the row
 * vector and the checked table are built on it. The payment list walks the same years but follows
 * only the withdrawal and the incomes, not the balance.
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

void forEachCashFlowRow(const AnnuityData& data, const std::function<bool(const CashFlowRow&)>& onRow,
                        const Incomes& incomes) {
  if (checkAges(data) != Refusal::None) return;
  float balance = data.initialBalance;
  float monthly = data.monthlyWithdrawal;
  IncomeYears income(incomes, data);
  for (RetirementYears years(data); years.running(); years.advance()) {
    const YearEnd year = advanceYear(data, balance, monthly, income.halves());
    if (!onRow(CashFlowRow{years.age(), year.interest, monthly, year.balance, income.lastMonth()})) return;
    // Carried over only after the row is out, so the row shows the withdrawal before its raise.
    balance = year.balance;
    monthly = year.nextWithdrawal;
    income.advance();
  }
}

std::vector<FundPayment> fundPayments(const AnnuityData& data, const Incomes& incomes) {
  std::vector<long long> months = incomeStartMonths(incomes, data.retirementAge);
  // Month 0 is put in front so that the list opens with the start of retirement even when no
  // income begins then.
  if (months.empty() || months.front() != 0) months.insert(months.begin(), 0);
  std::vector<FundPayment> payments;
  std::size_t next = 0;
  long long year = 0;
  float monthly = data.monthlyWithdrawal;
  constexpr long double MONTHS = 12;
  IncomeYears income(incomes, data);
  for (RetirementYears years(data); years.running() && next < months.size(); years.advance(), ++year) {
    // Needs ascending months: 30 falls in year 2 (30 / 12) and, from age 65, gives age 67.5.
    // Months past the last simulated year get no entry.
    for (; next < months.size() && months[next] / 12 == year; ++next) {
      const long long month = months[next];
      long double paid = 0;
      for (const Income& i : incomes)
        if (firstIncomeMonth(data.retirementAge, i.age) <= month)
          paid += i.indexed ? static_cast<long double>(i.monthly) * income.raise() : i.monthly;
      payments.push_back(FundPayment{static_cast<float>(static_cast<long double>(data.retirementAge) +
                                                        static_cast<long double>(month) / MONTHS),
                                     monthly, static_cast<float>(paid)});
    }
    // Only the raised withdrawal is used, so a zero balance will do.
    monthly = advanceYear(data, 0.0F, monthly).nextWithdrawal;
    income.advance();
  }
  return payments;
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
  // An empty table passes this test, so NoYearToSimulate stands.
  if (!allFinite(table.rows)) table.refusal = Refusal::OutOfRange;
  if (table.refusal != Refusal::None) {
    table.rows.clear();
    return table;
  }
  table.stale = table.rows.back().yearEndBalance < STALE_BALANCE_LIMIT;
  return table;
}

}  // namespace annuity
