/*
 * Turns a sum in cents into dollars a month with a single divisor: 35 years give 35 x 12 x 100 =
 * 42,000.
 */
#include "benefits/core/average_indexed_earnings.hpp"

#include "benefits/core/rounding.hpp"
#include "benefits/core/rules.hpp"

namespace benefits {

std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept {
  return downToTheUnit(sumCents, 1,
                       static_cast<std::int64_t>(computationYears) * MONTHS_PER_YEAR * CENTS_PER_DOLLAR);
}

}  // namespace benefits
