#pragma once
// The benefit computation as a pure function of the records: no screen, no file.

#include <array>
#include <optional>

#include "benefits/core/edition_computation.hpp"
#include "benefits/core/records.hpp"

namespace benefits {

inline constexpr int MAX_COUNTED_YEARS = 40;
struct BestYears {
  float sum = 0.0F;
  int count = 0;                               // the passes made
  std::array<int, MAX_COUNTED_YEARS> years{};  // the year each pass took, in order
};

// The result with the figures that lead to it, for the screens and for checking by hand. In the
// editions after 1992 the figures are those of `edition` and the float ones below `result` stay 0.
struct BenefitComputation {
  BenefitResult result;
  float firstYearAfterRetirement = 0.0F;  // Z: wages from this year on are not counted
  float eligibilityYear = 0.0F;           // e = birthYear + 62
  float firstBendPoint = 0.0F;            // B1 of year e
  float secondBandWidth = 0.0F;           // W of year e
  float piaBeforeTruncation = 0.0F;
  float colaProduct = 0.0F;  // the cost-of-living factor applied to the PIA
  YearSeries cappedWages;    // 1951-2050: each wage at most its year's ceiling, 0 from year Z on
  YearSeries indexedWages;   // 1951-2050: the capped wages indexed to the year the earner turns 60
  BestYears bestYears;       // the passes over indexedWages that give the AIME
  std::optional<EditionComputation> edition;
};

// The years a calculation accepts: a birth year MIN_BIRTH_YEAR..MAX_BIRTH_YEAR and a current year
// from the edition to MAX_CURRENT_YEAR.
bool yearsInAcceptedRange(const PersonalData& personal) noexcept;

// The best-years step: `passes` passes over 1951-2050, each taking the largest remaining amount
// (the earliest year winning a tie) and leaving 0 in its place, so a negative amount is never
// taken. The sum is stored after each addition.
BestYears selectBestYears(const YearSeries& indexedWages, float passes) noexcept;

// The bend-point formula before truncation: 90 % up to B1, 32 % up to B1 + W, 15 % beyond.
float primaryInsuranceAmount(float aime, float firstBendPoint, float secondBandWidth) noexcept;

// Caps, indexes and averages the wages, applies the bend points and the cost-of-living factors.
// In the 1992 edition first rebuilds the bend points into `tables` (the other series must already
// be built for the earner by buildBenefitTables); after it, computes with computeEditionBenefit,
// whose figures fill `result` as whole dollars and the starting ages. Never changes `wages`. Returns nothing
// (and changes nothing) when the years are not yearsInAcceptedRange; the caller shows its out-of-range
// message then. The name is the caller's to check.
std::optional<BenefitComputation> computeBenefit(const PersonalData& personal, const WageTable& wages,
                                                 BenefitTables& tables) noexcept;

}  // namespace benefits
