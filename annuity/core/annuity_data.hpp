#pragma once
// The values of the annuity program and the withdrawal found for them. Free of any screen: the
// search, the cash-flow table and a command-line tool all read this record; what only the screens
// need to remember lives in their own program state.
//
// Numbers: every stored value is a float; each formula is evaluated in long double and rounded to
// float when its result is stored. The search and the cash-flow table depend on this to the last
// dollar, so keep to it in every file that computes with these values.

namespace annuity {

struct AnnuityData {
  float initialBalance = 500000.0F;  // dollars at the retirement age
  float interestPercent = 9.0F;      // growth of the fund, per cent per year
  float inflationPercent = 5.0F;     // yearly raise of the withdrawal, per cent per year
  float retirementAge = 65.0F;       // years
  float lifeExpectancyAge = 85.0F;   // years
  float monthlyWithdrawal = 0.0F;    // first-year monthly withdrawal found by the last search
};

}  // namespace annuity
