#include "benefits/core/law/starting_age_adjustment.hpp"

#include <algorithm>

#include "benefits/core/law/delayed_credit.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

// 5/9 % a month for the first 36 months early: (180 - m) / 180; then 5/12 %: (192 - (m - 36)) / 240.
constexpr int FIRST_REDUCTION_MONTHS = 36;
constexpr std::int64_t FIRST_REDUCTION_BASE = 180;
constexpr std::int64_t LATER_REDUCTION_BASE = 240;
constexpr std::int64_t LATER_REDUCTION_START = 192;
// A credit in tenths of a per cent a year, per month: the year's rate / 12 over 1000.
constexpr std::int64_t CREDIT_BASE = MONTHS_PER_YEAR * 1'000;

// The reduction or credit as a fraction, so that its product is rounded once.
struct StartingAgeFactor {
  std::int64_t numerator = 1;
  std::int64_t divisor = 1;
};

StartingAgeFactor startingAgeFactor(int monthsFromNormalAge, int birthYear) noexcept {
  if (monthsFromNormalAge < 0) {
    const std::int64_t early = -static_cast<std::int64_t>(monthsFromNormalAge);
    if (early <= FIRST_REDUCTION_MONTHS) return {FIRST_REDUCTION_BASE - early, FIRST_REDUCTION_BASE};
    return {std::max<std::int64_t>(LATER_REDUCTION_START - (early - FIRST_REDUCTION_MONTHS), 0),
            LATER_REDUCTION_BASE};
  }
  const std::int64_t late = monthsFromNormalAge;
  return {CREDIT_BASE + late * delayedCreditPerYear(birthYear), CREDIT_BASE};
}

}  // namespace

std::int64_t adjustedForStartingAge(std::int64_t cents, int monthsFromNormalAge, int birthYear) noexcept {
  const StartingAgeFactor f = startingAgeFactor(monthsFromNormalAge, birthYear);
  return downToTheDime(cents, f.numerator, f.divisor);
}

std::int64_t adjustedForStartingAgeInMonth(std::int64_t cents, int monthsFromNormalAge, int birthYear,
                                           CalendarMonth month) noexcept {
  const StartingAgeFactor f = startingAgeFactor(monthsFromNormalAge, birthYear);
  return roundsUpToTheDimeInMonth(month) ? upToTheDime(cents, f.numerator, f.divisor)
                                         : downToTheDime(cents, f.numerator, f.divisor);
}

}  // namespace benefits
