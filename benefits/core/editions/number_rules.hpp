#pragma once
// How a computed value of the 1992 edition becomes a stored one. Each of its formulas is written in
// long double and passes through store() exactly once; its truncations to whole dollars and the
// rounding of a year used as an index live here too. The other conversions of a floating value to
// an integer are named where they belong: a rate or a wage in whole units (whole_units.hpp), a
// schedule's age in months and its row of a year of birth (rules.cpp), the number of best-year
// passes (original_computation.cpp).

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
