#pragma once
// Insured status: a retirement benefit is paid only to a fully insured worker, one with as many
// credits ("quarters of coverage") as the years from 1951, or from the year after turning 21, to
// the year before turning 62 (20 CFR 404.110-115, 404.140-146).

#include <cstdint>

#include "benefits/core/records/records.hpp"

namespace benefits {

// The credit amount is published from 1978: $250, then scaled with the wage index.
inline constexpr int FIRST_CREDIT_AMOUNT_YEAR = 1978;
inline constexpr int MAX_CREDITS_A_YEAR = 4;
// The credits needed: at least 6, at most 40 (40 for everyone whose year of birth is 1929 or later).
inline constexpr int MIN_CREDITS_NEEDED = 6;
inline constexpr int MAX_CREDITS_NEEDED = 40;

// The earnings of one credit, in cents, for each year 1978-2050 of an edition's wage index
// (cents, as EditionTables::averageWageIndex, published and projected alike): $250 in 1978, then
// $250 x AWI(y - 2) / AWI(1976) rounded to the nearest $10, never below the year before's. A year
// whose AWI(y - 2) the series does not hold keeps the year before's. The years before 1978 stay 0.
WholeSeries creditAmounts(const WholeSeries& averageWageIndex) noexcept;

// The credits of a year's earnings (cents; the yearly total as the wage file holds it, no maximum
// applied), at most 4. From 1978 one per credit amount (`creditAmounts` of the edition). Before
// 1978 a credit was a calendar quarter with $50 of wages; a yearly total cannot tell the quarters
// apart, so these years count one credit per $50, at most 4: an approximation that credits a year
// earned in one or two quarters as if it were spread over four.
int creditsOfYear(int year, std::int64_t earningsCents, const WholeSeries& creditAmount) noexcept;

// The credits of the years 1951 to `endYear` - 1 (the years before benefits start) of a series of
// earnings in cents. Earnings before 1951 are not held and count nothing.
int creditsEarnedBefore(int endYear, const WholeSeries& earningsCents,
                        const WholeSeries& creditAmount) noexcept;

// The credits a fully insured worker needs, by the year of birth every schedule uses
// (scheduleBirthYear, birth_date.hpp): one for each year from 1951, or from the year after turning
// 21 if later, to the year before turning 62; at least 6, at most 40.
int creditsNeeded(int scheduleBirthYear) noexcept;

struct InsuredStatus {
  int credits = 0;  // earned in the years before the starting year
  int creditsNeeded = 0;
  constexpr bool fullyInsured() const noexcept { return credits >= creditsNeeded; }
  friend constexpr bool operator==(const InsuredStatus&, const InsuredStatus&) noexcept = default;
};

// The status of a benefit starting in `startYear`: the credits earned before it against those needed.
InsuredStatus insuredStatusFor(int startYear, int scheduleBirthYear, const WholeSeries& earningsCents,
                               const WholeSeries& creditAmount) noexcept;

}  // namespace benefits
