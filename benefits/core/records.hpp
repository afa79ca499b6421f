#pragma once
// The earner's records and the yearly series, shared by the computation, the wage file and the
// screens.
//
// Number rules. The 1992 edition: every stored number is a `float`; each formula is evaluated in
// `long double` (a 64-bit significand on x86-64) and rounded to `float` once, when its result is
// stored (see number_rules.hpp); years, ages and counts are whole-valued floats. The editions after
// 1992 keep their money in whole units (`std::int64_t` cents or dollars, WholeSeries) and compute
// with integers only; their figures reach the float records only as whole dollars, for display.

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "benefits/core/rules.hpp"

namespace benefits {

// An edition is the year whose published statutory values the tables hold (the data published in
// October of the year before); it also serves as the version number. DATA_YEAR is the original
// edition and the default; the others run from the year after it to LAST_DATA_YEAR.
inline constexpr int DATA_YEAR = 1992;
inline constexpr int LAST_DATA_YEAR = 2026;
inline constexpr bool editionExists(int dataYear) noexcept {
  return dataYear >= DATA_YEAR && dataYear <= LAST_DATA_YEAR;
}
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

// One value per calendar year 1950 to 2050, indexed directly by the year. Indexing outside that
// range is a programming error (asserted); every caller keeps its years inside it.
template <typename Value>
struct Yearly {
  std::array<Value, TABLE_YEARS> byYear{};

  static constexpr bool holds(int year) noexcept {
    return year >= FIRST_TABLE_YEAR && year <= LAST_TABLE_YEAR;
  }
  Value& operator[](int year) noexcept {
    assert(holds(year));
    return byYear[static_cast<std::size_t>(year - FIRST_TABLE_YEAR)];
  }
  const Value& operator[](int year) const noexcept {
    assert(holds(year));
    return byYear[static_cast<std::size_t>(year - FIRST_TABLE_YEAR)];
  }
  bool operator==(const Yearly&) const = default;
};
// The 1992 edition's series: floats.
using YearSeries = Yearly<float>;
// The later editions' series: whole units (cents, dollars or millionths, as each names).
using WholeSeries = Yearly<std::int64_t>;

// Who the earner is and the three numbers that steer the computation. All empty or 0 at start,
// but for the edition, which the program is started with and the screens never change.
struct PersonalData {
  std::string fullName;      // first name, one blank, last name, as upper-cased by the screen
  std::string wageFileName;  // from makeWageFileName (wage_file.hpp)
  float birthYear = 0.0F;
  float currentYear = 0.0F;
  float inflationRate = 0.0F;  // a fraction per year: 0.05 for five per cent
  int dataYear = DATA_YEAR;    // the edition, editionExists
};

// The earner's wage in dollars for each year 1950 to 2050 (1950 is only loaded and saved). All 0 at
// start. The computation only reads it.
struct WageTable : YearSeries {};

// The benefit starting in January of the year the earner reaches `age` (editions after 1992).
struct ClaimingAge {
  int age = 0;
  int year = 0;                     // the first year paid: year of birth + age
  int monthsFromNormalAge = 0;      // negative before the normal retirement age
  std::int64_t monthlyBenefit = 0;  // whole dollars
  bool operator==(const ClaimingAge&) const = default;
};
struct ClaimingAges {
  std::array<ClaimingAge, CLAIMING_AGES> ages{};
  int count = 0;  // 0 in the 1992 edition, CLAIMING_AGES after it
  bool operator==(const ClaimingAges&) const = default;
};

// The results of the last calculation; all 0 at start. monthlyBenefit 0 means no benefit computed.
struct BenefitResult {
  float normalRetirementAge = 0.0F;
  float elapsedYears = 0.0F;
  float computationYears = 0.0F;
  float computationMonths = 0.0F;
  float aime = 0.0F;  // average indexed monthly earnings, not rounded (whole dollars after 1992)
  float pia = 0.0F;   // whole dollars per month (after 1992 the dimes are in the edition's figures)
  float monthlyBenefit = 0.0F;
  ClaimingAges claimingAges;  // the report's table of starting ages (editions after 1992)
  bool operator==(const BenefitResult&) const = default;
};

}  // namespace benefits
