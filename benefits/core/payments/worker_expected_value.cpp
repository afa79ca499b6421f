/*
 * Values every monthly start at 62 to 70 by figuring one payment stream for each and weighing its
 * months by survival and discount. workerClaimingValues fills `starts` and `paymentsFromAsOf` in
 * step, so one index serves both, and picks the best start in a second pass. breakEvenOf finds its
 * two rows through of() and the distance in months from the first start.
 */
#include "benefits/core/payments/worker_expected_value.hpp"

#include <algorithm>

#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/paid_alone.hpp"
#include "benefits/core/payments/payment_stream.hpp"

namespace benefits {
namespace {

std::size_t at(int k) noexcept {
  return static_cast<std::size_t>(k);
}

}  // namespace

const StartValue* WorkerClaimingValues::of(CalendarMonth start) const noexcept {
  if (starts.empty() || start < starts.front().start) return nullptr;
  // The starts are consecutive months, so the distance is the index: from a first start in June,
  // August gives 2. Earlier months have returned already, so the cast never sees a negative
  // number.
  const auto k = at(monthsBetween(starts.front().start, start));
  return k < starts.size() ? &starts[k] : nullptr;
}

WorkerClaimingValues workerClaimingValues(const Worker& worker, const EditionTables& tables,
                                          const ClaimingValuation& valuation) {
  WorkerClaimingValues out;
  out.asOf = valuation.asOf;
  const CalendarMonth born = monthAttaining(worker.born, 0);
  out.life = {valuation.sex, monthsBetween(born, valuation.asOf)};
  out.at62 = firstMonthAtAge(worker.born, FIRST_CLAIMING_AGE);
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.at70 = monthAttaining(worker.born, LAST_CLAIMING_AGE * MONTHS_PER_YEAR);
  const int months = mortality::monthsToLive(out.life);
  // As a couple values each spouse: figured without projected increases, each month's dollars
  // then taken to the current year's by the edition's own increases.
  const EditionTables flat = projectedWithoutInflation(tables);
  const std::vector<double> toToday =
      todaysDollarsFactors(valuation.asOf, months, valuation.currentYear, tables);
  for (CalendarMonth start = out.at62; start <= out.at70; start = start.plusMonths(1)) {
    StartValue v;
    v.start = start;
    v.ageMonths = monthsBetween(born, start);
    v.past = start < valuation.asOf;
    // Without a fixed stop, work ends the month before the start: a start in March is figured with
    // February as the last month worked.
    const CalendarMonth lastMonthWorked = valuation.workUntil ? *valuation.workUntil : start.plusMonths(-1);
    const PaymentStream stream = paymentStreamOf(worker, start, lastMonthWorked, LAST_TABLE_YEAR, flat);
    v.insured = stream.insured.fullyInsured();
    // A negative count of months would become a huge size in the cast, so it is held at 0. A start
    // not insured keeps these zeros and is still stored, which keeps the two vectors aligned.
    std::vector<double> payments(at(std::max(months, 0)), 0.0);
    if (v.insured) {
      const std::vector<std::int64_t> paid = paidAlone(stream, valuation.asOf, months);
      for (std::size_t k = 0; k < payments.size(); ++k)
        payments[k] = static_cast<double>(paid[k]) * toToday[k];
    }
    if (!v.past) v.value = mortality::expectedValue(out.life, payments, valuation.discountRate);
    out.starts.push_back(v);
    out.paymentsFromAsOf.push_back(std::move(payments));
  }
  for (std::size_t k = 0; k < out.starts.size(); ++k) {
    const StartValue& v = out.starts[k];
    if (v.past || !v.insured) continue;
    // The strict comparison leaves the earliest of equal values in place.
    if (!out.best || v.value > out.starts[*out.best].value) out.best = k;
  }
  return out;
}

std::optional<BreakEven> breakEvenOf(const WorkerClaimingValues& values, CalendarMonth earlier,
                                     CalendarMonth later) noexcept {
  const StartValue* a = values.of(earlier);
  const StartValue* b = values.of(later);
  if (a == nullptr || b == nullptr || a->past || b->past) return std::nullopt;
  const auto& payments = values.paymentsFromAsOf;
  const std::optional<int> d =
      mortality::breakEvenDeathMonth(payments[at(monthsBetween(values.starts.front().start, earlier))],
                                     payments[at(monthsBetween(values.starts.front().start, later))]);
  if (!d) return std::nullopt;
  // `d` counts from the as-of month: an age of 780 months then and a `d` of 30 give 810 months, 67
  // and a half years.
  return BreakEven{values.asOf.plusMonths(*d), values.life.ageMonths + *d};
}

}  // namespace benefits
