/*
 * Multiplies an amount by a ratio in 128 bits and divides once, so the result is rounded a single
 * time. The functions that round down or up share scaledToUnit and differ in the unit and
 * direction they pass, while toTheNearest does its own division. heldInRange turns negatives into
 * 0 and caps the rest.
 */
#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

// The exact amount x numerator / divisor in multiples of `unit`, up or down.
std::int64_t scaledToUnit(std::int64_t amount, std::int64_t numerator, std::int64_t divisor,
                          std::int64_t unit, bool up) noexcept {
  if (divisor <= 0 || unit <= 0) return 0;
  const WideInt product = static_cast<WideInt>(amount) * numerator;
  const WideInt step = static_cast<WideInt>(divisor) * unit;
  // Adding step - 1 lifts any remainder to the next unit: 1234 cents go up to (1234 + 9) / 10 =
  // 124 dimes, while 1230 stay at 123.
  const WideInt units = up ? (product + step - 1) / step : product / step;
  return heldInRange(units * unit);
}

}  // namespace

std::int64_t downToTheUnit(std::int64_t amount, std::int64_t numerator, std::int64_t divisor) noexcept {
  return scaledToUnit(amount, numerator, divisor, 1, false);
}

std::int64_t toTheNearest(std::int64_t amount, std::int64_t numerator, std::int64_t divisor,
                          std::int64_t unit) noexcept {
  if (divisor <= 0 || unit <= 0) return 0;
  const WideInt product = static_cast<WideInt>(amount) * numerator;
  const WideInt step = static_cast<WideInt>(divisor) * unit;
  // Doubling both terms adds half a step without losing it when step is odd: 5 / 3 becomes (10 +
  // 3) / 6 = 2.
  return heldInRange((2 * product + step) / (2 * step) * unit);
}

std::int64_t downToTheDime(std::int64_t cents, std::int64_t numerator, std::int64_t divisor) noexcept {
  return scaledToUnit(cents, numerator, divisor, CENTS_PER_DIME, false);
}

std::int64_t upToTheDime(std::int64_t cents, std::int64_t numerator, std::int64_t divisor) noexcept {
  return scaledToUnit(cents, numerator, divisor, CENTS_PER_DIME, true);
}

std::int64_t toTheDimeOfYear(std::int64_t cents, int year, std::int64_t numerator,
                             std::int64_t divisor) noexcept {
  return scaledToUnit(cents, numerator, divisor, CENTS_PER_DIME, roundsUpToTheDime(year));
}

std::int64_t downToTheDollar(std::int64_t cents) noexcept {
  // The cap applies to the cents, before the division.
  return heldInRange(cents) / CENTS_PER_DOLLAR;
}

}  // namespace benefits
