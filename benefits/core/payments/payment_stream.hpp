#pragma once
// What one person is paid month by month after a retirement benefit starts, in an edition after
// 1992: the PIA in force (recomputed each January with the earnings of the year before, 20 CFR
// 404.285), the increases each December (June before 1983), the start's reduction or its delayed
// credits (those of the start year only from the next January, 20 CFR 404.313), the earnings test
// and the reduction figured again at the full retirement age for the months withheld (20 CFR
// 404.412). A couple's spousal and survivor parts read the same months.

#include <cstdint>
#include <span>
#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/earnings_test.hpp"
#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/payments/own_benefit.hpp"

namespace benefits {

struct StreamMonth {
  CalendarMonth month;
  std::int64_t piaBeforeIncreases = 0;   // cents: the PIA of the eligibility year the month is figured from
  std::int64_t piaInForce = 0;           // cents, to the dime: with the increases to this month
  int monthsFromNormalAge = 0;           // in force: negative the months of reduction, positive of credit
  std::int64_t benefitCents = 0;         // the benefit due, to the dime
  std::int64_t withoutCreditsCents = 0;  // the same without any delayed credit (the PIA in force then)
  std::int64_t due = 0;                  // whole dollars
  std::int64_t withheld = 0;             // whole dollars: the check withheld, or 0
  std::int64_t paid = 0;                 // whole dollars: due - withheld (what is paid back is the year's)
  bool checkWithheld = false;            // the whole check withheld, with what is charged beside the due
};

struct StreamYear {
  int year = 0;
  std::int64_t earnings = 0;        // cents, the year's total, above the taxable maximum too
  std::int64_t earningsTested = 0;  // cents the test counts: in the full-age year the months before it
  bool tested = false;              // the earnings test applies to some month of the year
  bool testModelled = true;         // false before FIRST_EARNINGS_TEST_YEAR
  bool fullAgeYear = false;         // the higher exempt amount and $1 for $3
  bool graceYear = false;           // the first year of entitlement
  std::int64_t exempt = 0;          // cents, the year's exempt amount (the higher one in the full-age year)
  std::int64_t charge = 0;          // cents the excess earnings withhold
  std::int64_t withheld = 0;        // whole dollars: the checks withheld
  std::int64_t refund = 0;          // whole dollars paid back after the year
  std::int64_t paid = 0;            // whole dollars: the months paid and what is paid back
  int monthsWithheld = 0;
};

// The reduction figured again in the full-age month for a start before it.
struct FullAgeAdjustment {
  bool applies = false;  // only for a start before the full-age month
  CalendarMonth month;
  int monthsWithheld = 0;   // before the full-age month
  int reductionMonths = 0;  // the start's months of reduction less those withheld
  std::int64_t due = 0;     // whole dollars, the benefit due in that month
};

struct PaymentStream {
  CalendarMonth start;
  CalendarMonth lastMonthWorked;
  CalendarMonth normalRetirement;
  InsuredStatus insured;            // at the start; a stream of a worker not insured pays nothing
  bool worksAfterStart = false;     // earnings in the start's month or later
  int monthsFromNormalAge = 0;      // the start's
  std::vector<StreamMonth> months;  // the start to December of the last year asked for
  std::vector<StreamYear> years;    // the start's year to the last year asked for
  std::int64_t fromNextJanuary =
      0;  // whole dollars due in January after the start's year (0 past the tables)
  FullAgeAdjustment fullAge;

  const StreamMonth* monthOf(CalendarMonth month) const noexcept;
};

// The months of delayed credit a benefit started in `start` has in force in `month` (on or after
// it): those earned before the start's year from the start, all from the next January or from the
// month 70 is attained, whichever comes first. 0 for a start at or before the full-age month.
int creditMonthsInForce(const BirthDate& born, CalendarMonth start, CalendarMonth month) noexcept;

// The stream of `worker` starting in `start` (a month at 62 to 70 the caller has checked), work
// stopping after `lastMonthWorked`, through December of `lastYear` (at most LAST_TABLE_YEAR). The
// full-age adjustment is figured also when it falls after `lastYear`.
//
// `alsoCharged` (whole dollars, element k for the k-th month from the start) is what else the
// worker's excess earnings withhold with the own benefit in that month: a spouse's part paid on the
// worker's record, or the worker's own spousal part. The excess is charged against the whole check
// of both (20 CFR 404.434(b): in proportion to the benefits), a month withheld is withheld for both,
// and what is paid back counts in the year's refund.
PaymentStream paymentStreamOf(const Worker& worker, CalendarMonth start, CalendarMonth lastMonthWorked,
                              int lastYear, const EditionTables& tables,
                              std::span<const std::int64_t> alsoCharged = {});

}  // namespace benefits
