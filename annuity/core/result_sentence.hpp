#pragma once
// The sentence CALCULATE shows under the search (row 17) and `annuity solve` prints first.

#include <string>

#include "annuity/core/annuity_data.hpp"

namespace annuity {

// "You may withdraw $ 3028 per month over a period of  20 years." for a found withdrawal: the
// withdrawal truncated, the period as the ages give it, each in the number form of the screens.
std::string resultSentence(const AnnuityData& data, float withdrawal);

}  // namespace annuity
