// The WAGE MENU, the wage table, the initial entry with its warning and review, the change dialogue
// and the save that ends them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "numbers/number_format.hpp"
#include "screen_support.hpp"
#include "tests/support/case_name.hpp"

namespace benefits {
namespace {

using test_support::caseName;
using test_support::InTemporaryDirectory;
using test_support::returnsBeforeScriptEnds;
using test_support::ScriptedRun;
using namespace std::chrono_literals;
using kit::charKey;

// Plays the wage screens against a real working directory and checks the console, the wages in
// memory and the bytes on disk. The fixture prepares a person, a wage file name and the benefit
// tables, and its base class moves each test into an empty directory, so a relative file name
// cannot reach another test's files. The initial entry runs from warning to instructions to yearly
// questions to review; the review leads either to a save or to the change dialogue, which saves
// when it ends. Wages change in memory at once, but a file appears only with the save, so many
// tests check both.
class WageScreens : public InTemporaryDirectory {
 protected:
  // This runs before SetUp has changed the directory, so it may touch memory only. The file name
  // is set directly instead of through the name questions. Without the table build the change
  // dialogue would show a ceiling of 0, as a later test does on purpose.
  WageScreens() {
    r.program.personal.fullName = "JOHN SMITH";
    r.program.personal.wageFileName = "SMITH.WAG";
    r.program.personal.birthYear = 1930;
    r.program.personal.currentYear = 1992;
    buildBenefitTables(r.program.tables, r.program.personal);
  }

  // Runs the initial entry up to the first year's question: warning answered, instructions passed.
  void startInitialEntry() { r.dev.line("Y").key(charKey(' ')); }

  ScriptedRun r;
};

// The empty script leaves the menu waiting with its bar on the first item, at row 10. That item
// has only 19 characters, so the check also shows that the bar has one fixed width and does not
// follow the text.
TEST_F(WageScreens, MenuFrameItemsAndBar) {
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showWageMenu(r.program); }));
  EXPECT_EQ(r.at(5, 5, 1), "╔");
  EXPECT_EQ(r.at(17, 75, 1), "╝");
  EXPECT_EQ(r.at(8, 20, 19), "          WAGE MENU");
  EXPECT_EQ(r.at(10, 20, 19), "RETURN TO MAIN MENU");
  EXPECT_EQ(r.at(11, 20, 36), "SHOW WAGE DATA as previously entered");
  EXPECT_EQ(r.at(12, 20, 26), "INITIAL ENTRY of WAGE DATA");
  EXPECT_EQ(r.at(13, 20, 35), "CHANGE WAGE DATA for selected years");
  EXPECT_EQ(r.at(14, 20, 11), "EXIT to DOS");
  // Every bar is 36 characters plus a blank on each side.
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(r.reverseAt(10, column), column >= 19 && column <= 56);
}

// A year's place follows from its distance to 1951: divided by 20 it gives the block, and the
// remainder plus 3 gives the row. For 2050 the distance is 99, so it stands in the fifth block on
// row 22. The blocks start at columns 1, 15, 30, 45 and 60.
TEST_F(WageScreens, TableShowsFiveBlocksOfTwentyYears) {
  r.program.wages[1951] = 3600;
  r.program.wages[1970] = 7800;
  r.program.wages[1971] = 7800;
  r.program.wages[1991] = 53400;
  r.program.wages[2050] = -250;
  r.program.wages[1950] = 12345;  // kept with the file but never shown
  r.dev.key(charKey('x'));
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = showWageTable(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.row(1), "YEAR   WAGES   YEAR  WAGES    YEAR  WAGES    YEAR  WAGES    YEAR  WAGES");
  EXPECT_EQ(r.row(2), "");
  EXPECT_EQ(r.row(3), std::string(" 1951  3600 ") + "  " + " 1971  7800 " + "   " + " 1991  53400 " + "  " +
                          " 2011  0 " + "      " + " 2031  0");
  // Amounts have a blank in front where a minus sign would go, so -250 stands one blank after its
  // year and 7800 stands two. The wider gaps after a 0 fill up to the next block's fixed column.
  EXPECT_EQ(r.row(22), std::string(" 1970  7800 ") + "  " + " 1990  0 " + "      " + " 2010  0 " + "      " +
                           " 2030  0 " + "      " + " 2050 -250");
  EXPECT_EQ(r.row(23), "Press any key to continue");
  EXPECT_EQ(r.console().screenText().find("12345"), std::string::npos);
}

// The value is shown with seven significant digits as 1.234568E+07 and needs columns 7 to 20. The
// second block starts at column 15 and is written over it, so only 1.23456 stays visible. The last
// block has no neighbour on its right and keeps the full number.
TEST_F(WageScreens, AWideAmountIsCoveredByTheNextBlocksYear) {
  r.program.wages[1951] = 12345678;
  r.program.wages[2031] = 12345678;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showWageTable(r.program); }));
  EXPECT_EQ(r.at(3, 1, 20), " 1951  1.23456 1971 ");
  EXPECT_EQ(r.at(3, 60, 20), " 2031  1.234568E+07 ");
}

TEST_F(WageScreens, WarningPageInItsColours) {
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.at(2, 30, 18), "***  WARNING  *** ");
  // Blinking is not a separate attribute: it is added to the foreground colour, so the test must
  // compare the sum.
  EXPECT_EQ(r.console().cell(2, 30).fg, kit::BLACK + kit::BLINK);
  EXPECT_EQ(r.console().cell(2, 30).bg, kit::LIGHT_GREY);
  EXPECT_EQ(r.row(4), "Continuing this route will write over and destroy any previously");
  EXPECT_EQ(r.row(10), "Do you wish to continue entering this data?  (Y/N)");
  EXPECT_EQ(r.row(12), "    Y (or Yes) will continue");
  EXPECT_EQ(r.row(15), "    make individual year changes to wage data already entered.");
  EXPECT_EQ(r.row(16), "");
  EXPECT_EQ(r.row(17), "Enter (Y/N) -");
  EXPECT_EQ(r.console().cell(4, 1).bg, kit::DARK_GREY);
  EXPECT_EQ(r.console().cell(4, 1).fg, kit::LIGHT_GREY);
}

struct WarningAnswer {
  const char* answer;
  bool continues;
};

// WageScreens is already a googletest fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base class.
class WarningAnswers : public WageScreens, public ::testing::WithParamInterface<WarningAnswer> {};

TEST_P(WarningAnswers, OnlyYOrYesContinues) {
  r.program.wages[1960] = 999;
  r.dev.line(GetParam().answer);
  Next next{};
  // A yes leads on to the instruction page, for which no key is scripted, so the call does not
  // return. A no goes straight back to the WAGE MENU.
  const bool returned = returnsBeforeScriptEnds([&] { next = enterInitialWages(r.program); });
  if (GetParam().continues) {
    EXPECT_FALSE(returned);
    EXPECT_EQ(r.row(2), "                     INITIAL ENTRY OF POST 1950 WAGE DATA");
  } else {
    ASSERT_TRUE(returned);
    EXPECT_EQ(next, Next::WageMenu);
    // Refusing must leave the table as it was and write no file. The 999 is there so that a
    // cleared table would be noticed.
    EXPECT_EQ(r.program.wages[1960], 999.0F);
    EXPECT_FALSE(std::filesystem::exists("SMITH.WAG"));
  }
}

// The whole answer is compared: YE is not accepted as the start of YES, and a leading blank is not
// skipped. A bare Enter counts as no, so data is not overwritten by accident.
INSTANTIATE_TEST_SUITE_P(Answers, WarningAnswers,
                         ::testing::Values(WarningAnswer{"Y", true}, WarningAnswer{"y", true},
                                           WarningAnswer{"yes", true}, WarningAnswer{"Yes", true},
                                           WarningAnswer{"N", false}, WarningAnswer{"", false},
                                           WarningAnswer{"YE", false}, WarningAnswer{" Y", false}),
                         [](const auto& info) { return caseName(info.param.answer); });

TEST_F(WageScreens, InstructionPageKeepsTheWarningColoursButForTheWordDone) {
  r.dev.line("Y");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.at(2, 22, 36), "INITIAL ENTRY OF POST 1950 WAGE DATA");
  EXPECT_EQ(r.row(5), "Enter your annual wages earned after 1950 that were subject to FICA deductions.");
  EXPECT_EQ(r.row(12), "limit value by merely pressing ENTER.");
  EXPECT_EQ(r.row(20), "data previously entered, by Entering the word DONE to display your Wage Table.");
  EXPECT_EQ(r.row(23), "Press any key to continue");
  EXPECT_EQ(r.console().cell(1, 1).bg, kit::DARK_GREY);  // the clear took the warning's colours
  // DONE fills columns 47 to 50 of the row and is the only word checked for reverse. The text
  // printed after it has a black background instead of the warning's grey, which the last two
  // checks pin down.
  EXPECT_TRUE(r.reverseAt(20, 47));
  EXPECT_TRUE(r.reverseAt(20, 50));
  EXPECT_EQ(r.console().cell(20, 52).bg, kit::BLACK);
  EXPECT_EQ(r.console().cell(23, 1).bg, kit::BLACK);
}

TEST_F(WageScreens, EnterTakesTheCeilingAndWritesItBehindTheAnsweredLine) {
  startInitialEntry();
  r.dev.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.program.wages[1951], 3600.0F);
  // The question was asked on the bottom row and the answer scrolled it up to row 23. The accepted
  // ceiling is written from column 63 with its leading blank, so its digits start at column 64,
  // just where a typed amount would begin.
  EXPECT_EQ(r.row(23), " 1951         FICA Limit   3600         Enter Wages or ENTER - 3600");
  EXPECT_EQ(r.at(23, 63, 6), " 3600 ");
  EXPECT_EQ(r.row(24), " 1952         FICA Limit   3600         Enter Wages or ENTER -");
  EXPECT_EQ(r.console().row(), 24);
  EXPECT_EQ(r.console().column(), 64);
}

struct TypedAmount {
  const char* answer;
  float stored;
};

class TypedAmounts : public WageScreens, public ::testing::WithParamInterface<TypedAmount> {};

// The amount answers 1951, DONE stops at 1952 and yes accepts the review. The 777 set beforehand
// shows that the year at which DONE is typed keeps its old wage.
TEST_P(TypedAmounts, AreReadLenientlyAndTruncated) {
  r.program.wages[1952] = 777;
  startInitialEntry();
  r.dev.line(GetParam().answer).line("DONE").line("yes");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.program.wages[1951], GetParam().stored);
  EXPECT_EQ(r.program.wages[1952], 777.0F);  // DONE keeps the later years
}

INSTANTIATE_TEST_SUITE_P(Answers, TypedAmounts,
                         ::testing::Values(TypedAmount{"12,000", 12}, TypedAmount{"45000.75", 45000},
                                           TypedAmount{"-100", -100}, TypedAmount{"Done", 0},
                                           TypedAmount{"DONE!", 0}, TypedAmount{"abc", 0},
                                           TypedAmount{"1 2 000", 12000}, TypedAmount{"-99.9", -99}),
                         [](const auto& info) { return caseName(info.param.answer); });

TEST_F(WageScreens, DoneAtTheFirstYearChangesNothingAndShowsTheReview) {
  r.program.wages[1951] = 1234;
  startInitialEntry();
  r.dev.line("done");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.program.wages[1951], 1234.0F);
  // The review adds its question below the table and scrolls it up by two rows. The heading is
  // gone, the row of 1951 moves from row 3 to row 1 and the last year row ends on row 20, just
  // above the question.
  EXPECT_EQ(r.row(1), " 1951  1234    1971  0        1991  0        2011  0        2031  0");
  EXPECT_EQ(r.row(21), "Is this data correct? (Y/N)");
  EXPECT_EQ(r.row(22), "     Yes - Saves your data. Exit WAGE MENU and go to next step.");
  EXPECT_EQ(r.row(23), "     No - Returns you to CHANGE DATA proceedure");
  EXPECT_EQ(r.row(24), "");
  EXPECT_EQ(r.console().row(), 24);
}

TEST_F(WageScreens, TheWordDoneTypedOtherwiseIsAnAmountAndTheEntryGoesOn) {
  startInitialEntry();
  // Nine Enters answer 1951 to 1959, so the word falls on 1960. It stores 0 there instead of
  // ending the entry, and the question for 1961 follows.
  for (int year = 1951; year < 1960; ++year)
    r.dev.enter();
  r.dev.line("Done");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.program.wages[1959], 4800.0F);
  EXPECT_EQ(r.program.wages[1960], 0.0F);
  EXPECT_EQ(r.row(24), " 1961         FICA Limit   4800         Enter Wages or ENTER -");
}

TEST_F(WageScreens, WithoutDoneTheEntryRunsThrough2050) {
  startInitialEntry();
  // There is one Enter for each year from 1951 to 2050, 100 in all. After the last year the review
  // comes by itself, so the next line is already its answer.
  r.dev.enter(100).line("Y");
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = enterInitialWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  for (int year = 1951; year <= 2050; ++year)
    EXPECT_EQ(r.program.wages[year], std::get<OriginalTables>(r.program.tables).ficaCeiling[year]) << year;
  // The loop would also pass if wages and ceilings were both 0 throughout. This makes sure that
  // the later ceilings are real values and keep rising.
  EXPECT_GT(r.program.wages[2050], r.program.wages[1992]);
}

// This run has no personal data and the test builds no tables for it, yet the questions offer
// ceilings, so the initial entry has to supply them. The change dialogue in the same state shows 0
// instead.
TEST_F(WageScreens, BeforeAnyPersonalDataTheEntryOffersTheZeroRateCeilings) {
  ScriptedRun fresh;
  fresh.dev.line("Y").key(charKey(' '));
  // 1951 to 1992 are 42 years, so the script runs out at the question for 1993, which then stands
  // on the bottom row.
  for (int year = 1951; year <= 1992; ++year)
    fresh.dev.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(fresh.program); }));
  EXPECT_EQ(fresh.program.wages[1991], 53400.0F);
  EXPECT_EQ(fresh.program.wages[1992], 55866.0F);
  EXPECT_EQ(fresh.row(24), " 1993         FICA Limit   56424         Enter Wages or ENTER -");
}

TEST_F(WageScreens, ReviewYesSavesTheTableAndShowsTheWageMenu) {
  startInitialEntry();
  r.dev.enter().line("DONE").line("yes");
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = enterInitialWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  const std::string bytes = fileBytes("SMITH.WAG");
  // The file starts with 1950, a year that is never shown, so the wage of 1951 is on the second
  // line. Lines end in CR LF, which makes a zero line three bytes long.
  EXPECT_EQ(bytes.substr(0, 12), "0\r\n3600\r\n0\r\n");
  // The file has 101 lines for 1950 to 2050. The 99 years from 1952 and the year 1950 take three
  // bytes each and 3600 takes six, which gives 297 + 3 + 6 = 306 bytes.
  EXPECT_EQ(bytes.size(), 99U * 3 + 3 + 6);
}

class ReviewOtherAnswers : public WageScreens, public ::testing::WithParamInterface<const char*> {};

// At the review the answers other than yes lead on to corrections and not back to the menu.
// Nothing has been written at that point; the save comes at the end of the change dialogue.
TEST_P(ReviewOtherAnswers, OpenTheChangeDialogue) {
  startInitialEntry();
  r.dev.enter().line("DONE").line(GetParam());
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { enterInitialWages(r.program); }));
  EXPECT_EQ(r.row(24), "Enter the YEAR to Change, or Press ENTER if No Change");
  EXPECT_FALSE(std::filesystem::exists("SMITH.WAG"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ReviewOtherAnswers, ::testing::Values("no", "", "N", "OK"),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(WageScreens, ChangeDialogueAsksOnTheBottomRowWithTheYearsCeiling) {
  r.dev.line("1960.4");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  // Question and answer have moved up from the bottom row, and the year stays as it was typed. The
  // rounding shows only in the next question, which names the ceiling of 1960.
  EXPECT_EQ(r.row(22), "Enter the YEAR to Change, or Press ENTER if No Change  1960.4");
  EXPECT_EQ(r.row(23), "");
  EXPECT_EQ(r.row(24), "(FICA Ceiling  -   4800 )          NEW WAGE  -");
  EXPECT_EQ(r.console().column(), 49);
}

// The two numbers are treated differently: the year is rounded, so 1960.4 means 1960, while the
// wage is cut, so 4500.9 becomes 4500. The n declines further changes and thereby starts the save.
TEST_F(WageScreens, ChangeDialogueChangesTheRoundedYearThenSaves) {
  r.program.wages[1961] = 5;
  r.dev.line("1960.4").line("4500.9").line("n");
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.program.wages[1960], 4500.0F);
  EXPECT_EQ(r.program.wages[1961], 5.0F);
  // The ten years 1950 to 1959 give ten zero lines of three bytes, and 4500 with its line end adds
  // six. That explains the 36 bytes compared.
  EXPECT_EQ(fileBytes("SMITH.WAG").substr(0, 36),
            "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4500\r\n");
}

struct RoundedYear {
  const char* typed;
  int changed;
};

class ChangedYears : public WageScreens, public ::testing::WithParamInterface<RoundedYear> {};

TEST_P(ChangedYears, AreTakenToTheNearestYearHalvesToTheEven) {
  r.dev.line(GetParam().typed).line("1").line("N");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  // The whole table is compared and not just the expected year, so a wage stored one year off
  // fails twice: once where it is missing and once where it landed.
  for (int year = 1951; year <= 2050; ++year)
    EXPECT_EQ(r.program.wages[year], year == GetParam().changed ? 1.0F : 0.0F) << year;
}

// Halves go to the even neighbour: 1960.5 stays at 1960 but 1961.5 moves up to 1962. Rounding
// halves up would give 1961 for the first.
INSTANTIATE_TEST_SUITE_P(Years, ChangedYears,
                         ::testing::Values(RoundedYear{"1960.4", 1960}, RoundedYear{"1960.6", 1961},
                                           RoundedYear{"1960.5", 1960}, RoundedYear{"1961.5", 1962},
                                           RoundedYear{"2049.5", 2050}, RoundedYear{"1951", 1951}),
                         [](const auto& info) { return "typed_" + caseName(info.param.typed); });

TEST_F(WageScreens, ChangeDialogueAsksForMoreInBlinkingReverse) {
  r.dev.line("1975").line("");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.program.wages[1975], 0.0F);
  EXPECT_EQ(r.row(24), "ADD OR CHANGE any additional years, (Y/N) -");
  EXPECT_EQ(r.console().cell(24, 1).fg, kit::BLACK + kit::BLINK);
  EXPECT_EQ(r.console().cell(24, 1).bg, kit::LIGHT_GREY);
}

// Y loops back to the year question with the table drawn again. 1975 is 24 years after 1951, so it
// stands in the second block at column 15, on row 3 + 4 = 7. Saving waits until the user has
// finished.
TEST_F(WageScreens, YesStartsAgainWithTheChangeShownAndNothingSavedYet) {
  r.dev.line("1975").line("14100").line("Y");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.at(7, 15, 13), " 1975  14100 ");
  EXPECT_EQ(r.row(24), "Enter the YEAR to Change, or Press ENTER if No Change");
  EXPECT_FALSE(std::filesystem::exists("SMITH.WAG"));
}

class YearsOutOfRange : public WageScreens, public ::testing::WithParamInterface<const char*> {};

TEST_P(YearsOutOfRange, StartTheDialogueAgainWithNothingChanged) {
  // The copy is taken before the dialogue runs, so the comparison covers the full table, including
  // the 1950 entry that the screen does not show.
  const WageTable before = r.program.wages;
  r.dev.line(GetParam());
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.row(24), "Enter the YEAR to Change, or Press ENTER if No Change");
  EXPECT_EQ(r.row(1), "YEAR   WAGES   YEAR  WAGES    YEAR  WAGES    YEAR  WAGES    YEAR  WAGES");
  EXPECT_EQ(r.program.wages, before);
  EXPECT_FALSE(std::filesystem::exists("SMITH.WAG"));
}

// 1950.9 would round to 1951, yet it is refused, so the range is checked on the number as typed
// and before rounding. The negative year and 1e9 must be turned away before they could serve as an
// index.
INSTANTIATE_TEST_SUITE_P(Years, YearsOutOfRange, ::testing::Values("1950", "2051", "1950.9", "-1960", "1e9"),
                         [](const auto& info) { return "typed_" + caseName(info.param); });

// Enter means no change, but it still saves and skips the question about more years. One key is
// therefore a complete script for a save, which the failure tests below make use of.
TEST_F(WageScreens, EnterAtTheYearQuestionSavesTheUnchangedTable) {
  r.program.wages[1951] = 3600;
  r.dev.enter();
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(fileBytes("SMITH.WAG").substr(0, 9), "0\r\n3600\r\n");
}

TEST_F(WageScreens, BeforeAnyCeilingBuildTheDialogueShowsACeilingOfZero) {
  ScriptedRun fresh;
  fresh.dev.line("1960");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(fresh.program); }));
  EXPECT_EQ(fresh.row(24), "(FICA Ceiling  -   0 )          NEW WAGE  -");
}

// Without personal data there is no file name, so the save gives up with a message, shown for
// three seconds, and returns to the WAGE MENU without a key. The empty directory shows that no
// file was created under a blank or made-up name.
TEST_F(WageScreens, ASaveWithoutAFileNameIsReportedAndTheWagesStay) {
  ScriptedRun fresh;
  fresh.program.wages[1960] = 4800;
  fresh.dev.enter();
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(fresh.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(fresh.dev.elapsed(), 3s);
  EXPECT_EQ(fresh.row(10), "No wage file name yet: enter your name in PERSONAL DATA first.");
  EXPECT_EQ(fresh.row(11), "Your changes exist only in memory until a save succeeds.");
  EXPECT_TRUE(fresh.reverseAt(10, 1));
  EXPECT_EQ(fresh.program.wages[1960], 4800.0F);
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

// A directory under the file's name makes the save fail whatever rights the test user has, whereas
// a permission setting would not stop the superuser. The reason shown on row 10 is the system's
// own error text.
TEST_F(WageScreens, AFailedSaveNamesTheFileAndTheWagesStay) {
  std::filesystem::create_directory("SMITH.WAG");  // a directory in the way
  r.program.wages[1960] = 4800;
  r.dev.enter();
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_EQ(r.row(10), "Could not save SMITH.WAG: Is a directory");
  EXPECT_EQ(r.row(11), "The old SMITH.WAG is kept as it was.");
  EXPECT_EQ(r.row(12), "Your changes exist only in memory until a save succeeds.");
  EXPECT_TRUE(r.reverseAt(10, 1));
  EXPECT_EQ(r.program.wages[1960], 4800.0F);
  EXPECT_TRUE(std::filesystem::is_directory("SMITH.WAG"));
}

// The folder in the name does not exist, so there is no older file to speak of. The second row of
// the message changes accordingly from the old file being kept to nothing having been written.
TEST_F(WageScreens, AFailedSaveWhereNoFileWasSaysNothingWasWritten) {
  r.program.personal.wageFileName = "nowhere/SMITH.WAG";
  r.dev.enter();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.row(10), "Could not save nowhere/SMITH.WAG: No such file or directory");
  EXPECT_EQ(r.row(11), "Nothing was written.");
  EXPECT_EQ(r.row(12), "Your changes exist only in memory until a save succeeds.");
}

// ---- A file this run never read is kept before it is replaced ----

std::string wageFileWith1951(float wage) {
  // A new table holds 0 for its years, so the files made here differ from an empty one only in the
  // line for 1951.
  WageTable t;
  t[1951] = wage;
  return formatWageFile(t);
}

void writeBytes(const std::string& name, const std::string& bytes) {
  // Binary mode writes the CR LF pairs as given. The stream closes at the end of the function, so
  // the content is on disk before a screen opens the file.
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

TEST_F(WageScreens, AFileNeverLoadedIsKeptAsBakAndTheNoticeWaitsForAKey) {
  // The extra line makes the old content something that the program would not write itself.
  // Comparing it later therefore proves a byte for byte copy and not a file that was read and
  // formatted again.
  const std::string old = wageFileWith1951(3600) + "garbled\r\n";  // as if a load had refused it
  writeBytes("SMITH.WAG", old);
  r.program.wages[1960] = 4800;
  r.dev.enter();  // no change: save
  Next next{};
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));  // waits at the notice
  EXPECT_EQ(r.row(10), "Your wages are saved in SMITH.WAG.");
  EXPECT_EQ(r.row(11), "The older SMITH.WAG, not loaded in this run, is kept as SMITH.BAK.");
  EXPECT_EQ(r.row(23), "Press any key to continue");
  EXPECT_TRUE(r.reverseAt(11, 1));
  EXPECT_EQ(fileBytes("SMITH.BAK"), old);
  EXPECT_EQ(fileBytes("SMITH.WAG"), formatWageFile(r.program.wages));

  // Once saved, the file is this run's own: the next save keeps no copy and the first one stays.
  r.dev.key(charKey(' ')).enter();
  // This call returns, unlike the first, because a save without a new copy has no notice to wait
  // at.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.dev.pending(), 0U);
  EXPECT_EQ(fileBytes("SMITH.BAK"), old);
}

// Loading makes the file this run's own: its content is already in memory, so replacing it loses
// nothing. No copy is made and no notice appears, so the one scripted Enter is enough.
TEST_F(WageScreens, ALoadedFileIsReplacedWithoutACopy) {
  writeBytes("SMITH.WAG", wageFileWith1951(3600));
  ASSERT_TRUE(loadWages(r.program).empty());
  r.dev.enter();
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = changeWages(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.dev.pending(), 0U);
  EXPECT_FALSE(std::filesystem::exists("SMITH.BAK"));
}

// The copy comes before the replacement. When it fails, here because a directory has the backup's
// name, the save stops there and the old file keeps its bytes. The message names both files, while
// the new wage lives on in memory only.
TEST_F(WageScreens, WhenNoCopyCanBeKeptTheFileIsNotReplaced) {
  writeBytes("SMITH.WAG", wageFileWith1951(3600));
  std::filesystem::create_directory("SMITH.BAK");
  r.program.wages[1960] = 4800;
  r.dev.enter();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_EQ(r.row(10), "Could not keep SMITH.WAG as SMITH.BAK: Is a directory");
  EXPECT_EQ(r.row(11), "The old SMITH.WAG is kept as it was.");
  EXPECT_EQ(r.row(12), "Your changes exist only in memory until a save succeeds.");
  EXPECT_EQ(fileBytes("SMITH.WAG"), wageFileWith1951(3600));
}

// With an eight-letter base name and its extension the second notice row has 72 characters. It
// still fits the 80 columns, so the sentence must appear uncut.
TEST_F(WageScreens, TheLongestNamesFitTheNoticeRows) {
  r.program.personal.wageFileName = "MACDONAL.WAG";
  writeBytes("MACDONAL.WAG", wageFileWith1951(3600));
  r.dev.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
  EXPECT_EQ(r.row(11), "The older MACDONAL.WAG, not loaded in this run, is kept as MACDONAL.BAK.");
}

struct FitCase {
  const char* text;
  std::size_t width;
  const char* shown;
};

class FittedText : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedText, CutsAtABlankAndMarksTheCut) {
  // The mark takes three of the columns. With width 26, 23 remain, and the text up to the colon
  // needs 21, so it fits and loses only the colon. With width 23, 20 remain and the colon no
  // longer fits, so the cut goes back to the blank after save.
  EXPECT_EQ(fitted(GetParam().text, GetParam().width), GetParam().shown);
}

// The last case has no blank to cut at, so the word itself is broken: seven letters and three dots
// make ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, FittedText,
    ::testing::Values(FitCase{"Could not save X.WAG: Permission denied", 80,
                              "Could not save X.WAG: Permission denied"},
                      FitCase{"Could not save X.WAG: Permission denied", 30, "Could not save X.WAG..."},
                      FitCase{"Could not save X.WAG: Permission denied", 26, "Could not save X.WAG..."},
                      FitCase{"Could not save X.WAG: Permission denied", 23, "Could not save..."},
                      FitCase{"Supercalifragilistic", 10, "Superca..."}),
    [](const auto& info) {
      // Four cases share one text, so the width has to be part of the name to keep the test names
      // unique.
      return "width_" + std::to_string(info.param.width) + "_" + caseName(info.param.text);
    });

}  // namespace
}  // namespace benefits
