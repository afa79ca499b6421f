#pragma once
// When to start: one worker's expected lifetime value of each starting month from the first at 62
// to the month of 70, in the dollars of the current year, and the ages of death at which two starts
// come out even.
//
// The value of a start is taken on the first day of the as-of month, the worker alive then, at the
// age in whole months counted from the month of the day before the birthday. Each month's payment
// is the stream's as paid alone (paid_alone.hpp), figured without projected increases and taken to
// the current year's dollars (todays_dollars.hpp) as each spouse's own payments in a couple are, so
// that the worker alone and the same worker in a couple are paid alike. It counts only for a month
// lived to its end and received the month after, weighted by the life table's survival to then and
// discounted at the real rate (mortality/expected_value.hpp). A start before the as-of month is
// past: it is no longer a choice and has no value.

#include <cstddef>
#include <optional>
#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "mortality/expected_value.hpp"

namespace benefits {

struct ClaimingValuation {
  mortality::Sex sex = mortality::Sex::unisex;
  CalendarMonth asOf;
  double discountRate = 0.0;  // real, a fraction a year (0.02 for 2 %)
  int currentYear = 0;        // the payments are in its dollars
  // The last month worked whatever the start; without it work stops with each start.
  std::optional<CalendarMonth> workUntil;
};

struct StartValue {
  CalendarMonth start;
  int ageMonths = 0;  // at the start
  bool past = false;  // before the as-of month
  bool insured = false;
  double value = 0.0;  // current dollars; 0 when past
};

struct WorkerClaimingValues {
  CalendarMonth asOf;
  mortality::Life life;  // at the as-of month
  CalendarMonth at62;    // the first month at 62
  CalendarMonth normalRetirement;
  CalendarMonth at70;
  std::vector<StartValue> starts;  // at62 to at70, a month each
  // The start of the highest value, the earliest of equal ones; none when every start is past or
  // none is insured.
  std::optional<std::size_t> best;
  // For each start, what it pays for each month from the as-of month to the end of life.
  std::vector<std::vector<double>> paymentsFromAsOf;

  const StartValue* of(CalendarMonth start) const noexcept;
};

// The values of every start. The worker's date of birth lies before the as-of month.
WorkerClaimingValues workerClaimingValues(const Worker& worker, const EditionTables& tables,
                                          const ClaimingValuation& valuation);

// The first month of death at which the undiscounted total of `later` has caught up with that of
// `earlier` (both starts of `values`, neither past), and the age then in whole months; none when
// it never does before 120.
struct BreakEven {
  CalendarMonth deathMonth;
  int ageMonths = 0;
};
std::optional<BreakEven> breakEvenOf(const WorkerClaimingValues& values, CalendarMonth earlier,
                                     CalendarMonth later) noexcept;

}  // namespace benefits
