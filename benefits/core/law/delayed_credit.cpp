/*
 * Looks up the yearly credit in the first row whose last birth year is not before the one given,
 * so the rows must stay in rising order of year.
 */
#include "benefits/core/law/delayed_credit.hpp"

#include <array>

namespace benefits {
namespace {

struct CreditRow {
  int lastBirthYear;
  int perYear;  // tenths of a per cent
};
constexpr std::array<CreditRow, 10> CREDIT_BY_BIRTH_YEAR = {{
    {1924, 30},
    {1926, 35},
    {1928, 40},
    {1930, 45},
    {1932, 50},
    {1934, 55},
    {1936, 60},
    {1938, 65},
    {1940, 70},
    {1942, 75},
}};
constexpr int CREDIT_FROM_1943 = 80;

}  // namespace

int delayedCreditPerYear(int birthYear) noexcept {
  // A birth in 1931 passes the row of 1930 and stops at 1932, giving 50.
  for (const CreditRow& row : CREDIT_BY_BIRTH_YEAR)
    if (birthYear <= row.lastBirthYear) return row.perYear;
  return CREDIT_FROM_1943;
}

}  // namespace benefits
