// The title screen, the instructions, the MAIN MENU with its dispatch, the information pages and
// the exit screen.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "screen_support.hpp"

namespace benefits {
namespace {

using test_support::returnsBeforeScriptEnds;
using test_support::ScriptedRun;
using namespace std::chrono_literals;
using kit::charKey;
using kit::extendedKey;

// Drives the title, menu, information and exit screens with scripted keys on a virtual console and
// compares what they leave on it. Each test scripts its keys in a ScriptedRun, calls the code
// inside returnsBeforeScriptEnds and then reads the console. True means that the call returned,
// false that it still wanted input when the script ran out, so a test stops at a page by scripting
// no further key. Title, information and exit screens hand back a Next, and runProgram takes one
// as its starting menu, so its tests can cross several menus in one script. Pauses run on the
// scripted device's clock, which makes elapsed() exact.
TEST(TitleScreen, ShowsNameVersionMakerInsideTheFrameThenAsks) {
  ScriptedRun r;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showTitleScreen(r.ui); }));
  EXPECT_EQ(r.at(8, 23, 7), "MERIDOX");
  EXPECT_EQ(r.at(9, 33, 13), "Version 1992 ");
  EXPECT_EQ(r.at(11, 34, 11), "Produced by");
  EXPECT_EQ(r.at(12, 32, 9), "Tollimere");
  // Numbers are printed with a blank in front, where a minus sign would stand, and another behind.
  // The search therefore includes both blanks, and other tests here look for the year in the same
  // form.
  EXPECT_NE(r.at(14, 25, 35).find(" 1992 "), std::string::npos) << r.row(14);
  EXPECT_EQ(r.at(6, 20, 41), "╔═══════════════════════════════════════╗");
  EXPECT_EQ(r.at(16, 20, 41), "╚═══════════════════════════════════════╝");
  for (int row = 7; row <= 15; ++row) {
    EXPECT_EQ(r.at(row, 20, 1), "║") << row;
    EXPECT_EQ(r.at(row, 60, 1), "║") << row;
  }
  EXPECT_EQ(r.row(20), "         Would you like to review the General Instructions? (Y/N)");
  // The highlight covers the question and not the indent. The 56 characters of text start at
  // column 10, so the last reversed column is 10 + 56 - 1 = 65 and column 66 is back to normal.
  EXPECT_TRUE(r.reverseAt(20, 10));
  EXPECT_TRUE(r.reverseAt(20, 65));
  EXPECT_FALSE(r.reverseAt(20, 66));
  // With no key in the script the pause runs its full two seconds before the question is asked.
  // The two key tests below depend on this length.
  EXPECT_EQ(r.dev.elapsed(), 2s);
}

struct TitleAnswer {
  const char* name;
  kit::Key key;
  bool instructions;
};

class TitleAnswers : public ::testing::TestWithParam<TitleAnswer> {};

TEST_P(TitleAnswers, OnlyYInEitherCaseShowsTheInstructions) {
  ScriptedRun r;
  // Three seconds is longer than the two-second pause, so the key arrives when the question is
  // already on the screen. A shorter wait would test the cut pause instead.
  r.dev.wait(3s).key(GetParam().key);
  Next next{};
  // The instructions wait for a key the script does not hold; the MAIN MENU is named at once.
  EXPECT_EQ(returnsBeforeScriptEnds([&] { next = showTitleScreen(r.ui); }), !GetParam().instructions);
  // When the instructions appear the call never finishes, so next keeps its initial value and
  // means nothing. That is why only the other branch looks at it.
  if (GetParam().instructions) {
    EXPECT_EQ(r.row(1), "                        GENERAL INSTRUCTIONS");
    EXPECT_EQ(r.row(23), "Press any key to continue");
  } else {
    EXPECT_EQ(next, Next::MainMenu);
    EXPECT_EQ(r.at(8, 23, 7), "MERIDOX");  // the title is still shown: no page came between
  }
}

// Besides N, the list has keys that a menu would act on: Enter, Escape and an arrow. Here they
// count as a plain no. The names become part of the test names, so they must be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, TitleAnswers,
                         ::testing::Values(TitleAnswer{"upper_Y", charKey('Y'), true},
                                           TitleAnswer{"lower_y", charKey('y'), true},
                                           TitleAnswer{"N", charKey('N'), false},
                                           TitleAnswer{"Enter", charKey('\r'), false},
                                           TitleAnswer{"Escape", charKey(27), false},
                                           TitleAnswer{"Down", extendedKey(kit::EXT_DOWN), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key does two jobs: it ends the pause after 500 ms and is kept as the answer to the question
// that follows. If the pause swallowed it, the script would be empty at the question and the
// heading on row 1 would never appear.
TEST(TitleScreen, AKeyDuringThePauseIsTheAnswer) {
  ScriptedRun r;
  r.dev.wait(500ms).key(charKey('y'));
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showTitleScreen(r.ui); }));
  EXPECT_EQ(r.dev.elapsed(), 500ms);
  EXPECT_EQ(r.row(1), "                        GENERAL INSTRUCTIONS");
}

TEST(Instructions, StartUpVariantHasItsHeadingOnRow1AndTheClosingSentence) {
  ScriptedRun r;
  // The first key answers the title question and the blank passes the instructions page. Both are
  // ready at once, so no time needs to pass.
  r.dev.key(charKey('y')).key(charKey(' '));
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = showTitleScreen(r.ui); }));
  EXPECT_EQ(next, Next::MainMenu);
  const std::string expected =
      "                        GENERAL INSTRUCTIONS\n"
      "\n"
      "To operate this program use the UP / DOWN keys to move the highlighted cursor\n"
      "to the menu item of your choice and then press ENTER.\n"
      "\n"
      "The first screen is the MAIN MENU. Selection of PERSONAL DATA will call up the\n"
      "PERSONAL DATA Menu. Enter your name, year of birth, and the current year when\n"
      "requested by the highlighted questions that appear at the bottom of the screen.\n"
      "\n"
      "Return to the MAIN MENU to Enter your WAGE DATA. Previously entered wage data\n"
      "will be recalled if you enter the same name in the PERSONNAL DATA Menu.\n"
      "\n"
      "You may then CALCULATE, and may then PRINT, your MONTHLY BENEFIT PAYMENTS.\n"
      "\n"
      "You may review the INSTRUCTIONS, PROGRAM LOGIC, and information on ORDERING of\n"
      "companion programs, or EXIT back to DOS, at any time.\n"
      "\n"
      "You may return to each menu item, but if you change any data the program will\n"
      "force you to recalculate your monthly payments before you can print them out.\n"
      "\n"
      "These instructions are also available under the INSTRUCTIONS heading.\n"
      "\n"
      "Press any key to continue\n"
      "\n";  // rows 24 and 25 empty
  // screenText() gives 25 rows joined by 24 line feeds, without trailing blanks. The page is still
  // there after the call has returned, so the screen is not cleared on the way out.
  EXPECT_EQ(r.console().screenText(), expected);
}

// Compared with the start-up variant the text sits two rows lower. Leaving out the closing
// sentence and the blank row after it makes up for those two rows, so the key prompt stays on row
// 23 in both.
TEST(Instructions, MenuVariantHasItsHeadingOnRow3AndNoClosingSentence) {
  ScriptedRun r;
  r.dev.key(extendedKey(kit::EXT_UP));  // an arrow counts as any key
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = showInstructions(r.ui); }));
  EXPECT_EQ(next, Next::MainMenu);
  const std::string expected =
      "\n"
      "\n"
      "                        GENERAL INSTRUCTIONS\n"
      "\n"
      "To operate this program use the UP / DOWN keys to move the highlighted cursor\n"
      "to the menu item of your choice and then press ENTER.\n"
      "\n"
      "The first screen is the MAIN MENU. Selection of PERSONAL DATA will call up the\n"
      "PERSONAL DATA Menu. Enter your name, year of birth, and the current year when\n"
      "requested by the highlighted questions that appear at the bottom of the screen.\n"
      "\n"
      "Return to the MAIN MENU to Enter your WAGE DATA. Previously entered wage data\n"
      "will be recalled if you enter the same name in the PERSONNAL DATA Menu.\n"
      "\n"
      "You may then CALCULATE, and may then PRINT, your MONTHLY BENEFIT PAYMENTS.\n"
      "\n"
      "You may review the INSTRUCTIONS, PROGRAM LOGIC, and information on ORDERING of\n"
      "companion programs, or EXIT back to DOS, at any time.\n"
      "\n"
      "You may return to each menu item, but if you change any data the program will\n"
      "force you to recalculate your monthly payments before you can print them out.\n"
      "\n"
      "Press any key to continue\n"
      "\n";  // rows 24 and 25 empty
  EXPECT_EQ(r.console().screenText(), expected);
}

TEST(MainMenu, FrameTitleItemsAndBar) {
  ScriptedRun r;
  // The bar starts on the first item, at row 10, so two steps down put it on row 12. No Enter
  // follows, which leaves the menu waiting with the bar in view.
  r.dev.down(2);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showMainMenu(r.program); }));
  const std::string expected =
      "\n\n\n\n\n\n"
      "           ╔═══════════════════════════════════════════════╗\n"
      "           ║                 MAIN MENU                     ║\n"
      "           ║                                               ║\n"
      "           ║       Enter / Change PERSONAL DATA            ║\n"
      "           ║       Show / Enter / Change WAGE DATA         ║\n"
      "           ║       CALCULATE Monthly Benefit PAYMENT       ║\n"
      "           ║       PRINT Report                            ║\n"
      "           ║       INSTRUCTIONS                            ║\n"
      "           ║       PROGRAM LOGIC                           ║\n"
      "           ║       ORDERING                                ║\n"
      "           ║       EXIT to DOS                             ║\n"
      "           ║                                               ║\n"
      "           ╚═══════════════════════════════════════════════╝\n"
      "\n\n\n\n\n";
  EXPECT_EQ(r.console().screenText(), expected);
  // The longest item, the CALCULATE line, has 33 characters from column 20. With one blank on each
  // side the bar takes 35 columns, 19 to 53. Checking the full width of the row also shows that
  // the frame is not highlighted.
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(r.reverseAt(12, column), column >= 19 && column <= 53) << column;
  // The row that the bar has left must be drawn in normal colours again.
  EXPECT_FALSE(r.reverseAt(10, 19));

  // Enter on that bar chooses the third item.
  ScriptedRun chosen;
  chosen.dev.down(2).enter();
  MainChoice choice{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choice = showMainMenu(chosen.program); }));
  EXPECT_EQ(choice, MainChoice::Calculate);
}

// The program has no personal data yet, so choosing RETURN does not lead back to the MAIN MENU but
// starts the questions with the last name. The round trip test further down fills these fields in
// first, and there the same two keys do return.
TEST(Dispatch, EnterAtOnceOpensPersonalDataAndReturnStartsTheNameEntryOnAFreshStart) {
  ScriptedRun r;
  r.dev.enter().enter();  // MAIN MENU item 1, then RETURN TO MAIN MENU
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { runProgram(r.program, Next::MainMenu); }));
  EXPECT_EQ(r.at(8, 20, 24), "           PERSONAL DATA");
  EXPECT_EQ(r.row(20), "Enter your last name -");
  // The menus are worked with a bar, whereas a typed answer needs a visible cursor. This tells
  // that the name question is really waiting for text.
  EXPECT_TRUE(r.console().cursorVisible());
}

TEST(Dispatch, AChoiceIsActedOnByTheMenuThatOffered) {
  // The fifth bar is INSTRUCTIONS on the MAIN MENU and EXIT on the WAGE MENU; the first bar of the
  // MAIN MENU opens PERSONAL DATA, the first of the WAGE MENU returns to the MAIN MENU.
  struct Case {
    const char* name;
    Next menu;
    int downs;
    int row;
    std::string text;
  };
  // Each pair uses the same number of downs on two different menus, so a dispatcher that looked
  // only at the position of the bar would fail one of the two. The row and text identify the
  // screen that the choice must lead to.
  const Case cases[] = {
      {"main, fifth", Next::MainMenu, 4, 3, "                        GENERAL INSTRUCTIONS"},
      {"wage, fifth", Next::WageMenu, 4, 19, "         You have now been returned to the DOS command level."},
      {"main, first", Next::MainMenu, 0, 8,
       "         ║                    PERSONAL DATA                          ║"},
      {"wage, first", Next::WageMenu, 0, 8, "           ║                 MAIN MENU                     ║"},
  };
  for (const Case& c : cases) {
    ScriptedRun r;
    // The outcome of the call is ignored because it differs by case: EXIT ends the program, while
    // the other three stop at a page or menu that waits for a key.
    r.dev.down(c.downs).enter();
    (void)returnsBeforeScriptEnds([&] { runProgram(r.program, c.menu); });
    EXPECT_EQ(r.row(c.row), c.text) << c.name;
  }
}

// Each visit counts four downs from the first item, so the bar must be back at the top whenever
// the MAIN MENU reopens. A bar that kept its place would open other screens from the second visit
// on.
TEST(Dispatch, HundredsOfVisitsLeaveTheProgramWorkingAndExitEndsIt) {
  ScriptedRun r;
  for (int i = 0; i < 300; ++i)
    r.dev.down(4).enter().key(charKey('x'));  // INSTRUCTIONS, any key
  r.dev.up(1).enter();                        // EXIT to DOS
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { runProgram(r.program, Next::MainMenu); }));
  // An empty script shows that the visits used exactly the keys meant for them. A page that took
  // one key too many or too few would shift the rest of the script.
  EXPECT_EQ(r.dev.pending(), 0U);
  EXPECT_EQ(r.row(19), "         You have now been returned to the DOS command level.");
}

// Personal data is filled in so that RETURN TO MAIN MENU really returns. Each round must end on
// the MAIN MENU with the bar on its first item, since the next round's keys start from there.
TEST(Dispatch, ManyRoundsThroughEveryMenuNeverNest) {
  ScriptedRun r;
  r.program.personal.fullName = "JANE DOE";
  r.program.personal.birthYear = 1940;
  r.program.personal.currentYear = 1992;
  for (int i = 0; i < 100; ++i) {
    r.dev.enter().enter();                        // PERSONAL DATA, RETURN TO MAIN MENU
    // One down opens the WAGE MENU from the MAIN MENU, and one more opens the table. The last
    // Enter only dismisses the table and leads back to the WAGE MENU with its bar on RETURN, so
    // the single Enter on the next line is enough.
    r.dev.down().enter().down().enter().enter();  // WAGE MENU, SHOW WAGE DATA, a key
    r.dev.enter();                                // RETURN TO MAIN MENU
    r.dev.down(5).enter().enter(2);               // PROGRAM LOGIC, two pages
  }
  // Going up from the first item wraps round to the last, which is EXIT to DOS.
  r.dev.up().enter();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { runProgram(r.program, Next::MainMenu); }));
  EXPECT_EQ(r.dev.pending(), 0U);
  EXPECT_EQ(r.row(19), "         You have now been returned to the DOS command level.");
}

TEST(Dispatch, ExitOnTheWageMenuEndsTheProgramLikeTheMainMenuItem) {
  ScriptedRun r;
  // Down once opens the WAGE MENU. Up once from its first item wraps to EXIT, so this shows that
  // both menus wrap and that both exits lead to the same farewell.
  r.dev.down(1).enter().up(1).enter();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { runProgram(r.program, Next::MainMenu); }));
  EXPECT_EQ(r.at(8, 13, 33), "Thank you for using the QUIRVALE.");
  EXPECT_EQ(r.row(19), "         You have now been returned to the DOS command level.");
}

TEST(ProgramLogic, TwoPagesEachWaitingForOneKey) {
  ScriptedRun r;
  // One Enter turns from the first page to the second, and the call then waits there. The first
  // page needs a run of its own with no key at all.
  r.dev.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showProgramLogic(r.ui); }));
  EXPECT_EQ(r.row(2), "                        PROGRAM LOGIC, continued");
  // This row is exactly 80 characters wide. If filling the last column and ending the line both
  // moved the cursor down, row 8 would be empty and the rest of the page one row too low.
  EXPECT_EQ(r.row(7), "- An alternate PIA is similarly calculated, using a lower first percentage value");
  EXPECT_EQ(r.row(8), "if the insured party has a pension based on earnings not subject to FICA taxes.");
  EXPECT_EQ(r.row(21), "TOLVANIC program (requires registration.)");
  EXPECT_EQ(r.row(23), "Press any key to continue");

  ScriptedRun first;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showProgramLogic(first.ui); }));
  EXPECT_EQ(first.row(2), "                             PROGRAM LOGIC");
  EXPECT_EQ(first.row(4), "The program follows the calculational logic reported by the Social Security");
  // An 80-character row takes one row only.
  EXPECT_EQ(first.row(16),
            "for all cost of living increases since you became age 62.  (Note that the NORMAL");
  EXPECT_EQ(first.row(17),
            "retirement age is 65, but will gradually increase to 67 for workers who reach 65");
  EXPECT_EQ(first.row(18), "after the year 2002.)");
  EXPECT_EQ(first.row(21), "wage earner on whose earnings the calculation is based.");
}

TEST(Ordering, UpdatesPageCarriesTheDataYearAndTheYearBefore) {
  ScriptedRun r;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showOrderingUpdates(r.ui); }));
  EXPECT_EQ(r.row(3), "                        ORDERING UPDATES");
  EXPECT_EQ(r.row(6), "This 1992 Version of the program uses data published by the Social Security");
  // The month of publication lies in the year before the data year, 1992 - 1 = 1991. It is printed
  // inside the sentence without the extra blanks that surround 1992.
  EXPECT_EQ(r.row(7), "Administration in October, 1991 for monthly benefit payments to be made in");
  EXPECT_EQ(r.row(8), " 1992 . These data include the Average Annual Wages, Inflation, Benefit Formula");
  EXPECT_EQ(r.row(12), "but the results will be precise only for payments to be received in 1992 .");
  EXPECT_EQ(r.row(19), "Updated versions of this program will be available at the end of each year.");
  EXPECT_EQ(r.row(20), "");
}

// Describes one page by its layout instead of its full text. emptyRows lists the blank rows inside
// the body range, which may include its first and last row; rows outside the range must be blank
// unless they hold the heading or the key prompt.
struct OrderingPage {
  int keysBefore;
  int headingRow;
  int headingColumn;
  const char* heading;
  int firstBodyRow;
  int lastBodyRow;
  std::vector<int> emptyRows;
  int dataYearRow;  // 0: none
};

class OrderingPages : public ::testing::TestWithParam<OrderingPage> {};

TEST_P(OrderingPages, KeepTheirLayout) {
  const OrderingPage& page = GetParam();
  ScriptedRun r;
  // One Enter turns one page, so keysBefore = 1 shows the second page and the script is used up
  // when the wanted page asks for its key.
  r.dev.enter(page.keysBefore);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showOrderingUpdates(r.ui); }));
  // The width is the byte count of the heading, which equals its columns only while headings are
  // plain ASCII. Box characters here would make the compared stretch too wide.
  EXPECT_EQ(r.at(page.headingRow, page.headingColumn, static_cast<int>(std::string(page.heading).size())),
            page.heading);
  for (int row = 1; row <= 25; ++row) {
    const bool heading = row == page.headingRow;
    const bool body = row >= page.firstBodyRow && row <= page.lastBodyRow;
    const bool empty = std::find(page.emptyRows.begin(), page.emptyRows.end(), row) != page.emptyRows.end();
    if (heading) continue;
    // The prompt on row 23 lies below the body range of each page listed, so it has to be handled
    // before the branch that expects blank rows.
    if (row == 23) {
      EXPECT_EQ(r.row(row), "Press any key to continue");
    } else if (body && !empty) {
      EXPECT_NE(r.row(row), "") << "row " << row;
    } else {
      EXPECT_EQ(r.row(row), "") << "row " << row;
    }
    // The data year may appear only on the row named by the page. Rows count from 1, so a
    // dataYearRow of 0 matches none of them and forbids the year on the checked rows.
    const bool hasYear = r.row(row).find(" 1992 ") != std::string::npos;
    EXPECT_EQ(hasYear, row == page.dataYearRow) << "row " << row << ": " << r.row(row);
  }
}

// The first page is left out because it has its own test above. The generated names count pages
// from 1, so keysBefore = 1 becomes Page2. In that case rows 10 to 12 carry text, as 9 and 13 are
// listed as empty.
INSTANTIATE_TEST_SUITE_P(
    Pages, OrderingPages,
    ::testing::Values(
        OrderingPage{1, 8, 25, "ORDERING INFORMATION", 9, 13, {9, 13}, 0},
        OrderingPage{2, 1, 1, "                 SOCIAL SECURITY RELATED PROGRAMS", 2, 21, {2, 7, 9, 18}, 3},
        OrderingPage{3, 5, 25, "ORDERING INFORMATION - continued", 6, 19, {6, 11, 14}, 0},
        OrderingPage{4, 2, 25, "ORDERING INFORMATION - continued", 3, 21, {3, 6, 9, 12, 15, 18}, 7}),
    [](const auto& info) { return "Page" + std::to_string(info.param.keysBefore + 1); });

TEST(Ordering, FivePagesThenTheMainMenu) {
  ScriptedRun r;
  r.dev.enter(5);
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = showOrderingUpdates(r.ui); }));
  EXPECT_EQ(next, Next::MainMenu);
  EXPECT_EQ(r.dev.pending(), 0U);
}

// No key is scripted and the call still returns, so the exit screen waits only for its two-second
// pause and never for an answer.
TEST(ExitScreen, FramedFarewellThenTheClosingLine) {
  ScriptedRun r;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = exitProgram(r.ui); }));
  EXPECT_EQ(next, Next::End);
  EXPECT_EQ(r.dev.elapsed(), 2s);
  // The border has 74 bars between two corners, 76 columns in all. It is built in a loop because a
  // bar takes several bytes in UTF-8 and the fill constructor of std::string repeats a single
  // char.
  EXPECT_EQ(
      r.at(6, 1, 76), "╔" + [] {
        std::string s;
        for (int i = 0; i < 74; ++i)
          s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(r.at(8, 13, 33), "Thank you for using the QUIRVALE.");
  EXPECT_EQ(r.at(9, 1, 76), "║" + std::string(74, ' ') + "║");
  EXPECT_EQ(r.at(10, 1, 38), "║                            Tollimere");
  EXPECT_NE(r.at(11, 2, 74), std::string(74, ' '));
  EXPECT_NE(r.at(12, 2, 74), std::string(74, ' '));
  EXPECT_EQ(r.at(13, 2, 74), std::string(74, ' '));
  EXPECT_EQ(r.at(14, 2, 74), std::string(74, ' '));
  EXPECT_NE(r.at(15, 2, 74).find(" 1992 "), std::string::npos);
  EXPECT_NE(r.at(16, 2, 74), std::string(74, ' '));
  EXPECT_EQ(r.at(17, 1, 1), "╚");
  EXPECT_EQ(r.at(17, 76, 1), "╝");
  EXPECT_EQ(r.row(19), "         You have now been returned to the DOS command level.");
  // The cursor ends two rows below the closing line and at the left edge, so later output does not
  // run into the farewell.
  EXPECT_EQ(r.console().row(), 21);
  EXPECT_EQ(r.console().column(), 1);
}

// As on the title screen a key ends the pause at once, here after 300 ms. No question follows, so
// the key itself has no further effect and the closing line is still printed.
TEST(ExitScreen, AKeyShortensThePauseAndTheProgramStillEnds) {
  ScriptedRun r;
  r.dev.wait(300ms).key(charKey('q'));
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { exitProgram(r.ui); }));
  EXPECT_EQ(r.dev.elapsed(), 300ms);
  EXPECT_EQ(r.row(19), "         You have now been returned to the DOS command level.");
}

}  // namespace
}  // namespace benefits
