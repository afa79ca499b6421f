/*
 * Joins fixed wording and two formatted numbers into the result line.
 */
#include "annuity/core/result_sentence.hpp"

#include <cmath>

#include "numbers/number_format.hpp"

namespace annuity {

std::string resultSentence(const AnnuityData& data, float withdrawal) {
  // No literal has a space beside the number itself: formatNumber brings its own, hence "$ 3028
  // per month".
  return "You may withdraw $" + numbers::formatNumber(std::trunc(withdrawal)) +
         "per month over a period of " +
         numbers::formatNumber(
             static_cast<float>(static_cast<long double>(data.lifeExpectancyAge) - data.retirementAge)) +
         "years.";
}

}  // namespace annuity
