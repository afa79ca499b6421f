/*
 * Lays a payment stream onto a caller's own run of months, which may begin before or after the
 * stream does. Months start at 0, are filled from the stream, and refunds are added last so that
 * they are not overwritten.
 */
#include "benefits/core/payments/paid_alone.hpp"

#include <algorithm>
#include <cstddef>

#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

std::vector<std::int64_t> paidAlone(const PaymentStream& stream, CalendarMonth from, int months) {
  std::vector<std::int64_t> out(static_cast<std::size_t>(std::max(months, 0)), 0);
  if (stream.months.empty()) return out;
  const CalendarMonth last = stream.months.back().month;
  // Nothing changes after the tables, and nothing is withheld there: the last month's due.
  const std::int64_t after = paymentDollars(stream.months.back().benefitCents, 0);
  // With `from` in January and a start in April, k begins at 3.
  for (int k = std::max(monthsBetween(from, stream.start), 0); k < months; ++k) {
    const CalendarMonth m = from.plusMonths(k);
    if (m > last) {
      std::fill(out.begin() + k, out.end(), after);
      break;
    }
    const StreamMonth* paid = stream.monthOf(m);
    if (paid != nullptr && !paid->checkWithheld)
      out[static_cast<std::size_t>(k)] = paymentDollars(paid->benefitCents, 0);
  }
  for (const StreamYear& y : stream.years) {
    const int december = monthsBetween(from, CalendarMonth{y.year, MONTHS_PER_YEAR});
    // Refunds whose December lies outside the months asked for are left out.
    if (y.refund != 0 && december >= 0 && december < months)
      out[static_cast<std::size_t>(december)] += y.refund;
  }
  return out;
}

}  // namespace benefits
