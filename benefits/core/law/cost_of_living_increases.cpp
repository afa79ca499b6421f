/*
 * Applies the yearly increases to an amount, either one by one with rounding or as a single
 * unrounded factor. withIncreasesTo and increaseFactorTo run over the same years, from the later
 * of firstYear and FIRST_TABLE_YEAR to lastYearCounted. When that range is empty the amount comes
 * back as given and the factor is 1.
 */
#include "benefits/core/law/cost_of_living_increases.hpp"

#include <algorithm>

#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

constexpr int JUNE = 6;
constexpr int DECEMBER = 12;
constexpr int LAST_JUNE_INCREASE_YEAR = 1982;

// The years whose increases the benefit for `month` has, from `firstYear`; the tables end the
// projection at their last year.
int lastYearCounted(CalendarMonth month) noexcept {
  return std::min(lastIncreaseYear(month), LAST_TABLE_YEAR);
}

}  // namespace

bool heldWithoutIncrease(int year, const EditionTables& tables) noexcept {
  // The increase of the year before decides: for 2011 it is that of 2010.
  return year <= tables.dataYear && tables.increase[year - 1] <= 0;
}

int increaseEffectiveMonth(int increaseYear) noexcept {
  return increaseYear <= LAST_JUNE_INCREASE_YEAR ? JUNE : DECEMBER;
}

int lastIncreaseYear(CalendarMonth month) noexcept {
  // May 1982 gives 1981 and June 1982 gives 1982, but November 1983 still gives 1982.
  return month.month >= increaseEffectiveMonth(month.year) ? month.year : month.year - 1;
}

std::int64_t increasedInYear(std::int64_t cents, std::int64_t increaseMillionths, int increaseYear) noexcept {
  return toTheDimeOfYear(cents, increaseYear, MILLION + increaseMillionths, MILLION);
}

std::int64_t withIncreasesTo(std::int64_t cents, int firstYear, CalendarMonth month,
                             const EditionTables& tables, IncreaseSteps* steps) noexcept {
  std::int64_t amount = cents;
  for (int y = std::max(firstYear, FIRST_TABLE_YEAR); y <= lastYearCounted(month); ++y) {
    // Each rounded amount is the base of the next increase, so the years must run in order.
    amount = increasedInYear(amount, tables.increase[y], y);
    // A full list stops the recording only; the amount still takes the remaining increases.
    if (steps != nullptr && steps->count < MAX_INCREASES)
      steps->steps[static_cast<std::size_t>(steps->count++)] = {y, tables.increase[y], amount};
  }
  return amount;
}

long double increaseFactorTo(int firstYear, CalendarMonth month, const EditionTables& tables) noexcept {
  long double factor = 1.0L;
  for (int y = std::max(firstYear, FIRST_TABLE_YEAR); y <= lastYearCounted(month); ++y)
    factor *= 1.0L + static_cast<long double>(tables.increase[y]) / MILLION;
  return factor;
}

}  // namespace benefits
