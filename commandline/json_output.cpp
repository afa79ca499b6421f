#include "commandline/json_output.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace commandline {

Json jsonNumber(float x) {
  if (!std::isfinite(x)) return nullptr;
  // Every float of this size or more is whole, and a long long holds it below 2^63.
  constexpr float INTEGER_LIMIT = 9.2e18F;
  if (std::trunc(x) == x && std::fabs(x) < INTEGER_LIMIT) return static_cast<std::int64_t>(x);
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  double value = 0;
  std::from_chars(text, written.ptr, value);
  return value;
}

Json jsonDollarsOfCents(std::int64_t cents) {
  constexpr std::int64_t CENTS_PER_DOLLAR = 100;
  if (cents % CENTS_PER_DOLLAR == 0) return cents / CENTS_PER_DOLLAR;
  return static_cast<double>(cents) / static_cast<double>(CENTS_PER_DOLLAR);
}

std::string jsonText(const Json& json) {
  return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace commandline
