#pragma once
// The Social Security series as published up to the newest edition, one row a year, in whole units.
// The rows come from data/social-security-series.tsv, turned into this constant array when the
// program is built (published_series_data.cpp in the build tree), so nothing is read or computed
// at start-up.

#include <array>
#include <cstdint>

#include "benefits/core/records/records.hpp"

namespace benefits {

// The rows run from the first year that counts to the newest edition's year.
inline constexpr int PUBLISHED_YEARS = LAST_DATA_YEAR - FIRST_WAGE_YEAR + 1;
// A cell the data file leaves empty: not published (or not used) for that year.
inline constexpr std::int64_t NOT_PUBLISHED = -1;

struct PublishedYear {
  int year;
  std::int64_t averageWageIndex;  // cents
  std::int64_t taxableMaximum;    // whole dollars a year
  std::int64_t increase;          // the cost-of-living increase of the year, tenths of a per cent
  std::int64_t firstBendPoint;    // whole dollars a month, for workers turning 62 in the year
  std::int64_t secondBendPoint;   // the bend point itself, not the width of the band
};

extern const std::array<PublishedYear, PUBLISHED_YEARS> PublishedSeries;

// The row of a year FIRST_WAGE_YEAR..LAST_DATA_YEAR.
inline const PublishedYear& publishedYear(int year) noexcept {
  return PublishedSeries[static_cast<std::size_t>(year - FIRST_WAGE_YEAR)];
}

}  // namespace benefits
