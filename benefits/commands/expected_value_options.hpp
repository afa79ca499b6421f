#pragma once
// report's --sex, --discount and --as-of: whose survival, at what real rate and from which month
// the expected value of each starting month is taken.

#include <optional>
#include <string>

#include "benefits/commands/option_problem.hpp"
#include "benefits/commands/valuation_options.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "commandline/command_line.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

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

}  // namespace benefits
