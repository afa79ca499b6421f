#pragma once
// What SHOW CASH FLOW shares with its tests: the limit below which the table's final balance shows
// the stale-data warning. The rows themselves come from cashFlowRows.

namespace annuity {

inline constexpr float STALE_BALANCE_LIMIT = -1000.0F;

}  // namespace annuity
