#include "benefits/core/payments/work_plan.hpp"

#include "benefits/core/law/whole_units.hpp"

namespace benefits {
namespace {

std::size_t slot(int year, int month) noexcept {
  return static_cast<std::size_t>((year - FIRST_TABLE_YEAR) * MONTHS_PER_YEAR + month - 1);
}

}  // namespace

std::int64_t MonthlyEarnings::of(CalendarMonth month) const noexcept {
  if (month.year < FIRST_TABLE_YEAR || month.year > LAST_TABLE_YEAR) return 0;
  return cents[slot(month.year, month.month)];
}

std::int64_t MonthlyEarnings::ofYearBefore(int year, int month) const noexcept {
  if (month > MONTHS_PER_YEAR) return Yearly<std::int64_t>::holds(year) ? yearTotals[year] : 0;
  std::int64_t sum = 0;
  for (int m = 1; m < month && m <= MONTHS_PER_YEAR; ++m)
    sum += of({year, m});
  return sum;
}

MonthlyEarnings earningsByMonth(const Worker& worker, CalendarMonth lastMonthWorked) noexcept {
  MonthlyEarnings out;
  out.lastMonthWorked = lastMonthWorked;
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    const std::int64_t yearly = worker.earnings[y];
    if (yearly <= 0) continue;
    const bool inFile = y <= worker.lastYearInFile;
    if (!inFile && y > lastMonthWorked.year) continue;
    const int months = y == lastMonthWorked.year ? lastMonthWorked.month : MONTHS_PER_YEAR;
    // An assumed year earns a twelfth a month worked; a year on file is what it holds.
    const std::int64_t total =
        inFile ? yearly
               : yearly / MONTHS_PER_YEAR * months + yearly % MONTHS_PER_YEAR * months / MONTHS_PER_YEAR;
    out.yearTotals[y] = total;
    // Each month's share so that the months add up to the total to the cent: total x m / months
    // less total x (m - 1) / months, the quotient's share and the remainder's carried month by month.
    const std::int64_t share = total / months;
    const std::int64_t rest = total % months;
    std::int64_t carried = 0;
    for (int m = 1; m <= months; ++m) {
      carried += rest;
      const bool extra = carried >= months;
      if (extra) carried -= months;
      out.cents[slot(y, m)] = share + (extra ? 1 : 0);
    }
  }
  return out;
}

Worker workerWithEarnings(const Worker& worker, const MonthlyEarnings& months) noexcept {
  Worker out = worker;
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y)
    out.earnings[y] = months.yearTotals[y];
  return out;
}

}  // namespace benefits
