#pragma once
// The rule that lets a data set reach CALCULATE: every value above 0. The DATA MENU keeps the user
// until it holds, under the line that states it; `annuity solve` refuses the option that breaks it.

#include <string_view>

#include "annuity/core/annuity_data.hpp"

namespace annuity {

// The rule as the DATA MENU states it.
inline constexpr std::string_view ALL_VALUES_NEEDED =
    "DATA MUST BE ENTERED IN EACH OF THE ABOVE BEFORE YOU CAN PROCEED";

// The values the rule covers, in the order of the DATA MENU.
inline constexpr float AnnuityData::*const RULED_VALUES[] = {
    &AnnuityData::initialBalance, &AnnuityData::interestPercent, &AnnuityData::inflationPercent,
    &AnnuityData::retirementAge, &AnnuityData::lifeExpectancyAge};

// The first of RULED_VALUES that is not above 0 (NaN included); nullptr when the rule holds.
float AnnuityData::*firstValueNotAboveZero(const AnnuityData& data) noexcept;

inline bool allValuesAboveZero(const AnnuityData& data) noexcept {
  return firstValueNotAboveZero(data) == nullptr;
}

}  // namespace annuity
