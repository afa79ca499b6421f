// The cash-flow table as figures: the years it replays, and the table SHOW CASH FLOW can show.

#include "annuity/core/cash_flow_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annuity/core/solver.hpp"
#include "sample_data.hpp"

namespace annuity {
namespace {

using test_support::calculated;
using test_support::sampleData;

// Only whole years count: 65.5 to 85 is 19.5 years and gives 19 rows, and 65 to 66.9 gives one.
// The table and the search must agree on this, or the replay would end on a different balance.
TEST(CashFlowRows, ReplayExactlyTheYearsOfTheSearch) {
  struct Case {
    float retirement, lifeExpectancy;
    std::size_t years;
  };
  const Case cases[] = {{65, 85, 20}, {65.5F, 85, 19}, {65.25F, 84.5F, 19}, {60.7F, 96.2F, 35},
                        {65, 66, 1},  {65, 66.9F, 1},  {50, 120, 70}};
  for (const Case& c : cases) {
    const AnnuityData data = calculated(sampleData(500000, 9, 5, c.retirement, c.lifeExpectancy));
    const std::string label = std::to_string(c.retirement) + " to " + std::to_string(c.lifeExpectancy);
    const std::vector<CashFlowRow> rows = cashFlowRows(data);
    // This has to be an ASSERT, since front() and back() are undefined on an empty vector.
    ASSERT_EQ(rows.size(), c.years) << label;
    EXPECT_EQ(rows.front().age, c.retirement) << label;
    EXPECT_EQ(rows.front().monthlyWithdrawal, data.monthlyWithdrawal) << label;
    // The expected age is added in long double and rounded to float once, which keeps the exact
    // comparison valid for ages such as 60.7 that a float can't hold exactly.
    for (std::size_t i = 1; i < rows.size(); ++i)
      EXPECT_EQ(rows[i].age, static_cast<float>(static_cast<long double>(rows[i - 1].age) + 1)) << label;
    // The replay ends exactly where the search's accepted trial ended: never below zero.
    EXPECT_EQ(rows.back().yearEndBalance, projectBalance(data, data.monthlyWithdrawal)) << label;
    EXPECT_GE(rows.back().yearEndBalance, 0) << label;
  }
  // The first year can be checked by hand: 500000 + 43364 interest - 12 x 3028.73 leaves about
  // 507019. The 98 left after year 20 is the balance of the last fine pass that stayed above zero.
  const std::vector<CashFlowRow> sample = cashFlowRows(calculated(sampleData()));
  EXPECT_EQ(std::trunc(sample[0].interest), 43364);
  EXPECT_EQ(std::trunc(sample[0].monthlyWithdrawal), 3028);
  EXPECT_EQ(std::trunc(sample[0].yearEndBalance), 507019);
  EXPECT_EQ(std::trunc(sample[19].yearEndBalance), 98);
  // Ages the search refuses give no rows.
  EXPECT_TRUE(cashFlowRows(sampleData(500000, 9, 5, 65, 65.5F)).empty());
  EXPECT_TRUE(cashFlowRows(sampleData(500000, 9, 5, 65, 3e7F)).empty());
}

// A stale balance is not a refusal: doubling the withdrawal drives the account below zero, yet the
// table is still delivered, with the flag set. Refused data never carry the flag.
TEST(CashFlowTable, RefusesWhatCannotBeShownAndFlagsAStaleBalance) {
  struct Case {
    const char* what;
    AnnuityData data;
    float withdrawalFactor;  // 1 as calculated; more for a withdrawal found for other data
    Refusal refusal;
    bool stale;
  };
  const Case cases[] = {
      {"sample", sampleData(), 1, Refusal::None, false},
      {"withdrawal doubled", sampleData(), 2, Refusal::None, true},
      {"no year", sampleData(500000, 9, 5, 65, 65), 1, Refusal::NoYearToSimulate, false},
      {"ages too large", sampleData(500000, 9, 5, 65, 3e7F), 1, Refusal::AgeTooLarge, false},
      {"balance overflows", sampleData(500000, 9, 5, 65, 5000), 1, Refusal::OutOfRange, false},
  };
  for (const Case& c : cases) {
    AnnuityData data = c.data;
    // Refused data have no calculated withdrawal, so these cases get a plain 3028 and the refusal
    // must follow from the ages alone.
    data.monthlyWithdrawal = c.refusal == Refusal::None ? calculated(data).monthlyWithdrawal : 3028;
    data.monthlyWithdrawal *= c.withdrawalFactor;
    const CashFlowTable table = cashFlowTable(data);
    EXPECT_EQ(table.refusal, c.refusal) << c.what;
    EXPECT_EQ(table.stale, c.stale) << c.what;
    if (c.refusal == Refusal::None) {
      // Stale data still give every row, as the user is meant to see the figures together with the
      // warning.
      EXPECT_EQ(table.rows.size(), cashFlowRows(data).size()) << c.what;
    } else {
      // Even when the balance overflows partway through the years, no partial table is handed out.
      EXPECT_TRUE(table.rows.empty()) << c.what;
    }
  }
}

}  // namespace
}  // namespace annuity
