/*
 * Works out a couple's monthly amounts with functions that keep no state, so each result depends
 * on its arguments alone. On the spousal side, half the worker's PIA becomes an excess over the
 * own PIA, is reduced for age and is then combined with the own benefit. On the survivor side,
 * survivorBenefit picks the base, reduces it for age and applies the limit, and survivorPayment
 * compares the outcome with the own benefit. Keeping the steps in this order matters, because the
 * amounts are rounded along the way.
 */
#include "benefits/core/law/couple_rules.hpp"

#include <algorithm>

#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

// The spousal reduction: 25/36 % a month is (144 - m) / 144 for the first 36 months; each further
// month 5/12 % of a 240th base, from the 180 240ths left after 36 months.
constexpr int FIRST_SPOUSAL_MONTHS = 36;
constexpr std::int64_t FIRST_SPOUSAL_BASE = 144;
// The two stretches meet here: after 36 months the first gives 108 / 144, which is the same 75 %
// as 180 / 240.
constexpr std::int64_t LATER_SPOUSAL_START = 180;
constexpr std::int64_t LATER_SPOUSAL_BASE = 240;

// 82.5 % and 28.5 % in thousandths.
constexpr std::int64_t WIDOW_LIMIT_THOUSANDTHS = 825;
constexpr std::int64_t SURVIVOR_REDUCTION_THOUSANDTHS = 285;
constexpr std::int64_t THOUSAND = 1'000;

// The survivor's schedule: two flat stretches and two of 2 months a year.
constexpr int SURVIVOR_AGE_65 = 65 * MONTHS_PER_YEAR;
constexpr int SURVIVOR_AGE_66 = 66 * MONTHS_PER_YEAR;
constexpr int SURVIVOR_AGE_67 = 67 * MONTHS_PER_YEAR;
constexpr int LAST_BIRTH_YEAR_AT_65 = 1939;
constexpr int FIRST_BIRTH_YEAR_AT_66 = 1945;
constexpr int LAST_BIRTH_YEAR_AT_66 = 1956;
constexpr int FIRST_BIRTH_YEAR_AT_67 = 1962;
constexpr int MONTHS_ADDED_A_YEAR = 2;

}  // namespace

std::int64_t halfOfPia(std::int64_t workerPia) noexcept {
  return downToTheDime(workerPia, 1, 2);
}

std::int64_t spousalExcess(std::int64_t workerPia, std::int64_t ownPia) noexcept {
  // With a worker's PIA of 200,000 and an own PIA of 60,000 the excess is 100,000 - 60,000 =
  // 40,000. A negative own PIA counts as 0, so it cannot raise the excess above the half.
  return std::max<std::int64_t>(halfOfPia(workerPia) - std::max<std::int64_t>(ownPia, 0), 0);
}

std::int64_t spousalReduced(std::int64_t excess, int monthsEarly) noexcept {
  if (monthsEarly <= 0) return downToTheDime(excess);
  const std::int64_t m = monthsEarly;
  if (m <= FIRST_SPOUSAL_MONTHS) return downToTheDime(excess, FIRST_SPOUSAL_BASE - m, FIRST_SPOUSAL_BASE);
  // At 60 months early the fraction is (180 - 24) / 240, or 65 %. It would turn negative after 216
  // months, so it is held at 0.
  return downToTheDime(excess, std::max<std::int64_t>(LATER_SPOUSAL_START - (m - FIRST_SPOUSAL_MONTHS), 0),
                       LATER_SPOUSAL_BASE);
}

CalendarMonth spousalStartMonth(CalendarMonth ownStart, CalendarMonth workerStart) noexcept {
  return std::max(ownStart, workerStart);
}

DualEntitlement dualEntitlement(std::int64_t ownWithoutCredits, std::int64_t ownWithCredits,
                                std::int64_t reducedExcess) noexcept {
  const std::int64_t own = std::max<std::int64_t>(ownWithCredits, 0);
  // With 100,000 without credits, 124,000 with them and an excess of 30,000, the combined amount
  // is 130,000 and the spousal part 6,000. With 140,000 with credits nothing is left for the
  // spousal part and the payment is 140,000.
  const std::int64_t combined =
      std::max<std::int64_t>(ownWithoutCredits, 0) + std::max<std::int64_t>(reducedExcess, 0);
  const std::int64_t spousal = std::max<std::int64_t>(combined - own, 0);
  return {own + spousal, spousal};
}

std::int64_t paymentDollars(std::int64_t ownBenefit, std::int64_t spousalPart) noexcept {
  // The parts are added before the rounding: $1,000.60 and $200.70 give $1,201, where rounding
  // each one first would lose a dollar.
  return downToTheDollar(heldInRange(static_cast<WideInt>(std::max<std::int64_t>(ownBenefit, 0)) +
                                     std::max<std::int64_t>(spousalPart, 0)));
}

std::int64_t widowLimitFloor(std::int64_t workerPia) noexcept {
  return downToTheDime(workerPia, WIDOW_LIMIT_THOUSANDTHS, THOUSAND);
}

std::int64_t survivorBase(std::int64_t workerPia, std::int64_t workerBenefit,
                          bool workerStartedEarly) noexcept {
  return workerStartedEarly ? workerPia : workerBenefit;
}

int survivorNormalAgeMonths(int birthYear) noexcept {
  if (birthYear <= LAST_BIRTH_YEAR_AT_65) return SURVIVOR_AGE_65;
  // Births in 1940 give 780 + 2 = 782 months and births in 1944 give 790.
  if (birthYear < FIRST_BIRTH_YEAR_AT_66)
    return SURVIVOR_AGE_65 + MONTHS_ADDED_A_YEAR * (birthYear - LAST_BIRTH_YEAR_AT_65);
  if (birthYear <= LAST_BIRTH_YEAR_AT_66) return SURVIVOR_AGE_66;
  // Births in 1957 give 792 + 2 = 794 months and births in 1961 give 802.
  if (birthYear < FIRST_BIRTH_YEAR_AT_67)
    return SURVIVOR_AGE_66 + MONTHS_ADDED_A_YEAR * (birthYear - LAST_BIRTH_YEAR_AT_66);
  return SURVIVOR_AGE_67;
}

std::int64_t survivorReduced(std::int64_t amount, int monthsEarly, int monthsFrom60) noexcept {
  // monthsFrom60 is part of the divisor below, so 0 must return before it is used.
  if (monthsFrom60 <= 0 || monthsEarly <= 0) return amount;
  // The cap keeps the reduction at 28.5 % before rounding. For 100,000 at 42 of 84 months the
  // reduction is 14.25 %, or 14,250, which leaves 85,750.
  const std::int64_t m = std::min(monthsEarly, monthsFrom60);
  // The reduction, not the benefit, goes up to the dime.
  const std::int64_t reduction =
      upToTheDime(amount, SURVIVOR_REDUCTION_THOUSANDTHS * m, THOUSAND * monthsFrom60);
  return std::max<std::int64_t>(amount - reduction, 0);
}

std::int64_t survivorBenefit(std::int64_t workerPia, std::int64_t workerBenefit, bool workerStartedEarly,
                             int survivorMonthsEarly, int survivorMonthsFrom60) noexcept {
  const std::int64_t reduced = survivorReduced(survivorBase(workerPia, workerBenefit, workerStartedEarly),
                                               survivorMonthsEarly, survivorMonthsFrom60);
  if (!workerStartedEarly) return reduced;
  // The limit comes after the age reduction. With a PIA of 200,000 and a worker's benefit of
  // 140,000 the floor is 165,000, so a survivor without a reduction gets 165,000 and not 200,000.
  return std::min(reduced, std::max(workerBenefit, widowLimitFloor(workerPia)));
}

std::int64_t survivorPayment(std::int64_t ownBenefit, std::int64_t survivorAmount) noexcept {
  return std::max(ownBenefit, survivorAmount);
}

}  // namespace benefits
