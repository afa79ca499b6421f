#pragma once
// The household's other incomes (Social Security, pensions) paid into each monthly withdrawal. An
// amount is monthly, in the dollars of the first withdrawal; an indexed one is raised by the same
// cumulative inflation as the withdrawal, counted from the first withdrawal, a fixed one never.
// Month k of the plan is at age retirementAge + k / 12, and an income pays from the first month at
// or after its age.

#include <vector>

namespace annuity {

struct Income {
  double monthly = 0;  // dollars of the first withdrawal
  double age = 0;      // the age it starts at
  bool indexed = true;
};
using Incomes = std::vector<Income>;

// The first month of the plan (0 for the first withdrawal) at or after `age`.
[[nodiscard]] long long firstIncomeMonth(double retirementAge, double age) noexcept;

// What the incomes pay in one year of the plan, month by month summed over each half year (the
// six withdrawals before the year's return and the six after), in the dollars of the first
// withdrawal: the indexed part is still to be raised by the year's cumulative inflation.
struct YearIncome {
  double indexed[2] = {0, 0};
  double fixed[2] = {0, 0};
  double indexedLastMonth = 0;  // the year's twelfth month, as the cash flow shows it
  double fixedLastMonth = 0;
};

// The incomes of year `year` (0 for the first) of a plan starting at `retirementAge`.
[[nodiscard]] YearIncome yearIncome(const Incomes& incomes, double retirementAge, long long year) noexcept;

// Whether every income pays through the whole of year `year`: from then on each year's income is
// the same before its raise.
[[nodiscard]] bool allIncomesPaying(const Incomes& incomes, double retirementAge, long long year) noexcept;

// The start months of the incomes, each once, in order: where what the fund pays changes.
[[nodiscard]] std::vector<long long> incomeStartMonths(const Incomes& incomes, double retirementAge);

}  // namespace annuity
