#pragma once
// The step between the values of a chart's axis: a round number, so that each value reads at once.

namespace numbers {

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wanted` (above 0).
double roundStepAtLeast(double wanted) noexcept;

}  // namespace numbers
