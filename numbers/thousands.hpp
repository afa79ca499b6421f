#pragma once
// Numbers with a comma between thousands, as the reports and the commands print money.

#include <string>
#include <string_view>

namespace numbers {

// The number written in `number` (an optional "-", digits, optionally a "." and more digits) with
// a comma before every third digit of its whole part from the right: "-1234567.89" ->
// "-1,234,567.89", "60000" -> "60,000". Other text comes back unchanged.
std::string groupedThousands(std::string_view number);
// A whole number so: 1234567 -> "1,234,567".
std::string groupedThousands(long long whole);

// An amount in whole cents as dollars with two decimals, not grouped: 123405 -> "1234.05",
// -5 -> "-0.05". Grouped: groupedThousands(centsAsDollars(cents)).
std::string centsAsDollars(long long cents);

}  // namespace numbers
