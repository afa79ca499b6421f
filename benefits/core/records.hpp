#pragma once
// The earner's records and the yearly series, shared by the computation, the wage file and the
// screens.
//
// Number rule for everything below: every stored number is a `float`. Each formula is evaluated in
// `long double` (a 64-bit significand on x86-64) and rounded to `float` once, when its result is
// stored (see number_rules.hpp). Years, ages and counts are whole-valued floats.

#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace benefits {

// The last year with published statutory values; it also serves as the version number.
inline constexpr int DATA_YEAR = 1992;
// The years of birth a calculation accepts.
inline constexpr int MIN_BIRTH_YEAR = 1918;
inline constexpr int MAX_BIRTH_YEAR = 1980;
// The latest current year a calculation accepts.
inline constexpr int MAX_CURRENT_YEAR = 2050;
inline constexpr std::string_view WAGE_FILE_EXTENSION = ".WAG";

// Every yearly series, the wages included, spans these calendar years.
inline constexpr int FIRST_TABLE_YEAR = 1950;
inline constexpr int LAST_TABLE_YEAR = 2050;
inline constexpr int TABLE_YEARS = LAST_TABLE_YEAR - FIRST_TABLE_YEAR + 1;

// One float per calendar year 1950 to 2050, indexed directly by the year. Indexing outside that
// range is a programming error (asserted); every caller keeps its years inside it.
struct YearSeries {
  std::array<float, TABLE_YEARS> byYear{};

  static constexpr bool holds(int year) noexcept {
    return year >= FIRST_TABLE_YEAR && year <= LAST_TABLE_YEAR;
  }
  float& operator[](int year) noexcept {
    assert(holds(year));
    return byYear[static_cast<std::size_t>(year - FIRST_TABLE_YEAR)];
  }
  const float& operator[](int year) const noexcept {
    assert(holds(year));
    return byYear[static_cast<std::size_t>(year - FIRST_TABLE_YEAR)];
  }
  bool operator==(const YearSeries&) const = default;
};

// Who the earner is and the three numbers that steer the computation. All empty or 0 at start.
struct PersonalData {
  std::string fullName;      // first name, one blank, last name, as upper-cased by the screen
  std::string wageFileName;  // from makeWageFileName (wage_file.hpp)
  float birthYear = 0.0F;
  float currentYear = 0.0F;
  float inflationRate = 0.0F;  // a fraction per year: 0.05 for five per cent
};

// The earner's wage in dollars for each year 1950 to 2050 (1950 is only loaded and saved). All 0 at
// start. The computation only reads it.
struct WageTable : YearSeries {};

// The statutory series, each indexed by calendar year; a year a series does not hold stays 0.
// Zero-filled until the builders of statutory_tables.hpp run.
struct BenefitTables {
  YearSeries ficaCeiling;      // 1951-2050, whole dollars per year
  YearSeries averageWage;      // 1951-2050, dollars per year
  YearSeries indexFactor;      // 1951-2050, ratio to the year the earner turns 60
  YearSeries colaFactor;       // 1960-2050, 1.0 means no increase
  YearSeries firstBendPoint;   // 1979-2050, dollars per month, by the year the earner turns 62
  YearSeries secondBandWidth;  // 1979-2050, second bend point minus the first
  bool operator==(const BenefitTables&) const = default;
};

// The results of the last calculation; all 0 at start. monthlyBenefit 0 means no benefit computed.
struct BenefitResult {
  float normalRetirementAge = 0.0F;
  float elapsedYears = 0.0F;
  float computationYears = 0.0F;
  float computationMonths = 0.0F;
  float aime = 0.0F;  // average indexed monthly earnings, not rounded
  float pia = 0.0F;   // whole dollars per month
  float monthlyBenefit = 0.0F;
  bool operator==(const BenefitResult&) const = default;
};

}  // namespace benefits
