/*
 * Builds an edition's series in one call: each starts from the published rows and is carried to
 * LAST_TABLE_YEAR from values already in the tables. The order of the blocks matters. The wage
 * index comes first because the taxable maximum and the bend points scale with it two years back,
 * and the increases come before the maximum, whose hold is decided from the tables.
 */
#include "benefits/core/editions/edition_tables.hpp"

#include <algorithm>

#include "benefits/core/editions/published_series.hpp"
#include "benefits/core/law/cost_of_living_increases.hpp"
#include "benefits/core/law/rounding.hpp"

namespace benefits {
namespace {

constexpr int FIRST_INCREASE_YEAR = 1975;
constexpr int TAXABLE_MAXIMUM_BASE_YEAR = 1992;
constexpr std::int64_t BASE_TAXABLE_MAXIMUM = 60'600;  // the 1994 base, on the 1992 wage index
constexpr std::int64_t TAXABLE_MAXIMUM_STEP = 300;
constexpr std::int64_t WAGE_GROWTH_ABOVE_PRICES = WAGE_GROWTH_POINTS_ABOVE_PRICES * MILLION / 100;
// A published increase of 28 (2.8 per cent) becomes 28,000 millionths.
constexpr std::int64_t MILLIONTHS_PER_TENTH_OF_A_PER_CENT = 1'000;

}  // namespace

void buildEditionTables(EditionTables& tables, int dataYear, float inflationRate) noexcept {
  tables = EditionTables{};
  tables.dataYear = dataYear;
  tables.built = true;
  const std::int64_t rate = millionthsOf(inflationRate);
  // At a rate of 0.03 this is 1,000,000 + 10,000 + 30,000 = 1,040,000, so wages grow by 4 per cent
  // a year.
  const std::int64_t growth = std::max<std::int64_t>(MILLION + WAGE_GROWTH_ABOVE_PRICES + rate, 0);
  // The one place an increase is held at 0: prices that fall give no increase, never a cut, and
  // everything that applies the increases takes them from these tables.
  const std::int64_t projectedIncrease = std::max<std::int64_t>(rate, 0);

  WholeSeries& wageIndex = tables.averageWageIndex;
  for (int y = FIRST_WAGE_YEAR; y <= dataYear - 2; ++y)
    wageIndex[y] = publishedYear(y).averageWageIndex;
  for (int y = dataYear - 1; y <= LAST_TABLE_YEAR; ++y)
    wageIndex[y] = toTheNearest(wageIndex[y - 1], growth, MILLION);

  for (int y = FIRST_INCREASE_YEAR; y < dataYear; ++y)
    tables.increase[y] = publishedYear(y).increase * MILLIONTHS_PER_TENTH_OF_A_PER_CENT;
  for (int y = dataYear; y <= LAST_TABLE_YEAR; ++y)
    tables.increase[y] = projectedIncrease;

  WholeSeries& maximum = tables.taxableMaximum;
  for (int y = FIRST_WAGE_YEAR; y <= dataYear; ++y)
    maximum[y] = publishedYear(y).taxableMaximum;
  for (int y = dataYear + 1; y <= LAST_TABLE_YEAR; ++y) {
    // The first projected year, dataYear + 1, already reads a projected index, that of dataYear -
    // 1.
    const std::int64_t formula = toTheNearest(BASE_TAXABLE_MAXIMUM, wageIndex[y - 2],
                                              wageIndex[TAXABLE_MAXIMUM_BASE_YEAR], TAXABLE_MAXIMUM_STEP);
    // Each year leans on the one before, so the loop must run upward.
    maximum[y] = heldWithoutIncrease(y, tables) ? maximum[y - 1] : std::max(formula, maximum[y - 1]);
  }

  for (int y = FIRST_BEND_POINT_YEAR; y <= dataYear; ++y) {
    tables.firstBendPoint[y] = publishedYear(y).firstBendPoint;
    tables.secondBendPoint[y] = publishedYear(y).secondBendPoint;
  }
  const std::int64_t base = wageIndex[BEND_POINT_BASE_YEAR];
  // Unlike the maximum, these have no floor at the year before's and fall when the index falls.
  for (int y = dataYear + 1; y <= LAST_TABLE_YEAR; ++y) {
    tables.firstBendPoint[y] = toTheNearest(BASE_FIRST_BEND_POINT, wageIndex[y - 2], base);
    tables.secondBendPoint[y] = toTheNearest(BASE_SECOND_BEND_POINT, wageIndex[y - 2], base);
  }
}

}  // namespace benefits
