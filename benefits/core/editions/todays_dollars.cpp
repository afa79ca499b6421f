/*
 * Converts payments figured at no inflation into the current year's dollars by multiplying up the
 * increases between the two dates, for one month or a run of months.
 */
#include "benefits/core/editions/todays_dollars.hpp"

#include <algorithm>
#include <cstddef>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {

EditionTables projectedWithoutInflation(const EditionTables& tables) noexcept {
  EditionTables out;
  buildEditionTables(out, tables.dataYear, 0.0F);
  return out;
}

long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept {
  // Capped at the data year because later amounts are already in its dollars: with a data year of
  // 2025, a payment in 2030 still starts from the 2025 increase.
  const int first = std::min(lastIncreaseYear(month) + 1, tables.dataYear);
  return increaseFactorTo(first, {currentYear, 1}, tables);
}

std::vector<double> todaysDollarsFactors(CalendarMonth from, int months, int currentYear,
                                         const EditionTables& tables) {
  constexpr CalendarMonth lastTableMonth{LAST_TABLE_YEAR, MONTHS_PER_YEAR};
  // A negative count gives an empty list.
  std::vector<double> out(static_cast<std::size_t>(std::max(months, 0)));
  for (std::size_t k = 0; k < out.size(); ++k)
    out[k] = static_cast<double>(todaysDollarsFactor(
        std::min(from.plusMonths(static_cast<int>(k)), lastTableMonth), currentYear, tables));
  return out;
}

}  // namespace benefits
