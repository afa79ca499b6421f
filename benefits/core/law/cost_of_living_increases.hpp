#pragma once
// The cost-of-living increases a benefit has: those of the years from the eligibility year (the
// year of turning 62) to the last one in effect in the month paid, each applied to the amount
// before it and taken to the dime by the rounding of its year (rounding.hpp). An increase is in
// the benefits from its effective month on: June for the increases of 1975 to 1982, December from
// 1983 (the increase of 1983 was put off to December). The tables never hold a negative increase
// (edition_tables.hpp): prices that fall give none.

#include <array>
#include <cstdint>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// The month an increase of `increaseYear` is first paid in: June up to 1982, December from 1983.
int increaseEffectiveMonth(int increaseYear) noexcept;

// The last year whose increase the benefit for `month` has: the year of the month once its
// increase is effective, the year before otherwise.
int lastIncreaseYear(CalendarMonth month) noexcept;

// One increase of `increaseYear` (millionths) applied to cents, the exact product to the dime by
// the rounding of that year.
std::int64_t increasedInYear(std::int64_t cents, std::int64_t increaseMillionths, int increaseYear) noexcept;

inline constexpr int MAX_INCREASES = LAST_TABLE_YEAR - FIRST_TABLE_YEAR;

struct Increase {
  int year = 0;
  std::int64_t millionths = 0;
  std::int64_t amount = 0;  // cents: the amount after this increase
};
struct IncreaseSteps {
  std::array<Increase, MAX_INCREASES> steps{};
  int count = 0;
};

// `cents` with the increases of the years `firstYear` to lastIncreaseYear(month), each to the dime;
// with `steps`, each step as well.
std::int64_t withIncreasesTo(std::int64_t cents, int firstYear, CalendarMonth month,
                             const EditionTables& tables, IncreaseSteps* steps = nullptr) noexcept;

// Whether the amounts that follow the wage index each year (the taxable maximum, the earnings
// test's exempt amounts) stay at the year before's in `year`: they do after a published year
// without an increase, as the law ties their raise to one. A projected increase of 0 is only the
// rate assumed, and they still follow the wage index.
bool heldWithoutIncrease(int year, const EditionTables& tables) noexcept;

// The same increases as one factor, unrounded: what the dollars of `month` are worth in those of
// January of `firstYear`, the divisor that takes a later start back to a current year.
long double increaseFactorTo(int firstYear, CalendarMonth month, const EditionTables& tables) noexcept;

}  // namespace benefits
