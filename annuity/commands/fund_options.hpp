#pragma once
// The options that describe the fund and the years it pays, alike in every annuity command.

#include "commandline/command_line.hpp"

namespace annuity {

inline constexpr commandline::CommandOption BALANCE_OPTION{
    "balance", "B", "the fund at the retirement age, in dollars (above 0)"};
inline constexpr commandline::CommandOption RETIRE_OPTION{"retire", "AGE",
                                                          "the retirement age, in years (above 0)"};
inline constexpr commandline::CommandOption LIFE_OPTION{
    "life", "AGE", "the life-expectancy age, in years (at least --retire + 1)"};

}  // namespace annuity
