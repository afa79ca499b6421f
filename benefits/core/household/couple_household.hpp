#pragma once
// A married couple's benefits over every pair of starting ages, 62 to 70 each: the first month
// both are paid, what each is paid then (the own benefit plus the spousal part), what each would
// keep as a survivor, and, for given ages of death, the household's lifetime total. Each person
// comes as a CouplePerson whose own payments are the payment stream (payment_stream.hpp) of each
// start; the couple's rules are in couple_rules.hpp.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/payment_stream.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// One person as the household computation needs them; amounts are cents to the dime.
struct CouplePerson {
  int birthYear = 0;           // as the schedules take it: born on January 1 counts as the year before
  CalendarMonth ageZeroMonth;  // the person attains each age A in the month 12 A months after it
  std::array<CalendarMonth, CLAIMING_AGES> startMonths{};  // the first month of benefits at 62, ... 70
  CalendarMonth normalAgeMonth;                            // the month the normal retirement age is attained
  // The first month a survivor benefit can be paid: the month 60 is attained (no whole-month rule
  // reaches a survivor, RS 00207.009).
  CalendarMonth survivorFirstMonth;
  // The first month of benefits for which the person is insured (the credits of the years before
  // it are enough); none when no start is. Not insured at the own start: no own benefit, the whole
  // spousal part; a worker not insured pays no spousal benefit on the record.
  std::optional<CalendarMonth> insuredFrom;
  // The own payments of a start (any month from the first at 62 to the first at 70) through
  // December of LAST_TABLE_YEAR, with `alsoCharged` withheld by the person's excess earnings
  // beside them (paymentStreamOf).
  std::function<PaymentStream(CalendarMonth start, std::span<const std::int64_t> alsoCharged)> stream;
  // The PIA survivors are paid on when the person dies in `deathMonth` before starting.
  std::function<PiaAtDeath(CalendarMonth deathMonth)> piaAtDeath;
  // `pia` with the increases of the years `firstYear` to the one in force in `month`.
  std::function<std::int64_t(std::int64_t pia, int firstYear, CalendarMonth month)> withIncreases;
};

inline constexpr int COUPLE_PAIRS = CLAIMING_AGES * CLAIMING_AGES;

struct CouplePair {
  std::array<int, 2> ages{};
  CalendarMonth bothPaidFrom;              // the later of the two starts
  std::array<std::int64_t, 2> monthly{};   // whole dollars due in bothPaidFrom: own benefit and spousal part
  std::array<std::int64_t, 2> survivor{};  // whole dollars: each one's payment in the month after
                                           // bothPaidFrom were the other to die then, the survivor
                                           // benefit taken at or after the survivor's full age
  // The same two in today's dollars (coupleInTodaysDollars), figured without projected increases.
  std::array<std::int64_t, 2> monthlyCurrentDollars{};
  std::array<std::int64_t, 2> survivorCurrentDollars{};
  std::int64_t lifetime = 0;  // whole dollars, with ages of death only; today's in coupleInTodaysDollars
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

// The month of death of a person living to the end of `age`: the month `age` + 1 is attained,
// the first month not lived through, for which nothing is paid to them.
CalendarMonth deathMonthAfterAge(const CouplePerson& person, int age) noexcept;

// The month a survivor benefit starts after a death in `deathMonth`, taken as early as it can be:
// the later of the month after the death and the month the survivor attains 60.
CalendarMonth survivorStartAfter(const CouplePerson& survivor, CalendarMonth deathMonth) noexcept;

// The survivor benefit of `survivor` for `month` (from survivorStartAfter on) on the record of
// `deceased`, who started as `deceasedStream` does and died in `deathMonth` (cents, to the dime;
// 0 when the record pays none). The deceased counts as started when the start came before the
// month of death, with the reduction in force then or all the credits of the start; one who had
// not started leaves the PIA figured at the death (piaAtDeath) with the credits of every month
// from the full age to the month before death. The survivor's reduction is that of the survivor
// benefit's start, then the widow(er)'s limit.
std::int64_t survivorBenefitAfterDeath(const CouplePerson& survivor, const CouplePerson& deceased,
                                       const PaymentStream& deceasedStream, CalendarMonth deathMonth,
                                       CalendarMonth month);

// What each of the couple is paid in whole dollars while both live, the two having started in
// `starts` with `ownStreams` the own stream of each start: element k for the month `from` + k,
// `months` elements. Each month the own benefit and the spousal part (the larger of the combined
// amount and the own benefit with its credits), nothing for a check the earnings test withholds,
// the worker's checks withholding the spousal part on the record too; what a year's last withheld
// check exceeded the charge by is paid back after the year and counts as paid for its December.
// Months after the tables' last year are paid as its December. `ownChanges`, when given, holds
// changeMonthsOf each own stream, figured once by a caller that values many pairs.
std::array<std::vector<std::int64_t>, 2> paidWhileBothLive(
    const std::array<CouplePerson, 2>& people, const std::array<CalendarMonth, 2>& starts,
    const std::array<const PaymentStream*, 2>& ownStreams, CalendarMonth from, int months,
    const std::array<const std::vector<CalendarMonth>*, 2>& ownChanges = {});

// The months in which what `stream` pays may change: its first, and each whose figures differ
// from the month before's (a January's recomputation or credits, an increase, the full age, a
// check withheld or paid again).
std::vector<CalendarMonth> changeMonthsOf(const PaymentStream& stream);

// What `person` is paid alone in whole dollars on the own stream `stream` (no spousal part), from
// `from` for `months` months, as paidWhileBothLive counts it: the stream's paidAlone (paid_alone.hpp)
// where the person is insured at its start.
std::vector<std::int64_t> paidAlone(const CouplePerson& person, const PaymentStream& stream,
                                    CalendarMonth from, int months);
// What a dollar paid for a month is worth in the dollars the lifetime totals are summed in.
using DollarsOfMonth = std::function<long double(CalendarMonth month)>;

// Every pair of starting ages. With `livesTo` (each person's age of death) also the lifetime
// totals: each person's payments month by month to the end of that age (the spousal part with the
// later start, each month the larger of the combined amount and the own benefit with its credits,
// less what the earnings test withholds and with what it pays back), then the survivor's: in the
// month of the death the own benefit alone, after it each month the larger of the own benefit
// (once started) and the survivor benefit (from survivorStartAfter). Months after the tables'
// last year are paid as its December. Each month's dollars count at `worth` of the month (one
// each without it); the total is rounded to the dollar at the end.
CoupleHousehold computeCoupleHousehold(const std::array<CouplePerson, 2>& people,
                                       const std::optional<std::array<int, 2>>& livesTo,
                                       const DollarsOfMonth& worth = {});

// The household of the two workers as computeCoupleHousehold figures it, each pair's monthly and
// survivor payments in the dollars of the month paid, and, figured again on the tables without
// projected increases (todays_dollars.hpp), the same two and the lifetime totals, with the best
// pair, in the dollars of `currentYear`.
CoupleHousehold coupleInTodaysDollars(const std::array<Worker, 2>& workers, const EditionTables& tables,
                                      const std::array<std::optional<CalendarMonth>, 2>& workUntil,
                                      int currentYear, const std::optional<std::array<int, 2>>& livesTo);

}  // namespace benefits
