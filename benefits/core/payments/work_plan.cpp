#include "benefits/core/payments/work_plan.hpp"

#include "benefits/core/law/whole_units.hpp"

namespace benefits {
namespace {

// The months a year's total is spread over: those up to the stop in the year work stops, else all.
int monthsSpread(int year, CalendarMonth lastMonthWorked) noexcept {
  return year == lastMonthWorked.year ? lastMonthWorked.month : MONTHS_PER_YEAR;
}

// The first `k` (at most `months`) of `months` even shares of `total`, so that the months add up
// to the total to the cent: total x k / months, the quotient's share and the remainder's apart so
// that no product overflows.
std::int64_t firstShares(std::int64_t total, int months, int k) noexcept {
  return total / months * k + total % months * k / months;
}

}  // namespace

std::int64_t MonthlyEarnings::of(CalendarMonth month) const noexcept {
  if (month.year < FIRST_TABLE_YEAR || month.year > LAST_TABLE_YEAR) return 0;
  const std::int64_t total = yearTotals[month.year];
  const int months = monthsSpread(month.year, lastMonthWorked);
  if (total <= 0 || month.month < 1 || month.month > months) return 0;
  return firstShares(total, months, month.month) - firstShares(total, months, month.month - 1);
}

std::int64_t MonthlyEarnings::ofYearBefore(int year, int month) const noexcept {
  if (!Yearly<std::int64_t>::holds(year)) return 0;
  const std::int64_t total = yearTotals[year];
  if (month > MONTHS_PER_YEAR) return total;
  const int months = monthsSpread(year, lastMonthWorked);
  if (total <= 0 || month <= 1) return 0;
  return month > months ? total : firstShares(total, months, month - 1);
}

MonthlyEarnings earningsByMonth(const Worker& worker, CalendarMonth lastMonthWorked) noexcept {
  MonthlyEarnings out;
  out.lastMonthWorked = lastMonthWorked;
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    const std::int64_t yearly = worker.earnings[y];
    if (yearly <= 0) continue;
    const bool inFile = y <= worker.lastYearInFile;
    if (!inFile && y > lastMonthWorked.year) continue;
    // An assumed year earns a twelfth a month worked; a year on file is what it holds.
    out.yearTotals[y] =
        inFile ? yearly : firstShares(yearly, MONTHS_PER_YEAR, monthsSpread(y, lastMonthWorked));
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
