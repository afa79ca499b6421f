#include "benefits/core/editions/todays_dollars.hpp"

#include "benefits/core/law/cost_of_living_increases.hpp"

namespace benefits {

EditionTables withoutProjectedIncreases(const EditionTables& tables) noexcept {
  EditionTables out = tables;
  for (int year = tables.dataYear; year <= LAST_TABLE_YEAR; ++year)
    out.increase[year] = 0;
  return out;
}

long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept {
  // One of the two products is always empty: the increases between the month and the current
  // year's January run one way or the other.
  const CalendarMonth currentJanuary{currentYear, 1};
  const long double since = increaseFactorTo(lastIncreaseYear(month) + 1, currentJanuary, tables);
  const long double to = increaseFactorTo(currentYear, month, tables);
  return since / to;
}

}  // namespace benefits
