#pragma once
// Values for the annuity core and its screens: the sample data with any of them changed, and the
// same as a calculation leaves them. Core only, so that the core tests build without the kit.

#include <gtest/gtest.h>

#include "annuity/core/annuity_data.hpp"
#include "annuity/core/solver.hpp"

namespace test_support {

inline annuity::AnnuityData sampleData(float initialBalance = 500000, float interest = 9, float inflation = 5,
                                       float retirementAge = 65, float lifeExpectancy = 85) {
  annuity::AnnuityData data;
  data.initialBalance = initialBalance;
  data.interestPercent = interest;
  data.inflationPercent = inflation;
  data.retirementAge = retirementAge;
  data.lifeExpectancyAge = lifeExpectancy;
  return data;
}

// The values with the withdrawal that the search finds for them, as CALCULATE stores it.
inline annuity::AnnuityData calculated(annuity::AnnuityData data) {
  const annuity::WithdrawalSearch search = annuity::searchWithdrawal(data);
  EXPECT_EQ(search.refusal, annuity::Refusal::None);
  data.monthlyWithdrawal = search.withdrawal;
  return data;
}

}  // namespace test_support
