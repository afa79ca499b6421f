#pragma once
// A start as SSA quotes it, read from its payment stream: the first month's payment due, what the
// next January pays where more than the increase raises it, and with work after the start the
// first year's withholding and the amount after the full-age adjustment; each also in the dollars
// of the current year. The report's rows, the screens' table, its every start month and the
// result's amount are all figured here.

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/payment_stream.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// A month's benefit in whole dollars of `currentYear` as paid from January to November of it: a
// month whose increases end before the current year with the increases since (the month's PIA in
// force and its reduction or credits), a later one divided by the increases from the current year
// to it, unrounded.
std::int64_t inCurrentYearDollars(const StreamMonth& month, int birthYear, int currentYear,
                                  const EditionTables& tables) noexcept;

// The last month worked for a start: the one named, or the month before the start (year 0).
CalendarMonth lastMonthWorkedFor(CalendarMonth start, CalendarMonth workUntil) noexcept;

// The row of a start in `start` (a month at 62 to 70); `age` is the age it is shown at. Work stops
// after `workUntil`, or with the start when its year is 0.
ClaimingAge claimingRowOf(const Worker& worker, int age, CalendarMonth start, CalendarMonth workUntil,
                          int currentYear, const EditionTables& tables);

}  // namespace benefits
