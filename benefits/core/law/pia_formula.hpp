#pragma once
// The primary insurance amount (PIA): 90 % of the AIME up to the first bend point, 32 % up to the
// second, 15 % above, with the bend points of the eligibility year, taken to the dime by that
// year's rounding (rounding.hpp; 20 CFR 404.212).

#include <cstdint>

namespace benefits {

// The formula amount in cents before any rounding. Dollars in, cents out, so the product is exact.
std::int64_t formulaAmount(std::int64_t aimeDollars, std::int64_t firstBendPoint,
                           std::int64_t secondBendPoint) noexcept;

// The PIA of the formula amount (cents, before any rounding) for the eligibility year.
std::int64_t piaToTheDime(std::int64_t formulaCents, int eligibilityYear) noexcept;

}  // namespace benefits
