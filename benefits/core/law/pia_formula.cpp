/*
 * Splits average earnings into three bands at the bend points, weights each by its per cent, and
 * leaves the cents unrounded until piaToTheDime takes them to the dime.
 */
#include "benefits/core/law/pia_formula.hpp"

#include <algorithm>

#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

// The formula's factors in per cent: dollars times these are cents.
constexpr WideInt FIRST_FACTOR = 90;
constexpr WideInt SECOND_FACTOR = 32;
constexpr WideInt THIRD_FACTOR = 15;

}  // namespace

std::int64_t formulaAmount(std::int64_t aime, std::int64_t firstBendPoint,
                           std::int64_t secondBendPoint) noexcept {
  const std::int64_t first = std::clamp<std::int64_t>(aime, 0, firstBendPoint);
  // An aime of 2000 with bend points 180 and 1085 gives bands of 180, 905 and 915: 16200 + 28960 +
  // 13725 = 58885 cents. The second bend point must not be below the first, or the bounds of
  // std::clamp are reversed.
  const std::int64_t second =
      std::clamp<std::int64_t>(aime - firstBendPoint, 0, secondBendPoint - firstBendPoint);
  const std::int64_t third = std::max<std::int64_t>(aime - secondBendPoint, 0);
  return heldInRange(FIRST_FACTOR * first + SECOND_FACTOR * second + THIRD_FACTOR * third);
}

std::int64_t piaToTheDime(std::int64_t formulaCents, int eligibilityYear) noexcept {
  return toTheDimeOfYear(formulaCents, eligibilityYear);
}

}  // namespace benefits
