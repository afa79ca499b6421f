#pragma once
// Money in whole units, for the editions after 1992: their range, and the wage file's floats and a
// rate taken into whole units; every product and quotient of amounts is rounded in rounding.hpp.
// Amounts are never negative. The intermediates are 128 bits wide, so no product of two amounts
// overflows; a result beyond MAX_AMOUNT (a projection run away with an absurd rate) is held at it
// rather than wrapping around.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace benefits {

__extension__ typedef __int128 WideInt;  // NOLINT: GCC and Clang's 128-bit integer

// Ten trillion, in cents or dollars: far above any amount the tables or a wage file hold.
inline constexpr std::int64_t MAX_AMOUNT = 1'000'000'000'000'000;
inline constexpr std::int64_t MILLION = 1'000'000;

inline constexpr std::int64_t heldInRange(WideInt x) noexcept {
  return x <= 0 ? 0 : x >= MAX_AMOUNT ? MAX_AMOUNT : static_cast<std::int64_t>(x);
}

// A rate held as a float fraction (0.028) in millionths (28000), the nearest one; the float's own
// error (0.028F is 0.0280000008...) is far below a millionth. Held within a million times a year.
inline std::int64_t millionthsOf(float fraction) noexcept {
  constexpr long double LIMIT = 1e12L;
  const long double scaled = static_cast<long double>(fraction) * static_cast<long double>(MILLION);
  if (std::isnan(scaled)) return 0;
  return std::llround(std::clamp(scaled, -LIMIT, LIMIT));
}

// A wage as the wage file holds it (a float in dollars) in cents, the nearest cent; a negative
// wage counts as nothing.
inline std::int64_t centsOf(float dollars) noexcept {
  const long double cents = static_cast<long double>(dollars) * 100.0L;
  if (std::isnan(cents) || cents <= 0.0L) return 0;
  if (cents >= static_cast<long double>(MAX_AMOUNT)) return MAX_AMOUNT;
  return std::llround(cents);
}

}  // namespace benefits
