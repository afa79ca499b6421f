#pragma once
// The expected value of each starting month as a chart of bars within 80 columns, drawn as the
// history of withdrawals is: block glyphs where the locale has them, ASCII where it does not.

#include <string>
#include <vector>

#include "benefits/core/payments/worker_expected_value.hpp"

namespace benefits {

// The months within this share of the best one: the flat top the chart marks.
inline constexpr double NEAR_THE_BEST = 0.01;

// The chart's lines in the locale's encoding, without line ends, the values in the dollars of
// `currentYear`; none when no start has a value.
std::vector<std::string> expectedValueChart(const WorkerClaimingValues& values, int currentYear);

}  // namespace benefits
