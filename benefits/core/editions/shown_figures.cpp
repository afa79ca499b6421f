/*
 * Looks for a figure too large to show or hold and explains the first one found in a sentence. The
 * starting ages are searched in their stored order, then the benefit itself, then the yearly
 * series. The search stops at the first hit, so a message names one figure even when several are
 * too large.
 */
#include "benefits/core/editions/shown_figures.hpp"

#include <string_view>

#include "benefits/core/law/whole_units.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "numbers/month_names.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

// "$12,345,678".
std::string dollarsText(std::int64_t dollars) {
  std::string out = "$";
  out += numbers::groupedThousands(static_cast<long long>(dollars));
  return out;
}

// What follows an amount too large: the largest shown.
std::string beyondTheField() {
  // Opens with a comma because it is appended to a clause that already names the amount.
  return ", more than the " + dollarsText(LARGEST_SHOWN_MONTHLY_DOLLARS) + " a month the report can show";
}

// "the benefit starting at 62 in April 2025 would be $936,571,190 a month in the current year's
// dollars, more than ..."
std::string startBeyondItsField(const ClaimingAge& a, std::int64_t dollars, bool currentDollars,
                                std::string_view when = {}) {
  // With `when` set, the text reads "would be $12,000,000 a month from January 2026 in the current
  // year's dollars, more than the $9,999,999 a month the report can show".
  return "the benefit starting at " + std::to_string(a.age) + " in " +
         numbers::monthInWords(a.year, a.month) + " would be " + dollarsText(dollars) + " a month" +
         std::string(when) + (currentDollars ? " in the current year's dollars" : "") + beyondTheField();
}

}  // namespace

std::optional<std::string> figuresBeyondTheirFields(const BenefitComputation& computation) {
  const EditionComputation* c = wholeCentFigures(computation);
  // The 1992 edition has no whole-unit figures to check and leaves here.
  if (c == nullptr) return std::nullopt;
  for (int i = 0; i < c->claimingAges.count; ++i) {
    const ClaimingAge& a = c->claimingAges.ages[static_cast<std::size_t>(i)];
    // An amount of exactly 9,999,999 still fits. The same test is made on the amount in current
    // dollars, which can pass the limit when this one does not.
    if (a.monthlyBenefit > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.monthlyBenefit, false);
    if (a.monthlyBenefitCurrentDollars > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.monthlyBenefitCurrentDollars, true);
    // The later amounts of a start fill the same columns.
    const std::string january = " from January " + std::to_string(a.year + 1);
    const std::string fullAge = " from the full age";
    if (a.fromJanuary > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.fromJanuary, false, january);
    if (a.fromJanuaryCurrentDollars > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.fromJanuaryCurrentDollars, true, january);
    if (a.atFullAge > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.atFullAge, false, fullAge);
    if (a.atFullAgeCurrentDollars > LARGEST_SHOWN_MONTHLY_DOLLARS)
      return startBeyondItsField(a, a.atFullAgeCurrentDollars, true, fullAge);
  }
  if (c->monthlyBenefit > LARGEST_SHOWN_MONTHLY_DOLLARS)
    return "the benefit would be " + dollarsText(c->monthlyBenefit) + " a month" + beyondTheField();
  // Here reaching the limit is enough: the arithmetic holds larger results at MAX_AMOUNT, so a
  // value equal to it may stand for something bigger. The three series share one message, which
  // gives the earliest such year.
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y)
    if (c->averageWageIndex[y] >= MAX_AMOUNT || c->taxableMaximum[y] >= MAX_AMOUNT ||
        c->indexedWages[y] >= MAX_AMOUNT)
      return "the wage index projected to " + std::to_string(y) +
             " passes the largest amount the program holds";
  return std::nullopt;
}

}  // namespace benefits
