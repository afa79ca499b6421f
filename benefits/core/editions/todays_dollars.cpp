#include "benefits/core/editions/todays_dollars.hpp"

#include <algorithm>

#include "benefits/core/law/cost_of_living_increases.hpp"

namespace benefits {

EditionTables withoutProjectedIncreases(const EditionTables& tables) noexcept {
  EditionTables out = tables;
  for (int y = std::max(tables.dataYear, FIRST_TABLE_YEAR); y <= LAST_TABLE_YEAR; ++y)
    out.increase[y] = 0;
  return out;
}

long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept {
  const int first = std::min(lastIncreaseYear(month) + 1, tables.dataYear);
  return increaseFactorTo(first, {currentYear, 1}, tables);
}

}  // namespace benefits
