#include <gtest/gtest.h>

#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"

namespace annuity {
namespace {

using test_support::returnsBeforeScriptEnds;
using test_support::ScreenRun;
using namespace std::chrono_literals;

// Keys that bring a fresh run past the title chart and the GENERAL INSTRUCTIONS to the MAIN MENU.
void startToMainMenu(kit::VirtualDevice& keys) {
  keys.enter(2);
}

// Chooses MAIN MENU item n (1 to 8), the bar starting on item 1.
void mainMenuItem(kit::VirtualDevice& keys, int n) {
  keys.down(n - 1).enter();
}

bool onMainMenu(const ScreenRun& run) {
  return run.cells(8, 32, 9) == "MAIN MENU";
}
bool onDataMenu(const ScreenRun& run) {
  return run.cells(8, 32, 9) == "DATA MENU";
}

TEST(Program, StartsWithTheChartAndTheInstructionsThenTheMainMenu) {
  ScreenRun run;
  startToMainMenu(run.keys);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_TRUE(onMainMenu(run));
  EXPECT_EQ(run.keys.pending(), 0U);
}

TEST(Program, SampleRoadCalculateThenCashFlow) {
  ScreenRun run;
  std::vector<std::string> screens;  // each screen as it waits for its closing key
  run.device.onWait = [&](const kit::Console& console) {
    if (console.rowTextTrimmed(23) == "Press any key to continue") screens.push_back(console.screenText());
  };
  startToMainMenu(run.keys);
  mainMenuItem(run.keys, 2);
  run.keys.enter();
  mainMenuItem(run.keys, 3);
  run.keys.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_TRUE(onMainMenu(run));
  ASSERT_EQ(screens.size(), 4U);  // chart, instructions, CALCULATE, SHOW CASH FLOW
  const std::string gap(27, ' ');
  EXPECT_NE(screens[2].find("\n  500000         9              5              65               85\n"),
            std::string::npos);
  EXPECT_NE(
      screens[2].find("\n                 3028 " + gap + "    0\n\n\nYou may withdraw $ 3028 per month"),
      std::string::npos);
  for (const char* row : {" 65  43364     3028        507019       80   26896     6296        287971",
                          " 69  44777     3681        520215       84   3799      7653        98",
                          " 79  30766     5996        336633"})
    EXPECT_NE(screens[3].find(std::string("\n") + row + "\n"), std::string::npos) << row;
}

TEST(Program, ShowCashFlowFirstRunsTheCalculationInstead) {
  ScreenRun run;
  startToMainMenu(run.keys);
  mainMenuItem(run.keys, 3);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_EQ(run.row(1), "Your INPUT DATA is:");
  EXPECT_EQ(run.row(23), "Press any key to continue");
}

TEST(Program, EntryForcesACalculationBeforeTheTable) {
  struct Case {
    bool entry;                 // a value typed in the DATA MENU (the same one again)
    const char* afterCashFlow;  // row 1 once SHOW CASH FLOW is chosen
  };
  for (const Case c : {Case{true, "Your INPUT DATA is:"},
                       Case{false, "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT"}}) {
    ScreenRun run;
    startToMainMenu(run.keys);
    mainMenuItem(run.keys, 2);  // CALCULATE
    run.keys.enter();           // its closing pause
    mainMenuItem(run.keys, 1);  // ENTER DATA
    if (c.entry) run.keys.down(3).enter().line("5");
    run.keys.enter();  // Return to MAIN MENU
    mainMenuItem(run.keys, 3);
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
    EXPECT_EQ(run.row(1), c.afterCashFlow);
  }
}

TEST(Program, AfterARefusalShowCashFlowCalculatesAgainInsteadOfShowingATable) {
  struct Case {
    int item;           // DATA MENU item changed after a first, accepted calculation
    const char* value;  // the value that CALCULATE refuses
  };
  for (const Case c : {Case{6, "65"}, Case{6, "65.5"}}) {
    ScreenRun run;
    int errorScreens = 0;
    bool tableShown = false;
    run.device.onWait = [&](const kit::Console& console) {
      if (console.rowTextTrimmed(12) == "                             ***** ERROR *****") ++errorScreens;
      if (console.rowTextTrimmed(1) == "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT")
        tableShown = true;
    };
    startToMainMenu(run.keys);
    mainMenuItem(run.keys, 2);  // CALCULATE on the sample data
    run.keys.enter();
    mainMenuItem(run.keys, 1);
    run.keys.down(c.item - 1).enter().line(c.value);
    run.keys.enter();           // Return to MAIN MENU
    mainMenuItem(run.keys, 2);  // the error notice, then the DATA MENU
    run.keys.wait(3s).enter();  // Return to MAIN MENU, after the notice's 3 seconds
    mainMenuItem(run.keys, 3);  // SHOW CASH FLOW: CALCULATE again, and its notice
    run.keys.wait(3s);
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); })) << c.value;
    EXPECT_EQ(errorScreens, 2) << c.value;
    EXPECT_FALSE(tableShown) << c.value;
    EXPECT_TRUE(onDataMenu(run)) << c.value;
  }
}

// A refused rate after an accepted calculation keeps the one road to a table of changed data: it
// replays the withdrawal found before, and the warning sends the user back to CALCULATE. Without a
// withdrawal found before, there is nothing to replay and CALCULATE runs again instead.
TEST(Program, ARefusedRateShowsTheEarlierWithdrawalWithTheWarning) {
  for (const bool calculatedFirst : {true, false}) {
    ScreenRun run;
    int errorScreens = 0;
    bool tableShown = false;
    bool warningShown = false;
    run.device.onWait = [&](const kit::Console& console) {
      if (console.rowTextTrimmed(12) == "                             ***** ERROR *****") ++errorScreens;
      for (int r = 7; r <= 22; ++r)
        if (console.rowTextTrimmed(r).starts_with("If the balance is significantly less than zero"))
          warningShown = true;
      if (console.rowTextTrimmed(1) == "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT")
        tableShown = true;
    };
    startToMainMenu(run.keys);
    if (calculatedFirst) {
      mainMenuItem(run.keys, 2);  // CALCULATE on the sample data
      run.keys.enter();
    }
    mainMenuItem(run.keys, 1);
    run.keys.down(3).enter().line("9");  // inflation equal to the interest rate
    run.keys.enter();                    // Return to MAIN MENU
    mainMenuItem(run.keys, 2);           // the error notice, then the DATA MENU
    run.keys.wait(3s).enter();           // Return to MAIN MENU
    mainMenuItem(run.keys, 3);           // SHOW CASH FLOW
    if (calculatedFirst) {
      run.keys.enter();  // past the table
    } else {
      run.keys.wait(3s);  // CALCULATE's notice again
    }
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); })) << calculatedFirst;
    EXPECT_EQ(errorScreens, calculatedFirst ? 1 : 2) << calculatedFirst;
    EXPECT_EQ(tableShown, calculatedFirst);
    EXPECT_EQ(warningShown, calculatedFirst);
  }
}

TEST(Program, ZeroValueKeepsTheDataMenuUntilCorrected) {
  ScreenRun run;
  startToMainMenu(run.keys);
  mainMenuItem(run.keys, 1);
  run.keys.down(4).enter().line("");  // retirement age 0
  run.keys.enter();                   // refused return
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_TRUE(onDataMenu(run));
  EXPECT_EQ(run.cells(14, 69, 3), " 0 ");

  ScreenRun fixed;
  startToMainMenu(fixed.keys);
  mainMenuItem(fixed.keys, 1);
  fixed.keys.down(4).enter().line("").enter();  // refused
  fixed.keys.down(4).enter().line("60").enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(fixed.ui); }));
  EXPECT_TRUE(onMainMenu(fixed));
}

TEST(Program, EveryInformationScreenReturnsToTheMainMenu) {
  struct Case {
    int item;
    int keys;  // keys the screen takes before the MAIN MENU
  };
  for (const Case c : {Case{4, 1}, Case{6, 2}, Case{7, 3}, Case{5, 3}}) {
    ScreenRun run;
    startToMainMenu(run.keys);
    mainMenuItem(run.keys, c.item);
    run.keys.enter(c.keys);
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); })) << c.item;
    EXPECT_TRUE(onMainMenu(run)) << c.item;
  }
}

TEST(Program, ExitToDosEndsTheRun) {
  ScreenRun run;
  startToMainMenu(run.keys);
  mainMenuItem(run.keys, 8);
  EXPECT_TRUE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_EQ(run.cells(15, 10, 52), "You have now been returned to the DOS command level.");
}

TEST(Program, ManyChoicesInOneRun) {
  ScreenRun run;
  startToMainMenu(run.keys);
  for (int i = 0; i < 300; ++i) {
    mainMenuItem(run.keys, 1);
    run.keys.enter();  // straight back
    mainMenuItem(run.keys, 4);
    run.keys.enter();
  }
  mainMenuItem(run.keys, 8);
  EXPECT_TRUE(returnsBeforeScriptEnds([&] { runAnnuity(run.ui); }));
  EXPECT_EQ(run.keys.pending(), 0U);
}

}  // namespace
}  // namespace annuity
