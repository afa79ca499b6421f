#pragma once
// The month a retirement benefit starts at each age from 62 to 70 and what that month decides: the
// months of reduction or of delayed credit against the normal-retirement month, the cost-of-living
// increases the benefit for the month has, and the years of earnings it counts (20 CFR 404.311,
// 404.313, 404.409-410). A date of birth given as a year alone (bornInYear) gives every age in
// January of the year of birth + the age, the months of the whole-year computation.

#include "benefits/core/birth_date.hpp"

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

// The cost-of-living increase of a year is in the benefits from its effective month on: June for
// the increases of 1975 to 1982, December from 1983 (the increase of 1983 was put off to December).
int increaseEffectiveMonth(int increaseYear) noexcept;

// The last year whose increase the benefit for `month` has: the year of the month once its
// increase is effective (December; June up to 1982), the year before otherwise. A benefit of a
// worker eligible in year e has the increases of the years e to this one.
int lastIncreaseYear(CalendarMonth month) noexcept;

// The earnings a benefit starting in `firstMonth` counts, and the credits of insured status: those
// of the years before the year it starts.
constexpr int lastEarningsYear(CalendarMonth firstMonth) noexcept {
  return firstMonth.year - 1;
}

}  // namespace benefits
