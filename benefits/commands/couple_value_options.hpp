#pragma once
// couple's --sex A,B, --discount and --as-of: whose survival, at what real rate and from which month
// the expected value of each pair of starting months is taken.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/commands/valuation_options.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "commandline/command_line.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

// What couple --help says the expected values are and assume, in lines within 80 columns.
inline constexpr std::string_view COUPLE_VALUES_HELP =
    "--sex A,B adds the expected value of every pair of starting months (62 to 70,\n"
    "none before the as-of month): each month's payment weighted by the chance that\n"
    "its payee lives through it, by SSA's 2023 period life table, not one's own\n"
    "health (unisex: the mean of the two death rates), the two lives independent;\n"
    "a month's payment received the next month, discounted at --discount a year\n"
    "above inflation (-5 to 20, default 2; 0 gives the expected total) to the first\n"
    "day of --as-of (January of the current year). After the first death the\n"
    "survivor is paid as for --lives-to, the survivor benefit taken as early as it\n"
    "can be. In the current year's dollars, without projected increases, so that\n"
    "--rate does not move them where the years of eligibility are published; taxes\n"
    "are not modelled. The text adds the grid of the ages, the best pair of months\n"
    "and both at 62, at the full retirement age and at 70 against it.\n\n";

struct CoupleValueOptions {
  std::array<mortality::Sex, 2> sex{};
  double discountPercent = DEFAULT_DISCOUNT_PERCENT;
  CalendarMonth asOf;
};

// Reads the three options into `into` (nothing without --sex, and then neither of the others may
// be given). The as-of month defaults to January of `currentYear` and must lie within the tables'
// years, not before either month of birth (`birthMonths`).
std::optional<OptionProblem> readCoupleValueOptions(const commandline::GivenOptions& given, int currentYear,
                                                    const std::array<CalendarMonth, 2>& birthMonths,
                                                    std::optional<CoupleValueOptions>& into);

}  // namespace benefits
