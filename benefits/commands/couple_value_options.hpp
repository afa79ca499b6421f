#pragma once
// couple's --sex A,B, --discount and --as-of: whose survival, at what real rate and from which month
// the expected value of each pair of starting months is taken.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "commandline/command_line.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

// The real rate that makes a payment a year later worth less when no --discount is given: about
// what long inflation-protected Treasury bonds paid above inflation in 2024 and 2025, a return a
// retiree could lock in, in today's dollars, without risk.
inline constexpr double COUPLE_DEFAULT_DISCOUNT_PERCENT = 2.0;
inline constexpr double COUPLE_LOWEST_DISCOUNT_PERCENT = -5.0;
inline constexpr double COUPLE_HIGHEST_DISCOUNT_PERCENT = 20.0;

struct CoupleValueOptions {
  std::array<mortality::Sex, 2> sex{};
  double discountPercent = COUPLE_DEFAULT_DISCOUNT_PERCENT;
  CalendarMonth asOf;
};

// Reads the three options into `into` (nothing without --sex, and then neither of the others may
// be given). The as-of month defaults to January of `currentYear` and must lie within the tables'
// years, not before either month of birth (`birthMonths`).
std::optional<OptionProblem> readCoupleValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                    const std::array<CalendarMonth, 2>& birthMonths,
                                                    std::optional<CoupleValueOptions>& into);

// The word --sex takes for each: male, female, unisex.
std::string_view sexWord(mortality::Sex sex) noexcept;

}  // namespace benefits
