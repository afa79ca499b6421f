#pragma once
// report's --sex, --discount and --as-of: whose survival, at what real rate and from which month
// the expected value of each starting month is taken.

#include <optional>
#include <string>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "commandline/command_line.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

// The real rate a payment a year later is worth less by when no --discount is given: about what
// long inflation-protected Treasury bonds paid above inflation in 2024 and 2025, the return a
// retiree could have locked in, in today's dollars, without risk.
inline constexpr double DEFAULT_DISCOUNT_PERCENT = 2.0;
inline constexpr double LOWEST_DISCOUNT_PERCENT = -5.0;
inline constexpr double HIGHEST_DISCOUNT_PERCENT = 20.0;

struct ExpectedValueOptions {
  mortality::Sex sex = mortality::Sex::unisex;
  double discountPercent = DEFAULT_DISCOUNT_PERCENT;
  bool discountGiven = false;
  CalendarMonth asOf;
  bool asOfGiven = false;
};

// The three options of `given`: nothing in `into` without --sex (and then neither of the others
// may be given). The as-of month defaults to January of `currentYear`; it must lie within the
// tables' years and not before the month of birth of `born`.
std::optional<OptionProblem> readExpectedValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                      const BirthDate& born,
                                                      std::optional<ExpectedValueOptions>& into);

// The name --sex takes for each: male, female, unisex.
std::string sexName(mortality::Sex sex);

}  // namespace benefits
