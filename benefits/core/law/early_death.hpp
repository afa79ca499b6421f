#pragma once
// A worker who dies before the year of turning 62 (RS 00605.005; Handbook 703, 712.3): the PIA
// survivors are paid on is figured for the year of death as the eligibility year, with the elapsed
// years and the credits needed counted to it.

#include "benefits/core/law/rules.hpp"

namespace benefits {

// Whether a death in `deathYear` comes before the year of turning 62 of a schedule year of birth.
constexpr bool diesBeforeEligibilityYear(int birthYear, int deathYear) noexcept {
  return deathYear < birthYear + ELIGIBILITY_AGE;
}

struct RecordAtEarlyDeath {
  int eligibilityYear = 0;   // the year of death: its bend points, its increases from it on
  int indexingYear = 0;      // the second year before the death
  int computationYears = 0;  // the elapsed years less the 5 dropped, at least 2
  int creditsNeeded = 0;     // one for each elapsed year, at least 6, at most 40
};

// Elapsed years run from the year after turning 21 (or 1951, if later) to the year before death.
RecordAtEarlyDeath recordAtEarlyDeath(int birthYear, int deathYear) noexcept;

}  // namespace benefits
