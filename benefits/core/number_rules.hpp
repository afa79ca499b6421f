#pragma once
// How a computed value becomes a stored one. Every formula of the core is written in long double
// and passes through store() exactly once; the truncations and the year rounding live here too, so
// that no other file converts a floating value to an integer by itself.

#include <cfloat>
#include <cmath>

namespace benefits {

// Rounds an extended-precision result to the stored float. A result beyond single range is stored
// as the largest float of its sign, so no table ever holds an infinity; NaN (which no valid input
// produces) is stored as 0.
inline float store(long double x) noexcept {
  if (std::isnan(x)) return 0.0F;
  if (x > static_cast<long double>(FLT_MAX)) return FLT_MAX;
  if (x < -static_cast<long double>(FLT_MAX)) return -FLT_MAX;
  return static_cast<float>(x);
}

// The inflation rate is held as a fraction and typed, shown and printed in per cent.
inline float rateFromPercent(float percent) noexcept {
  return store(static_cast<long double>(percent) / 100.0L);
}
inline float percentFromRate(float rate) noexcept {
  return store(static_cast<long double>(rate) * 100.0L);
}

// Whole dollars: truncation toward zero of the extended-precision value.
inline long double truncateWhole(long double x) noexcept {
  return std::trunc(x);
}

// A year (or other value) used as an index: the nearest whole number, a half going to the even
// one, limited to [low, high] so that no value, however odd, can index outside a table.
inline int indexYear(long double x, int low, int high) noexcept {
  if (std::isnan(x) || x <= static_cast<long double>(low)) return low;
  if (x >= static_cast<long double>(high)) return high;
  const long double whole = std::nearbyint(x);  // the default rounding mode: half to even
  return static_cast<int>(whole);
}

}  // namespace benefits
