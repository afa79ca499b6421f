#pragma once
// The 1992 edition's computation, in floats as the original stored them: the steps of rules.hpp,
// each result stored once (number_rules.hpp).

#include "benefits/core/editions/original_tables.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

using BestYears = BestYearsOf<float>;

// The figures that lead to the result, for the screens, the report's JSON and checking by hand.
struct OriginalComputation {
  float firstYearAfterRetirement = 0.0F;  // Z: wages from this year on are not counted
  float eligibilityYear = 0.0F;           // e = birthYear + 62
  float firstBendPoint = 0.0F;            // B1 of year e
  float secondBandWidth = 0.0F;           // W of year e
  float piaBeforeTruncation = 0.0F;
  float colaProduct = 0.0F;  // the cost-of-living factor applied to the PIA
  YearSeries ficaCeiling;    // 1951-2050: the tables' ceilings the wages were capped at
  YearSeries indexFactor;    // 1951-2050: the tables' factors they were indexed with
  YearSeries cappedWages;    // 1951-2050: each wage at most its year's ceiling, 0 from year Z on
  YearSeries indexedWages;   // 1951-2050: the capped wages indexed to the year the earner turns 60
  BestYears bestYears;       // the passes over indexedWages that give the AIME
};

// The best-years step of rules.hpp for a number of passes held as a float, the sum stored after
// each addition. A whole number of passes in practice (at most 35); anything above 40 takes 40.
BestYears selectBestYears(const YearSeries& indexedWages, float passes) noexcept;

// The bend-point formula before truncation: 90 % up to B1, 32 % up to B1 + W, 15 % beyond.
float primaryInsuranceAmount(float aime, float firstBendPoint, float secondBandWidth) noexcept;

// Caps, indexes and averages the wages, applies the bend points and the cost-of-living factors,
// writing `result`. Rebuilds the bend points into `tables` first (the other series must already be
// built for the earner by buildOriginalTables), as the original did at each calculation. `personal`
// holds years inside yearsInAcceptedRange (chosen_edition.hpp).
OriginalComputation computeOriginalBenefit(const PersonalData& personal, const WageTable& wages,
                                           OriginalTables& tables, BenefitResult& result) noexcept;

}  // namespace benefits
