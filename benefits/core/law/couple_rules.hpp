#pragma once
// The rules of a married couple's benefits, one function each, in whole cents and months: the
// spousal benefit on the other's record (half the PIA, the excess over the own PIA, its reduction
// for age, deemed filing) and the survivor benefit (the worker's amount, the widow(er)'s limit, the
// survivor's own reduction and full retirement age). Amounts are cents in multiples of ten (to the
// dime), as the benefits they come from; only the payment goes down to the dollar.

#include <cstdint>

#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// Half the worker's PIA (with the increases to the month paid), down to the dime: the unreduced
// spousal benefit. The worker's own reduction or delayed credit never enters it.
std::int64_t halfOfPia(std::int64_t workerPia) noexcept;

// Dual entitlement: what half the worker's PIA exceeds the spouse's own PIA by (0 when the own PIA
// is at least half the worker's). A spouse with no benefit of their own has an own PIA of 0 here.
std::int64_t spousalExcess(std::int64_t workerPia, std::int64_t ownPia) noexcept;

// The spousal part reduced for `monthsEarly` months before the spouse's full retirement age in the
// month it starts: 25/36 % a month for the first 36 months, 5/12 % beyond; down to the dime. No
// delayed credit: a start at or after the full retirement age (monthsEarly <= 0) keeps the amount.
std::int64_t spousalReduced(std::int64_t excess, int monthsEarly) noexcept;

// The month the spousal part starts: with deemed filing (born on January 2, 1954 or later), the
// later of the spouse's own start and the worker's. For a person born earlier the same month is
// taken: the restricted application (the spousal part alone from the full retirement age, the own
// benefit later) is not modelled.
CalendarMonth spousalStartMonth(CalendarMonth ownStart, CalendarMonth workerStart) noexcept;

// Dual entitlement when the own benefit has delayed credits (RS 00615.694): the combined amount is
// figured without the credits (the own benefit without them plus the reduced excess), and the own
// benefit with the credits is subtracted from it; what remains, if anything, is the spousal part.
// So the payment is the larger of the combined amount and the own benefit with its credits. Without
// credits both own amounts are the same and this is their sum. Cents, to the dime.
struct DualEntitlement {
  std::int64_t payment = 0;
  std::int64_t spousalPart = 0;
};
DualEntitlement dualEntitlement(std::int64_t ownWithoutCredits, std::int64_t ownWithCredits,
                                std::int64_t reducedExcess) noexcept;

// The payment of a month in whole dollars: the own benefit plus the reduced spousal part (both to
// the dime), down to the dollar.
std::int64_t paymentDollars(std::int64_t ownBenefit, std::int64_t spousalPart) noexcept;

// 82.5 % of the worker's PIA, down to the dime: the floor of the widow(er)'s limit.
std::int64_t widowLimitFloor(std::int64_t workerPia) noexcept;

// The survivor benefit on a deceased worker's record before the survivor's own reduction: the
// worker's own benefit amount when the worker started at or after the full retirement age (the PIA
// with the delayed credits earned), the PIA when the worker started early.
std::int64_t survivorBase(std::int64_t workerPia, std::int64_t workerBenefit,
                          bool workerStartedEarly) noexcept;

// The survivor's full retirement age in whole months of age (65 and 2 months is 782), by the
// survivor's year of birth: 65 to 1939, 2 months more a year to 1944, 66 for 1945-1956, 2 months
// more a year to 1961, 67 from 1962.
int survivorNormalAgeMonths(int birthYear) noexcept;

inline constexpr int SURVIVOR_FIRST_AGE = 60;

// The survivor benefit started `monthsEarly` months before the survivor's full retirement age,
// which is `monthsFrom60` months after the age of 60: reduced by 28.5 % x monthsEarly /
// monthsFrom60, the reduction rounded up to the dime. monthsEarly is held within 0 and monthsFrom60.
std::int64_t survivorReduced(std::int64_t amount, int monthsEarly, int monthsFrom60) noexcept;

// The survivor benefit paid: the base reduced for the survivor's age, and, when the worker had
// started early, at most the larger of the worker's reduced benefit and 82.5 % of the worker's PIA.
std::int64_t survivorBenefit(std::int64_t workerPia, std::int64_t workerBenefit, bool workerStartedEarly,
                             int survivorMonthsEarly, int survivorMonthsFrom60) noexcept;

// A survivor with a benefit of their own is paid the larger of the two: the own benefit plus the
// excess of the survivor benefit over it.
std::int64_t survivorPayment(std::int64_t ownBenefit, std::int64_t survivorAmount) noexcept;

}  // namespace benefits
