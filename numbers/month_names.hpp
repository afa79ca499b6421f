#pragma once
// The names of the months, as the reports write a month in words.

#include <string_view>

namespace numbers {

// "January" for 1 to "December" for 12; empty for any other number.
std::string_view monthName(int month) noexcept;

}  // namespace numbers
