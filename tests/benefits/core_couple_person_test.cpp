// A spouse as the couple's computation counts them: the first month a start would be insured and
// the insured status of the own record. The credits are worked by hand: $100,000 a year is 4 credits
// in every year from 1978 on, and a worker born in 1962 needs 40.
#include <gtest/gtest.h>

#include <optional>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/household/couple_person.hpp"
#include "benefits/core/law/early_death.hpp"

namespace benefits {
namespace {

struct Case {
  const char* what;
  int firstYear, lastYear;                   // $100,000 each year
  std::optional<CalendarMonth> insuredFrom;  // none when never insured
  int recordCredits;
  bool recordInsured;
};

TEST(CouplePerson, IsInsuredFromTheFirstMonthWhoseYearFollowsTheFortiethCredit) {
  // Born March 15, 1962: 62 throughout from April 2024, 70 in March 2032.
  const BirthDate born{1962, 3, 15};
  PersonalData personal;
  personal.dataYear = 2026;
  personal.birthYear = 1962.0F;
  personal.birthDate = born;
  personal.currentYear = 2026.0F;
  BenefitTables chosen;
  buildBenefitTables(chosen, personal);
  const EditionTables& tables = *wholeCentTables(chosen);
  const Case cases[] = {
      // 36 credits before 2024, 40 before 2025: the starts from January 2025 on.
      {"the fortieth credit in 2024", 2015, 2024, CalendarMonth{2025, 1}, 40, true},
      // 40 credits long before 62: the first start already.
      {"insured before 62", 1990, 1999, CalendarMonth{2024, 4}, 40, true},
      // The fortieth credit in 2031: only the start at 70, in March 2032, is insured.
      {"insured at 70 only", 2022, 2031, CalendarMonth{2032, 1}, 40, true},
      {"24 credits, never insured", 2015, 2020, std::nullopt, 24, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WageTable wages;
    for (int y = c.firstYear; y <= c.lastYear; ++y)
      wages[y] = 100000.0F;
    const Worker worker = workerOf(born, wages, FutureEarnings{}, tables);
    EXPECT_EQ(insuredFromMonth(worker), c.insuredFrom);
    const InsuredStatus record = recordInsuredStatus(worker);
    EXPECT_EQ(record.credits, c.recordCredits);
    EXPECT_EQ(record.creditsNeeded, 40);
    EXPECT_EQ(record.fullyInsured(), c.recordInsured);
    const CouplePerson person = couplePersonOf(worker, tables);
    EXPECT_EQ(person.insuredFrom, c.insuredFrom);
    EXPECT_EQ(person.startMonths.front(), (CalendarMonth{2024, 4}));
    EXPECT_EQ(person.startMonths[1], (CalendarMonth{2025, 3}));
    EXPECT_EQ(person.startMonths.back(), (CalendarMonth{2032, 3}));
    // A survivor benefit can be paid from the month 60 is attained, March 2022.
    EXPECT_EQ(person.survivorFirstMonth, (CalendarMonth{2022, 3}));
  }
}

// A death before the year of 62 figures the PIA for the year of death: elapsed years from the year
// after 21 (or 1951) to the year before death, less 5, at least 2; credits needed one a year, 6 to 40.
TEST(EarlyDeath, CountsTheYearsToTheYearOfDeath) {
  struct Case {
    int birthYear, deathYear;
    int eligibility, indexing, computation, needed;
  };
  const Case cases[] = {
      {1980, 2026, 2026, 2024, 19, 24},  // elapsed 2002-2025
      {1960, 2010, 2010, 2008, 23, 28},  // elapsed 1982-2009
      {1980, 2005, 2005, 2003, 2, 6},    // elapsed 3: the floors
      {1960, 2070, 2070, 2068, 83, 40},  // not before 62, but the counts hold their caps
  };
  for (const Case& c : cases) {
    const RecordAtEarlyDeath r = recordAtEarlyDeath(c.birthYear, c.deathYear);
    EXPECT_EQ(r.eligibilityYear, c.eligibility) << c.birthYear << " " << c.deathYear;
    EXPECT_EQ(r.indexingYear, c.indexing) << c.birthYear << " " << c.deathYear;
    EXPECT_EQ(r.computationYears, c.computation) << c.birthYear << " " << c.deathYear;
    EXPECT_EQ(r.creditsNeeded, c.needed) << c.birthYear << " " << c.deathYear;
  }
  EXPECT_TRUE(diesBeforeEligibilityYear(1980, 2041));
  EXPECT_FALSE(diesBeforeEligibilityYear(1980, 2042));
}

// Born 1980-06-15, earning the wage index of each year 2002-2023 and dying in July 2026: indexed to
// 2024 every year is AWI(2024), $69,846.57, so the best 19 give an AIME of $5,820 (5,820.55 down);
// with 2026's bend points, $1,286 and $7,749: 1,157.40 + 0.32 x 4,534 = 2,608.28, to the dime
// $2,608.20. The survivor, born 1966-03-15 (60 in March 2026, survivor full age 67 in March 2033),
// takes it from August 2026, 79 of 84 months early: less 2,608.20 x 28.5 % x 79 / 84 = 699.09, up to
// the dime 699.10: $1,909.10.
TEST(CouplePerson, ADeathBefore62LeavesThePiaOfTheYearOfDeath) {
  PersonalData personal;
  personal.dataYear = 2026;
  personal.birthYear = 1980.0F;
  personal.birthDate = {1980, 6, 15};
  personal.currentYear = 2026.0F;
  personal.inflationRate = 0.025F;
  BenefitTables chosen;
  buildBenefitTables(chosen, personal);
  const EditionTables& tables = *wholeCentTables(chosen);
  WageTable wages;
  for (int y = 2002; y <= 2023; ++y)
    wages[y] = static_cast<float>(tables.averageWageIndex[y]) / 100.0F;
  const Worker worker = workerOf({1980, 6, 15}, wages, FutureEarnings{}, tables);
  const PiaAtDeath atDeath = piaAtDeath(worker, {2026, 7}, tables);
  EXPECT_EQ(atDeath.pia, 260820);
  EXPECT_EQ(atDeath.firstIncreaseYear, 2026);
  EXPECT_EQ(atDeath.insured, (InsuredStatus{88, 24}));

  const CouplePerson deceased = couplePersonOf(worker, tables);
  WageTable none;
  const CouplePerson survivor =
      couplePersonOf(workerOf({1966, 3, 15}, none, FutureEarnings{}, tables), tables);
  EXPECT_EQ(survivor.survivorFirstMonth, (CalendarMonth{2026, 3}));
  EXPECT_EQ(survivorStartAfter(survivor, {2026, 7}), (CalendarMonth{2026, 8}));
  const PaymentStream planned = deceased.stream(deceased.startMonths.front(), {});
  EXPECT_EQ(survivorBenefitAfterDeath(survivor, deceased, planned, {2026, 7}, {2026, 8}), 190910);
}

// The 2026 edition at 2.5 % a year: the increase of December 2025 (2.8 %) is published, those from
// December 2026 on projected. Without them a payment from January 2026 on is in 2026's dollars.
TEST(TodaysDollars, TakesAPaymentToTheCurrentYearsDollars) {
  EditionTables tables;
  buildEditionTables(tables, 2026, 0.025F);
  const EditionTables steady = projectedWithoutInflation(tables);
  EXPECT_EQ(steady.increase[2025], 28'000);
  EXPECT_EQ(steady.increase[2026], 0);
  EXPECT_EQ(steady.increase[2040], 0);
  EXPECT_EQ(tables.increase[2026], 25'000);
  struct Case {
    CalendarMonth month;
    int currentYear;
    long double factor;
  };
  const Case cases[] = {
      {{2026, 5}, 2026, 1.0L},
      {{2031, 12}, 2026, 1.0L},             // no projected increase in the figures
      {{2025, 6}, 2026, 1.028L},            // the published increase of December 2025 since
      {{2025, 12}, 2026, 1.0L},             // December 2025 has it
      {{2024, 11}, 2026, 1.025L * 1.028L},  // 2.5 % of December 2024 and 2.8 %
      {{2030, 1}, 2028, 1.025L * 1.025L},   // 2026's dollars to 2028's by the projection
  };
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(todaysDollarsFactor(c.month, c.currentYear, tables)),
                static_cast<double>(c.factor), 1e-12)
        << c.month.year << "-" << c.month.month << " in " << c.currentYear;
}

}  // namespace
}  // namespace benefits
