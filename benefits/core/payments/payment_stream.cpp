#include "benefits/core/payments/payment_stream.hpp"

#include <algorithm>
#include <optional>
#include <span>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/law/starting_age_adjustment.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/law/whole_units.hpp"
#include "benefits/core/payments/work_plan.hpp"

namespace benefits {
namespace {

constexpr CalendarMonth LAST_TABLE_MONTH{LAST_TABLE_YEAR, MONTHS_PER_YEAR};
// An automatic recomputation is paid only when it raises the PIA by a dollar or more.
constexpr std::int64_t LEAST_RECOMPUTATION_RISE = CENTS_PER_DOLLAR;

// The delayed credits in force in the months of one start, its dates figured once.
class CreditMonths {
 public:
  CreditMonths(const BirthDate& born, CalendarMonth start) noexcept
      : all_(std::max(monthsFromNormalRetirement(born, start), 0)),
        allFrom_(
            std::min(start.januaryOfNextYear(), monthAttaining(born, LAST_CLAIMING_AGE * MONTHS_PER_YEAR))),
        beforeStartYear_(
            std::clamp(monthsBetween(normalRetirementMonth(born), CalendarMonth{start.year, 1}), 0, all_)) {}
  int inForce(CalendarMonth month) const noexcept { return month >= allFrom_ ? all_ : beforeStartYear_; }

 private:
  int all_;
  CalendarMonth allFrom_;
  int beforeStartYear_;
};

// Each month's benefit due. Most months of a stream repeat the month before's PIA in force and
// months of adjustment, so the amount is figured again only when one of them changes, or the
// rounding of the month does (the only way the month itself enters it).
class MonthlyBenefit {
 public:
  MonthlyBenefit(int birthYear, bool insured) noexcept : birthYear_(birthYear), insured_(insured) {}

  void set(StreamMonth& m, int monthsFromNormalAge) noexcept {
    m.monthsFromNormalAge = monthsFromNormalAge;
    if (!insured_) return;
    const bool roundsUp = roundsUpToTheDimeInMonth(m.month);
    if (!figured_ || m.piaInForce != pia_ || monthsFromNormalAge != months_ || roundsUp != roundsUp_) {
      figured_ = true;
      pia_ = m.piaInForce;
      months_ = monthsFromNormalAge;
      roundsUp_ = roundsUp;
      cents_ = adjustedForStartingAgeInMonth(m.piaInForce, monthsFromNormalAge, birthYear_, m.month);
    }
    m.benefitCents = cents_;
    m.withoutCreditsCents = monthsFromNormalAge > 0 ? m.piaInForce : m.benefitCents;
    m.due = downToTheDollar(m.benefitCents);
    m.paid = m.due;
  }

 private:
  int birthYear_;
  bool insured_;
  bool figured_ = false;
  std::int64_t pia_ = 0;
  int months_ = 0;
  bool roundsUp_ = false;
  std::int64_t cents_ = 0;
};

}  // namespace

int creditMonthsInForce(const BirthDate& born, CalendarMonth start, CalendarMonth month) noexcept {
  return CreditMonths(born, start).inForce(month);
}

const StreamMonth* PaymentStream::monthOf(CalendarMonth month) const noexcept {
  if (months.empty() || month < months.front().month) return nullptr;
  const auto k = static_cast<std::size_t>(monthsBetween(months.front().month, month));
  return k < months.size() ? &months[k] : nullptr;
}

PaymentStream paymentStreamOf(const Worker& worker, CalendarMonth start, CalendarMonth lastMonthWorked,
                              int lastYear, const EditionTables& tables,
                              std::span<const std::int64_t> alsoCharged) {
  PaymentStream out;
  const MonthlyEarnings earned = earningsByMonth(worker, lastMonthWorked);
  const Worker record = workerWithEarnings(worker, earned);
  const int b = worker.birthYear;
  const CalendarMonth nra = normalRetirementMonth(worker.born);
  out.start = start;
  out.lastMonthWorked = lastMonthWorked;
  out.normalRetirement = nra;
  out.insured = insuredStatusFor(start.year, b, record.earnings, record.creditAmount);
  out.monthsFromNormalAge = monthsFromNormalRetirement(worker.born, start);
  const bool insured = out.insured.fullyInsured();
  const bool early = out.monthsFromNormalAge < 0;

  // Figured to the full-age month and the next January even when shown to an earlier December.
  const CalendarMonth shownEnd =
      std::min(CalendarMonth{std::max(lastYear, start.year), MONTHS_PER_YEAR}, LAST_TABLE_MONTH);
  const CalendarMonth end =
      std::min(std::max({shownEnd, CalendarMonth{nra.year, MONTHS_PER_YEAR}, start.januaryOfNextYear()}),
               LAST_TABLE_MONTH);

  std::int64_t basePia = piaOfEarningsBefore(start.year, record, tables, false).pia;
  std::int64_t inForceBase = -1;
  int inForceYear = 0;
  std::int64_t inForce = 0;
  out.months.reserve(static_cast<std::size_t>(std::max(monthsBetween(start, end) + 1, 0)));
  for (CalendarMonth m = start; m <= end; m = m.plusMonths(1)) {
    if (earned.of(m) > 0) out.worksAfterStart = true;
    StreamMonth sm;
    sm.month = m;
    // A stream not insured pays nothing: its PIA is never shown.
    if (insured) {
      // The PIA in force changes only with its base or a new increase; a new increase is the one
      // step more on the amount already in force, as the increases are applied year after year.
      const int increaseYear = lastIncreaseYear(m);
      if (basePia != inForceBase) {
        inForceBase = basePia;
        inForce = piaWithIncreasesAt(basePia, b, m, tables);
      } else if (increaseYear != inForceYear) {
        inForce = withIncreasesTo(inForce, std::max(b + ELIGIBILITY_AGE, inForceYear + 1), m, tables);
      }
      inForceYear = increaseYear;
      // A year without earnings adds nothing to the record: the PIA stays as it was.
      if (m.month == 1 && m != start && record.earnings[m.year - 1] > 0) {
        const std::int64_t recomputed = piaOfEarningsBefore(m.year, record, tables, false).pia;
        if (const std::int64_t raised = piaWithIncreasesAt(recomputed, b, m, tables);
            raised >= inForce + LEAST_RECOMPUTATION_RISE) {
          basePia = recomputed;
          inForceBase = recomputed;
          inForce = raised;
        }
      }
      sm.piaBeforeIncreases = basePia;
      sm.piaInForce = inForce;
    }
    out.months.push_back(sm);
  }

  // Figured only for a stream the test reaches: a start at or after the full age never asks.
  std::optional<ExemptAmounts> exempt;
  const CreditMonths credits(worker.born, start);
  MonthlyBenefit benefit(b, insured);
  int withheldBeforeFullAge = 0;
  std::size_t first = 0;
  for (int y = start.year; y <= end.year; ++y) {
    std::size_t past = first;
    while (past < out.months.size() && out.months[past].month.year == y)
      ++past;
    const std::span<StreamMonth> months(out.months.data() + first, past - first);
    first = past;

    for (StreamMonth& m : months)
      if (m.month < nra || !early) benefit.set(m, early ? out.monthsFromNormalAge : credits.inForce(m.month));

    StreamYear year;
    year.year = y;
    year.earnings = earned.ofYearBefore(y, MONTHS_PER_YEAR + 1);
    year.testModelled = earningsTestModelled(y);
    year.fullAgeYear = y == nra.year;
    year.graceYear = y == start.year;
    if (early && y <= nra.year && year.testModelled) {
      year.tested = true;
      year.earningsTested = year.fullAgeYear ? earned.ofYearBefore(y, nra.month) : year.earnings;
      if (!exempt) exempt = exemptAmountsOf(tables);
      year.exempt = year.fullAgeYear ? exempt->higher[y] : exempt->lower[y];
      year.charge = withholdingOfExcess(year.earningsTested, year.exempt, year.fullAgeYear);
      std::vector<ChargeableMonth> checks;
      for (const StreamMonth& m : months) {
        if (m.month >= nra) break;
        // A grace year pays a month without work above a twelfth of the exempt amount in full.
        const bool serviceMonth =
            earned.worked(m.month) && earned.of(m.month) * MONTHS_PER_YEAR > year.exempt;
        const auto k = static_cast<std::size_t>(monthsBetween(start, m.month));
        const std::int64_t beside = k < alsoCharged.size() ? alsoCharged[k] : 0;
        checks.push_back({m.due + beside, !year.graceYear || serviceMonth, false});
      }
      const Charged charged = chargeAgainstMonths(year.charge, checks);
      for (std::size_t k = 0; k < checks.size(); ++k)
        if (checks[k].withheld) {
          months[k].withheld = months[k].due;
          months[k].paid = 0;
          months[k].checkWithheld = true;
        }
      year.withheld = charged.withheld;
      year.refund = charged.refund;
      year.monthsWithheld = charged.monthsWithheld;
      withheldBeforeFullAge += charged.monthsWithheld;
    }

    // The reduction figured again at the full age counts only the months actually paid.
    for (StreamMonth& m : months)
      if (m.month >= nra && early)
        benefit.set(m, std::min(out.monthsFromNormalAge + withheldBeforeFullAge, 0));

    for (const StreamMonth& m : months)
      year.paid += m.paid;
    year.paid += year.refund;
    out.years.push_back(year);
  }

  if (early) {
    out.fullAge.applies = true;
    out.fullAge.month = nra;
    out.fullAge.monthsWithheld = withheldBeforeFullAge;
    out.fullAge.reductionMonths = -std::min(out.monthsFromNormalAge + withheldBeforeFullAge, 0);
    if (const StreamMonth* m = out.monthOf(nra)) out.fullAge.due = m->due;
  }
  if (const StreamMonth* m = out.monthOf(start.januaryOfNextYear())) out.fromNextJanuary = m->due;

  while (!out.months.empty() && out.months.back().month > shownEnd)
    out.months.pop_back();
  while (!out.years.empty() && out.years.back().year > shownEnd.year)
    out.years.pop_back();
  return out;
}

}  // namespace benefits
