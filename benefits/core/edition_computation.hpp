#pragma once
// The benefit computation of the editions after 1992, with SSA's own arithmetic in whole cents:
// indexed earnings to the cent, the AIME down to the dollar, the PIA down to the dime, each
// cost-of-living increase applied to the dime, a reduction or delayed-retirement credit for the
// starting age to the dime, the payment down to the dollar; before June 1982 the PIA and the
// increases rounded up to the dime (dime_rounding.hpp). Each age starts in its month
// (starting_month.hpp); a year of birth alone counts as January 2, so each age is reached on
// January 1, as in SSA's own examples.

#include <array>
#include <cstdint>

#include "benefits/core/birth_date.hpp"
#include "benefits/core/edition_tables.hpp"
#include "benefits/core/insured_status.hpp"
#include "benefits/core/records.hpp"
#include "benefits/core/rules.hpp"

namespace benefits {

// The rules one by one, for the computation below and for checking by hand.

// The delayed-retirement credit a year, in tenths of a per cent (8 % is 80), by year of birth.
int delayedCreditPerYear(int birthYear) noexcept;
// A year's capped earnings indexed to the indexing year: times AWI(indexing year) / AWI(year),
// to the nearest cent.
std::int64_t indexedEarnings(std::int64_t cents, std::int64_t indexingYearWageIndex,
                             std::int64_t yearWageIndex) noexcept;
// The AIME in whole dollars (rounded down) of the sum of the best years' indexed cents.
std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept;
// 90 % of the AIME up to the first bend point, 32 % up to the second, 15 % above, in cents
// before any rounding. Dollars in, cents out, so the product is exact.
std::int64_t formulaAmount(std::int64_t aimeDollars, std::int64_t firstBendPoint,
                           std::int64_t secondBendPoint) noexcept;
// The amount (cents, a multiple of ten) for a start `monthsFromNormalAge` months from the normal
// retirement age: reduced by 5/9 % a month for the first 36 months early and 5/12 % a month beyond,
// or raised by the year of birth's credit for each month late (none counted past 70); rounded down
// to the dime.
std::int64_t adjustedForStartingAge(std::int64_t cents, int monthsFromNormalAge, int birthYear) noexcept;
// The same amount as paid for `month`: before June 1982 rounded up to the dime, as the PIA and the
// increases of those months were, from it on down.
std::int64_t adjustedForStartingAgeInMonth(std::int64_t cents, int monthsFromNormalAge, int birthYear,
                                           CalendarMonth month) noexcept;

inline constexpr int MAX_INCREASES = LAST_TABLE_YEAR - FIRST_TABLE_YEAR;

struct Increase {
  int year = 0;
  std::int64_t millionths = 0;
  std::int64_t amount = 0;  // cents, the PIA after this increase
};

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
  std::int64_t increasedPia = 0;    // cents: the PIA with those increases
  std::int64_t monthlyBenefit = 0;  // whole dollars: the result screen's amount
  InsuredStatus insured;            // at that year: the credits of the years the result counts
  int lastYearInFile = 0;           // the last year with earnings in the wage file; 0 for none
  FutureEarnings futureEarnings;    // assumed after it (LAST_YEAR with its amount in cents)
  ClaimingAges claimingAges;
};

// The computation for the result screen and the starting ages. `personal` holds whole years inside
// yearsInAcceptedRange (chosen_edition.hpp); `tables` are built for its edition (buildEditionTables).
EditionComputation computeEditionBenefit(const PersonalData& personal, const WageTable& wages,
                                         const EditionTables& tables) noexcept;

}  // namespace benefits
