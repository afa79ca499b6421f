#pragma once
// The retirement earnings test (20 CFR 404.415, 404.430, 404.434): a beneficiary below the full
// retirement age who earns more than the year's exempt amount has whole monthly benefits withheld,
// and what the last withheld check exceeds the charge by is paid back after the year.
//
// Modelled from 2000, the year the test stopped reaching beyond the full retirement age (the Senior
// Citizens' Freedom to Work Act). Before it the test also reached ages up to 70 (72 before 1983)
// with other rates and other amounts set by law; those years withhold nothing here, and the
// payments say so.

#include <cstdint>
#include <span>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

inline constexpr int FIRST_EARNINGS_TEST_YEAR = 2000;

constexpr bool earningsTestModelled(int year) noexcept {
  return year >= FIRST_EARNINGS_TEST_YEAR;
}

// The exempt amounts a year, in cents, for the years FIRST_EARNINGS_TEST_YEAR..LAST_TABLE_YEAR (0
// before): the lower one of the years before the year the full retirement age is reached, the
// higher one of that year.
struct ExemptAmounts {
  WholeSeries lower;
  WholeSeries higher;
};

// The amounts of an edition's wage index: the lower monthly amount $670 x AWI(y-2) / AWI(1992), the
// higher $2,500 x AWI(y-2) / AWI(2000) from 2003 ($17,000, $25,000 and $30,000 a year by law in
// 2000-2002), each to the nearest $10 a month, never below the year before's, held after a
// published December without an increase; a year's amount is twelve monthly ones. A projected
// increase of 0 holds nothing: the law ties the hold to an increase not paid, which a projection
// does not decide.
ExemptAmounts exemptAmountsOf(const EditionTables& tables) noexcept;

// What the year's earnings above the exempt amount withhold, in cents: $1 for each $2 in the years
// before the full-age year, $1 for each $3 in it (the caller counts only its months before the
// full-age month).
std::int64_t withholdingOfExcess(std::int64_t earnings, std::int64_t exempt, bool fullAgeYear) noexcept;

// The months a charge is taken from: each month's payment in whole dollars, and whether it may be
// withheld (a month of the grace year without work above the monthly exempt amount may not).
struct ChargeableMonth {
  std::int64_t paymentDollars = 0;
  bool chargeable = false;
  bool withheld = false;  // set by chargeAgainstMonths
};

// The dollars withheld and paid back when `chargeCents` is charged against whole monthly checks in
// order: each chargeable month withheld in full until the charge is used up; the last check's
// excess over the rest of the charge comes back after the year. A charge the year's months cannot
// take is not carried on.
struct Charged {
  std::int64_t withheld = 0;  // whole dollars: the checks withheld
  std::int64_t refund = 0;    // whole dollars
  int monthsWithheld = 0;
};
Charged chargeAgainstMonths(std::int64_t chargeCents, std::span<ChargeableMonth> months) noexcept;

}  // namespace benefits
