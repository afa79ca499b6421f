#pragma once
// SSA's worked example for 2026, Case A: a worker born in 1964 with these earnings 1986-2025
// (PIA $2,609.80; $1,826 a month from January 2026 at 62). Several tests start from it.

#include <array>
#include <cstddef>

#include "benefits/core/records/records.hpp"

namespace benefits::testing {

inline constexpr int CASE_A_FIRST_YEAR = 1986;
inline constexpr std::array<float, 40> CASE_A_EARNINGS = {
    16196, 17283, 18191, 18971, 19909, 20715, 21850, 22107, 22770, 23755, 24994, 26533, 28007, 29657,
    31392, 32238, 32660, 33558, 35224, 36621, 38419, 40281, 41330, 40826, 41914, 43354, 44839, 45544,
    47298, 49085, 49783, 51651, 53677, 55848, 57590, 62889, 66421, 69560, 73133, 75868};

// Case A's earnings written into `wages`, the other years left as they are.
inline void addCaseAEarnings(WageTable& wages) noexcept {
  for (std::size_t i = 0; i < CASE_A_EARNINGS.size(); ++i)
    wages[CASE_A_FIRST_YEAR + static_cast<int>(i)] = CASE_A_EARNINGS[i];
}

}  // namespace benefits::testing
