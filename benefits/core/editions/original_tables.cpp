/*
 * Fills the float series of the 1992 edition from two constant tables of published values, then
 * projects each to LAST_TABLE_YEAR from the inflation rate. The average wages drive the index
 * factors, the ceilings and the bend points, so they have to exist first; the ceiling and
 * bend-point builders check for them and build them if absent. The cost-of-living factors depend
 * on the rate alone. Projected values pass through store(), which keeps infinities and NaN out of
 * the tables.
 */
#include "benefits/core/editions/original_tables.hpp"

#include <algorithm>

#include "benefits/core/editions/number_rules.hpp"

namespace benefits {
namespace {

constexpr int FIRST_COLA_YEAR = 1960;
constexpr int FIRST_PUBLISHED_COLA_YEAR = 1979;
constexpr int LAST_PUBLISHED_CEILING_YEAR = 1991;
// Wages are published a year less far than ceilings, so the 1991 row holds a ceiling but no wage.
constexpr int LAST_PUBLISHED_WAGE_YEAR = 1990;

// Wage growth runs one point above prices; 1.01 is held as a float like every constant here.
constexpr float WAGE_GROWTH_ABOVE_PRICES =
    static_cast<float>(1.0L + static_cast<long double>(WAGE_GROWTH_POINTS_ABOVE_PRICES) / 100.0L);
static_assert(WAGE_GROWTH_ABOVE_PRICES == 1.01F);
constexpr long double BASE_SECOND_BAND_WIDTH = BASE_SECOND_BEND_POINT - BASE_FIRST_BEND_POINT;

struct PublishedWageYear {
  float ficaCeiling;
  float averageWage;  // 0 for 1991, which is projected
};

// 1951 to 1991.
constexpr std::array<PublishedWageYear, 41> PUBLISHED_WAGES = {{
    {3600.0F, 2799.16F},   {3600.0F, 2973.32F},   {3600.0F, 3139.44F},   {3600.0F, 3155.64F},
    {4200.0F, 3301.44F},   {4200.0F, 3532.36F},   {4200.0F, 3641.72F},   {4200.0F, 3673.80F},
    {4800.0F, 3855.80F},   {4800.0F, 4007.12F},   {4800.0F, 4086.76F},   {4800.0F, 4291.40F},
    {4800.0F, 4396.64F},   {4800.0F, 4576.32F},   {4800.0F, 4658.72F},   {6600.0F, 4938.36F},
    {6600.0F, 5213.44F},   {7800.0F, 5571.76F},   {7800.0F, 5893.75F},   {7800.0F, 6186.24F},
    {7800.0F, 6497.08F},   {9000.0F, 7133.80F},   {10800.0F, 7580.16F},  {13200.0F, 8030.76F},
    {14100.0F, 8630.92F},  {15300.0F, 9226.48F},  {16500.0F, 9779.44F},  {17700.0F, 10556.03F},
    {22900.0F, 11479.46F}, {25900.0F, 12513.46F}, {29700.0F, 13773.10F}, {32400.0F, 14531.34F},
    {35700.0F, 15239.24F}, {37800.0F, 16135.07F}, {39600.0F, 16822.51F}, {42000.0F, 17321.82F},
    {43800.0F, 18426.51F}, {45000.0F, 19334.04F}, {48000.0F, 20099.55F}, {51300.0F, 21027.98F},
    {53400.0F, 0.0F},
}};

struct PublishedBenefitYear {
  float colaFactor;  // 0 for 1992, which is projected
  float firstBendPoint;
  float secondBandWidth;
};

// 1979 to 1992.
constexpr std::array<PublishedBenefitYear, 14> PUBLISHED_BENEFITS = {{
    {1.099F, 180.0F, 905.0F},
    {1.143F, 194.0F, 977.0F},
    {1.112F, 211.0F, 1063.0F},
    {1.074F, 230.0F, 1158.0F},
    {1.035F, 254.0F, 1274.0F},
    {1.035F, 267.0F, 1345.0F},
    {1.031F, 280.0F, 1411.0F},
    {1.013F, 297.0F, 1493.0F},
    {1.042F, 310.0F, 1556.0F},
    {1.040F, 319.0F, 1603.0F},
    {1.047F, 339.0F, 1705.0F},
    {1.054F, 356.0F, 1789.0F},
    {1.037F, 370.0F, 1860.0F},
    {0.0F, 387.0F, 1946.0F},
}};

// Valid for 1951 to 1991 only; the index is not checked, so callers keep their loops within the
// published years.
const PublishedWageYear& publishedWages(int year) noexcept {
  return PUBLISHED_WAGES[static_cast<std::size_t>(year - FIRST_WAGE_YEAR)];
}

// Row 0 is 1979, for the factors and the bend points alike. Valid to 1992, unchecked.
const PublishedBenefitYear& publishedBenefits(int year) noexcept {
  return PUBLISHED_BENEFITS[static_cast<std::size_t>(year - FIRST_PUBLISHED_COLA_YEAR)];
}

// numerator / divisor, or 0 when the divisor is not positive: average wages projected down to
// nothing must not turn into infinities or NaNs in the tables.
long double ratio(long double numerator, long double divisor) noexcept {
  return divisor > 0.0L ? numerator / divisor : 0.0L;
}

// A projection factor below 0 would make wages or prices change sign from year to year; 0 is the
// floor (the series then stays at 0).
long double growthFactor(long double factor) noexcept {
  return std::max(factor, 0.0L);
}

// The 1951 wage serves as the built flag: it is 0 in zero-filled tables and 2799.16 once
// buildWageSeries has run, whatever the rate. It does not tell which rate the series was built
// with.
bool wageSeriesBuilt(const OriginalTables& tables) noexcept {
  return tables.averageWage[FIRST_WAGE_YEAR] != 0.0F;
}

}  // namespace

void buildColaFactors(OriginalTables& tables, const PersonalData& personal) noexcept {
  // A factor of 1.0 leaves the running product in computeOriginalBenefit unchanged.
  for (int y = FIRST_COLA_YEAR; y < FIRST_PUBLISHED_COLA_YEAR; ++y)
    tables.colaFactor[y] = 1.0F;
  // Stops before DATA_YEAR because the 1992 row holds 0 as its factor, which would turn the whole
  // product to 0.
  for (int y = FIRST_PUBLISHED_COLA_YEAR; y < DATA_YEAR; ++y)
    tables.colaFactor[y] = publishedBenefits(y).colaFactor;
  const float projected = store(growthFactor(1.0L + personal.inflationRate));
  for (int y = DATA_YEAR; y <= LAST_TABLE_YEAR; ++y)
    tables.colaFactor[y] = projected;
}

void buildWageSeries(OriginalTables& tables, const PersonalData& personal) noexcept {
  YearSeries& average = tables.averageWage;
  for (int y = FIRST_WAGE_YEAR; y <= LAST_PUBLISHED_WAGE_YEAR; ++y)
    average[y] = publishedWages(y).averageWage;
  const long double growth =
      growthFactor(static_cast<long double>(WAGE_GROWTH_ABOVE_PRICES) + personal.inflationRate);
  // Each year grows from the stored float of the year before, so the rounding carries forward.
  // Once a wage reaches 0, the later ones stay 0.
  for (int y = LAST_PUBLISHED_WAGE_YEAR + 1; y <= LAST_TABLE_YEAR; ++y)
    average[y] = store(average[y - 1] * growth);

  const int indexingYear = indexYear(static_cast<long double>(personal.birthYear) + INDEXING_AGE,
                                     FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  // For a birth year of 1930 the indexing year is 1990, so a 1980 wage is multiplied by 21027.98 /
  // 12513.46, about 1.68. The indexing year's own factor is 1.
  for (int y = FIRST_WAGE_YEAR; y <= indexingYear; ++y)
    tables.indexFactor[y] = store(ratio(average[indexingYear], average[y]));
  // Wages after the indexing year count at face value.
  for (int y = indexingYear + 1; y <= LAST_TABLE_YEAR; ++y)
    tables.indexFactor[y] = 1.0F;
}

void buildFicaCeilings(OriginalTables& tables, const PersonalData& personal) noexcept {
  // Covers only a series never built. One already there is kept even if the rate in `personal` has
  // changed since, so a new rate needs buildWageSeries run again first.
  if (!wageSeriesBuilt(tables)) buildWageSeries(tables, personal);
  YearSeries& ceiling = tables.ficaCeiling;
  const YearSeries& average = tables.averageWage;
  for (int y = FIRST_WAGE_YEAR; y <= LAST_PUBLISHED_CEILING_YEAR; ++y)
    ceiling[y] = publishedWages(y).ficaCeiling;
  for (int y = LAST_PUBLISHED_CEILING_YEAR + 1; y <= LAST_TABLE_YEAR; ++y) {
    // The ceiling for 1992 is 53400 x 21027.98 / 20099.55 = 55866.63, stored as 55866. The
    // truncated figure is the base for 1993, so the dropped cents are not recovered, and a ceiling
    // of 0 makes all later ones 0.
    const long double product = static_cast<long double>(ceiling[y - 1]) * average[y - 2];
    ceiling[y] = store(truncateWhole(ratio(product, average[y - 3])));
  }
}

void buildBendPoints(OriginalTables& tables, const PersonalData& personal) noexcept {
  if (!wageSeriesBuilt(tables)) buildWageSeries(tables, personal);
  // Runs through DATA_YEAR itself, since the 1992 bend points are published although that year's
  // factor is not.
  for (int y = FIRST_BEND_POINT_YEAR; y <= DATA_YEAR; ++y) {
    tables.firstBendPoint[y] = publishedBenefits(y).firstBendPoint;
    tables.secondBandWidth[y] = publishedBenefits(y).secondBandWidth;
  }
  const long double base = tables.averageWage[BEND_POINT_BASE_YEAR];
  // With a rate of 0.03 the 1991 wage is about 21869.10, so 1993 gets 180 x 21869.10 / 9779.44 =
  // 402.52 and a band width of about 2023.79. Each year scales from the 1977 base, not from the
  // year before, so rounding does not build up here beyond that in the wages.
  for (int y = DATA_YEAR + 1; y <= LAST_TABLE_YEAR; ++y) {
    const long double wage = tables.averageWage[y - 2];
    tables.firstBendPoint[y] = store(ratio(static_cast<long double>(BASE_FIRST_BEND_POINT) * wage, base));
    tables.secondBandWidth[y] = store(ratio(BASE_SECOND_BAND_WIDTH * wage, base));
  }
}

// The wages are rebuilt before the ceilings on purpose: the ceilings' own check would accept a
// series left from an earlier rate.
void buildOriginalTables(OriginalTables& tables, const PersonalData& personal) noexcept {
  buildColaFactors(tables, personal);
  buildWageSeries(tables, personal);
  buildFicaCeilings(tables, personal);
}

}  // namespace benefits
