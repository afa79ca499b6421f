/*
 * Looks month names up in a fixed table and builds the worded and the numeric form of a month from
 * its number.
 */
#include "numbers/month_names.hpp"

#include <array>

namespace numbers {

std::string_view monthName(int month) noexcept {
  static constexpr std::array<std::string_view, 12> NAMES = {"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};
  return month >= 1 && month <= static_cast<int>(NAMES.size()) ? NAMES[static_cast<std::size_t>(month - 1)]
                                                               : std::string_view{};
}

std::string monthInWords(int year, int month) {
  // A month outside 1 to 12 has an empty name, leaving a blank and the year.
  return std::string(monthName(month)) + " " + std::to_string(year);
}

std::string isoMonth(int year, int month) {
  std::string out = std::to_string(year) + "-";
  // The tens digit is written even when 0, so 7 gives "07".
  out += static_cast<char>('0' + month / 10 % 10);
  out += static_cast<char>('0' + month % 10);
  return out;
}

}  // namespace numbers
