#pragma once
// A married couple's benefits over every pair of starting ages, 62 to 70 each: the first month
// both are paid, what each is paid then (the own benefit plus the spousal part), what each would
// keep as a survivor, and, for given ages of death, the household's lifetime total. Each person
// comes as a CouplePerson, filled from the single-person computation; the couple's rules are in
// couple_rules.hpp.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "benefits/core/records.hpp"

namespace benefits {

inline constexpr int NEVER_INSURED = std::numeric_limits<int>::max();

// One person as the household computation needs them. Months are monthIndex numbers
// (couple_rules.hpp); amounts are cents to the dime.
struct CouplePerson {
  int birthYear = 0;     // as the schedules take it: born on January 1 counts as the year before
  int ageZeroMonth = 0;  // the person attains each age A in month ageZeroMonth + 12 A
  std::array<int, CLAIMING_AGES> startMonths{};  // the first month of benefits at 62, 63, ... 70
  int normalAgeMonth = 0;                        // the month the normal retirement age is attained
  int survivorFirstMonth = 0;                    // the first month a survivor benefit can be paid at 60
  // The first month of benefits for which the person is insured (the credits of the years before
  // it are enough); NEVER_INSURED when no start is. Not insured at the own start: no own benefit,
  // the whole spousal part; a worker not insured pays no spousal or survivor benefit on the record.
  int insuredFrom = NEVER_INSURED;
  // The own benefit for benefits starting in `startMonth` (any month from the first at 62 to the
  // first at 70), with the increases to `month`.
  std::function<std::int64_t(int startMonth, int month)> ownBenefit;
  // The PIA with the increases to `month`.
  std::function<std::int64_t(int month)> pia;
};

inline constexpr int COUPLE_PAIRS = CLAIMING_AGES * CLAIMING_AGES;

struct CouplePair {
  std::array<int, 2> ages{};
  int bothPaidFrom = 0;                    // month index: the later of the two starts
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
  int best = 0;  // with ages of death: the pair of the largest total, the earliest ages on a tie
};

inline constexpr int pairIndex(int firstAge, int secondAge) noexcept {
  return (firstAge - FIRST_CLAIMING_AGE) * CLAIMING_AGES + (secondAge - FIRST_CLAIMING_AGE);
}

// The month a person living to `age` is last paid: the last month of that year of age.
int lastMonthPaid(const CouplePerson& person, int age) noexcept;

// Every pair of starting ages. With `livesTo` (each person's age of death) also the lifetime
// totals: each person's payments month by month to the last month paid, then the survivor's from
// the month after the first death (or from the first month at 60, if later), reduced when that is
// before the survivor's full retirement age. Each benefit counts in the dollars of the month it
// starts, without the increases after it.
CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo);

}  // namespace benefits
