/*
 * Drives the main menu and the data menu with scripted keys on a virtual console, then checks what
 * they draw, which item they return and what changes in the program state. A case queues its keys
 * first and then calls the menu, which takes them from that queue. The drawing tests queue none,
 * so the menu stops at its first wait and its screen can be read as it stood. Tests of value entry
 * go through dataMenuRound, where the menu and the chosen action work on the same Program.
 */
#include <gtest/gtest.h>

#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"

namespace annuity {
namespace {

using test_support::returnsBeforeScriptEnds;
using test_support::ScreenRun;
using namespace std::chrono_literals;

// Row 17 of the data menu carries this on its first showing only; row 18 carries PROCEED on both.
const std::string NOTICE = "The data shown is only sample data. Change it as appropriate.";
const std::string PROCEED = "DATA MUST BE ENTERED IN EACH OF THE ABOVE BEFORE YOU CAN PROCEED";

// One DATA MENU and the action of the item chosen there, as the screen loop runs them.
Next dataMenuRound(kit::Ui& ui, Program& program) {
  // The menu is an argument, so it has returned its choice before dispatch starts to act on it.
  return dispatch(ui, program, showDataMenu(ui, program));
}

TEST(MainMenu, LayoutAndBar) {
  ScreenRun run;
  // False means that the menu was still waiting when the keys ran out, as it must with an empty
  // script.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showMainMenu(run.ui); }));
  EXPECT_EQ(run.cells(6, 26, 25), "\xC9" + std::string(23, '\xCD') + "\xBB");
  EXPECT_EQ(run.cells(20, 26, 25), "\xC8" + std::string(23, '\xCD') + "\xBC");
  EXPECT_EQ(run.cells(8, 26, 25), "\xBA     MAIN MENU         \xBA");
  const char* items[] = {"ENTER DATA",   "CALCULATE",     "SHOW CASH FLOW", "PRINT RESULTS",
                         "INSTRUCTIONS", "PROGRAM LOGIC", "ORDERING",       "EXIT TO DOS"};
  // Padding to 14, the length of SHOW CASH FLOW, also checks that blanks follow the shorter names.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(run.cells(10 + i, 32, 14), (std::string(items[i]) + std::string(14, ' ')).substr(0, 14));
  // The bar on item 1 covers columns 31 to 46.
  EXPECT_EQ(run.cell(10, 30).bg, kit::BLACK);
  EXPECT_EQ(run.cell(10, 31).bg, kit::LIGHT_GREY);
  EXPECT_EQ(run.cell(10, 46).bg, kit::LIGHT_GREY);
  EXPECT_EQ(run.cell(10, 47).bg, kit::BLACK);
}

// The loop acts on what a menu returns: each bar gives its own item.
TEST(Menus, EachBarReturnsItsItem) {
  // Listed in screen order: the index is the number of Down presses from the first item, where the
  // bar starts.
  const MainChoice mainItems[] = {
      MainChoice::EnterData,    MainChoice::Calculate,    MainChoice::ShowCashFlow, MainChoice::PrintResults,
      MainChoice::Instructions, MainChoice::ProgramLogic, MainChoice::Ordering,     MainChoice::ExitToDos};
  for (int bar = 0; bar < 8; ++bar) {
    ScreenRun run;
    run.keys.down(bar).enter();
    EXPECT_EQ(showMainMenu(run.ui), mainItems[bar]) << "MAIN MENU bar " << bar + 1;
  }
  // Returning is the first item here, so the five values are reached with one to five Down
  // presses.
  const DataChoice dataItems[] = {DataChoice::ReturnToMainMenu, DataChoice::InitialBalance,
                                  DataChoice::InterestRate,     DataChoice::InflationRate,
                                  DataChoice::RetirementAge,    DataChoice::LifeExpectancy};
  for (int bar = 0; bar < 6; ++bar) {
    ScreenRun run;
    Program program;
    run.keys.down(bar).enter();
    EXPECT_EQ(showDataMenu(run.ui, program), dataItems[bar]) << "DATA MENU bar " << bar + 1;
  }
}

TEST(DataMenu, ValuesNoticeAndFrame) {
  ScreenRun run;
  Program program;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showDataMenu(run.ui, program); }));
  EXPECT_EQ(run.cells(8, 12, 29), "                    DATA MENU");
  struct Value {
    int row, column;
    std::string text;
  };
  // The start columns differ so that each of these values, with its blank on either side, ends in
  // column 72: 65 + 8 - 1 for the balance, 70 + 3 - 1 for the rates. A longer value runs on to the
  // right.
  for (const Value& v : {Value{11, 65, " 500000 "}, Value{12, 70, " 9 "}, Value{13, 70, " 5 "},
                         Value{14, 69, " 65 "}, Value{15, 69, " 85 "}})
    EXPECT_EQ(run.cells(v.row, v.column, static_cast<int>(v.text.size())), v.text) << "row " << v.row;
  EXPECT_EQ(run.cells(17, 8, static_cast<int>(NOTICE.size())), NOTICE);
  EXPECT_EQ(run.cells(18, 8, static_cast<int>(PROCEED.size())), PROCEED);
  // Rows 6 and 20 hold the corners, and the rows between them the upright edge, in columns 5 and
  // 75. 201, 187, 200, 188 and 186 are the bytes written as \xC9, \xBB, \xC8, \xBC and \xBA in the
  // other layout tests.
  for (int r = 6; r <= 20; ++r) {
    EXPECT_EQ(run.cell(r, 5).ch, r == 6 ? 201 : r == 20 ? 200 : 186) << "row " << r;
    EXPECT_EQ(run.cell(r, 75).ch, r == 6 ? 187 : r == 20 ? 188 : 186) << "row " << r;
  }
  // Showing the menu sets this flag in the Program, so a later menu with the same Program leaves
  // the notice out.
  EXPECT_TRUE(program.sampleNoticeShown);
  // The bar of item 1 covers columns 11 to 46.
  EXPECT_EQ(run.cell(10, 10).bg, kit::BLACK);
  EXPECT_EQ(run.cell(10, 11).bg, kit::LIGHT_GREY);
  EXPECT_EQ(run.cell(10, 46).bg, kit::LIGHT_GREY);
  EXPECT_EQ(run.cell(10, 47).bg, kit::BLACK);
}

TEST(DataMenu, SampleNoticeOnlyOnTheFirstDataMenu) {
  ScreenRun run;
  Program program;
  run.keys.down().enter().line("400000");  // an entry, then the DATA MENU again
  // The first round must come back, as the check inside it shows; the second menu finds no keys
  // left, and that is what makes the result false.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] {
    EXPECT_EQ(dataMenuRound(run.ui, program), Next::DataMenu);
    EXPECT_EQ(run.cells(17, 8, static_cast<int>(NOTICE.size())), NOTICE);
    (void)showDataMenu(run.ui, program);
  }));
  EXPECT_EQ(program.data.initialBalance, 400000);
  // Columns 6 to 74, all that lies between the frame's edges, so no remnant of the notice may
  // stay.
  EXPECT_EQ(run.cells(17, 6, 69), std::string(69, ' '));
  EXPECT_EQ(run.cells(18, 8, static_cast<int>(PROCEED.size())), PROCEED);
}

TEST(DataMenu, ValueEntryPromptsInReverseOnRow22) {
  // The item is the menu's number counted from 1, and the member pointer lets one loop check
  // whichever value that item sets.
  struct Case {
    int item;
    int column;
    std::string prompt;
    float AnnuityData::*field;
  };
  const Case cases[] = {
      {2, 15, "Enter your Initial Retirement Fund Balance - ", &AnnuityData::initialBalance},
      {3, 7, "Enter the Interest Rate on your Retirement Fund Balance, %/yr - ",
       &AnnuityData::interestPercent},
      {4, 15, "Enter your assumed Inflation Rate, %/yr - ", &AnnuityData::inflationPercent},
      {5, 15, "Enter your planned Retirement Age, years - ", &AnnuityData::retirementAge},
      {6, 15, "Enter your Life Expectancy Age - ", &AnnuityData::lifeExpectancyAge},
  };
  for (const Case& c : cases) {
    ScreenRun run;
    Program program;
    // Set beforehand, so that the check below proves that the entry itself cleared it.
    program.calculationDone = true;
    std::string rowWhileTyping;
    // Called before every wait. The row and cursor test skips the menu's own waits, and each later
    // call overwrites the text, so what remains is the row with the whole answer typed.
    run.device.onWait = [&](const kit::Console& console) {
      if (console.row() == 22 && console.cursorVisible()) rowWhileTyping = console.rowTextTrimmed(22);
    };
    run.keys.down(c.item - 1).enter().line("12.5");
    EXPECT_EQ(dataMenuRound(run.ui, program), Next::DataMenu);
    EXPECT_EQ(program.data.*c.field, 12.5F) << c.prompt;
    EXPECT_FALSE(program.calculationDone) << c.prompt;
    EXPECT_EQ(rowWhileTyping, std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.prompt + "12.5");
    // The prompt and the echo take the reverse pair; the normal pair is back afterwards.
    const std::size_t echoEnd = static_cast<std::size_t>(c.column) + c.prompt.size() + 4;
    // The 4 in echoEnd is the length of "12.5". For the life expectancy prompt, 33 characters from
    // column 15, the end is 15 + 33 + 4 = 52, so columns 15 to 51 are checked.
    for (std::size_t col = static_cast<std::size_t>(c.column); col < echoEnd; ++col)
      ASSERT_EQ(run.cell(22, static_cast<int>(col)).bg, kit::LIGHT_GREY) << c.prompt << " column " << col;
    EXPECT_EQ(run.ui.console().fg(), kit::LIGHT_GREY);
    EXPECT_EQ(run.ui.console().bg(), kit::BLACK);
  }
}

TEST(DataMenu, EntryEdges) {
  struct Case {
    const char* what;
    std::string typed;
    float stored;
    bool redo;  // "Redo from start" shown before the stored answer
  };
  // A \r inside the typed text ends a first answer that is refused, and the rest answers the
  // repeated prompt. Zero and negative numbers are stored as typed; it is the return to the main
  // menu that rejects them.
  const Case cases[] = {
      {"same value again", "500000", 500000, false},
      {"empty answer", "", 0, false},
      {"negative", "-3", -3, false},
      {"exponent form", "1.5E+08", 1.5e8F, false},
      {"two numbers", "25,000\r7", 7, true},
      {"letters after the number", "12abc\r8", 8, true},
  };
  for (const Case& c : cases) {
    ScreenRun run;
    Program program;
    program.calculationDone = true;
    bool sawRedo = false;
    // Looks after every piece of output and keeps the flag once set, so the message counts even if
    // it has left the screen by the time the round ends.
    run.device.onOutput = [&](const kit::Console& console) {
      for (int r = 20; r <= 24; ++r)
        if (console.rowTextTrimmed(r).find("Redo from start") != std::string::npos) sawRedo = true;
    };
    run.keys.down().enter().line(c.typed);
    EXPECT_EQ(dataMenuRound(run.ui, program), Next::DataMenu) << c.what;
    EXPECT_EQ(program.data.initialBalance, c.stored) << c.what;
    EXPECT_EQ(sawRedo, c.redo) << c.what;
    // Holds for the unchanged 500000 too: any answer discards the calculation, whether or not the
    // value differs.
    EXPECT_FALSE(program.calculationDone) << c.what;
  }
}

TEST(DataMenu, ReturnToMainMenuOnlyWithEveryValueAboveZero) {
  struct Case {
    float AnnuityData::*field;
    float value;
    Next next;
  };
  // One value at a time is replaced in otherwise valid sample data. The limit is strict and
  // applies to the stored number, not to a rounded one: 0 keeps the user in the data menu, while
  // 1e-30 lets them out.
  const Case cases[] = {
      {&AnnuityData::initialBalance, 0, Next::DataMenu},
      {&AnnuityData::interestPercent, -1, Next::DataMenu},
      {&AnnuityData::inflationPercent, 0, Next::DataMenu},
      {&AnnuityData::retirementAge, 0, Next::DataMenu},
      {&AnnuityData::lifeExpectancyAge, -85, Next::DataMenu},
      {&AnnuityData::inflationPercent, 0.0001F, Next::MainMenu},
      {&AnnuityData::initialBalance, 1e-30F, Next::MainMenu},
  };
  for (const Case& c : cases) {
    ScreenRun run;
    Program program;
    program.data.*c.field = c.value;
    program.calculationDone = true;
    run.keys.enter();
    EXPECT_EQ(dataMenuRound(run.ui, program), c.next) << c.value;
    EXPECT_TRUE(program.calculationDone) << "a return changes no calculation";
  }
}

TEST(DataMenu, LongBalanceIsCoveredByTheFrame) {
  ScreenRun run;
  Program program;
  // A float holds this number exactly, and it is long enough to be shown in exponent form.
  program.data.initialBalance = 123456792.0F;
  // The value's first ten characters fill columns 65 to 74, and its plus sign falls on column 75,
  // so the frame has to be drawn after the values. The expected text is split into two literals
  // because the digits 08 would otherwise be read as part of the \xBA escape.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showDataMenu(run.ui, program); }));
  // " 1.234568E+08 " from column 65 reaches column 78; the frame's edge wins in column 75.
  EXPECT_EQ(run.cells(11, 65, 14),
            " 1.234568E\xBA"
            "08 ");
}

}  // namespace
}  // namespace annuity
