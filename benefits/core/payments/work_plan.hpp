#pragma once
// Work after a start: the month work stops and the earnings of each month. A year's earnings are
// spread evenly over its months: a year the wage file holds over its twelve (over its months up to
// the stop in the year work stops), an assumed year over the months worked at a twelfth a month.
// The earnings test and the recomputation each January read the months from here.

#include <cstdint>

#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// The months --work-until may name.
inline constexpr CalendarMonth FIRST_WORK_MONTH{FIRST_WAGE_YEAR, 1};
inline constexpr CalendarMonth LAST_WORK_MONTH{LAST_TABLE_YEAR, MONTHS_PER_YEAR};

// A year's months are figured from its total when asked: a stream asks for a few dozen of them,
// and every start of a report builds its own.
struct MonthlyEarnings {
  CalendarMonth lastMonthWorked;
  WholeSeries yearTotals;  // each year's months added up

  // A month of the tables' years; 0 outside them.
  std::int64_t of(CalendarMonth month) const noexcept;
  // The months of `year` before `month` (all twelve for month 13).
  std::int64_t ofYearBefore(int year, int month) const noexcept;
  bool worked(CalendarMonth month) const noexcept { return month <= lastMonthWorked; }
};

// The worker's earnings month by month when work stops after `lastMonthWorked`: the wage file's
// years as they stand, the assumed yearly amount of the worker's later years through the stop.
MonthlyEarnings earningsByMonth(const Worker& worker, CalendarMonth lastMonthWorked) noexcept;

// The worker whose yearly earnings are those months' totals: the record the PIA and insured status
// are figured from.
Worker workerWithEarnings(const Worker& worker, const MonthlyEarnings& months) noexcept;

}  // namespace benefits
