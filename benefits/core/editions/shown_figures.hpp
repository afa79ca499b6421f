#pragma once
// An absurd inflation rate makes the projected amounts of an edition after 1992 grow past what the
// report, CALCULATE's pages and the couple's grids can show in whole digits, and past what the
// whole-unit arithmetic holds. Such a rate is refused with the figure that would not fit, rather
// than shown as an exponent, a run of stars or a figure held at the arithmetic's ceiling.

#include <cstdint>
#include <optional>
#include <string>

#include "benefits/core/editions/chosen_edition.hpp"

namespace benefits {

// The largest monthly amount shown: the number form prints 7 digits before it turns to exponents,
// and the table of starting ages keeps its columns within 80 at that width.
inline constexpr std::int64_t LARGEST_SHOWN_MONTHLY_DOLLARS = 9'999'999;

// Why the computation cannot be shown: the first amount beyond LARGEST_SHOWN_MONTHLY_DOLLARS, or
// the first year whose projected series reached the arithmetic's ceiling. Nothing when every figure
// fits, and always nothing for the 1992 edition, whose float figures are the original's.
std::optional<std::string> figuresBeyondTheirFields(const BenefitComputation& computation);

}  // namespace benefits
