#include "numbers/number_parse.hpp"

#include <locale.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace numbers {
namespace {

constexpr bool isDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

// The length of the longest prefix of `s` in the number syntax (sign, digits with at most one
// point, optional exponent with at least one digit), or 0 when it has no mantissa digit.
std::size_t numberPrefix(std::string_view s) noexcept {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i]))
    ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i]))
      ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < s.size() && isDigit(s[j]))
      ++j, ++expDigits;
    if (expDigits > 0) i = j;  // an exponent without digits is not part of the number
  }
  return i;
}

struct Converted {
  float value;
  bool overflow;
};

// Correctly rounded decimal to single, always with a decimal point: the user's locale may use a
// comma, but the programs' numbers never do. A value below the single range rounds to 0 (or to a
// subnormal, which is still the nearest single).
Converted convert(std::string_view number) noexcept {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string text(number);
  const float v = strtof_l(text.c_str(), nullptr, cLocale);
  return {v, std::isinf(v)};
}

constexpr bool isBlank(char c) noexcept {
  return c == ' ' || c == '\t';
}

}  // namespace

StrictNumber parseStrictNumber(std::string_view text) noexcept {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin]))
    ++begin;
  while (end > begin && isBlank(text[end - 1]))
    --end;
  const std::string_view body = text.substr(begin, end - begin);
  if (body.empty()) return {NumberStatus::Empty, 0.0F};
  if (numberPrefix(body) != body.size()) return {NumberStatus::NotANumber, 0.0F};
  const Converted c = convert(body);
  if (c.overflow) return {NumberStatus::Overflow, 0.0F};
  return {NumberStatus::Ok, c.value};
}

float parseNumber(std::string_view text) noexcept {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  }
  const std::size_t length = numberPrefix(packed);
  if (length == 0) return 0.0F;
  const Converted c = convert(std::string_view(packed).substr(0, length));
  if (c.overflow) return std::signbit(c.value) ? -FLT_MAX : FLT_MAX;
  return c.value;
}

std::optional<int> parseWholeYear(std::string_view text) noexcept {
  if (text.empty()) return std::nullopt;
  for (const char c : text)
    if (!isDigit(c)) return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;  // a year is written without them
  int year = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return year;
}

}  // namespace numbers
