#pragma once
// Both number syntaxes of the programs live here, side by side, free of any screen.

#include <optional>
#include <string_view>

namespace numbers {

enum class NumberStatus { Ok, Empty, NotANumber, Overflow };

struct StrictNumber {
  NumberStatus status = NumberStatus::Empty;
  float value = 0.0F;
};

// The answer to a numeric prompt: blanks around one number, nothing else. The number is an
// optional sign directly before the digits, digits with at most one decimal point anywhere (".5",
// "5." are numbers), then optionally "E"/"e", an optional sign and at least one digit. A line of
// nothing but blanks is Empty; a value that rounds to infinity is Overflow; underflow gives 0.
StrictNumber parseStrictNumber(std::string_view text) noexcept;

// The lenient reader: blanks, tabs and line feeds are dropped wherever they stand, then the longest
// prefix in the same number syntax is read and the rest ignored ("1.2.3" -> 1.2, "12,000" -> 12,
// "1e+" -> 1). No digits gives 0; a value beyond single range gives the largest single with its sign.
float parseNumber(std::string_view text) noexcept;

// A whole year as the commands take it (--born, --year, --data-year): digits alone, read exactly,
// with no sign, point, exponent, blank or leading zero ("1961"; not "+1961", "1961.0", "01961" or
// "1961.00001"). Nothing for any other text or a number beyond an int. (A date reader,
// YYYY-MM-DD, belongs beside it.)
std::optional<int> parseWholeYear(std::string_view text) noexcept;

}  // namespace numbers
