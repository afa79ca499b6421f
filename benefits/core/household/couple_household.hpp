#pragma once
// A married couple's benefits over every pair of starting ages, 62 to 70 each: the first month
// both are paid, what each is paid then (the own benefit plus the spousal part), what each would
// keep as a survivor, and, for given ages of death, the household's lifetime total. Each person
// comes as a CouplePerson, filled from the single-person computation; the couple's rules are in
// couple_rules.hpp.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// One person as the household computation needs them; amounts are cents to the dime.
struct CouplePerson {
  int birthYear = 0;           // as the schedules take it: born on January 1 counts as the year before
  CalendarMonth ageZeroMonth;  // the person attains each age A in the month 12 A months after it
  std::array<CalendarMonth, CLAIMING_AGES> startMonths{};  // the first month of benefits at 62, ... 70
  CalendarMonth normalAgeMonth;                            // the month the normal retirement age is attained
  CalendarMonth survivorFirstMonth;  // the first month a survivor benefit can be paid at 60
  // The first month of benefits for which the person is insured (the credits of the years before
  // it are enough); none when no start is. Not insured at the own start: no own benefit, the whole
  // spousal part; a worker not insured pays no spousal or survivor benefit on the record.
  std::optional<CalendarMonth> insuredFrom;
  // The own benefit for benefits starting in `startMonth` (any month from the first at 62 to the
  // first at 70), with the increases to `month`.
  std::function<std::int64_t(CalendarMonth startMonth, CalendarMonth month)> ownBenefit;
  // The PIA with the increases to `month`.
  std::function<std::int64_t(CalendarMonth month)> pia;
};

inline constexpr int COUPLE_PAIRS = CLAIMING_AGES * CLAIMING_AGES;

struct CouplePair {
  std::array<int, 2> ages{};
  CalendarMonth bothPaidFrom;              // the later of the two starts
  std::array<std::int64_t, 2> monthly{};   // whole dollars in bothPaidFrom: own benefit and spousal part
  std::array<std::int64_t, 2> survivor{};  // whole dollars: each one's payment were the other to die in
                                           // bothPaidFrom, the survivor benefit taken at or after the
                                           // survivor's full retirement age
  std::int64_t lifetime = 0;               // whole dollars, with ages of death only
};

struct CoupleHousehold {
  std::array<CouplePair, COUPLE_PAIRS> pairs{};  // pairIndex(first person's age, spouse's age)
  bool withLifetime = false;
  std::array<int, 2> livesTo{};
  // With ages of death: the pair of the largest total; of equal totals the one with the first
  // person's earlier age, then the spouse's earlier age.
  int best = 0;
};

inline constexpr int pairIndex(int firstAge, int secondAge) noexcept {
  return (firstAge - FIRST_CLAIMING_AGE) * CLAIMING_AGES + (secondAge - FIRST_CLAIMING_AGE);
}

// The month a person living to `age` is last paid: the last month of that year of age.
CalendarMonth lastMonthPaid(const CouplePerson& person, int age) noexcept;

// Every pair of starting ages. With `livesTo` (each person's age of death) also the lifetime
// totals: each person's payments month by month to the last month paid, then the survivor's from
// the month after the first death (or from the first month at 60, if later), reduced when that is
// before the survivor's full retirement age. Each benefit counts in the dollars of the month it
// starts, without the increases after it.
CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo);

}  // namespace benefits
