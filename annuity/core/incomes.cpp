/*
 * Turns each income's starting age into a month of the plan, and derives everything else from that
 * month. The yearly sums, the check that all incomes pay and the list of start months all go
 * through firstIncomeMonth, so they agree on when an income begins. Nothing is kept between calls.
 */
#include "annuity/core/incomes.hpp"

#include <algorithm>
#include <cmath>

namespace annuity {
namespace {

constexpr long double MONTHS = 12;
constexpr long long HALF_YEAR = 6;

// The months of [from, from + 6) at or after `first`.
long long monthsPaid(long long from, long long first) noexcept {
  // With from 12 and first 16 this gives 2, for months 16 and 17; the clamp covers incomes begun
  // earlier or starting later.
  return std::clamp(from + HALF_YEAR - first, 0LL, HALF_YEAR);
}

}  // namespace

long long firstIncomeMonth(double retirementAge, double age) noexcept {
  const long double retire = retirementAge;
  const long double wanted = age;
  // Negated so that a NaN age also gives month 0, as does an income already running at retirement.
  if (!(wanted > retire)) return 0;
  // The estimate may land a month off where twelfths do not divide evenly: settle it on the ages
  // themselves.
  auto month = static_cast<long long>(std::ceil((wanted - retire) * MONTHS));
  while (month > 0 && retire + static_cast<long double>(month - 1) / MONTHS >= wanted)
    --month;
  while (retire + static_cast<long double>(month) / MONTHS < wanted)
    ++month;
  return month;
}

YearIncome yearIncome(const Incomes& incomes, double retirementAge, long long year) noexcept {
  YearIncome paid;
  const long long first = year * 2 * HALF_YEAR;
  for (const Income& income : incomes) {
    const long long start = firstIncomeMonth(retirementAge, income.age);
    double* halves = income.indexed ? paid.indexed : paid.fixed;
    for (int half = 0; half < 2; ++half)
      halves[half] += income.monthly * static_cast<double>(monthsPaid(first + half * HALF_YEAR, start));
    // The year's twelfth month is first + 11, so an income starting then still counts.
    if (start <= first + 2 * HALF_YEAR - 1)
      (income.indexed ? paid.indexedLastMonth : paid.fixedLastMonth) += income.monthly;
  }
  return paid;
}

bool allIncomesPaying(const Incomes& incomes, double retirementAge, long long year) noexcept {
  return std::all_of(incomes.begin(), incomes.end(), [&](const Income& income) {
    return firstIncomeMonth(retirementAge, income.age) <= year * 2 * HALF_YEAR;
  });
}

std::vector<long long> incomeStartMonths(const Incomes& incomes, double retirementAge) {
  std::vector<long long> months;
  for (const Income& income : incomes)
    months.push_back(firstIncomeMonth(retirementAge, income.age));
  // std::unique drops only neighbouring duplicates, so the sort must come first.
  std::sort(months.begin(), months.end());
  months.erase(std::unique(months.begin(), months.end()), months.end());
  return months;
}

}  // namespace annuity
