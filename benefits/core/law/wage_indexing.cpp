/*
 * Scales a year's earnings by the ratio of two wage indexes, giving 0 when yearWageIndex is not
 * positive.
 */
#include "benefits/core/law/wage_indexing.hpp"

#include "benefits/core/law/rounding.hpp"

namespace benefits {

std::int64_t indexedEarnings(std::int64_t cents, std::int64_t indexingYearWageIndex,
                             std::int64_t yearWageIndex) noexcept {
  return toTheNearest(cents, indexingYearWageIndex, yearWageIndex);
}

}  // namespace benefits
