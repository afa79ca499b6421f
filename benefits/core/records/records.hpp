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

#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/rules.hpp"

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
// The earnings counted for the years after the last one with earnings in the wage file (editions
// after 1992): none (the file as written), a yearly amount, or the last year's amount (the
// assumption of SSA's statement). Each is capped at the year's taxable maximum where wages are.
struct FutureEarnings {
  enum class Kind { NONE, AMOUNT, LAST_YEAR };
  Kind kind = Kind::NONE;
  std::int64_t cents = 0;  // the yearly amount of AMOUNT
  bool operator==(const FutureEarnings&) const = default;
};

struct PersonalData {
  std::string fullName;      // first name, one blank, last name, as upper-cased by the screen
  std::string wageFileName;  // from makeWageFileName (wage_file.hpp)
  float birthYear = 0.0F;    // the year as given (of the date, when one was given)
  // The date of birth when one was given (year 0 otherwise: the year alone counts as January 2,
  // bornInYear). Not kept in the wage file.
  BirthDate birthDate{};
  FutureEarnings futureEarnings{};  // editions after 1992; the screens leave it NONE
  // The last month worked (editions after 1992): the earnings continue through it. Year 0 (the
  // screens') takes each start as the month work stops.
  CalendarMonth workUntil{};
  float currentYear = 0.0F;
  float inflationRate = 0.0F;  // a fraction per year: 0.05 for five per cent
  int dataYear = DATA_YEAR;    // the edition, editionExists
};

// The earner's wage in dollars for each year 1950 to 2050 (1950 is only loaded and saved). All 0 at
// start. The computation only reads it.
struct WageTable : YearSeries {
  // Whether any year holds a wage: "no wages" is said of a file without any, not of one whose
  // wages give no benefit.
  bool holdsWages() const noexcept {
    for (const float wage : byYear)
      if (wage > 0.0F) return true;
    return false;
  }
};

// The date of birth the computation counts from: the one given, or January 2 of the year alone.
inline BirthDate birthDateOf(const PersonalData& personal) noexcept {
  if (personal.birthDate.year != 0) return personal.birthDate;
  return bornInYear(static_cast<int>(personal.birthYear));
}

// The benefit starting in the first month the earner is `age` (editions after 1992; 62 in the
// first month the earner is 62 throughout).
struct ClaimingAge {
  int age = 0;
  int year = 0;                     // the first year paid
  int month = 0;                    // the first month paid, 1 to 12
  int monthsFromNormalAge = 0;      // negative before the normal-retirement month
  std::int64_t monthlyBenefit = 0;  // whole dollars due in the starting month; 0 when not insured
  std::int64_t monthlyBenefitCurrentDollars = 0;  // the same in the current year's dollars
  bool insured = false;
  int credits = 0;  // earned before the starting year
  int creditsNeeded = 0;
  // Due from the next January where that pays more than December's increase gives: the delayed
  // credits of the start's year, the earnings of that year. 0 otherwise.
  std::int64_t fromJanuary = 0;  // whole dollars of that January
  std::int64_t fromJanuaryCurrentDollars = 0;
  // Work after the start: the first year's withholding, before what is paid back, and for a start
  // before the full age the amount due after the reduction is figured again there.
  bool worksAfterStart = false;
  bool firstYearTested = false;        // the earnings test reaches some month of the start's year
  std::int64_t withheldFirstYear = 0;  // whole dollars
  bool adjustedAtFullAge = false;
  int fullAgeYear = 0;
  int fullAgeMonth = 0;
  int monthsWithheld = 0;      // before the full age
  std::int64_t atFullAge = 0;  // whole dollars of the full-age month
  std::int64_t atFullAgeCurrentDollars = 0;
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
  // Insured status for the years the result counts (editions after 1992; the 1992 edition does not
  // count credits): not insured means no amount, monthlyBenefit 0.
  bool notInsured = false;
  int credits = 0;
  int creditsNeeded = 0;
  FutureEarnings futureEarnings;  // assumed after lastYearInFile (LAST_YEAR with its amount)
  int lastYearInFile = 0;
  bool operator==(const BenefitResult&) const = default;
};

}  // namespace benefits
