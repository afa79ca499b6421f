// PERSONAL DATA: the screen, the completeness rule, the name entry with its scrolled prompts and
// the wage-file recall, and the year and rate entries.
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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

// Chooses item `item` of the PERSONAL DATA menu and runs the chosen entry, as the loop does.
// `answers` are the lines typed after the choice.
Next choose(ScriptedRun& r, int item, const std::vector<const char*>& answers = {}) {
  // The cursor starts on item 1, so item 3 takes two Down keys and item 1 takes none. The key
  // presses and answers are all queued before the menu runs, because a script that runs dry ends
  // the run at the next wait.
  r.dev.down(item - 1).enter();
  for (const char* answer : answers)
    r.dev.line(answer);
  // The menu call is the argument, so it runs first and uses up the Down and Enter keys. dispatch
  // then runs the chosen entry, which reads the queued answers, and its result tells which screen
  // comes next.
  return dispatch(r.program, showPersonalDataMenu(r.program));
}

// Four answers are enough for the whole name entry here: with 1992 as the current year no question
// about the rate follows.
const std::vector<const char*> JOHN_SMITH_1930_1992 = {"Smith", "John", "1930", "1992"};

// Gives a year as the screen shows it, with a blank on either side: 1995 becomes " 1995 ", the six
// columns the tests read from column 55.
std::string formatYear(float year) {
  return numbers::formatNumber(year);
}

// No key is scripted, so the menu draws itself and the script ends at its first wait. That is why
// false is expected here, and the screen is then left as drawn for the checks. The same pattern
// serves below wherever a test only wants to read the menu.
TEST(PersonalDataScreen, FreshStartShowsEmptyValuesAndTheFrame) {
  ScriptedRun r;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  EXPECT_EQ(r.at(8, 20, 24), "           PERSONAL DATA");
  EXPECT_EQ(r.row(8), "         ║                    PERSONAL DATA                          ║");
  EXPECT_EQ(r.at(10, 20, 19), "RETURN TO MAIN MENU");
  EXPECT_EQ(r.at(11, 20, 12), "Your name - ");
  EXPECT_EQ(r.at(11, 50, 20), std::string(20, ' '));
  EXPECT_EQ(r.at(12, 20, 40), "Year of your birth, ie/ 1930        0   ");
  EXPECT_EQ(r.at(13, 55, 3), " 0 ");
  EXPECT_EQ(r.at(14, 20, 47), "Average inflation rate since 1992     0 percent");
  EXPECT_EQ(r.at(6, 10, 1), "╔");
  EXPECT_EQ(r.at(16, 70, 1), "╝");
  // The bar of the selected item begins in column 19, one column left of its text, and rests on
  // the first item when the menu opens.
  EXPECT_TRUE(r.reverseAt(10, 19));
}

// With no name stored the data are incomplete, and then the item chosen does not matter: even item
// 1, the return to the main menu, leads to the name entry.
class AnyChoiceBeforeTheData : public ::testing::TestWithParam<int> {};

TEST_P(AnyChoiceBeforeTheData, StartsTheNameEntry) {
  ScriptedRun r;
  Next next{};
  // No answers are given, so the script ends at the question for the last name. The prompts are
  // then still where they were first written, with the warning on row 18.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { next = choose(r, GetParam()); }));
  EXPECT_EQ(r.row(18), "Your last name will be used to name the file for storing your data.");
  EXPECT_EQ(r.row(20), "Enter your last name -");
}

INSTANTIATE_TEST_SUITE_P(Items, AnyChoiceBeforeTheData, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });

// The dialogue starts on row 18 and is longer than the rows left down to 24, so it scrolls. By the
// question for the rate the warning has moved up two rows, from 18 to 16, while row 25 stays
// empty.
TEST(NameEntry, PromptsScrollWithinRows1To24AndTheRateIsAskedOnTheBottomRow) {
  ScriptedRun r;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] {
    choose(r, 2, {"Smith", "John", "1930", "1995"});
  }));  // the script ends at the rate question
  EXPECT_EQ(r.row(16), "Your last name will be used to name the file for storing your data.");
  EXPECT_EQ(r.row(17), "Do NOT use any punctuation symbols or spaces.");
  EXPECT_EQ(r.row(18), "Enter your last name - Smith");
  EXPECT_EQ(r.row(19), "Enter your first name - John");
  EXPECT_EQ(r.row(20), "Your wages data will be stored in a file named - SMITH.WAG");
  EXPECT_EQ(r.row(21), "Enter the year of your birth, ie/ 1930 -         1930");
  EXPECT_EQ(r.row(22), "Enter the current year, ie/ 199X -               1995");
  EXPECT_EQ(r.row(23), "This program includes inflation factors for all years up through 1992");
  EXPECT_EQ(r.row(24), "Enter the average annual inflation rate since then (per cent/yr), ie/ 5 -");
  EXPECT_EQ(r.console().row(), 24);
  // The question is 73 characters long and a blank follows it, so the answer would start in column
  // 75.
  EXPECT_EQ(r.console().column(), 75);
  EXPECT_EQ(r.row(25), "");
  // The warning keeps its reverse width of 67 columns, blanks included; the prompts are normal.
  EXPECT_TRUE(r.reverseAt(16, 1));
  // The first line of the warning is exactly 67 characters long. The second is shorter, so column
  // 67 of row 17 is a reversed blank and column 68 is the first normal one.
  EXPECT_TRUE(r.reverseAt(17, 67));
  EXPECT_FALSE(r.reverseAt(17, 68));
  EXPECT_FALSE(r.reverseAt(18, 1));
  EXPECT_EQ(r.at(21, 49, 5), " 1930");  // the answer starts in column 50
}

// One typed last name with the two texts made from it. The first name is John in each case, so
// differences in the results come from the last name alone.
struct NameCase {
  const char* lastName;
  const char* fullName;
  const char* fileName;
};

class NameEntryNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameEntryNames, MakeTheFullNameAndTheWageFileName) {
  ScriptedRun r;
  // The entry must run to its end before the fields are compared, hence the ASSERT. The answer
  // 1992 keeps the question for the rate away, so four answers do.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, {GetParam().lastName, "John", "1930", "1992"}); }));
  EXPECT_EQ(r.program.personal.fullName, GetParam().fullName);
  EXPECT_EQ(r.program.personal.wageFileName, GetParam().fileName);
}

// The full name keeps the last name whole, in capitals. The file name takes it only up to the
// first blank and at most eight characters: "MacDonaldson" gives MACDONAL, "van der Berg" gives
// VAN, and the hyphen in SMITH-JO counts as one of the eight. A leading blank therefore leaves an
// empty stem, and the full name then has two blanks in a row.
INSTANTIATE_TEST_SUITE_P(Names, NameEntryNames,
                         ::testing::Values(NameCase{"Smith", "JOHN SMITH", "SMITH.WAG"},
                                           NameCase{"MacDonaldson", "JOHN MACDONALDSON", "MACDONAL.WAG"},
                                           NameCase{"van der Berg", "JOHN VAN DER BERG", "VAN.WAG"},
                                           NameCase{"Smith-Jones", "JOHN SMITH-JONES", "SMITH-JO.WAG"},
                                           NameCase{"", "JOHN ", ".WAG"},
                                           NameCase{" smith", "JOHN  SMITH", ".WAG"}),
                         [](const auto& info) { return caseName(info.param.lastName); });

// First and last name are joined by a blank, so two empty answers still give a text of one
// character. The completeness rule sees a name that is not empty and accepts it.
TEST(NameEntry, EmptyAnswersStillCountAsAName) {
  ScriptedRun r;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, {"", "", "1930", "1992"}); }));
  EXPECT_EQ(r.program.personal.fullName, " ");
  EXPECT_TRUE(personalDataComplete(r.program.personal));
}

// The typed answers of one name entry, then the stored values and the rate text expected from
// them. The stored rate is a fraction while the typed and shown ones are per cent: 5 is stored as
// 0.05.
struct YearCase {
  const char* name;
  const char* birth;
  const char* current;
  const char* rate;  // nullptr: no rate question
  float birthYear;
  float currentYear;
  float inflationRate;
  // Includes the column of the sign, which is blank for zero and positive rates and holds the
  // minus for negative ones.
  const char* rateShown;
};

class NameEntryYears : public ::testing::TestWithParam<YearCase> {};

TEST_P(NameEntryYears, StoreAndShowTheAnswers) {
  const YearCase& c = GetParam();
  ScriptedRun r;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] {
    // A null rate and an empty one differ: null means that the question does not come, so no line
    // may be queued for it, while "" is a bare Enter at the question and counts as 0.
    if (c.rate != nullptr) {
      next = choose(r, 2, {"smith", "john", c.birth, c.current, c.rate});
    } else {
      next = choose(r, 2, {"smith", "john", c.birth, c.current});
    }
  }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  // Nothing may be left in the script. A question that was skipped would leave its answer unread,
  // and this count would show it.
  EXPECT_EQ(r.dev.pending(), 0U);
  EXPECT_EQ(r.program.personal.birthYear, c.birthYear);
  EXPECT_EQ(r.program.personal.currentYear, c.currentYear);
  EXPECT_FLOAT_EQ(r.program.personal.inflationRate, c.inflationRate);
  // The entry itself only stores the values, so the menu is drawn again to see how they are shown.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  EXPECT_EQ(r.at(11, 50, 10), "JOHN SMITH");
  EXPECT_EQ(r.at(13, 55, 6), formatYear(c.currentYear));
  // The rate texts differ in length, " 0 percent" having ten characters and " .5 percent" eleven,
  // so the width read follows the expected text.
  EXPECT_EQ(r.at(14, 57, std::strlen(c.rateShown)), c.rateShown);
}

// A current year below 1992 is raised to 1992, and an empty answer counts as 0 and is raised as
// well. Both then behave like a typed 1992, without a question for the rate. From 1995 on the list
// covers the question itself: whole, empty, fractional and negative answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameEntryYears,
    ::testing::Values(YearCase{"current_1992", "1930", "1992", nullptr, 1930, 1992, 0.0F, " 0 percent"},
                      YearCase{"current_1990_raised", "1930", "1990", nullptr, 1930, 1992, 0.0F,
                               " 0 percent"},
                      YearCase{"empty_current_raised", "1930", "", nullptr, 1930, 1992, 0.0F, " 0 percent"},
                      YearCase{"rate_5", "1930", "1995", "5", 1930, 1995, 0.05F, " 5 percent"},
                      YearCase{"rate_empty", "1930", "1995", "", 1930, 1995, 0.0F, " 0 percent"},
                      YearCase{"rate_half", "1930", "1995", ".5", 1930, 1995, 0.005F, " .5 percent"},
                      YearCase{"rate_negative", "1930", "1995", "-3", 1930, 1995, -0.03F, "-3 percent"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests that need a wage file work in a temporary directory, because the name entry looks for the
// file under a relative name such as SMITH.WAG.
class NameEntryFiles : public InTemporaryDirectory {
 protected:
  // Writes a complete wage file of 101 values: one leading 0, the wage of 1951, then 99 zeros for
  // 1952 to 2050. Binary mode keeps the CR LF line ends exactly as written on every platform.
  static void writeWageFile(const std::string& name, float wage1951) {
    std::ofstream out(name, std::ios::binary);
    out << "0\r\n" << numbers::formatNumberBare(wage1951) << "\r\n";
    for (int year = 1952; year <= 2050; ++year)
      out << "0\r\n";
  }
};

TEST_F(NameEntryFiles, AnExistingWageFileReplacesTheWagesAndTheTablesAreRebuilt) {
  writeWageFile("SMITH.WAG", 3600);
  ScriptedRun r;
  // A wage that is in memory but not in the file. It must become 0 after the recall, which shows
  // that the file replaces the whole table and is not merged into it.
  r.program.wages[1960] = 999;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, JOHN_SMITH_1930_1992); }));
  EXPECT_EQ(r.program.wages[1951], 3600.0F);
  EXPECT_EQ(r.program.wages[1960], 0.0F);
  // The ceilings are 0 until the tables are built, so a ceiling of 3600 for 1951 shows that the
  // entry built them. It equals the wage in the file only by the choice of that wage.
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1951], 3600.0F);
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1992], 55866.0F);
}

// A wage file is present, but under another last name. The recall must go by the name just
// entered, so the 3600 of JONES.WAG stays out and the 999 in memory survives.
TEST_F(NameEntryFiles, ANameWithoutAFileKeepsTheWagesInMemory) {
  writeWageFile("JONES.WAG", 3600);
  ScriptedRun r;
  r.program.wages[1960] = 999;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, JOHN_SMITH_1930_1992); }));
  EXPECT_EQ(r.program.wages[1951], 0.0F);
  EXPECT_EQ(r.program.wages[1960], 999.0F);
}

TEST_F(NameEntryFiles, AFileThatCannotBeReadIsNamedAndTheWagesStay) {
  {
    std::ofstream out("SMITH.WAG", std::ios::binary);
    out << "0\r\n3600\r\n";  // far fewer than 101 values
  }
  ScriptedRun r;
  r.program.wages[1960] = 999;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = choose(r, 2, JOHN_SMITH_1930_1992); }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  // The notice stays for three seconds on the scripted clock and waits for no key, so the script
  // needs nothing after the four answers.
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_NE(r.row(10).find("SMITH.WAG"), std::string::npos) << r.row(10);
  EXPECT_TRUE(r.reverseAt(10, 1));
  // The notice stands alone: the prompts of the name entry are gone from all the other rows.
  for (int row = 1; row <= 25; ++row) {
    if (row != 10) {
      EXPECT_EQ(r.row(row), "") << row;
    }
  }
  // The short file does hold 3600 as its second value, the place of 1951. Finding 0 here shows
  // that a refused file is not loaded in part.
  EXPECT_EQ(r.program.wages[1951], 0.0F);
  EXPECT_EQ(r.program.wages[1960], 999.0F);
}

// The two roads of the name entry to a file whose values never reached the table: the next save
// keeps that file as SMITH.BAK.
TEST_F(NameEntryFiles, AFileTheEntryDidNotLoadIsKeptBeforeTheNextSave) {
  // Each road has the bytes to put in the file and the answers to type. Empty bytes mean that the
  // complete file stays, since the second road fails on the birth year and not on the file.
  const struct {
    const char* road;
    std::string bytes;
    std::vector<const char*> answers;
  } roads[] = {
      {"short file refused", "0\r\n3600\r\n", JOHN_SMITH_1930_1992},
      {"birth year refused", "", {"Smith", "John", "1917"}},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    // Both roads share one directory. Without this the backup of the first road would still be
    // there when the second one is checked.
    std::filesystem::remove("SMITH.BAK");
    writeWageFile("SMITH.WAG", 3600);
    if (!road.bytes.empty()) {
      std::ofstream out("SMITH.WAG", std::ios::binary);
      out << road.bytes;
    }
    // The bytes are read before the run, because the save below writes a new SMITH.WAG and the
    // backup must match the old one exactly.
    const std::string old = fileBytes("SMITH.WAG");
    ScriptedRun r;
    r.program.wages[1960] = 999;
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, road.answers); }));
    // The file name is set even on the road that stops at the birth year, and the save depends on
    // it.
    ASSERT_EQ(r.program.personal.wageFileName, "SMITH.WAG");
    r.dev.enter().key(kit::charKey(' '));  // no change, then the key the notice waits for
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { changeWages(r.program); }));
    EXPECT_EQ(r.row(11), "The older SMITH.WAG, not loaded in this run, is kept as SMITH.BAK.");
    EXPECT_EQ(fileBytes("SMITH.BAK"), old);
    // The new file must hold the wages from memory. The 999 of 1960 stands in neither of the old
    // files, so it can only come from the table.
    WageTable saved;
    ASSERT_TRUE(loadWageFile("SMITH.WAG", saved).ok());
    EXPECT_EQ(saved[1960], 999.0F);
  }
}

// A birth year that is too early stops the entry at once: no question for the current year, no
// recall of the wage file and no building of the tables. The year itself is stored all the same,
// and that makes the data incomplete.
TEST_F(NameEntryFiles, ABirthYearBefore1918EndsTheEntryBeforeTheRecall) {
  writeWageFile("SMITH.WAG", 3600);
  ScriptedRun r;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = choose(r, 2, {"Smith", "John", "1917"}); }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_EQ(r.row(10), "Your year of birth must be at least 1918.");
  // Here the notice is in normal colours, while the separate birth-year entry shows the same text
  // in reverse.
  EXPECT_FALSE(r.reverseAt(10, 1));
  EXPECT_EQ(r.program.personal.birthYear, 1917.0F);
  EXPECT_EQ(r.program.personal.currentYear, 0.0F);                                // never asked
  EXPECT_EQ(r.program.wages[1951], 0.0F);                                         // never loaded
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1951], 0.0F);  // never built
  // The next choice asks for the birth year again.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { choose(r, 1, {"Smith", "John"}); }));
  // The prompt is still on row 23, where it is first written. In the scrolling test it ends up on
  // row 21 because the two later prompts push it up.
  EXPECT_EQ(r.row(23), "Enter the year of your birth, ie/ 1930 -");
}

// In an edition a date of birth is checked on the year that counts: January 1, 1918 is 1917's.
TEST_F(NameEntryFiles, ADateThatCountsAsBornIn1917IsRefusedSaying) {
  ScriptedRun r;
  // A data year of 2026 in place of the default makes the entry take a full date of birth as an
  // answer.
  r.program.personal.dataYear = 2026;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, {"Smith", "John", "1/1/1918"}); }));
  EXPECT_EQ(r.row(10), "Your year of birth must be at least 1918.");
  EXPECT_EQ(r.row(11), "Born on January 1, 1918: counted as born in 1917, the day before the birthday.");
  EXPECT_EQ(r.program.personal.currentYear, 0.0F);  // never asked
  // The accepted counterpart: January 1, 1981 counts as 1980, which is well above the limit, so
  // the entry goes on and stores the current year.
  ScriptedRun later;
  later.program.personal.dataYear = 2026;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(later, 2, {"Smith", "John", "1/1/1981", "2026", "0"}); }));
  EXPECT_EQ(later.program.personal.currentYear, 2026.0F);
}

// Only the two names are scripted. If the entry asked for either year again, the script would run
// out and the ASSERT would fail.
TEST(NameEntry, ValidStoredYearsAreNotAskedAgain) {
  ScriptedRun r;
  r.program.personal.birthYear = 1940;
  r.program.personal.currentYear = 1992;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, {"Doe", "Jane"}); }));
  EXPECT_EQ(r.program.personal.fullName, "JANE DOE");
  EXPECT_EQ(r.program.personal.birthYear, 1940.0F);
  EXPECT_EQ(r.dev.pending(), 0U);
}

// A complete earner, as after a first name entry.
void completeEarner(ScriptedRun& r) {
  // A failing ASSERT in a helper leaves only the helper, not the test that called it. The earner
  // has 1995 and 5 per cent, so the rate matters to the tables from the start.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 2, {"Smith", "John", "1930", "1995", "5"}); }));
}

TEST(BirthYearEntry, Refuses1917InReverseKeepsItAndTheCalculationRefusesIt) {
  ScriptedRun r;
  completeEarner(r);
  // The pause is measured from here, so only what the refusal itself takes is counted.
  const auto elapsed = r.dev.elapsed();
  const float ceiling2000 = std::get<OriginalTables>(r.program.tables).ficaCeiling[2000];
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = choose(r, 3, {"1917"}); }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  EXPECT_EQ(r.dev.elapsed() - elapsed, 3s);
  EXPECT_EQ(r.row(10), "Your year of birth must be at least 1918.");
  EXPECT_TRUE(r.reverseAt(10, 1));
  // The message has 41 characters, so the reverse stops right after it and column 42 is normal.
  // The two colour checks below make sure that later output is normal again too.
  EXPECT_FALSE(r.reverseAt(10, 42));
  EXPECT_EQ(r.ui.console().fg(), kit::LIGHT_GREY);
  EXPECT_EQ(r.ui.console().bg(), kit::BLACK);
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[2000], ceiling2000);

  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  // The refused year is nevertheless stored and shown. It is the range check of the calculation,
  // run next, that keeps it from being used, and it sends the user back to this menu.
  EXPECT_EQ(r.at(12, 55, 6), " 1917 ");

  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = calculateBenefit(r.program); }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  EXPECT_EQ(r.at(10, 15, 44), "You have entered data which is out of range.");
  EXPECT_EQ(r.at(13, 22, 26), "Please re-check your data.");
  EXPECT_TRUE(r.reverseAt(10, 15));
  EXPECT_TRUE(r.reverseAt(13, 22));
}

// The tables are built from 1930.7 as typed, but drawing the menu cuts the stored year to 1930.
// The order of steps matters: what concerns the typed year has to be compared before the menu is
// drawn.
TEST(BirthYearEntry, AFractionalYearBuildsTheTablesAsTypedAndIsTruncatedWhenShown) {
  ScriptedRun r;
  completeEarner(r);
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 3, {"1930.7"}); }));
  EXPECT_EQ(r.program.personal.birthYear, 1930.7F);
  BenefitTables expected{};
  // A copy taken while the stored year is still 1930.7. It builds one set of tables as typed and,
  // after its year is changed, a second set for the whole year.
  PersonalData typed = r.program.personal;
  buildBenefitTables(expected, typed);
  BenefitTables whole{};
  typed.birthYear = 1930;
  buildBenefitTables(whole, typed);
  // Guards the next check: if both years gave the same factor, that check would pass whichever
  // year the entry had used.
  ASSERT_NE(std::get<OriginalTables>(expected).indexFactor[1951],
            std::get<OriginalTables>(whole).indexFactor[1951]);  // the two years index differently
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).indexFactor[1951],
            std::get<OriginalTables>(expected).indexFactor[1951]);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  EXPECT_EQ(r.program.personal.birthYear, 1930.0F);
  EXPECT_EQ(r.at(12, 55, 6), " 1930 ");
}

TEST(CurrentYearEntry, ReturningTo1992ResetsTheRateWhenTheScreenIsDrawn) {
  ScriptedRun r;
  completeEarner(r);
  EXPECT_FLOAT_EQ(r.program.personal.inflationRate, 0.05F);
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 4, {"1992"}); }));
  // The rate is read after the menu has been drawn. LeavesTheTablesWithoutARate below finds it at
  // 0 already when the entry returns, so the tables do not have to wait for a redraw.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  EXPECT_EQ(r.program.personal.inflationRate, 0.0F);
  EXPECT_EQ(r.at(13, 55, 6), " 1992 ");
  EXPECT_EQ(r.at(14, 57, 10), " 0 percent");
}

TEST(CurrentYearEntry, TheTablesFollowTheRateTheScreenShows) {
  ScriptedRun r;
  // Both ceilings for 1993 fit the 55866 of 1992 raised by the rate plus one per cent and cut to
  // whole dollars: 55866 x 1.06 = 59217.96 and 55866 x 1.01 = 56424.66.
  completeEarner(r);
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1993],
            59217.0F);  // projected at 5 per cent
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 4, {"1992"}); }));
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1993],
            56424.0F);  // the data year: no rate
  // Going on to 1996 does not bring the old 5 per cent back: the return to 1992 has replaced it
  // with 0.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 4, {"1996"}); }));
  EXPECT_EQ(r.program.personal.inflationRate, 0.0F);  // not asked here; item 5 asks for it
}

// A current year that the screen shows as 1992 leaves the tables without a rate, whichever entry
// took it and whether or not a rate was typed with it.
struct DataYearCase {
  const char* name;
  int item;  // 2: the name entry of a fresh earner; 4: the current-year entry after a 5 % earner
  std::vector<const char*> answers;
};

class ShownAsTheDataYear : public ::testing::TestWithParam<DataYearCase> {};

TEST_P(ShownAsTheDataYear, LeavesTheTablesWithoutARate) {
  const DataYearCase& c = GetParam();
  ScriptedRun r;
  // Item 4 reaches its own entry only when the data are complete, as otherwise every choice starts
  // the name entry. The cases for item 2 start without data on purpose.
  if (c.item == 4) completeEarner(r);
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, c.item, c.answers); }));
  // Rate and tables are checked before the menu is drawn, so they must be right when the entry
  // returns and not only after a redraw.
  EXPECT_EQ(r.program.personal.inflationRate, 0.0F);
  EXPECT_EQ(std::get<OriginalTables>(r.program.tables).ficaCeiling[1993], 56424.0F);  // 59217 at 5 per cent
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
  EXPECT_EQ(r.at(13, 55, 6), " 1992 ");
  EXPECT_EQ(r.at(14, 57, 10), " 0 percent");
}

// 1992.5 is cut to 1992 on the screen and 1991.5 is raised to it, so both must behave like a typed
// 1992. In the last case a 5 is among the answers as well, and it must not reach the tables.
INSTANTIATE_TEST_SUITE_P(
    Years, ShownAsTheDataYear,
    ::testing::Values(DataYearCase{"item4_whole", 4, {"1992"}}, DataYearCase{"item4_fraction", 4, {"1992.5"}},
                      DataYearCase{"item4_raised_fraction", 4, {"1991.5"}},
                      DataYearCase{"name_entry_fraction", 2, {"Smith", "John", "1930", "1992.5", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentYearEntry, AYearBefore1992IsRaisedWithoutAMessage) {
  ScriptedRun r;
  completeEarner(r);
  const auto elapsed = r.dev.elapsed();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 4, {"1990"}); }));
  EXPECT_EQ(r.program.personal.currentYear, 1992.0F);
  EXPECT_EQ(r.dev.elapsed(), elapsed);  // no pause, no notice
  // The prompt and the first typed digit are still on row 18. A notice would have cleared them, as
  // the one for an unreadable file does.
  EXPECT_EQ(r.at(18, 7, 36), "Enter the current year, ie/ 199X - 1");
}

TEST(InflationRateEntry, AskedOnlyAfter1992) {
  ScriptedRun r;
  completeEarner(r);
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 5, {"4"}); }));
  EXPECT_EQ(r.row(18), "This program includes inflation factors for all years up through 1992");
  EXPECT_TRUE(r.reverseAt(18, 1));
  EXPECT_FLOAT_EQ(r.program.personal.inflationRate, 0.04F);
  // Tables built separately from the stored data are compared as a whole, so a part that was left
  // at the old 5 per cent would be noticed.
  BenefitTables atFourPerCent{};
  buildBenefitTables(atFourPerCent, r.program.personal);
  EXPECT_EQ(r.program.tables, atFourPerCent);  // rebuilt with the new rate

  // The year is set directly, without the entry. No answer is queued for item 5, so a question
  // would exhaust the script and fail the ASSERT.
  r.program.personal.currentYear = 1992;
  ASSERT_TRUE(
      returnsBeforeScriptEnds([&] { choose(r, 5); }));  // nothing asked: the screen is simply drawn again
  EXPECT_EQ(r.dev.pending(), 0U);
}

class RateRefusal : public ::testing::TestWithParam<const char*> {};

// Prices cannot fall by all they are worth: such a rate is refused and the stored one stays.
TEST_P(RateRefusal, ARateOfMinus100OrBelowIsRefusedAndTheStoredRateStays) {
  ScriptedRun r;
  completeEarner(r);
  // Kept to show that a refusal leaves the whole set of tables as it was, and not just the stored
  // rate.
  const BenefitTables before = r.program.tables;
  const auto elapsed = r.dev.elapsed();
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 5, {GetParam()}); }));
  EXPECT_EQ(r.dev.elapsed() - elapsed, 3s);
  EXPECT_EQ(r.row(10), "The inflation rate must be greater than -100 percent.");
  EXPECT_EQ(r.row(11), "The rate stays at 5 percent.");
  EXPECT_TRUE(r.reverseAt(10, 1));
  EXPECT_FLOAT_EQ(r.program.personal.inflationRate, 0.05F);
  EXPECT_EQ(r.program.tables, before);
}

// -100 is the limit itself and already refused, and -1E+30 shows that exponent notation is read as
// a number. GoogleTest allows only letters, digits and underscores in these names, so the answer
// goes through caseName.
INSTANTIATE_TEST_SUITE_P(Answers, RateRefusal, ::testing::Values("-100", "-250", "-1E+30"),
                         [](const auto& info) { return "typed_" + caseName(info.param); });

// Unlike a birth year that is too early, a refused rate does not undo the entry: the current year
// of 1995 stays stored. A fresh earner has the rate 0, and the notice names that as the one kept.
TEST(InflationRateEntry, TheNameEntryRefusesMinus100AndGoesOnWithTheOldRate) {
  ScriptedRun r;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] {
    next = choose(r, 2, {"Smith", "John", "1930", "1995", "-100"});
  }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  EXPECT_EQ(r.row(10), "The inflation rate must be greater than -100 percent.");
  EXPECT_EQ(r.row(11), "The rate stays at 0 percent.");
  EXPECT_EQ(r.program.personal.inflationRate, 0.0F);
  EXPECT_EQ(r.program.personal.currentYear, 1995.0F);
  // A rate just above the limit is taken as typed.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { choose(r, 5, {"-99.5"}); }));
  EXPECT_FLOAT_EQ(r.program.personal.inflationRate, -0.995F);
}

}  // namespace
}  // namespace benefits
