#include "benefits/core/dime_rounding.hpp"

#include <algorithm>

#include "benefits/core/whole_units.hpp"

namespace benefits {
namespace {

// amount x numerator / divisor rounded to a multiple of `unit`: up or down, from the exact
// product (rounding first to the cent and then up to the dime would round twice).
std::int64_t scaledToUnit(std::int64_t amount, std::int64_t numerator, std::int64_t divisor,
                          std::int64_t unit, bool up) noexcept {
  const WideInt product = static_cast<WideInt>(amount) * numerator;
  const WideInt step = static_cast<WideInt>(divisor) * unit;
  const WideInt units = up ? (product + step - 1) / step : product / step;
  return heldInRange(units * unit);
}

}  // namespace

std::int64_t toTheDimeOfYear(std::int64_t cents, int year) noexcept {
  return scaledToUnit(std::max<std::int64_t>(cents, 0), 1, 1, CENTS_PER_DIME, roundsUpToTheDime(year));
}

std::int64_t piaToTheDime(std::int64_t formulaCents, int eligibilityYear) noexcept {
  return toTheDimeOfYear(formulaCents, eligibilityYear);
}

std::int64_t increasedInYear(std::int64_t cents, std::int64_t increaseMillionths, int increaseYear) noexcept {
  return scaledToUnit(std::max<std::int64_t>(cents, 0),
                      MILLION + std::max<std::int64_t>(increaseMillionths, 0), MILLION, CENTS_PER_DIME,
                      roundsUpToTheDime(increaseYear));
}

}  // namespace benefits
