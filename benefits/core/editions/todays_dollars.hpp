#pragma once
// Today's dollars: the dollars of the current year, as paid from January to November of it. A
// payment figured on the edition's tables projected without inflation (no projected increase, the
// wage index growing by its real growth alone, and with it the bend points, the taxable maximum and
// the exempt amounts) is in the dollars of the data year from its January on, a PIA of a later
// year of eligibility included, so that it does not move with the assumed rate; the increases the
// rate projects then take it to the current year.

#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// The edition's tables as projected at no inflation: the published years as they are, the later
// ones in the data year's dollars.
EditionTables projectedWithoutInflation(const EditionTables& tables) noexcept;

// What a dollar paid for `month`, figured on projectedWithoutInflation(tables), is worth in the
// dollars of `currentYear` (at least the data year): the published increases from the month's to
// the data year, then those `tables` project from the data year to the current year.
long double todaysDollarsFactor(CalendarMonth month, int currentYear, const EditionTables& tables) noexcept;

// todaysDollarsFactor of each of the `months` months from `from`, element k for `from` + k; the
// months after the tables' last are worth what its December is.
std::vector<double> todaysDollarsFactors(CalendarMonth from, int months, int currentYear,
                                         const EditionTables& tables);

}  // namespace benefits
