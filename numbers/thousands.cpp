/*
 * Builds money text from strings and integers alone, so no digit is lost to floating point.
 */
#include "numbers/thousands.hpp"

namespace numbers {

std::string groupedThousands(std::string_view number) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  // Without a point find gives npos, and the minimum then makes the whole part run to the end.
  const std::size_t end = std::min(number.find('.'), number.size());
  for (std::size_t i = first; i < end; ++i)
    if (number[i] < '0' || number[i] > '9') return std::string(number);
  std::string out(number.substr(0, first));
  for (std::size_t i = first; i < end; ++i) {
    // Counts the digits still to come: in "1234567" commas fall where 6 and 3 remain. The first
    // test keeps "123456" from starting with one.
    if (i > first && (end - i) % 3 == 0) out += ',';
    out += number[i];
  }
  out += number.substr(end);
  return out;
}

std::string groupedThousands(long long whole) {
  return groupedThousands(std::to_string(whole));
}

std::string centsAsDollars(long long cents) {
  constexpr long long CENTS_PER_DOLLAR = 100;
  // The magnitude as unsigned, so that the most negative amount has one too.
  const unsigned long long magnitude =
      cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
  const auto part = static_cast<unsigned>(magnitude % CENTS_PER_DOLLAR);
  // The sign is written apart, since the whole part of -5 cents is a plain 0.
  std::string out = cents < 0 ? "-" : "";
  out += std::to_string(magnitude / CENTS_PER_DOLLAR);
  out += '.';
  out += static_cast<char>('0' + part / 10);
  out += static_cast<char>('0' + part % 10);
  return out;
}

}  // namespace numbers
