#pragma once
// The indexing of earnings: each year's capped earnings before the indexing year (the year of
// turning 60) are raised by the growth of the average wage index from that year to it; the years
// from it on count as earned (20 CFR 404.211).

#include <cstdint>

namespace benefits {

// A year's capped earnings indexed to the indexing year: times AWI(indexing year) / AWI(year), to
// the nearest cent.
std::int64_t indexedEarnings(std::int64_t cents, std::int64_t indexingYearWageIndex,
                             std::int64_t yearWageIndex) noexcept;

}  // namespace benefits
