#pragma once
// The 1992 edition's statutory series, in floats: published values up to 1992, projected to 2050
// from the inflation rate. The builders report nothing and never fail: every input, however odd,
// leaves finite values inside the tables.

#include "benefits/core/records/records.hpp"

namespace benefits {

// Each series indexed by calendar year; a year a series does not hold stays 0. Zero-filled until
// the builders below run.
struct OriginalTables {
  YearSeries ficaCeiling;      // 1951-2050, whole dollars per year
  YearSeries averageWage;      // 1951-2050, dollars per year
  YearSeries indexFactor;      // 1951-2050, ratio to the year the earner turns 60
  YearSeries colaFactor;       // 1960-2050, 1.0 means no increase
  YearSeries firstBendPoint;   // 1979-2050, dollars per month, by the year the earner turns 62
  YearSeries secondBandWidth;  // 1979-2050, second bend point minus the first
  bool operator==(const OriginalTables&) const = default;
};

// Runs buildColaFactors, buildWageSeries and buildFicaCeilings, in that order. Reads only
// birthYear and inflationRate.
void buildOriginalTables(OriginalTables& tables, const PersonalData& personal) noexcept;

// colaFactor 1960-2050: 1.0 up to 1978, the published factors 1979-1991, 1 + rate from DATA_YEAR on
// (never below 0, for a rate of -1 or less).
void buildColaFactors(OriginalTables& tables, const PersonalData& personal) noexcept;

// averageWage 1951-2050 (published to 1990, then growing by 1.01 + rate a year, never below 0) and
// indexFactor 1951-2050 toward the indexing year I = birthYear + 60. I is rounded half-even and
// limited to 1951-2050, so any year of birth keeps the factors finite and inside the table. A
// factor whose divisor is 0 (wages projected down to nothing) is stored as 0.
void buildWageSeries(OriginalTables& tables, const PersonalData& personal) noexcept;

// ficaCeiling 1951-2050: published to 1991, projected from the average wages. When the wage series
// has never been built (a wage entry before any personal data), builds it first with the current
// rate. A ratio with a zero divisor gives a ceiling of 0.
void buildFicaCeilings(OriginalTables& tables, const PersonalData& personal) noexcept;

// firstBendPoint and secondBandWidth 1979-2050: published to 1992, projected from the average
// wages, fractions kept. Builds the wage series first when it has never been built.
void buildBendPoints(OriginalTables& tables, const PersonalData& personal) noexcept;

}  // namespace benefits
