/*
 * Derives the figures of a record from the years of birth and death alone, with one count of
 * elapsed years behind both the computation years and the credits needed.
 */
#include "benefits/core/law/early_death.hpp"

#include <algorithm>

#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/law/rules.hpp"

namespace benefits {
namespace {

constexpr int INDEXING_YEARS_BEFORE_DEATH = 2;

}  // namespace

RecordAtEarlyDeath recordAtEarlyDeath(int birthYear, int deathYear) noexcept {
  RecordAtEarlyDeath out;
  const int first = std::max(FIRST_WAGE_YEAR, birthYear + FIRST_INSURED_STATUS_AGE);
  // For a birth in 1980 and a death in 2020 the years 2002 to 2019 count: 18 elapsed, so 13
  // computation years and 18 credits.
  const int elapsed = std::max(deathYear - first, 0);
  out.eligibilityYear = std::max(deathYear, FIRST_BEND_POINT_YEAR);
  out.indexingYear = deathYear - INDEXING_YEARS_BEFORE_DEATH;
  out.computationYears = std::max(computationYearsOf(elapsed), MIN_COMPUTATION_YEARS);
  out.creditsNeeded = std::clamp(elapsed, MIN_CREDITS_NEEDED, MAX_CREDITS_NEEDED);
  return out;
}

}  // namespace benefits
