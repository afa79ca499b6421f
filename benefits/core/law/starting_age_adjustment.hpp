#pragma once
// The adjustment of a benefit for its starting age: reduced by 5/9 % a month for the first 36
// months before the normal retirement age and 5/12 % a month beyond (20 CFR 404.410), or raised by
// the year of birth's delayed credit (delayed_credit.hpp) for each month after it; down to the dime.

#include <cstdint>

#include "benefits/core/law/calendar_month.hpp"

namespace benefits {

// The amount (cents) for a start `monthsFromNormalAge` months from the normal retirement age, as
// monthsFromNormalRetirement (starting_month.hpp) counts them: negative early, positive late.
std::int64_t adjustedForStartingAge(std::int64_t cents, int monthsFromNormalAge, int birthYear) noexcept;
// The same amount as paid for `month`: before June 1982 rounded up to the dime, as the PIA and the
// increases of those months were, from it on down.
std::int64_t adjustedForStartingAgeInMonth(std::int64_t cents, int monthsFromNormalAge, int birthYear,
                                           CalendarMonth month) noexcept;

}  // namespace benefits
