#include "numbers/number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numbers {
namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// The magnitude of x (finite, non-zero) without its sign, in the number form's digits.
std::string formatMagnitude(float x) {
  // A float widened to double is exact, and glibc prints the exact binary value when asked for
  // enough digits (a float needs at most 112 significant ones), so the half-up rounding below works
  // on the true digits rather than on an already rounded "%.7g".
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%.120e", std::fabs(static_cast<double>(x)));
  // buffer is "d.ddd...e+XX": the first digit, a point, then the others.
  char digits[SIGNIFICANT_DIGITS + 1];
  digits[0] = buffer[0];
  for (int i = 1; i <= SIGNIFICANT_DIGITS; ++i)
    digits[i] = buffer[i + 1];
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

  // Cut to seven digits, adding one to the seventh when what is cut off is half a unit or more.
  if (digits[SIGNIFICANT_DIGITS] >= '5') {
    int i = SIGNIFICANT_DIGITS - 1;
    while (i >= 0 && digits[i] == '9')
      digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';  // 9999999|5 -> 1000000, one decade up
      ++exponent;
    }
  }
  int n = SIGNIFICANT_DIGITS;
  while (n > 1 && digits[n - 1] == '0')
    --n;
  const std::string d(digits, static_cast<std::size_t>(n));

  // The value is now D x 10^e with D the n digits.
  const int e = exponent - n + 1;
  const int whole = n + e;  // digits before the point
  if (e >= -7 && e <= 7 && whole <= SIGNIFICANT_DIGITS) {
    if (e >= 0) return d + std::string(static_cast<std::size_t>(e), '0');
    if (whole > 0) {
      std::string out = d.substr(0, static_cast<std::size_t>(whole));
      out += '.';
      out.append(d, static_cast<std::size_t>(whole));
      return out;
    }
    std::string out(1, '.');
    out.append(static_cast<std::size_t>(-whole), '0');
    return out + d;
  }
  std::string out = d.substr(0, 1);
  if (n > 1) {
    out += '.';
    out.append(d, 1);
  }
  const int shown = e + n - 1;
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
  return out + exp;
}

}  // namespace

std::string formatNumberBare(float x) {
  // Negative zero has no sign worth showing; infinities and NaN no path should produce are named.
  if (x == 0.0F) return "0";
  if (std::isnan(x)) return "NaN";
  const std::string sign = std::signbit(x) ? "-" : "";
  if (std::isinf(x)) return sign + "Inf";
  return sign + formatMagnitude(x);
}

std::string formatNumber(float x) {
  std::string bare = formatNumberBare(x);
  if (bare[0] != '-') bare.insert(bare.begin(), ' ');
  bare += ' ';
  return bare;
}

}  // namespace numbers
