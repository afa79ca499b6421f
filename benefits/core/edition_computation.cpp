/*
 * Works out a retirement benefit in integer cents from a worker's wages, birth date and the
 * edition's tables. The arithmetic rules stand first as small functions without state.
 * computeEditionBenefit then builds one Worker, takes the amount for the normal-retirement year
 * from piaOfEarningsBefore, and raises it year by year up to the current year. Its last loop
 * figures a row per starting age through ownStartAt and ownBenefitAt, from the same Worker but not
 * from the screen's amount. The tables are read as they stand, so they must be built beforehand.
 */
#include "benefits/core/edition_computation.hpp"

#include <algorithm>

#include "benefits/core/dime_rounding.hpp"
#include "benefits/core/number_rules.hpp"
#include "benefits/core/own_benefit.hpp"
#include "benefits/core/starting_month.hpp"
#include "benefits/core/whole_units.hpp"

namespace benefits {
namespace {

constexpr int LAST_CREDIT_AGE_MONTHS = LAST_CREDIT_AGE * MONTHS_PER_YEAR;

// 5/9 % a month for the first 36 months early: (180 - m) / 180; then 5/12 %: (192 - (m - 36)) / 240.
constexpr int FIRST_REDUCTION_MONTHS = 36;
// The two fractions meet at 36 months early: 144 / 180 and 192 / 240 are both 0.8, so the amount
// has no jump where the monthly rate changes.
constexpr std::int64_t FIRST_REDUCTION_BASE = 180;
constexpr std::int64_t LATER_REDUCTION_BASE = 240;
constexpr std::int64_t LATER_REDUCTION_START = 192;
// A credit in tenths of a per cent a year, per month: the year's rate / 12 over 1000.
constexpr std::int64_t CREDIT_BASE = MONTHS_PER_YEAR * 1'000;

// A row covers the birth years after the previous row's last year up to its own. The rows must
// stay in ascending order, because the lookup takes the first one that fits.
struct CreditRow {
  int lastBirthYear;
  int perYear;  // tenths of a per cent
};
constexpr std::array<CreditRow, 10> CREDIT_BY_BIRTH_YEAR = {{
    {1924, 30},
    {1926, 35},
    {1928, 40},
    {1930, 45},
    {1932, 50},
    {1934, 55},
    {1936, 60},
    {1938, 65},
    {1940, 70},
    {1942, 75},
}};
constexpr int CREDIT_FROM_1943 = 80;

}  // namespace

// Born in 1925, a worker passes the 1924 row and gets 35 from the 1926 row. Years before 1924 also
// get the first row's 30, and 1943 or later matches no row.
int delayedCreditPerYear(int birthYear) noexcept {
  for (const CreditRow& row : CREDIT_BY_BIRTH_YEAR)
    if (birthYear <= row.lastBirthYear) return row.perYear;
  return CREDIT_FROM_1943;
}

std::int64_t indexedEarnings(std::int64_t cents, std::int64_t indexingYearWageIndex,
                             std::int64_t yearWageIndex) noexcept {
  return scaledToNearest(cents, indexingYearWageIndex, yearWageIndex);
}

// Months and cents go into a single divisor so that the rounding happens once. For 35 years it is
// 35 * 12 * 100 = 42,000, and a sum of 210,041,999 cents gives 5,000 dollars, one cent short of
// 5,001.
std::int64_t averageIndexedMonthlyEarnings(std::int64_t sumCents, int computationYears) noexcept {
  return scaledDown(sumCents, 1,
                    static_cast<std::int64_t>(computationYears) * MONTHS_PER_YEAR * CENTS_PER_DOLLAR);
}

// A percentage times whole dollars is already an amount in cents. With bend points 1,000 and
// 2,500, an average of 3,000 gives 90 * 1,000 + 32 * 1,500 + 15 * 500 = 145,500 cents. The bend
// points must be non-negative and in ascending order, since std::clamp is undefined when its upper
// bound lies below its lower one.
std::int64_t formulaAmount(std::int64_t aime, std::int64_t firstBendPoint,
                           std::int64_t secondBendPoint) noexcept {
  const std::int64_t first = std::clamp<std::int64_t>(aime, 0, firstBendPoint);
  const std::int64_t second =
      std::clamp<std::int64_t>(aime - firstBendPoint, 0, secondBendPoint - firstBendPoint);
  const std::int64_t third = std::max<std::int64_t>(aime - secondBendPoint, 0);
  return heldInRange(static_cast<WideInt>(90) * first + static_cast<WideInt>(32) * second +
                     static_cast<WideInt>(15) * third);
}

namespace {

// The factor of a start's reduction or credit as a fraction, so that its product is rounded once.
struct StartingAgeFactor {
  // The defaults make 1 / 1, which leaves the amount of a start exactly at the normal age
  // unchanged.
  std::int64_t numerator = 1;
  std::int64_t divisor = 1;
};

// Negative months are early, positive ones late. A start 48 months early gives 180 / 240, a
// quarter less; one 24 months late for a birth year of 1943 gives (12,000 + 24 * 80) / 12,000,
// which is 1.16.
StartingAgeFactor startingAgeFactor(int monthsFromNormalAge, int birthYear) noexcept {
  if (monthsFromNormalAge < 0) {
    const std::int64_t early = -static_cast<std::int64_t>(monthsFromNormalAge);
    if (early <= FIRST_REDUCTION_MONTHS) return {FIRST_REDUCTION_BASE - early, FIRST_REDUCTION_BASE};
    // The numerator reaches zero at 228 months early and is held there, so a still earlier start
    // cannot make the amount negative.
    return {std::max<std::int64_t>(LATER_REDUCTION_START - (early - FIRST_REDUCTION_MONTHS), 0),
            LATER_REDUCTION_BASE};
  }
  if (monthsFromNormalAge > 0) {
    // The months counted stop at the last credit age, and the inner maximum keeps that limit from
    // going below zero.
    const std::int64_t late = std::min(
        monthsFromNormalAge, std::max(LAST_CREDIT_AGE_MONTHS - normalRetirementAgeMonths(birthYear), 0));
    return {CREDIT_BASE + late * delayedCreditPerYear(birthYear), CREDIT_BASE};
  }
  return {};
}

}  // namespace

// Going down to the cent and then to the dime gives the same result as going to the dime at once.
// For 100,000 cents and 12 months early, 168 / 180 gives 93,333 and then 93,330.
std::int64_t adjustedForStartingAge(std::int64_t cents, int monthsFromNormalAge, int birthYear) noexcept {
  const StartingAgeFactor f = startingAgeFactor(monthsFromNormalAge, birthYear);
  return downTo(scaledDown(cents, f.numerator, f.divisor), CENTS_PER_DIME);
}

std::int64_t adjustedForStartingAgeInMonth(std::int64_t cents, int monthsFromNormalAge, int birthYear,
                                           CalendarMonth month) noexcept {
  // The month decides the direction of rounding; the factor is the same in both cases.
  if (!roundsUpToTheDimeInMonth(month)) return adjustedForStartingAge(cents, monthsFromNormalAge, birthYear);
  const StartingAgeFactor f = startingAgeFactor(monthsFromNormalAge, birthYear);
  // The product is kept whole, because a fraction of a cent dropped here could lose a dime when
  // rounding up. Negative cents become zero, as the ceiling division below holds for non-negative
  // values.
  const WideInt product = static_cast<WideInt>(std::max<std::int64_t>(cents, 0)) * f.numerator;
  const WideInt step = static_cast<WideInt>(f.divisor) * CENTS_PER_DIME;
  // Adding step - 1 before dividing rounds up to the next dime. For 100,000 cents at 168 / 180 the
  // step is 1,800, the quotient 9,334 and the result 93,340, against 93,330 when rounding down.
  return heldInRange((product + step - 1) / step * CENTS_PER_DIME);
}

EditionComputation computeEditionBenefit(const PersonalData& personal, const WageTable& wages,
                                         const EditionTables& tables) noexcept {
  EditionComputation out;
  const Worker worker = workerOf(birthDateOf(personal), wages, personal.futureEarnings, tables);
  const int b = worker.birthYear;
  const int c = indexYear(personal.currentYear, FIRST_WAGE_YEAR, LAST_TABLE_YEAR);
  out.born = worker.born;
  out.birthYear = b;
  out.indexingYear = b + INDEXING_AGE;
  out.eligibilityYear = b + ELIGIBILITY_AGE;
  const int e = out.eligibilityYear;
  // The result screen's amount is the start at the normal-retirement month: the earnings and the
  // credits of the years before its year, as the table's row for that month counts them.
  out.normalRetirement = normalRetirementMonth(worker.born);
  out.firstYearAfterRetirement = out.normalRetirement.year;
  out.elapsedYears = elapsedYearsOf(b);
  out.computationYears = worker.computationYears;
  out.firstBendPoint = tables.firstBendPoint[e];
  out.secondBendPoint = tables.secondBendPoint[e];
  out.lastYearInFile = worker.lastYearInFile;
  out.futureEarnings = personal.futureEarnings;
  // The amount repeated from the file's last year replaces the one entered. With no earnings in
  // the file there is no year to read, and the entered value stays.
  if (personal.futureEarnings.kind == FutureEarnings::Kind::LAST_YEAR && worker.lastYearInFile != 0)
    out.futureEarnings.cents = worker.earnings[worker.lastYearInFile];

  const PiaFigures screen = piaOfEarningsBefore(out.firstYearAfterRetirement, worker, tables);
  out.taxableMaximum = tables.taxableMaximum;
  out.averageWageIndex = tables.averageWageIndex;
  out.cappedWages = screen.capped;
  out.indexedWages = screen.indexed;
  out.bestYears = screen.bestYears;
  out.bestYearsSum = screen.sum;
  out.aime = screen.aime;
  out.formulaAmount = screen.formula;
  out.pia = screen.pia;
  out.insured = insuredStatusFor(out.firstYearAfterRetirement, b, worker.earnings, worker.creditAmount);
  out.increasedPia = out.pia;
  // Each increase works on the amount the previous one left, so the years must run in order. With
  // e = 2012 and c = 2015 the increases of 2012, 2013 and 2014 apply; when e is not before c there
  // are none and the amount stays at the PIA.
  for (int y = e; y < c; ++y) {
    out.increasedPia = increasedInYear(out.increasedPia, tables.increase[y], y);
    out.increases[static_cast<std::size_t>(out.increaseCount++)] = {y, tables.increase[y], out.increasedPia};
  }
  out.monthlyBenefit = out.insured.fullyInsured() ? out.increasedPia / CENTS_PER_DOLLAR : 0;

  for (int age = FIRST_CLAIMING_AGE; age <= LAST_CLAIMING_AGE; ++age) {
    const CalendarMonth first = firstMonthAtAge(worker.born, age);
    const OwnStart start = ownStartAt(worker, first, tables);
    const std::int64_t paid = ownBenefitAt(worker, start, first, tables) / CENTS_PER_DOLLAR;
    // The current year's dollars are those of its months before December: the increases through
    // the year before it. A start before them is the benefit paid in January of the current year;
    // a later start is divided by the projected increases from the current year to it.
    const CalendarMonth currentDollars{c, 1};
    long double factor = 1.0L;
    // Increases of 20,000 and 30,000 millionths make the factor 1.02 * 1.03 = 1.0506, so 1,050
    // dollars paid become 999 in current dollars. A negative table entry counts as zero, and the
    // upper limit keeps the index inside the tables.
    for (int y = c; y <= std::min(lastIncreaseYear(first), LAST_TABLE_YEAR); ++y)
      factor *= 1.0L + static_cast<long double>(std::max<std::int64_t>(tables.increase[y], 0)) / MILLION;
    const std::int64_t inCurrentDollars =
        lastIncreaseYear(first) < c ? ownBenefitAt(worker, start, currentDollars, tables) / CENTS_PER_DOLLAR
                                    : static_cast<std::int64_t>(static_cast<long double>(paid) / factor);
    ClaimingAge row;
    row.age = age;
    row.year = first.year;
    row.month = first.month;
    row.monthsFromNormalAge = start.monthsFromNormalAge;
    row.monthlyBenefit = paid;
    row.monthlyBenefitCurrentDollars = inCurrentDollars;
    row.insured = start.insured.fullyInsured();
    row.credits = start.insured.credits;
    row.creditsNeeded = start.insured.creditsNeeded;
    out.claimingAges.ages[static_cast<std::size_t>(out.claimingAges.count++)] = row;
  }
  return out;
}

}  // namespace benefits
