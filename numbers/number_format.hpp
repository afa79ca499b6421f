#pragma once
// The printed number form of both programs, free of any screen.

#include <string>

namespace numbers {

// The standard printed form of a number: a blank or "-", up to 7 significant digits (rounded half
// up on the exact binary value), no zero before the decimal point, exponent form beyond that,
// then one blank. 1992 -> " 1992 ", 0.05 -> " .05 ", 12345678 -> " 1.234568E+07 ".
std::string formatNumber(float x);
// The same characters without the leading blank and the trailing blank (the wage-file form).
std::string formatNumberBare(float x);

}  // namespace numbers
