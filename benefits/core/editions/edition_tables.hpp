#pragma once
// The tables of an edition after 1992: the series as published in October of the year before the
// edition, then projected to 2050 from the inflation rate r by SSA's own formulas, in whole units.
//
// - Wage index: published to the edition - 2; from the edition - 1 on each year's is the year
//   before's times 1.01 + r (never below 0), rounded to the nearest cent.
// - Cost-of-living increase: published to the edition - 1 (the increase of that December); from
//   the edition on r, never below 0, in millionths.
// - Taxable maximum: published to the edition; after it 60,600 x AWI(y - 2) / AWI(1992) rounded to
//   the nearest 300 dollars, never below the year before's, and held at the year before's in a
//   year after one without an increase (SSA's rule that gave 2010, 2011 and 2016 no rise).
// - Bend points: published to the edition; after it 180 and 1085 x AWI(y - 2) / AWI(1977), each
//   rounded to the nearest dollar (rules.hpp).

#include "benefits/core/records/records.hpp"

namespace benefits {

// The series of an edition after 1992 in whole units. A year a series does not hold stays 0.
struct EditionTables {
  int dataYear = 0;              // the edition
  bool built = false;            // false until buildEditionTables runs: every series 0
  WholeSeries averageWageIndex;  // 1951-2050, cents
  WholeSeries taxableMaximum;    // 1951-2050, whole dollars a year
  WholeSeries increase;          // 1975-2050, cost-of-living increase in millionths (0.028 = 28000)
  WholeSeries firstBendPoint;    // 1979-2050, whole dollars a month, by the year of turning 62
  WholeSeries secondBendPoint;   // 1979-2050, the bend point itself
  bool operator==(const EditionTables&) const = default;
};

// Builds every series of `tables` for the edition `dataYear` (DATA_YEAR < dataYear <=
// LAST_DATA_YEAR) and the rate, a fraction per year. Never fails; an absurd rate leaves amounts
// held within whole_units.hpp's MAX_AMOUNT.
void buildEditionTables(EditionTables& tables, int dataYear, float inflationRate) noexcept;

}  // namespace benefits
