#pragma once
// One worker's own retirement benefit in an edition after 1992, for any starting month: the
// computation the report's table of starting ages is built from, and that a computation for two
// people (one starting before the other) calls for each of them, so that both give the same
// figures. Whole cents throughout; each rule it applies has its own file.

#include <array>
#include <cstdint>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// Each year's earnings of the worker's own record indexed for the PIA, figured once with the
// worker: the streams of one report figure some two hundred PIAs, nearly all from the same years.
// An entry keeps everything its amount was figured from, so that a year a record holds otherwise
// (work stopped in it) or another wage index misses it and is figured again.
struct IndexedYear {
  std::int64_t capped = 0;     // cents, at most the taxable maximum
  std::int64_t wageIndex = 0;  // the year's AWI, cents
  std::int64_t indexed = 0;    // cents
};
struct IndexedEarnings {
  int indexingYear = 0;
  std::int64_t indexingWageIndex = 0;  // cents
  Yearly<IndexedYear> years;
};

// A worker as the computation counts them: the date of birth, the schedule's year of birth b, and
// the earnings of every year in cents (the wage file's, with the future earnings assumed after the
// last year with earnings, no maximum applied), with the edition's credit amounts.
struct Worker {
  BirthDate born;
  int birthYear = 0;  // b, scheduleBirthYear(born)
  int computationYears = 0;
  WholeSeries earnings;      // cents, uncapped
  WholeSeries creditAmount;  // cents, creditAmounts(tables.averageWageIndex)
  int lastYearInFile = 0;    // the last year with earnings in the wage file; 0 for none
  IndexedEarnings indexed;   // of `earnings` as workerOf found them
};

// The worker of a date of birth, a wage file and an assumption of future earnings. `born` is a
// calendar date whose schedule year (scheduleBirthYear) lies in MIN_BIRTH_YEAR..MAX_BIRTH_YEAR, as
// the caller has checked (chosen_edition.hpp's birthYearAccepted).
Worker workerOf(const BirthDate& born, const WageTable& wages, const FutureEarnings& future,
                const EditionTables& tables) noexcept;

// The PIA of year e = b + 62 from the earnings of the years before `endYear`, with the figures
// that lead to it.
struct PiaFigures {
  WholeSeries capped;   // cents: at most the taxable maximum, 0 from `endYear` on
  WholeSeries indexed;  // cents
  std::array<int, MAX_ELAPSED_YEARS> bestYears{};
  std::int64_t sum = 0;      // cents
  std::int64_t aime = 0;     // whole dollars
  std::int64_t formula = 0;  // cents, before the rounding to the dime
  std::int64_t pia = 0;      // cents, to the dime by the rounding of year e (rule 14)
};
// Without `withBestYears` the sum alone, not which years make it (bestYears, capped and indexed
// left empty).
PiaFigures piaOfEarningsBefore(int endYear, const Worker& worker, const EditionTables& tables,
                               bool withBestYears = true) noexcept;

// The PIA survivors are paid on, of a worker who dies in `deathMonth` before starting (the record
// holds the earnings to the death): the earnings of the year of death counted. A death before the
// year of 62 figures it for the year of death (early_death.hpp), its increases from that year on.
struct PiaAtDeath {
  std::int64_t pia = 0;       // cents, to the dime
  int firstIncreaseYear = 0;  // the eligibility year: its increases come from it on
  InsuredStatus insured;      // fully insured at the death, or none is paid on the record
};
PiaAtDeath piaAtDeath(const Worker& worker, CalendarMonth deathMonth, const EditionTables& tables) noexcept;

// The PIA with the increases of the years e to lastIncreaseYear(month): the PIA a benefit for
// `month` is figured from (cents, to the dime by each increase's year).
std::int64_t piaWithIncreasesAt(std::int64_t pia, int birthYear, CalendarMonth month,
                                const EditionTables& tables) noexcept;

// A benefit starting in `start`: the earnings before its year, the months from the
// normal-retirement month, insured status at its start.
struct OwnStart {
  CalendarMonth start;
  CalendarMonth normalRetirement;
  int monthsFromNormalAge = 0;
  std::int64_t pia = 0;  // cents: the PIA of year e from the earnings before the start year
  InsuredStatus insured;
};
OwnStart ownStartAt(const Worker& worker, CalendarMonth start, const EditionTables& tables) noexcept;

// The worker's own benefit for `month` (on or after the start), in cents to the dime: the PIA with
// the increases to that month, reduced or raised for the start. 0 when not insured at the start.
std::int64_t ownBenefitAt(const Worker& worker, const OwnStart& start, CalendarMonth month,
                          const EditionTables& tables) noexcept;

// The benefit of a start in whole dollars of `currentYear`, as paid from January to November of
// it (the increases through the year before): a start whose first payment has no increase after
// the year before is paid so in January of the current year; a later one is its first payment
// divided by the increases projected from the current year to it, unrounded. 0 when not insured.
std::int64_t ownBenefitInCurrentDollars(const Worker& worker, const OwnStart& start, int currentYear,
                                        const EditionTables& tables) noexcept;

}  // namespace benefits
