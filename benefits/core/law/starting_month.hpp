#pragma once
// The month a retirement benefit starts at each age from 62 to 70 and what that month decides: the
// months of reduction or of delayed credit against the normal-retirement month (20 CFR 404.311,
// 404.313, 404.409-410). Its year decides the earnings and the credits counted (those of the years
// before it) and its month the increases it has (cost_of_living_increases.hpp). A date of birth given as a
// year alone (bornInYear) gives every age in January of the year of birth + the age, the months of the
// whole-year computation.

#include "benefits/core/law/birth_date.hpp"

namespace benefits {

// The first month a benefit is paid at `age` (62 to 70). At 62 the first month the person is 62
// throughout: the month of birth for a birth on the 1st or the 2nd, the month after it otherwise;
// for one who attained 62 before September 1981, the month 62 was attained.
// At 63 to 70 the month the age is attained.
CalendarMonth firstMonthAtAge(const BirthDate& date, int age) noexcept;

// The first month the person is `age` throughout: the month the age is attained when that is on
// the 1st (a birth on the 2nd), the month after it otherwise. A retirement benefit at 62 starts
// so, and a survivor's at 60.
CalendarMonth firstMonthThroughoutAge(const BirthDate& date, int age) noexcept;

// The month the normal retirement age of the schedule's year of birth is attained.
CalendarMonth normalRetirementMonth(const BirthDate& date) noexcept;

// The months from the normal-retirement month to the first month of benefits: negative for a start
// before it (the months of reduction), positive after it (the months of delayed credit, counted at
// most to the month of attaining 70).
int monthsFromNormalRetirement(const BirthDate& date, CalendarMonth firstMonth) noexcept;

}  // namespace benefits
