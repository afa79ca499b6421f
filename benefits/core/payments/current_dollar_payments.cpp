#include "benefits/core/payments/current_dollar_payments.hpp"

#include <cstddef>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"

namespace benefits {
namespace {

// The benefit due for the month as it would be paid in January of the current year: its PIA and
// its months of reduction or credit, the increases of the current year's payments. A stream's
// months share a handful of PIAs and months, so the last amount is kept for the months after it.
class CurrentDollarDue {
 public:
  CurrentDollarDue(int birthYear, CalendarMonth currentDollars, long double laterEligibility,
                   const EditionTables& tables) noexcept
      : birthYear_(birthYear),
        currentDollars_(currentDollars),
        laterEligibility_(laterEligibility),
        tables_(&tables) {}

  double of(const StreamMonth& m) noexcept {
    if (!figured_ || m.piaBeforeIncreases != pia_ || m.monthsFromNormalAge != months_) {
      figured_ = true;
      pia_ = m.piaBeforeIncreases;
      months_ = m.monthsFromNormalAge;
      const std::int64_t pia = withIncreasesTo(pia_, birthYear_ + ELIGIBILITY_AGE, currentDollars_, *tables_);
      const std::int64_t due =
          downToTheDollar(adjustedForStartingAgeInMonth(pia, months_, birthYear_, currentDollars_));
      dollars_ = static_cast<double>(static_cast<long double>(due) / laterEligibility_);
    }
    return dollars_;
  }

 private:
  int birthYear_;
  CalendarMonth currentDollars_;
  long double laterEligibility_;
  const EditionTables* tables_;
  bool figured_ = false;
  std::int64_t pia_ = 0;
  int months_ = 0;
  double dollars_ = 0;
};

}  // namespace

CurrentDollarPayments paymentsInCurrentDollars(const Worker& worker, const PaymentStream& stream,
                                               int currentYear, const EditionTables& tables) {
  CurrentDollarPayments out;
  out.first = stream.start;
  out.dollars.assign(stream.months.size(), 0.0);
  if (!stream.insured.fullyInsured()) return out;
  const CalendarMonth currentDollars{currentYear, 1};
  // A PIA of a later eligibility year is in that year's dollars: the increases projected to it
  // take it back.
  const long double laterEligibility =
      increaseFactorTo(currentYear, {worker.birthYear + ELIGIBILITY_AGE, 1}, tables);
  CurrentDollarDue due(worker.birthYear, currentDollars, laterEligibility, tables);
  for (std::size_t k = 0; k < stream.months.size(); ++k) {
    const StreamMonth& m = stream.months[k];
    if (m.withheld == 0) out.dollars[k] = due.of(m);
  }
  // A year's refund is what its last check withheld exceeded the rest of the excess by.
  for (const StreamYear& y : stream.years) {
    if (y.refund <= 0) continue;
    std::size_t last = stream.months.size();
    std::size_t december = stream.months.size();
    for (std::size_t k = 0; k < stream.months.size(); ++k) {
      const StreamMonth& m = stream.months[k];
      if (m.month.year != y.year) continue;
      if (m.withheld > 0) last = k;
      if (m.month.month == MONTHS_PER_YEAR) december = k;
    }
    if (last == stream.months.size() || december == stream.months.size()) continue;
    const StreamMonth& m = stream.months[last];
    const double share = due.of(m) / static_cast<double>(m.due);
    out.dollars[december] += static_cast<double>(y.refund) * share;
  }
  return out;
}

}  // namespace benefits
