#include "numbers/thousands.hpp"

namespace numbers {

std::string groupedThousands(std::string_view number) {
  const std::size_t first = number.starts_with('-') ? 1 : 0;
  const std::size_t end = std::min(number.find('.'), number.size());
  for (std::size_t i = first; i < end; ++i)
    if (number[i] < '0' || number[i] > '9') return std::string(number);
  std::string out(number.substr(0, first));
  for (std::size_t i = first; i < end; ++i) {
    if (i > first && (end - i) % 3 == 0) out += ',';
    out += number[i];
  }
  out += number.substr(end);
  return out;
}

std::string groupedThousands(long long whole) {
  return groupedThousands(std::to_string(whole));
}

}  // namespace numbers
