#pragma once
// Today's dollars: the dollars of the current year, as paid from January to November of it. A
// payment figured on tables without the projected increases (those from the data year on) is in
// the dollars of the data year from its January on, so that it does not move with the assumed rate
// wherever the years of eligibility are published; the increases then take it to the current year.

#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// The tables with every increase from the data year on taken out (the published ones kept).
EditionTables withoutProjectedIncreases(const EditionTables& tables) noexcept;

// What a dollar paid for `month`, figured on withoutProjectedIncreases(tables), is worth in the
// dollars of `currentYear` (at least the data year): the published increases from the month's to
// the data year, then those `tables` project from the data year to the current year.
long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept;

// todaysDollarsFactor of each of the `months` months from `from`, element k for `from` + k; the
// months after the tables' last are worth what its December is.
std::vector<double> todaysDollarsFactors(CalendarMonth from, int months, int currentYear,
                                         const EditionTables& tables);

}  // namespace benefits
