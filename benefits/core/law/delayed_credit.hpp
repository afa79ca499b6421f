#pragma once
// The delayed-retirement credit: a start after the normal retirement age earns a rate a year by
// the year of birth, 3 % for those born up to 1924 rising by half a point every two years to 8 %
// from 1943 (20 CFR 404.313).

namespace benefits {

// The credit a year, in tenths of a per cent (8 % is 80), by the schedule's year of birth.
int delayedCreditPerYear(int birthYear) noexcept;

}  // namespace benefits
