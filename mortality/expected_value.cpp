#include "mortality/expected_value.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mortality {
namespace {

// Totals of dollars and cents summed in doubles may differ by a rounding error when equal.
constexpr double HALF_CENT = 0.005;

}  // namespace

std::vector<double> discountFactors(double yearlyRate, int months) {
  std::vector<double> factors(static_cast<std::size_t>(std::max(months, 0)) + 1);
  // Each factor from its own power: a running product would drift over seven hundred months.
  for (std::size_t k = 0; k < factors.size(); ++k)
    factors[k] = std::pow(1.0 + yearlyRate, -static_cast<double>(k) / MONTHS_PER_YEAR);
  return factors;
}

double expectedValue(const Life& life, std::span<const double> payments, double yearlyRate) {
  return expectedValue(life, 0, payments, yearlyRate);
}

double expectedValue(const Life& life, int firstMonth, std::span<const double> payments, double yearlyRate) {
  const int end = std::min(firstMonth + static_cast<int>(payments.size()), monthsToLive(life));
  if (end <= 0) return 0.0;
  const std::vector<double> alive = survivalCurve(life.sex, life.ageMonths);
  const std::vector<double> discount = discountFactors(yearlyRate, end);
  double value = 0.0;
  for (int k = std::max(firstMonth, 0); k < end; ++k) {
    const auto next = static_cast<std::size_t>(k) + 1;
    value += payments[static_cast<std::size_t>(k - firstMonth)] * alive[next] * discount[next];
  }
  return value;
}

std::optional<int> breakEvenDeathMonth(std::span<const double> earlier,
                                       std::span<const double> later) noexcept {
  const std::size_t months = std::min(earlier.size(), later.size());
  double earlierTotal = 0.0;
  double laterTotal = 0.0;
  bool behind = false;
  // A death in month d leaves the payments of months 0 to d - 1.
  for (std::size_t d = 0; d <= months; ++d) {
    if (d > 0) {
      earlierTotal += earlier[d - 1];
      laterTotal += later[d - 1];
    }
    if (laterTotal < earlierTotal - HALF_CENT)
      behind = true;
    else if (behind && laterTotal >= earlierTotal - HALF_CENT)
      return static_cast<int>(d);
  }
  return std::nullopt;
}

}  // namespace mortality
