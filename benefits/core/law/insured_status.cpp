/*
 * Turns a wage-index series into the earnings that buy one credit in each year, counts the credits
 * earned before a given year, and works out how many are needed. The series from creditAmounts is
 * handed by the caller to the counting functions, so it has to be built first. insuredStatusFor
 * pairs the two counts and leaves the comparison to fullyInsured of its result.
 */
#include "benefits/core/law/insured_status.hpp"

#include <algorithm>

#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

constexpr int CREDIT_AMOUNT_BASE_YEAR = 1976;  // the wage index the amounts are scaled from
constexpr int CREDIT_AMOUNT_INDEX_LAG = 2;     // the amount of year y scales AWI(y - 2)
constexpr std::int64_t FIRST_CREDIT_AMOUNT = 250'00;
constexpr std::int64_t CREDIT_AMOUNT_UNIT = 10'00;
constexpr std::int64_t QUARTER_CREDIT_AMOUNT = 50'00;  // the wages of a quarter of coverage up to 1977

}  // namespace

WholeSeries creditAmounts(const WholeSeries& averageWageIndex) noexcept {
  WholeSeries amounts;
  const std::int64_t base = averageWageIndex[CREDIT_AMOUNT_BASE_YEAR];
  amounts[FIRST_CREDIT_AMOUNT_YEAR] = FIRST_CREDIT_AMOUNT;
  for (int y = FIRST_CREDIT_AMOUNT_YEAR + 1; y <= LAST_TABLE_YEAR; ++y) {
    const std::int64_t scaled = toTheNearest(
        FIRST_CREDIT_AMOUNT, averageWageIndex[y - CREDIT_AMOUNT_INDEX_LAG], base, CREDIT_AMOUNT_UNIT);
    // With no index for the base year toTheNearest returns 0, so this maximum keeps every later
    // year at $250.
    amounts[y] = std::max(scaled, amounts[y - 1]);
  }
  return amounts;
}

int creditsOfYear(int year, std::int64_t earningsCents, const WholeSeries& creditAmount) noexcept {
  const std::int64_t perCredit = year < FIRST_CREDIT_AMOUNT_YEAR ? QUARTER_CREDIT_AMOUNT : creditAmount[year];
  // Tested before the division, since a series without this year's amount holds 0.
  if (perCredit <= 0 || earningsCents <= 0) return 0;
  // $170 in 1977 is 17000 / 5000 = 3 credits. The minimum is taken in 64 bits, so the cast to int
  // sees at most 4.
  return static_cast<int>(std::min<std::int64_t>(earningsCents / perCredit, MAX_CREDITS_A_YEAR));
}

int creditsEarnedBefore(int endYear, const WholeSeries& earningsCents,
                        const WholeSeries& creditAmount) noexcept {
  int credits = 0;
  // The second bound keeps a later endYear from indexing past the table.
  for (int y = FIRST_WAGE_YEAR; y < std::min(endYear, LAST_TABLE_YEAR + 1); ++y)
    credits += creditsOfYear(y, earningsCents[y], creditAmount);
  return credits;
}

int creditsNeeded(int scheduleBirthYear) noexcept {
  const int first = std::max(FIRST_WAGE_YEAR, scheduleBirthYear + FIRST_INSURED_STATUS_AGE);
  const int last = scheduleBirthYear + ELIGIBILITY_AGE - 1;  // the year before turning 62
  // Born in 1920: 1951 to 1981, so 31 credits. Born in 1929: 1951 to 1990, exactly 40.
  return std::clamp(last - first + 1, MIN_CREDITS_NEEDED, MAX_CREDITS_NEEDED);
}

InsuredStatus insuredStatusFor(int startYear, int scheduleBirthYear, const WholeSeries& earningsCents,
                               const WholeSeries& creditAmount) noexcept {
  return {creditsEarnedBefore(startYear, earningsCents, creditAmount), creditsNeeded(scheduleBirthYear)};
}

}  // namespace benefits
