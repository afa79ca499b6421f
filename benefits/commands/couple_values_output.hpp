#pragma once
// couple --sex: the expected value of the pairs of starting months as text within 80 columns, as
// JSON beside the household's and as CSV columns of its pairs.

#include <ostream>
#include <string>
#include <vector>

#include "benefits/commands/couple_output.hpp"
#include "benefits/core/household/couple_values.hpp"
#include "commandline/json_output.hpp"

namespace benefits {

// The grid of the 81 pairs of ages in thousands of the current year's dollars, the best marked,
// the best pair of months and the three plain choices against it, and what the values assume.
void writeCoupleValuesText(std::ostream& out, const CoupleReport& report, const CoupleValues& values);

// Adds to couple's JSON: each pair's "expected_value" (or "past": true), "best_pair" and
// "expected_values" with the assumptions, the three plain choices and every pair of months.
void addCoupleValuesJson(commandline::Json& json, const CoupleReport& report, const CoupleValues& values);

// The CSV columns of each pair of ages, in the order of CoupleHousehold::pairs.
std::vector<std::string> coupleValuesCsvHeader();
std::vector<std::string> coupleValuesCsvCells(const CouplePair& pair, const CoupleReport& report,
                                              const CoupleValues& values);

}  // namespace benefits
