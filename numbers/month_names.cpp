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

}  // namespace numbers
