#pragma once
// Amounts in the dollars of the current year. A figure meant to be compared across years (the value
// of a claiming choice) is figured on tables whose increases stop at the data year: the increases
// still to come would raise a benefit and shrink the dollar it is paid in by the same rate, so
// leaving them out makes the figure the same at every assumed inflation rate where the years that
// fix the benefit are published.

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// `tables` with every cost-of-living increase from the data year on taken out (held at 0); the
// wage index, taxable maximum and bend points as they are.
EditionTables withoutProjectedIncreases(const EditionTables& tables) noexcept;

// What a dollar paid for `month`, figured on `tables`, is worth in the dollars of `currentYear`
// as paid from January to November of it: times the increases since for an earlier month, divided
// by the increases to it for a later one.
long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept;

}  // namespace benefits
