#pragma once
// The average indexed monthly earnings (AIME): the sum of the best computation years' indexed
// earnings over the months of those years, down to the dollar (20 CFR 404.221).

#include <cstdint>

namespace benefits {

// The AIME in whole dollars of the sum of the best years' indexed cents.
std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept;

}  // namespace benefits
