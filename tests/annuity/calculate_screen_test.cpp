/*
 * Runs calculateWithdrawal against scripted keys and a simulated clock, then checks the console,
 * the program's data and the screen it asks for next. Accepted data lead through an echo of the
 * input, a search that rewrites row 14 pass by pass, and a result that waits for a key. Refused
 * data lead to a timed error notice and the data menu. Device hooks must be set before the call,
 * because they catch rows that are overwritten or erased before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annuity/core/solver.hpp"
#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"

namespace annuity {
namespace {

using test_support::programWith;
using test_support::sampleData;
using test_support::ScreenRun;
using namespace std::chrono_literals;

// The stored withdrawal keeps its fraction while the screen cuts it off: 3028.7346 appears as
// 3028, where rounding would give 3029.
TEST(CalculateScreen, SampleDataShowsEveryPassAndStatesTheResult) {
  ScreenRun run;
  // Row 14 as each pass ends its line (the cursor then stands at the start of row 15).
  std::vector<std::string> passRows;
  run.device.onOutput = [&](const kit::Console& console) {
    if (console.row() == 15 && console.column() == 1) passRows.push_back(console.rowTextTrimmed(14));
  };
  Program program = programWith(sampleData());
  // By 10 s the echo's three-second pause has run out, so this key answers only the closing pause.
  run.keys.key(kit::charKey(' '), 10s);
  EXPECT_EQ(calculateWithdrawal(run.ui, program), Next::MainMenu);

  EXPECT_TRUE(program.calculationDone);
  EXPECT_NEAR(program.data.monthlyWithdrawal, 3028.7346, 0.0005);
  const std::string echo[] = {
      "Your INPUT DATA is:",
      "",
      "  Initial     Interest      Inflation      Retirement     Life Expectancy",
      "  Amount        Rate          Rate            Age              Age",
      "    $           %/yr          %/yr            yrs              yrs",
      "",
      "  500000         9              5              65               85",
      "",
      "                          ONE MOMENT PLEASE",
      "Doing iterative calculations to find your allowable monthly withdrawal rate.",
      "",
      "         Monthly withdrawal rate        Balance of retirement account",
      "",
  };
  for (int r = 1; r <= 13; ++r)
    EXPECT_EQ(run.row(r), echo[r - 1]) << "row " << r;

  // Indexes 0 to 60 are the coarse passes, 61 to 64 the fine ones and 65 the final row. An ASSERT
  // is needed because the lines below index the vector directly.
  ASSERT_EQ(passRows.size(), 66U);  // 61 coarse, 4 fine, the final row
  const std::string gap(27, ' ');
  // Fine passes change the withdrawal by less than a dollar, so the balance falls by about 280
  // each time while the dollars mostly stay put: 659, 379, 98, then -181. The first negative
  // balance ends the search.
  const std::string fine[] = {
      "                 3028 " + gap + " 659",
      "                 3028 " + gap + " 98",
      "                 3029 " + gap + "-181",
  };
  EXPECT_EQ(passRows[61], fine[0]);
  EXPECT_EQ(passRows[62], "                 3028 " + gap + " 379");
  EXPECT_EQ(passRows[63], fine[1]);
  EXPECT_EQ(passRows[64], fine[2]);
  // The last coarse pass overshoots at 3058 with a negative balance, and the fine passes start
  // again from 3028. Index 49 is the balance's sign position: 17 blanks, 4 digits, 1 blank and the
  // gap of 27 come before it.
  EXPECT_EQ(passRows[60].substr(0, 22), "                 3058 ");
  EXPECT_EQ(passRows[60][49], '-');
  EXPECT_EQ(run.row(14), "                 3028 " + gap + "    0");

  EXPECT_EQ(run.row(15), "");
  EXPECT_EQ(run.row(16), "");
  EXPECT_EQ(run.row(17), "You may withdraw $ 3028 per month over a period of  20 years.");
  EXPECT_EQ(run.row(18), "");
  EXPECT_EQ(run.row(19), "This amount will be increased by your inflation rate of  5 percent per year");
  EXPECT_EQ(run.row(20), "as is shown in the CASH FLOW table.");
  EXPECT_EQ(run.row(23), "Press any key to continue");
  EXPECT_EQ(run.cell(17, 1).fg, kit::WHITE);
  EXPECT_EQ(run.cell(20, 1).fg, kit::WHITE);
  EXPECT_EQ(run.cell(14, 18).fg, kit::LIGHT_GREY);
  EXPECT_EQ(run.cell(23, 1).fg, kit::LIGHT_GREY);
}

// Row 14 is reused by every pass, so a shorter figure has to blank out what the longer one left
// behind.
TEST(CalculateScreen, ShorterFiguresLeaveNoTailOfLongerOnes) {
  ScreenRun run;
  std::vector<std::string> passRows;
  run.device.onOutput = [&](const kit::Console& console) {
    if (console.row() == 15 && console.column() == 1) passRows.push_back(console.rowTextTrimmed(14));
  };
  Program program = programWith(sampleData());
  run.keys.enter();
  (void)calculateWithdrawal(run.ui, program);
  // The coarse pass before the last holds 939; "98" after it must not read "989".
  ASSERT_EQ(passRows.size(), 66U);
  // Taking the row from index 49 to its end includes anything left over after the digits, which a
  // comparison of fixed length would miss.
  EXPECT_EQ(passRows[59].substr(49), " 939");
  EXPECT_EQ(passRows[63].substr(49), " 98");
}

// The sentence gives the period as entered, 84.5 - 65 = 19.5, although the search itself counts
// only the 19 whole years.
TEST(CalculateScreen, FractionalPeriodIsWrittenUnrounded) {
  ScreenRun run;
  Program program = programWith(sampleData(500000, 9, 5, 65, 84.5F));
  run.keys.enter();
  (void)calculateWithdrawal(run.ui, program);
  EXPECT_NE(run.row(17).find("per month over a period of  19.5 years."), std::string::npos) << run.row(17);
}

TEST(CalculateScreen, KeyDuringTheEchoPauseEndsItAndPassesTheClosingPause) {
  ScreenRun run;
  Program program = programWith(sampleData());
  // Pressed 1 s into the three-second echo pause, the key cuts it short but stays queued, and the
  // closing pause then takes it. That is why one key is enough, the total is 1 s and nothing is
  // left pending.
  run.keys.key(kit::charKey('x'), 1s);
  EXPECT_EQ(calculateWithdrawal(run.ui, program), Next::MainMenu);
  EXPECT_EQ(run.elapsed(), 1s);
  EXPECT_EQ(run.keys.pending(), 0U);
}

TEST(CalculateScreen, RefusedDataShowTheErrorAndGoToTheDataMenu) {
  const std::string shortPeriod[] = {
      "       Your Life Expectancy Age must be at least one year greater than your",
      "       Retirement Age."};
  struct Case {
    AnnuityData data;
    std::vector<std::string> reason;  // rows 15 on, broken between words
    // A refused rate keeps a withdrawal found before: SHOW CASH FLOW replays it with its warning.
    bool keepsAFoundWithdrawal;
  };
  // The cases sit on or beyond the limits: equal rates, no year at all, half a year, an age above
  // 2^24 = 16777216, where a float can no longer hold every whole number, and 4935 years, which
  // overflow the amounts.
  const Case cases[] = {
      {sampleData(500000, 5, 5),
       {"       Your Interest Rate must be greater than your Inflation Rate."},
       true},
      {sampleData(500000, 9, 5, 65, 65), {shortPeriod[0], shortPeriod[1]}, false},
      {sampleData(500000, 9, 5, 65, 65.5F), {shortPeriod[0], shortPeriod[1]}, false},
      {sampleData(500000, 9, 5, 65, 2e7F),
       {"       Your ages are too large to count your retirement years one by one."},
       false},
      {sampleData(500000, 9, 5, 65, 5000),
       {"       Your values lead to amounts too large or too small to calculate."},
       false},
  };
  for (const Case& c : cases) {
    // Each refusal runs with and without an earlier withdrawal, because calculationDone may stay
    // set only if there is one to replay and it was the rate that was refused.
    for (const float found : {0.0F, 1234.0F}) {
      ScreenRun run;
      Program program = programWith(c.data);
      program.data.monthlyWithdrawal = found;
      program.calculationDone = true;
      run.keys.enter();  // typed ahead: does not end the pause, and the DATA MENU takes it
      EXPECT_EQ(calculateWithdrawal(run.ui, program), Next::DataMenu) << c.reason[0];
      EXPECT_EQ(program.calculationDone, c.keepsAFoundWithdrawal && found > 0)
          << c.reason[0] << " after " << found << ": otherwise SHOW CASH FLOW comes here again";
      // A refusal leaves the stored withdrawal alone, whether or not calculationDone is cleared.
      EXPECT_EQ(program.data.monthlyWithdrawal, found);
      EXPECT_EQ(run.elapsed(), 3s);
      // The early Enter is still in the queue after the notice, so the next menu receives it.
      EXPECT_EQ(run.ui.readKeyNoWait(), kit::charKey('\r'));
      EXPECT_EQ(run.row(12), "                             ***** ERROR *****");
      for (std::size_t i = 0; i < c.reason.size(); ++i)
        EXPECT_EQ(run.row(15 + static_cast<int>(i)), c.reason[i]);
      // The row just after the reason is 16 for a one-line text and 17 for a two-line one. Row 1
      // must be blank because no echo may remain, and row 23 because this notice has no pause
      // line.
      for (int r : {1, 7, 13, 14, 15 + static_cast<int>(c.reason.size()), 23})
        EXPECT_EQ(run.row(r), "") << "row " << r;
    }
  }
}

TEST(CalculateScreen, LongSearchThatOverflowsIsRefusedAfterTheEcho) {
  // Eleven million years are too many to try before showing anything; the first pass overflows.
  ScreenRun run;
  // 11 million is below 2^24, so the age itself is accepted and the refusal has to come from the
  // search.
  Program program = programWith(sampleData(500000, 9, 5, 65, 11e6F));
  bool echoShown = false;
  // The notice erases the echo, so the echo can only be seen while the screen is waiting.
  run.device.onWait = [&](const kit::Console& console) {
    if (console.rowTextTrimmed(1) == "Your INPUT DATA is:") echoShown = true;
  };
  EXPECT_EQ(calculateWithdrawal(run.ui, program), Next::DataMenu);
  EXPECT_TRUE(echoShown);
  EXPECT_EQ(run.elapsed(), 6s);  // the echo's pause, then the notice's
  EXPECT_EQ(run.row(1), "");
  EXPECT_EQ(run.row(12), "                             ***** ERROR *****");
  EXPECT_EQ(run.row(15), refusalText(Refusal::OutOfRange));
}

TEST(CalculateScreen, ErrorPauseLastsThreeSecondsWithoutAKey) {
  ScreenRun run;
  // Here inflation is above the interest rate rather than equal to it, and with no key scripted
  // the notice has to end by itself.
  Program program = programWith(sampleData(500000, 5, 6));
  EXPECT_EQ(calculateWithdrawal(run.ui, program), Next::DataMenu);
  EXPECT_EQ(run.elapsed(), 3s);
}

}  // namespace
}  // namespace annuity
