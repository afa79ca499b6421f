#include "annuity/cash_flow.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "annuity/screens.hpp"
#include "harness.hpp"
#include "screen/key.hpp"

namespace annuity {
namespace {

using fixture::sampleData;
using fixture::ScreenRun;

const std::string WARNING_1 = "If the balance is significantly less than zero you have probably re-entered";
const std::string WARNING_2 =
    "data since your last calculation.  Go back and Calculate; then redo CASH FLOW.";

// The data as CALCULATE leaves them.
AnnuityData calculated(AnnuityData data) {
  const WithdrawalSearch search = searchWithdrawal(data);
  EXPECT_EQ(search.refusal, Refusal::None);
  data.monthlyWithdrawal = search.withdrawal;
  data.calculationDone = true;
  return data;
}

// The age written at the start of a table half (column 1 or 40), or "" for an empty row there.
std::string ageAt(const ScreenRun& run, int row, int column) {
  std::string text = run.ui.console().rowText(row).substr(static_cast<std::size_t>(column - 1), 4);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(CashFlow, SampleTableAfterCalculate) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData());
  run.keys.enter();
  EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::MainMenu);

  EXPECT_EQ(run.row(1), "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT");
  EXPECT_EQ(run.row(2), "                 Initial Retirement Balance =  500000");
  EXPECT_EQ(run.row(3), "");
  EXPECT_EQ(run.row(4), "     ANNUAL    MONTHLY    YEAR END           ANNUAL    MONTHLY    YEAR END");
  EXPECT_EQ(run.row(5), "AGE INTEREST  WITHDRAWAL  BALANCE       AGE INTEREST  WITHDRAWAL  BALANCE");
  EXPECT_EQ(run.row(6), "");
  EXPECT_EQ(run.row(7), " 65  43364     3028        507019       80   26896     6296        287971");
  EXPECT_EQ(run.row(11), " 69  44777     3681        520215       84   3799      7653        98");
  EXPECT_EQ(run.row(12), " 70  44732     3865        518561");
  EXPECT_EQ(run.row(21), " 79  30766     5996        336633");
  for (int r = 22; r <= 25; ++r)
    EXPECT_EQ(run.row(r), r == 23 ? "Press any key to continue" : "") << "row " << r;
  // Age 69 holds the largest year-end balance of the table.
  for (int r = 7; r <= 21; ++r)
    EXPECT_LE(std::stof(run.row(r).substr(26, 8)), 520215) << "row " << r;
}

TEST(CashFlow, PeriodsFillTheHalvesAsLongAsTheyLast) {
  struct Case {
    float retirement, lifeExpectancy;
    const char* lastLeft;   // age on row 21, or "" when the left half is shorter
    int lastLeftRow;        // row of the last left-half age
    const char* lastRight;  // last age of the right half, "" when it is empty
    int lastRightRow;
  };
  const Case cases[] = {
      {65, 79, "", 20, "", 0},       // 14 years: ages 65 to 78
      {65, 80, "79", 21, "", 0},     // 15 years fill the left half
      {65, 81, "79", 21, "80", 7},   // the 16th year opens the right half
      {65, 96, "79", 21, "95", 22},  // 31 years fill the page
  };
  for (const Case& c : cases) {
    ScreenRun run;
    AnnuityData data = calculated(sampleData(500000, 9, 5, c.retirement, c.lifeExpectancy));
    run.keys.enter();
    EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::MainMenu);
    const std::string label = std::to_string(c.retirement) + " to " + std::to_string(c.lifeExpectancy);
    EXPECT_EQ(ageAt(run, 7, 1), "65") << label;
    EXPECT_EQ(ageAt(run, c.lastLeftRow, 1),
              std::to_string(static_cast<int>(c.retirement) + c.lastLeftRow - 7))
        << label;
    if (c.lastLeftRow < 21) {
      EXPECT_EQ(ageAt(run, c.lastLeftRow + 1, 1), "") << label;
    }
    EXPECT_EQ(ageAt(run, 21, 1), c.lastLeft) << label;
    if (c.lastRightRow > 0) {
      EXPECT_EQ(ageAt(run, c.lastRightRow, 40), c.lastRight) << label;
      if (c.lastRightRow < 22) {
        EXPECT_EQ(ageAt(run, c.lastRightRow + 1, 40), "") << label;
      }
    } else {
      EXPECT_EQ(ageAt(run, 7, 40), "") << label;
    }
    EXPECT_EQ(run.row(23), "Press any key to continue") << label;
    EXPECT_EQ(run.keys.pending(), 0U) << label;
  }
}

TEST(CashFlow, NoWarningRightAfterACalculationWhoseFirstTrialRanDry) {
  for (const float inflation : {0.0F, 0.0001F}) {
    ScreenRun run;
    AnnuityData data = calculated(sampleData(500000, 12, inflation, 65, 91));  // 26 years
    run.keys.enter();
    (void)showCashFlow(run.ui, data);
    EXPECT_EQ(ageAt(run, 17, 40), "90") << inflation;
    EXPECT_GE(std::stof(run.row(17).substr(66)), 0) << inflation;
    // Below the right half only left-half rows (34 columns at most): no warning lines.
    for (int r = 18; r <= 22; ++r)
      EXPECT_EQ(run.row(r), r <= 21 ? run.row(r).substr(0, 34) : "") << inflation << " row " << r;
    EXPECT_EQ(run.row(23), "Press any key to continue") << inflation;
  }
}

TEST(CashFlow, FractionalRetirementAgeCountsWholeAgesAndWarns) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData(500000, 9, 5, 65.5F, 85));
  run.keys.enter();
  (void)showCashFlow(run.ui, data);
  EXPECT_EQ(ageAt(run, 7, 1), "65");
  EXPECT_EQ(ageAt(run, 11, 40), "84");
  // One year more than the search simulated: the table ends below the limit and warns.
  EXPECT_LT(std::stof(run.row(11).substr(66)), -1000);
  EXPECT_EQ(run.row(12), WARNING_1);
  EXPECT_EQ(run.row(13), WARNING_2);
  EXPECT_EQ(ageAt(run, 14, 1), "72");  // the left half goes on below the warning
  EXPECT_EQ(run.row(23), "Press any key to continue");
}

TEST(CashFlow, WarningBelowAFullHalfMeetsThePauseLine) {
  // A stale withdrawal far too high; the warning follows the last row written, with line ends.
  const std::string covered = "Press any key to continue" + WARNING_2.substr(25);
  {
    // 15 years: the left half ends on row 21, the warning takes rows 22 and 23, and the pause line
    // on row 23 covers the start of its second line.
    ScreenRun run;
    AnnuityData data = calculated(sampleData(500000, 9, 5, 65, 80));
    data.monthlyWithdrawal *= 2;
    run.keys.enter();
    (void)showCashFlow(run.ui, data);
    EXPECT_EQ(run.row(22), WARNING_1);
    EXPECT_EQ(run.row(23), covered);
    EXPECT_EQ(run.row(1), "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT");
  }
  {
    // 31 years: the right half ends on row 22; the second warning line is ended on row 24 and
    // scrolls the screen up one row before the pause line is written.
    ScreenRun run;
    AnnuityData data = calculated(sampleData(500000, 9, 5, 65, 96));
    data.monthlyWithdrawal *= 2;
    run.keys.enter();
    (void)showCashFlow(run.ui, data);
    EXPECT_EQ(run.row(22), WARNING_1);
    EXPECT_EQ(run.row(23), covered);
    EXPECT_EQ(run.row(1), "                 Initial Retirement Balance =  500000");
  }
}

TEST(CashFlow, LongPeriodsContinueOnFurtherPages) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData(500000, 9, 5, 50, 120));  // 70 years: 31, 31 and 8
  std::vector<std::string> pages;
  run.device.onWait = [&](const screen::Console& console) {
    if (console.rowTextTrimmed(23) == "Press any key to continue") pages.push_back(console.screenText());
  };
  run.keys.enter(3);
  EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::MainMenu);
  EXPECT_EQ(run.keys.pending(), 0U);
  ASSERT_EQ(pages.size(), 3U);
  // The last page: headings again, ages 112 to 119 in the left half.
  EXPECT_EQ(run.row(5), "AGE INTEREST  WITHDRAWAL  BALANCE       AGE INTEREST  WITHDRAWAL  BALANCE");
  EXPECT_EQ(ageAt(run, 7, 1), "112");
  EXPECT_EQ(ageAt(run, 14, 1), "119");
  EXPECT_EQ(ageAt(run, 15, 1), "");
  EXPECT_EQ(ageAt(run, 7, 40), "");
  // The replay over three pages ends where the search's last accepted trial ended.
  EXPECT_EQ(std::stof(run.row(14).substr(26)), std::trunc(projectBalance(data, data.monthlyWithdrawal)));
  EXPECT_EQ(summarizeCashFlow(data).years, 70);
}

TEST(CashFlow, PagesBreakAfterThirtyOneYears) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData(500000, 9, 5, 50, 120));
  run.keys.enter();  // only the first page's key: the run stops at the second page
  EXPECT_THROW((void)showCashFlow(run.ui, data), screen::ScriptExhausted);
  EXPECT_EQ(ageAt(run, 7, 1), "81");
  EXPECT_EQ(ageAt(run, 21, 1), "95");
  EXPECT_EQ(ageAt(run, 7, 40), "96");
  EXPECT_EQ(ageAt(run, 22, 40), "111");
  EXPECT_EQ(run.row(23), "Press any key to continue");
}

TEST(CashFlow, WithoutACalculationTheCalculateScreenRunsInstead) {
  ScreenRun run;
  AnnuityData data = sampleData();
  run.keys.enter();
  EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::MainMenu);
  EXPECT_EQ(run.row(1), "Your INPUT DATA is:");
  EXPECT_TRUE(data.calculationDone);
  EXPECT_NEAR(data.monthlyWithdrawal, 3028.7346, 0.0005);
}

TEST(CashFlow, StaleDataThatCannotBeTabulatedAreRefused) {
  struct Case {
    float retirement, lifeExpectancy;
    Refusal refusal;
  };
  for (const Case c : {Case{65, 3e7F, Refusal::AgeTooLarge}, Case{65, 5000, Refusal::OutOfRange}}) {
    ScreenRun run;
    AnnuityData data = sampleData(500000, 9, 5, c.retirement, c.lifeExpectancy);
    data.monthlyWithdrawal = 3028;
    data.calculationDone = true;  // as after a refused calculation
    EXPECT_EQ(summarizeCashFlow(data).refusal, c.refusal);
    EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::DataMenu);
    EXPECT_EQ(run.row(12), "                             ***** ERROR *****");
    EXPECT_EQ(run.row(15), refusalText(c.refusal));
  }
}

TEST(CashFlow, StaleDataAfterARefusedRateShowTheOldWithdrawal) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData());
  data.inflationPercent = 9;  // CALCULATE refuses this and leaves the flag set
  run.keys.enter();
  EXPECT_EQ(showCashFlow(run.ui, data), NextScreen::MainMenu);
  EXPECT_EQ(run.row(7).substr(0, 18), " 65  43364     302");
  EXPECT_EQ(run.row(12), WARNING_1);
}

}  // namespace
}  // namespace annuity
