#pragma once
// The statutory series: published values up to the edition, projected to 2050 from the inflation
// rate. The builders report nothing and never fail: every input, however odd, leaves finite values
// inside the tables. The 1992 edition has the builders below; an edition after it is built whole by
// buildEditionTables (edition_tables.hpp), which buildBenefitTables and buildFicaCeilings run for it.

#include <array>

#include "benefits/core/records.hpp"

namespace benefits {

// Runs buildColaFactors, buildWageSeries and buildFicaCeilings, in that order. Reads only
// birthYear, inflationRate and the edition. After 1992: the edition's tables, and ficaCeiling from
// their taxable maximum.
void buildBenefitTables(BenefitTables& tables, const PersonalData& personal) noexcept;

// colaFactor 1960-2050: 1.0 up to 1978, the published factors 1979-1991, 1 + rate from DATA_YEAR on
// (never below 0, for a rate of -1 or less).
void buildColaFactors(BenefitTables& tables, const PersonalData& personal) noexcept;

// averageWage 1951-2050 (published to 1990, then growing by 1.01 + rate a year, never below 0) and
// indexFactor 1951-2050 toward the indexing year I = birthYear + 60. I is rounded half-even and
// limited to 1951-2050, so any year of birth keeps the factors finite and inside the table. A
// factor whose divisor is 0 (wages projected down to nothing) is stored as 0.
void buildWageSeries(BenefitTables& tables, const PersonalData& personal) noexcept;

// ficaCeiling 1951-2050: published to 1991, projected from the average wages. When the wage series
// has never been built (a wage entry before any personal data), builds it first with the current
// rate. A ratio with a zero divisor gives a ceiling of 0. After 1992: the edition's taxable maximum,
// its tables built first when they are not yet.
void buildFicaCeilings(BenefitTables& tables, const PersonalData& personal) noexcept;

// firstBendPoint and secondBandWidth 1979-2050: published to 1992, projected from the average
// wages, fractions kept. Builds the wage series first when it has never been built.
void buildBendPoints(BenefitTables& tables, const PersonalData& personal) noexcept;

// The normal retirement age by year of birth. The rows for single years match by equality; the
// open rows cover everything up to `lastYear` (first row) or from `firstYear` on (last row).
struct NormalRetirementAgeRow {
  int firstYear;
  int lastYear;
  float age;
};
inline constexpr int NORMAL_RETIREMENT_AGE_ROWS = 13;
extern const std::array<NormalRetirementAgeRow, NORMAL_RETIREMENT_AGE_ROWS> NormalRetirementAgeSchedule;

// The age of the schedule's row for a year of birth; a fractional year uses the row of the year
// truncated toward zero.
float normalRetirementAge(float birthYear) noexcept;

}  // namespace benefits
