#pragma once
// The benefit computation of the editions after 1992, with SSA's own arithmetic in whole cents:
// indexed earnings to the cent, the AIME down to the dollar, the PIA down to the dime, each
// cost-of-living increase applied to the dime, a reduction or delayed-retirement credit for the
// starting age to the dime, the payment down to the dollar; before June 1982 the PIA and the
// increases rounded up to the dime (rounding.hpp). Each age starts in its month
// (starting_month.hpp); a year of birth alone counts as January 2, so each age is reached on
// January 1, as in SSA's own examples. Each rule has its own file; one worker's benefit at any
// start is own_benefit.hpp's, for the table's rows and the result alike.

#include <array>
#include <cstdint>
#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

struct EditionComputation {
  BirthDate born;                    // as counted: the date given, or January 2 of the year alone
  int birthYear = 0;                 // b, the schedule's year of birth (January 1 counts as the year before)
  int indexingYear = 0;              // I = b + 60
  int eligibilityYear = 0;           // e = b + 62
  CalendarMonth normalRetirement;    // the month the normal retirement age is attained
  int firstYearAfterRetirement = 0;  // its year: the result screen counts the wages before it
  int elapsedYears = 0;
  int computationYears = 0;
  std::int64_t firstBendPoint = 0;  // whole dollars, of year e
  std::int64_t secondBendPoint = 0;
  WholeSeries taxableMaximum;    // whole dollars: the tables' maximum the wages were capped at
  WholeSeries averageWageIndex;  // cents: the tables' index they were indexed with
  WholeSeries cappedWages;       // cents: at most the taxable maximum, 0 from that year on
  WholeSeries indexedWages;      // cents
  std::array<int, MAX_COUNTED_YEARS> bestYears{};   // the computation years taken, highest amount first
  std::int64_t bestYearsSum = 0;                    // cents
  std::int64_t aime = 0;                            // whole dollars
  std::int64_t formulaAmount = 0;                   // cents, before the rounding to the dime
  std::int64_t pia = 0;                             // cents, a multiple of ten: the PIA of year e
  std::array<Increase, MAX_INCREASES> increases{};  // years e to the current year - 1
  int increaseCount = 0;
  std::int64_t increasedPia = 0;  // cents: the PIA with those increases
  // Whole dollars: the result screen's amount, the start in the normal-retirement month in the
  // dollars of the current year, as the table's row of that start figures it.
  std::int64_t monthlyBenefit = 0;
  InsuredStatus insured;          // at that year: the credits of the years the result counts
  int lastYearInFile = 0;         // the last year with earnings in the wage file; 0 for none
  FutureEarnings futureEarnings;  // assumed after it (LAST_YEAR with its amount in cents)
  ClaimingAges claimingAges;
};

// The computation for the result screen and the starting ages. `personal` holds whole years inside
// yearsInAcceptedRange (chosen_edition.hpp); `tables` are built for its edition (buildEditionTables).
EditionComputation computeEditionBenefit(const PersonalData& personal, const WageTable& wages,
                                         const EditionTables& tables) noexcept;

// Every start month from the first at 62 to the month of 70, each as a row of the table (its `age`
// the whole years attained), for the same person and assumptions.
std::vector<ClaimingAge> claimingMonthsOf(const PersonalData& personal, const WageTable& wages,
                                          const EditionTables& tables);

}  // namespace benefits
