#pragma once
// An independent model of the fund, for figures the tests do not take from the solver: the year as
// the program's documentation describes it (six monthly withdrawals, the year's interest on what is
// left, six more withdrawals, then the withdrawal raised by inflation), in double precision. The
// program works in float with wider intermediates, so the two part by rounding only: a few parts in
// ten million of the sums involved, far less than one year more or less, or one fine step of the
// withdrawal, changes the final balance.

#include <cmath>

namespace test_support {

// The balance after `years` years of a first-year monthly withdrawal `withdrawal`.
inline double modelBalance(double balance, double interestPercent, double inflationPercent, int years,
                           double withdrawal) {
  for (int year = 0; year < years; ++year) {
    balance -= 6 * withdrawal;
    balance += balance * interestPercent / 100;
    balance -= 6 * withdrawal;
    withdrawal *= 1 + inflationPercent / 100;
  }
  return balance;
}

// The rounding a float computation of the same years may show against the model: a few parts in ten
// million of the largest amounts that pass through the fund, the balance grown at the interest rate.
inline double modelTolerance(double balance, double interestPercent, int years) {
  return 1e-6 * balance * std::pow(1 + interestPercent / 100, years) + 0.01;
}

}  // namespace test_support
