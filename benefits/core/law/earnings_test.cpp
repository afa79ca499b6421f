/*
 * Builds the exempt amounts of each year, turns a year's earnings above them into a charge, and
 * takes that charge from monthly checks. exemptAmountsOf must go through the years in rising
 * order, as a year can take over or be floored by the amount before it. Charges are in cents while
 * checks and refunds are in whole dollars, so chargeAgainstMonths converts between the two.
 */
#include "benefits/core/law/earnings_test.hpp"

#include <algorithm>
#include <array>

#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

constexpr std::int64_t LOWER_BASE_MONTHLY = 670 * CENTS_PER_DOLLAR;
constexpr int LOWER_BASE_INDEX_YEAR = 1992;
constexpr std::int64_t HIGHER_BASE_MONTHLY = 2'500 * CENTS_PER_DOLLAR;
constexpr int HIGHER_BASE_INDEX_YEAR = 2000;
constexpr int FIRST_HIGHER_FORMULA_YEAR = 2003;
constexpr std::array<std::int64_t, 3> HIGHER_BY_LAW = {17'000 * CENTS_PER_DOLLAR, 25'000 * CENTS_PER_DOLLAR,
                                                       30'000 * CENTS_PER_DOLLAR};
constexpr std::int64_t TEN_DOLLARS = 10 * CENTS_PER_DOLLAR;
constexpr int INDEX_LAG = 2;
constexpr std::int64_t BELOW_FULL_AGE_RATE = 2;
constexpr std::int64_t FULL_AGE_YEAR_RATE = 3;

std::int64_t monthlyOfIndex(std::int64_t base, const WholeSeries& awi, int year, int baseYear) noexcept {
  return toTheNearest(base, awi[year - INDEX_LAG], awi[baseYear], TEN_DOLLARS);
}

}  // namespace

ExemptAmounts exemptAmountsOf(const EditionTables& t) noexcept {
  ExemptAmounts out;
  for (int y = FIRST_EARNINGS_TEST_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    // The rounding is done on the monthly amount, so a yearly amount from the formula is a
    // multiple of $120.
    std::int64_t lower =
        MONTHS_PER_YEAR * monthlyOfIndex(LOWER_BASE_MONTHLY, t.averageWageIndex, y, LOWER_BASE_INDEX_YEAR);
    // The amounts set by law are indexed from 2000, so 2001 reads the second one, $25,000.
    std::int64_t higher = y < FIRST_HIGHER_FORMULA_YEAR
                              ? HIGHER_BY_LAW[static_cast<std::size_t>(y - FIRST_EARNINGS_TEST_YEAR)]
                              : MONTHS_PER_YEAR * monthlyOfIndex(HIGHER_BASE_MONTHLY, t.averageWageIndex, y,
                                                                 HIGHER_BASE_INDEX_YEAR);
    // The first year has no earlier amount to be compared with.
    if (y > FIRST_EARNINGS_TEST_YEAR) {
      const bool held = heldWithoutIncrease(y, t);
      lower = held ? out.lower[y - 1] : std::max(lower, out.lower[y - 1]);
      // The amounts of 2000 to 2002 stand as the law sets them, neither held nor floored.
      if (y >= FIRST_HIGHER_FORMULA_YEAR)
        higher = held ? out.higher[y - 1] : std::max(higher, out.higher[y - 1]);
    }
    out.lower[y] = lower;
    out.higher[y] = higher;
  }
  return out;
}

std::int64_t withholdingOfExcess(std::int64_t earnings, std::int64_t exempt, bool fullAgeYear) noexcept {
  const std::int64_t excess = std::max<std::int64_t>(earnings - exempt, 0);
  // An excess of 1,000,000 cents withholds 500,000, or 333,333 in the full-age year, as the
  // division drops the fraction of a cent.
  return excess / (fullAgeYear ? FULL_AGE_YEAR_RATE : BELOW_FULL_AGE_RATE);
}

Charged chargeAgainstMonths(std::int64_t chargeCents, std::span<ChargeableMonth> months) noexcept {
  Charged out;
  std::int64_t left = chargeCents;
  for (ChargeableMonth& m : months) {
    if (left <= 0) break;
    if (!m.chargeable || m.paymentDollars <= 0) continue;
    // The flag is set here but not cleared for months passed over, so the months should come in
    // with it false.
    m.withheld = true;
    out.withheld += m.paymentDollars;
    ++out.monthsWithheld;
    // The last check can take this below 0, and that overshoot is what the refund is figured from.
    left -= m.paymentDollars * CENTS_PER_DOLLAR;
  }
  // Whole dollars paid back: the cents of a charge round against the beneficiary, as a check does.
  if (left < 0) out.refund = -left / CENTS_PER_DOLLAR;
  return out;
}

}  // namespace benefits
