#pragma once
// The expected present value of monthly payments to one life, and the age of death at which two
// payment sequences come out even.
//
// Months are counted from the as-of month (month 0), on whose first day the person is alive. The
// payment for month k is paid only if the person lives to the end of month k (none for the month
// of death) and is received in month k + 1, k + 1 months from the as-of month, so it is weighted by
// the survival to the first day of month k + 1 and discounted by (1 + r)^(-(k + 1)/12). The
// payments are in the dollars of one year (today's dollars) and r is a real rate; r = 0 gives the
// expected total.

#include <optional>
#include <span>
#include <vector>

#include "mortality/life_table.hpp"

namespace mortality {

// A person as the table sees them: sex and age in whole months on the first day of the as-of month.
struct Life {
  Sex sex = Sex::unisex;
  int ageMonths = 0;
};

// The months the person may still live from the as-of month: payments for months from this one on
// are never paid.
constexpr int monthsToLive(const Life& life) noexcept {
  return life.ageMonths >= LAST_AGE_MONTHS ? 0 : LAST_AGE_MONTHS - life.ageMonths;
}

// (1 + r)^(-k/12) for k = 0 to `months`, for a yearly rate r above -1 (a per cent of 2.5 is 0.025).
std::vector<double> discountFactors(double yearlyRate, int months);

// The expected present value at the as-of month of `payments`, element k the payment for month k
// (0 for the months without one, such as those before a start); entries past monthsToLive count
// for nothing. A sum paid later for a month (what the earnings test withheld beyond the excess,
// repaid after the year) belongs to the month before the one it is received in, and to the life
// then.
double expectedValue(const Life& life, std::span<const double> payments, double yearlyRate);

// The same for payments from `firstMonth` on (element 0 the payment for that month), as a payment
// stream from a start gives them. Those for months before the as-of month, already received, count
// for nothing.
double expectedValue(const Life& life, int firstMonth, std::span<const double> payments, double yearlyRate);

// Where an earlier start's undiscounted total is first caught up by a later one's: the first month
// of death d (counted from the as-of month) at which the payments of the months before d add up, for
// `later`, to at least those of `earlier`, after a month of death at which `later` was behind. Empty
// when `later` never falls behind or never catches up within the months given. The age at that death
// is the person's age at the as-of month plus d months.
std::optional<int> breakEvenDeathMonth(std::span<const double> earlier,
                                       std::span<const double> later) noexcept;

}  // namespace mortality
