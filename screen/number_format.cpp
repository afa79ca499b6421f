#include "number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace screen {
namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// The magnitude of x (finite, non-zero) without its sign, in the number form's digits.
std::string formatMagnitude(float x) {
  // A float widened to double is exact, and glibc prints the exact binary value when asked for
  // enough digits (a float needs at most 112 significant ones), so the half-up rounding below works
  // on the true digits rather than on an already rounded "%.7g".
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%.120e", std::fabs(static_cast<double>(x)));
  std::string text(buffer);
  const std::size_t ePos = text.find('e');
  int exponent = std::atoi(text.c_str() + ePos + 1);
  std::string digits;
  for (std::size_t i = 0; i < ePos; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  // Cut to seven digits, adding one to the seventh when what is cut off is half a unit or more.
  const bool roundUp = digits[SIGNIFICANT_DIGITS] >= '5';
  digits.resize(SIGNIFICANT_DIGITS);
  if (roundUp) {
    int i = SIGNIFICANT_DIGITS - 1;
    while (i >= 0 && digits[i] == '9')
      digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  // The value is now D x 10^e with D the n digits.
  const int n = static_cast<int>(digits.size());
  const int e = exponent - n + 1;
  std::string out;
  if (e >= -7 && e <= 7 && n + e <= SIGNIFICANT_DIGITS) {
    if (n + e > 0) {
      if (n + e >= n) {
        out = digits + std::string(static_cast<std::size_t>(e), '0');
      } else {
        out = digits.substr(0, static_cast<std::size_t>(n + e)) + "." +
              digits.substr(static_cast<std::size_t>(n + e));
      }
    } else {
      out = "." + std::string(static_cast<std::size_t>(-(n + e)), '0') + digits;
    }
  } else {
    out = digits.substr(0, 1);
    if (n > 1) out += "." + digits.substr(1);
    const int shown = e + n - 1;
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
    out += exp;
  }
  return out;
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

}  // namespace screen
