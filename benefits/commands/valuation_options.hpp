#pragma once
// What report --sex and couple --sex both value by: the words --sex takes, the real discount rate
// and the as-of month, each read and checked here once. The commands differ only in how many
// lives --sex names and in their own words for a refusal.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "benefits/commands/option_problem.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/records/records.hpp"
#include "commandline/command_line.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

// The real rate a payment a year later is worth less by when no --discount is given: about what
// long inflation-protected Treasury bonds paid above inflation in 2024 and 2025, the return a
// retiree could have locked in, in today's dollars, without risk.
inline constexpr double DEFAULT_DISCOUNT_PERCENT = 2.0;
inline constexpr double LOWEST_DISCOUNT_PERCENT = -5.0;
inline constexpr double HIGHEST_DISCOUNT_PERCENT = 20.0;

// The tables hold the years from the first of wages to the last projected.
inline constexpr CalendarMonth FIRST_AS_OF{FIRST_WAGE_YEAR, 1};
inline constexpr CalendarMonth LAST_AS_OF{LAST_TABLE_YEAR, MONTHS_PER_YEAR};

// The life --sex names by `word` (male, female, unisex), none for another word.
std::optional<mortality::Sex> sexNamed(std::string_view word) noexcept;

// The word --sex takes for each: male, female, unisex.
std::string_view sexWord(mortality::Sex sex) noexcept;

// --discount as given, in per cent: read as the screens' number syntax reads it (its messages
// too), then again in double precision, so that 0.1 is a tenth of a per cent and not the float
// nearest it. Empty without --discount.
struct DiscountReading {
  std::optional<double> percent;
  std::optional<std::string> unreadable;  // the reader's problem, the option named
  bool outsideRange = false;              // read, but not -5 to 20
};
DiscountReading readDiscount(const commandline::GivenOptions& given);

// --as-of, January of `currentYear` when not given, within FIRST_AS_OF to LAST_AS_OF and not
// before any of `birthMonths`.
struct AsOfReading {
  CalendarMonth month;
  bool given = false;
  bool unreadable = false;                   // not YYYY-MM
  bool outsideTables = false;                // before FIRST_AS_OF or after LAST_AS_OF
  std::optional<CalendarMonth> beforeBirth;  // the month of birth it comes before
};
AsOfReading readAsOf(const commandline::GivenOptions& given, int currentYear,
                     std::span<const CalendarMonth> birthMonths);

// The first of --discount and --as-of given without --sex, which they go with; none when --sex is
// given or neither is.
std::optional<std::string_view> valuingWithoutSex(const commandline::GivenOptions& given);

}  // namespace benefits
