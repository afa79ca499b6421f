#pragma once
// The couple's expected lifetime value of every pair of starting months, from the household's own
// rules: each spouse's payments while both live (own benefit, spousal part, the earnings test),
// alone, and as a survivor by the deceased's start and month of death, each month in the dollars of
// the current year, weighted by the two independent lives and discounted at a real rate
// (couple_expected_value.hpp has the method).

#include <array>
#include <optional>
#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/household/couple_expected_value.hpp"
#include "benefits/core/household/couple_household.hpp"
#include "mortality/life_table.hpp"

namespace benefits {

struct CoupleValueAssumptions {
  std::array<mortality::Sex, 2> sex{};
  double discountPercent = 0.0;  // a real rate, % a year
  CalendarMonth asOf;            // both alive on its first day; at or after both months of birth
  int currentYear = 0;           // the dollars the values are in
};

// The couple as the expected-value engine takes it: starts numbered for each spouse over the months
// from the first at 62 to the first at 70 that are not before the as-of month. `people` must be
// figured on projectedWithoutInflation(`tables`) (todays_dollars.hpp), `tables` being the edition's
// own, whose increases take each month to the current year's dollars; both must outlive the result,
// whose BothAlivePayments reads them.
struct CoupleClaimingInputs {
  std::array<std::vector<CalendarMonth>, 2> starts;
  CoupleClaiming claiming;
};
CoupleClaimingInputs coupleClaimingOf(const std::array<CouplePerson, 2>& people, const EditionTables& tables,
                                      const CoupleValueAssumptions& assumptions);

struct CoupleValues {
  CoupleValueAssumptions assumptions;
  std::array<std::vector<CalendarMonth>, 2> starts;  // each spouse's starts that are not past
  std::vector<double> values;                        // starts[0].size() x starts[1].size(), row by row
  std::optional<PairValue> best;                     // none when either has no start left
  std::array<double, 2> lifeExpectancy{};            // years, at the as-of month
  std::array<CalendarMonth, 2> ageZero{};            // CouplePerson::ageZeroMonth of each

  // The value of the pair of start months, none when either is past.
  std::optional<double> valueOf(CalendarMonth first, CalendarMonth second) const noexcept;
};

// The value of every pair of starts and the best.
CoupleValues computeCoupleValues(const std::array<CouplePerson, 2>& people, const EditionTables& tables,
                                 const CoupleValueAssumptions& assumptions);

}  // namespace benefits
