/*
 * Divides the sum of cents once by months and cents together, 35 x 12 x 100 = 42,000 for 35 years,
 * so that only one rounding takes place.
 */
#include "benefits/core/law/average_indexed_earnings.hpp"

#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {

std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept {
  return downToTheUnit(sumCents, 1,
                       static_cast<std::int64_t>(computationYears) * MONTHS_PER_YEAR * CENTS_PER_DOLLAR);
}

}  // namespace benefits
