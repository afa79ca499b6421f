// A spouse as the couple's computation counts them: the first month a start would be insured and
// the insured status of the own record. The credits are worked by hand: $100,000 a year is 4 credits
// in every year from 1978 on, and a worker born in 1962 needs 40.
#include <gtest/gtest.h>

#include <optional>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/household/couple_person.hpp"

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
    const CouplePerson person = couplePersonOf(worker, 150000, tables);
    EXPECT_EQ(person.insuredFrom, c.insuredFrom);
    EXPECT_EQ(person.startMonths.front(), (CalendarMonth{2024, 4}));
    EXPECT_EQ(person.startMonths[1], (CalendarMonth{2025, 3}));
    EXPECT_EQ(person.startMonths.back(), (CalendarMonth{2032, 3}));
    // The PIA of the eligibility year has no increase before December of it.
    EXPECT_EQ(person.pia(CalendarMonth{2024, 11}), 150000);
  }
}

}  // namespace
}  // namespace benefits
