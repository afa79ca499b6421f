#pragma once
// The names of the months, as the reports write a month in words.

#include <string>
#include <string_view>

namespace numbers {

// "January" for 1 to "December" for 12; empty for any other number.
std::string_view monthName(int month) noexcept;
// "July 2029": the month's name and the year.
std::string monthInWords(int year, int month);
// "2029-07": the year, a dash and the month in two digits, as the commands read and write a month.
std::string isoMonth(int year, int month);

}  // namespace numbers
