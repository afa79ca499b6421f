#pragma once
// Each spouse as the couple's computation counts them, from the same Worker and PIA the report's
// table of starting ages counts, so that a spouse's own record and the household agree with
// `report` for that spouse.

#include <cstdint>
#include <optional>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/household/couple_household.hpp"
#include "benefits/core/law/insured_status.hpp"
#include "benefits/core/payments/own_benefit.hpp"

namespace benefits {

// The first month, from the first at 62 to the first at 70, in which a benefit starting would be
// insured: the credits of the years before that month's year are enough; none when no start is.
std::optional<CalendarMonth> insuredFromMonth(const Worker& worker) noexcept;

// Insured status as the own record shows it: at the start at 70, which counts the most credits
// (credits only add up), so insured when any start is.
InsuredStatus recordInsuredStatus(const Worker& worker) noexcept;

// The household's view of a worker: the months of each start, when insured, the payment stream of
// each start with work stopping after `workUntil` (with the start when none is given), and the PIA
// a death before starting leaves. The functions keep their own copy of the worker; `tables` must
// outlive the result.
CouplePerson couplePersonOf(const Worker& worker, const EditionTables& tables,
                            std::optional<CalendarMonth> workUntil = std::nullopt);

}  // namespace benefits
