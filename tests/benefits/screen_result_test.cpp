// CALCULATE with its range check, the result screen in its forms, and the printed report.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// The earner of the worked example: born 1930, wages at the ceiling from 1952 to 1991.
void setUpEarner(Program& program, float currentYear = 1992, float rate = 0) {
  // The fields are set directly, without the entry screens, so these tests do not depend on the
  // dialogue.
  program.personal.fullName = "JOHN SMITH";
  program.personal.wageFileName = "SMITH.WAG";
  program.personal.birthYear = 1930;
  program.personal.currentYear = currentYear;
  program.personal.inflationRate = rate;
  // The tables have to be built before the loop below, which copies its wages from their ceilings.
  // The years 1951 and 1992 get no wage and appear as 0 in the report.
  buildBenefitTables(program.tables, program.personal);
  for (int year = 1952; year <= 1991; ++year)
    program.wages[year] = std::get<OriginalTables>(program.tables).ficaCeiling[year];
}

TEST(Calculate, ShowsTheBenefitWithItsNotesThenTheMainMenu) {
  ScriptedRun r;
  setUpEarner(r.program);
  // Kept to show that the calculation only reads the wages.
  const WageTable before = r.program.wages;
  // The one key that the result screen waits for. Without it the script would end there and no
  // next screen would be returned.
  r.dev.key(charKey('x'));
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = calculateBenefit(r.program); }));
  EXPECT_EQ(next, Next::MainMenu);
  EXPECT_EQ(r.program.result.monthlyBenefit, 1067.0F);
  EXPECT_EQ(r.program.wages, before);
  // The whole screen of 25 rows, separated by 24 line ends. Row 12, where the progress message
  // stood during the calculation, must be blank again.
  const std::string expected =
      "\n\n\n\n"
      "                    SOCIAL SECURITY MONTHLY BENEFIT PAYMENTS\n"
      "\n"
      "                             Earned by JOHN SMITH\n"
      "\n"
      "              Beginning at his (her) normal retirement age of -  65\n"
      "\n"
      "                         Dollars per month = $  1067\n"
      "\n\n"
      "Note: This is the base amount for the named individual wage earner.\n"
      "\n"
      "It does not include any adjustments for dependants, early or delayed retirement,\n"
      "or reductions for continued earnings or pensions based on non-FICA earnings.\n"
      "\n"
      "If you would like to calculate these adjustments you should obtain the companion\n"
      "program, TOLVANIC, see ORDERING.\n"
      "\n\n"
      "Press any key to continue\n"
      "\n";
  EXPECT_EQ(r.console().screenText(), expected);
  // The number is followed by a blank that the text of the whole screen does not show, so this
  // line is read by its columns.
  EXPECT_EQ(r.at(11, 1, 53), "                         Dollars per month = $  1067 ");
  EXPECT_FALSE(r.reverseAt(14, 1));
}

// Two figures are kept apart: pia stays at the base amount of 1067, while the screen shows it
// raised for the years after 1992. Three years at 4 per cent fit the 1200: 1067 x 1.04 x 1.04 x
// 1.04 = 1200.2.
TEST(Calculate, RaisesTheBenefitByTheLaterCostOfLivingFactors) {
  ScriptedRun r;
  setUpEarner(r.program, 1995, 0.04F);
  // No key is queued, so the run ends at the wait and false is the expected outcome. The result is
  // by then calculated and on the screen.
  ASSERT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  EXPECT_EQ(r.program.result.pia, 1067.0F);
  EXPECT_EQ(r.at(11, 48, 6), " 1200 ");
}

TEST(Calculate, WithoutWagesAsksForThemAndLeadsToTheWageMenu) {
  ScriptedRun r;
  setUpEarner(r.program);
  // Clears the wages that setUpEarner filled in. The benefit is then 0, and the screen asks for
  // wages where the notes would stand.
  r.program.wages = WageTable{};
  r.program.personal.birthYear = 1940;
  // The tables depend on the year of birth, so they are built again after it changes. Born in
  // 1940, the earner gets a retirement age of 65.5, which also shows that the line can hold a
  // fraction.
  buildBenefitTables(r.program.tables, r.program.personal);
  r.dev.key(charKey('x'));
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = calculateBenefit(r.program); }));
  EXPECT_EQ(next, Next::WageMenu);
  EXPECT_EQ(r.row(9), "              Beginning at his (her) normal retirement age of -  65.5");
  EXPECT_EQ(r.row(11), "                         Dollars per month = $  0");
  EXPECT_EQ(r.row(14), "You must enter your wages data before you can calculate your benefit payments.");
  EXPECT_TRUE(r.reverseAt(14, 1));
  // The request has 78 characters, and the reverse reaches its last one. Row 15 is empty because
  // this request takes the place of the usual notes.
  EXPECT_TRUE(r.reverseAt(14, 78));
  EXPECT_EQ(r.row(15), "");
  EXPECT_EQ(r.row(23), "Press any key to continue");
  EXPECT_TRUE(r.reverseAt(23, 1));
  // The reverse used for the request and the key line must not stay set for whatever is written
  // next.
  EXPECT_EQ(r.console().fg(), kit::LIGHT_GREY);
  EXPECT_EQ(r.console().bg(), kit::BLACK);
}

TEST(Calculate, ALongNameMovesTheLaterLinesDownButNotTheKeyLine) {
  ScriptedRun r;
  setUpEarner(r.program);
  // "Earned by " ends in column 39. The 30 letters A fill columns 40 to 69, a blank follows, and
  // ten of the letters B fit into columns 71 to 80. The other ten go on at the start of row 8.
  r.program.personal.fullName = std::string(30, 'A') + " " + std::string(20, 'B');
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  EXPECT_EQ(r.row(8), std::string(10, 'B'));
  // One row lower than usual, as are the benefit and the notes, because the name took an extra
  // row. The key line is placed on row 23 by itself and does not move.
  EXPECT_EQ(r.row(10), "              Beginning at his (her) normal retirement age of -  65");
  EXPECT_EQ(r.row(12), "                         Dollars per month = $  1067");
  EXPECT_EQ(r.row(21), "program, TOLVANIC, see ORDERING.");
  EXPECT_EQ(r.row(23), "Press any key to continue");
}

// A scripted keyboard that also keeps every row 12 the screen showed on its way, so that text
// which no wait follows (the progress message) can be seen.
class RowWatchingDevice final : public kit::Device {
 public:
  // Keeps a pointer to the console so that its rows can be read later, and passes the call on
  // because the inner device does the real work. The console is not owned.
  void attach(const kit::Console& console) override {
    console_ = &console;
    keys.attach(console);
  }
  void present() override { keys.present(); }
  // Looks at row 12 after each output and stores its text only when it differs from the last one
  // stored. The list is thus the sequence of different texts, and its last element is what the row
  // showed at the end. attach must have run before, since the pointer is null until then.
  void outputDone() override {
    const std::string row = console_->rowTextTrimmed(12);
    if (rows12.empty() || rows12.back() != row) rows12.push_back(row);
  }
  bool waitForKey(std::optional<Clock::duration> timeout) override { return keys.waitForKey(timeout); }
  std::optional<kit::Key> takeKey() override { return keys.takeKey(); }
  Clock::time_point now() override { return keys.now(); }

  // Public, so that a test can queue keys on it and read its clock, although the screens only see
  // the outer device.
  kit::VirtualDevice keys;
  std::vector<std::string> rows12;

 private:
  const kit::Console* console_ = nullptr;
};

TEST(Calculate, ShowsTheProgressMessageBeforeTheResult) {
  RowWatchingDevice device;
  kit::Ui ui(device);
  Program program(ui);
  setUpEarner(program);
  try {
    // No key is queued, so the wait on the result screen throws. ScriptedRun is not used here
    // because the test needs its own device, so the exception is caught by hand.
    calculateBenefit(program);
  } catch (const kit::ScriptExhausted&) {
  }
  const std::string progress = "               One moment please, calculations being performed.";
  // Looks for the complete row, leading blanks included, anywhere in the sequence. Reading the
  // screen afterwards would not do, because the result has replaced the message by then.
  const auto shown = std::find(device.rows12.begin(), device.rows12.end(), progress);
  ASSERT_NE(shown, device.rows12.end());
  EXPECT_EQ(device.rows12.back(), "");                        // the result screen replaced it
  EXPECT_EQ(device.keys.elapsed(), std::chrono::seconds(0));  // no pause of its own
}

// The three fields that the range check looks at. Each case spoils one of them and leaves the
// others valid, so a failure points to a single condition.
struct OutOfRange {
  const char* name;
  const char* fullName;
  float birthYear;
  float currentYear;
};

class CalculateOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(CalculateOutOfRange, ShowsTheNoticeAndKeepsTheLastResult) {
  ScriptedRun r;
  setUpEarner(r.program);
  // A value no calculation here gives. It must still be there at the end, which shows that the
  // check comes before the result is written.
  r.program.result.monthlyBenefit = 555;
  r.program.personal.fullName = GetParam().fullName;
  r.program.personal.birthYear = GetParam().birthYear;
  r.program.personal.currentYear = GetParam().currentYear;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = calculateBenefit(r.program); }));
  EXPECT_EQ(next, Next::PersonalDataMenu);
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_EQ(r.row(10), "              You have entered data which is out of range.");
  EXPECT_EQ(r.row(13), "                     Please re-check your data.");
  EXPECT_TRUE(r.reverseAt(10, 15));
  // The text starts after 14 blanks, and those blanks are normal: the reverse begins with the
  // first letter in column 15.
  EXPECT_FALSE(r.reverseAt(10, 14));
  EXPECT_EQ(r.program.result.monthlyBenefit, 555.0F);
}

// The years lie one step outside the accepted ranges, which are 1918 to 1980 for the birth and
// 1992 to 2050 for the current year. The name only has to be present.
INSTANTIATE_TEST_SUITE_P(Cases, CalculateOutOfRange,
                         ::testing::Values(OutOfRange{"no_name", "", 1930, 1992},
                                           OutOfRange{"born_1917", "JOHN SMITH", 1917, 1992},
                                           OutOfRange{"born_1981", "JOHN SMITH", 1981, 1992},
                                           OutOfRange{"current_2051", "JOHN SMITH", 1930, 2051},
                                           OutOfRange{"current_1991", "JOHN SMITH", 1930, 1991}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, TheEdgesOfTheRangesAreAccepted) {
  // Two pairs cover all four limits: 1918 with 1992 are the lower ends, and 1980 with 2050 the
  // upper ones.
  for (const auto& [birth, current] : {std::pair{1918.0F, 1992.0F}, std::pair{1980.0F, 2050.0F}}) {
    ScriptedRun r;
    setUpEarner(r.program);
    r.program.personal.birthYear = birth;
    r.program.personal.currentYear = current;
    buildBenefitTables(r.program.tables, r.program.personal);
    // False means that the run reached the wait for a key on the result screen. A refusal would
    // have returned by itself after its pause and given true.
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
    EXPECT_EQ(r.row(5), "                    SOCIAL SECURITY MONTHLY BENEFIT PAYMENTS") << birth;
  }
}

// The complete report of the example earner, 42 lines: 22 of heading and 20 of wages. Each wage
// line holds five years that lie 20 apart, so 1951 to 2050 fit exactly. A number has a blank for
// its sign in front and a blank behind, which is why many lines end in a blank.
const std::vector<std::string> REPORT = {
    "",
    "",
    "",
    "",
    "                QUIRVALE REPORT",
    "",
    "                      Prepared for JOHN SMITH",
    "                      Born in year  1930 ",
    "",
    "Social Security Monthly Benefit Payment for insured = $ 1067 ",
    "",
    "This report uses the program version dated  1992 ",
    "The current year is                         1992 ",
    "",
    "The annual inflation rate since 1992 was 0 per cent / year.",
    "",
    "",
    "",
    "                        WAGES INPUT DATA",
    "",
    " YEAR AMOUNT   YEAR AMOUNT    YEAR AMOUNT    YEAR AMOUNT    YEAR AMOUNT",
    "",
    " 1951  0       1971  7800     1991  53400    2011  0        2031  0 ",
    " 1952  3600    1972  9000     1992  0        2012  0        2032  0 ",
    " 1953  3600    1973  10800    1993  0        2013  0        2033  0 ",
    " 1954  3600    1974  13200    1994  0        2014  0        2034  0 ",
    " 1955  4200    1975  14100    1995  0        2015  0        2035  0 ",
    " 1956  4200    1976  15300    1996  0        2016  0        2036  0 ",
    " 1957  4200    1977  16500    1997  0        2017  0        2037  0 ",
    " 1958  4200    1978  17700    1998  0        2018  0        2038  0 ",
    " 1959  4800    1979  22900    1999  0        2019  0        2039  0 ",
    " 1960  4800    1980  25900    2000  0        2020  0        2040  0 ",
    " 1961  4800    1981  29700    2001  0        2021  0        2041  0 ",
    " 1962  4800    1982  32400    2002  0        2022  0        2042  0 ",
    " 1963  4800    1983  35700    2003  0        2023  0        2043  0 ",
    " 1964  4800    1984  37800    2004  0        2024  0        2044  0 ",
    " 1965  4800    1985  39600    2005  0        2025  0        2045  0 ",
    " 1966  6600    1986  42000    2006  0        2026  0        2046  0 ",
    " 1967  6600    1987  43800    2007  0        2027  0        2047  0 ",
    " 1968  7800    1988  45000    2008  0        2028  0        2048  0 ",
    " 1969  7800    1989  48000    2009  0        2029  0        2049  0 ",
    " 1970  7800    1990  51300    2010  0        2030  0        2050  0 ",
};

TEST(ReportLines, OneEarnerGivesTheFortyTwoLines) {
  ScriptedRun r;
  setUpEarner(r.program);
  // The benefit is set by hand, because the lines only print the stored result and do not
  // calculate it.
  r.program.result.monthlyBenefit = 1067;
  EXPECT_EQ(benefitReportLines(r.program.personal, r.program.result, r.program.wages), REPORT);
}

TEST(ReportLines, TheRateLineShowsThePerCentFigure) {
  ScriptedRun r;
  setUpEarner(r.program, 1995, 0.005F);
  const auto lines = benefitReportLines(r.program.personal, r.program.result, r.program.wages);
  EXPECT_EQ(lines[14], "The annual inflation rate since 1992 was .5 per cent / year.");
  EXPECT_EQ(lines[12], "The current year is                         1995 ");
}

// One wage in an otherwise empty table, with the number of lines the report must then have.
// Normally there are 42, and a pair that does not fit adds one.
struct WideAmount {
  const char* name;
  int year;
  float wage;
  std::size_t lineCount;
  const char* secondLine;  // the line after the one of 1951, when it wraps
};

class ReportAdvance : public ::testing::TestWithParam<WideAmount> {};

TEST_P(ReportAdvance, AWideAmountPushesTheNextPairToANewLine) {
  const WideAmount& c = GetParam();
  WageTable wages{};
  wages[c.year] = c.wage;
  PersonalData personal;
  const auto lines = benefitReportLines(personal, BenefitResult{}, wages);
  ASSERT_EQ(lines.size(), c.lineCount);
  // Only a report of 43 lines has a wrapped line to compare. Index 22 is the line of 1951 and 23
  // the one after it; the cases with 42 lines leave the text empty.
  if (c.lineCount == 43) {
    EXPECT_EQ(lines[23], c.secondLine);
  }
  // The wrap must affect only the first wage line: the last line, for 1970 to 2050, keeps its
  // usual form.
  EXPECT_EQ(lines.back(), " 1970  0       1990  0        2010  0        2030  0        2050  0 ");
}

// The pairs start in columns 1, 15, 30, 45 and 60. The year takes 6 characters and 1234567 with
// its two blanks 9, so the first pair ends in column 15 and the next must wrap, while 123456 ends
// in 14 and fits. The second pair has one column more and holds seven digits. 12345678 is printed
// with an exponent and is too wide there. A minus takes the place of the sign blank, so the
// negative amount is no wider.
INSTANTIATE_TEST_SUITE_P(
    Widths, ReportAdvance,
    ::testing::Values(WideAmount{"seven_digits_first_pair", 1951, 1234567, 43,
                                 "               1971  0        1991  0        2011  0        2031  0 "},
                      WideAmount{"six_digits_first_pair", 1951, 123456, 42, ""},
                      WideAmount{"exponent_second_pair", 1971, 12345678, 43,
                                 "                              1991  0        2011  0        2031  0 "},
                      WideAmount{"seven_digits_second_pair", 1971, 1234567, 42, ""},
                      WideAmount{"negative_seven_digits_first_pair", 1951, -1234567, 43,
                                 "               1971  0        1991  0        2011  0        2031  0 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportLines, TheWrappedPairStartsInItsColumn) {
  WageTable wages{};
  wages[1951] = 1234567;
  const auto lines = benefitReportLines(PersonalData{}, BenefitResult{}, wages);
  // The wide pair itself stays whole on its line; only the pairs after it move down.
  EXPECT_EQ(lines[22], " 1951  1234567 ");
  EXPECT_EQ(lines[23].substr(0, 20), "               1971 ");
}

struct ReportName {
  const char* wageFile;
  const char* report;
};

class ReportNames : public ::testing::TestWithParam<ReportName> {};

// The report has the stem of the wage file and the extension PRN, so each earner gets a separate
// report.
TEST_P(ReportNames, FollowTheWageFile) {
  EXPECT_EQ(reportFileName(GetParam().wageFile), GetParam().report);
}

// Without a stem the name falls back to REPORT.PRN, both for ".WAG" and for an empty name. Dots at
// the start belong to the stem and stay: only the final .WAG is replaced.
INSTANTIATE_TEST_SUITE_P(Names, ReportNames,
                         ::testing::Values(ReportName{"SMITH.WAG", "SMITH.PRN"},
                                           ReportName{"MACDONAL.WAG", "MACDONAL.PRN"},
                                           ReportName{".WAG", "REPORT.PRN"}, ReportName{"", "REPORT.PRN"},
                                           ReportName{".._.._ET.WAG", ".._.._ET.PRN"}),
                         [](const auto& info) { return caseName(info.param.wageFile); });

class PrintReport : public InTemporaryDirectory {
 protected:
  // Printing needs a calculated benefit, so each test starts after a full calculation that gave
  // 1067. It costs no time on the scripted clock, so the tests can compare the elapsed time with
  // the pause of the printing alone.
  PrintReport() {
    setUpEarner(r.program);
    r.dev.key(charKey(' '));  // leaves the result screen
    (void)returnsBeforeScriptEnds([&] { calculateBenefit(r.program); });
  }
  // The file holds the lines of REPORT, each ended by CR LF, the last one included.
  static std::string reportBytes() {
    std::string bytes;
    for (const std::string& line : REPORT)
      bytes += line + "\r\n";
    return bytes;
  }
  // The same run serves the constructor and the test, so the earner, the result and the clock
  // carry over into the printing.
  ScriptedRun r;
};

TEST_F(PrintReport, AsksForThePrinterThenWritesTheReportBesideTheWageFile) {
  r.dev.line("y");
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = printBenefitReport(r.program); }));
  EXPECT_EQ(next, Next::MainMenu);
  EXPECT_EQ(r.at(10, 7, 60), "PREPARING TO PRINT OUT PERSONAL DATA AND TABLE OF WAGES DATA");
  EXPECT_EQ(r.at(13, 20, 27), "Is printer ready? (Y/N) - y");
  // The 28 columns are the width of the message with REPORT.PRN. SMITH.PRN is one character
  // shorter, which leaves a blank at the end.
  EXPECT_EQ(r.at(15, 20, 28), "Report written to SMITH.PRN ");
  EXPECT_EQ(r.dev.elapsed(), 2s);
  EXPECT_EQ(fileBytes("SMITH.PRN"), reportBytes());
  // The directory was empty before, so a count of one means that the report is there and nothing
  // else was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            1);
}

TEST_F(PrintReport, ReplacesAnOlderLongerReport) {
  {
    std::ofstream old("SMITH.PRN", std::ios::binary);
    // Longer than the new report, so a file that was only written over from its start would keep a
    // tail of x and fail the comparison.
    old << std::string(10000, 'x');
  }
  r.dev.line("Y");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));
  EXPECT_EQ(fileBytes("SMITH.PRN"), reportBytes());
}

TEST_F(PrintReport, ANameWithoutAStemGoesToTheDefaultReport) {
  r.program.personal.wageFileName = ".WAG";
  r.dev.line("Y");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));
  // The message names the file really written, and not one made from the empty stem.
  EXPECT_EQ(r.at(15, 20, 28), "Report written to REPORT.PRN");
  EXPECT_EQ(fileBytes("REPORT.PRN"), reportBytes());
}

// PrintReport is no parameterised fixture, so the parameter comes in through WithParamInterface.
// The constructor of PrintReport still runs first, which means a benefit is there and only the
// answer can stop the printing.
class PrinterNotReady : public PrintReport, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrinterNotReady, AnyAnswerButYPrintsNothing) {
  r.dev.line(GetParam());
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = printBenefitReport(r.program); }));
  EXPECT_EQ(next, Next::MainMenu);
  // No notice and no pause: the answer leads straight back to the main menu, and the empty
  // directory shows that no file was begun.
  EXPECT_EQ(r.dev.elapsed(), 0s);
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

// The whole answer has to be y or Y. It is neither cut to its first letter nor trimmed, so "YES",
// "yy" and " Y" count as no, like an empty line.
INSTANTIATE_TEST_SUITE_P(Answers, PrinterNotReady, ::testing::Values("YES", "N", "", " Y", "yy"),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(PrintReport, WithoutACalculatedBenefitNothingIsPrinted) {
  // A benefit of 0 counts as not calculated. No answer is queued, because the notice comes before
  // the question about the printer.
  r.program.result.monthlyBenefit = 0;
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = printBenefitReport(r.program); }));
  EXPECT_EQ(next, Next::MainMenu);
  EXPECT_EQ(r.dev.elapsed(), 3s);
  // Written from column 15, the notice is longer than the row and goes on at the start of the next.
  EXPECT_EQ(r.row(10), "              You must CALCULATE your Social Security Monthly Benefit before pri");
  EXPECT_EQ(r.row(11), "nting it.");
  EXPECT_FALSE(r.reverseAt(10, 15));
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(PrintReport, AChangeAfterTheCalculationPrintsTheNewDataWithTheOldBenefit) {
  // Makes sure that the calculation in the constructor worked. Otherwise the old benefit looked
  // for below would mean nothing.
  ASSERT_EQ(r.program.result.monthlyBenefit, 1067.0F);
  // Name and wages are read when the report is printed, while the benefit is the stored one. The
  // report thus shows the new name and the new wage beside the 1067 of the earlier calculation.
  r.program.wages[1975] = 1234567;
  r.program.personal.fullName = "JANE SMITH";
  r.dev.line("Y");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));
  const std::string bytes = fileBytes("SMITH.PRN");
  EXPECT_NE(bytes.find("Prepared for JANE SMITH\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("for insured = $ 1067 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" 1975  1234567 "), std::string::npos);
}

TEST_F(PrintReport, AReportTheUserMayNotReplaceIsLeftAndTheLongestReasonFits) {
  // The system cannot resolve such a link and fails with the long error text expected below.
  std::filesystem::create_symlink("SMITH.PRN", "SMITH.PRN");  // a link to itself
  r.dev.line("Y");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));
  // The reason has a row of its own and starts in column 20. The loop below then checks that none
  // of the 25 rows is longer than the 80 columns of the screen.
  EXPECT_EQ(r.row(16), std::string(19, ' ') + "Too many levels of symbolic links");
  for (int row = 1; row <= 25; ++row)
    EXPECT_LE(r.row(row).size(), 80U);
  EXPECT_TRUE(std::filesystem::is_symlink("SMITH.PRN"));
}

TEST_F(PrintReport, AReportThatCannotBeWrittenIsNamedInReverse) {
  std::filesystem::create_directory("SMITH.PRN");  // a directory in the way
  // Something inside the directory keeps it from being simply removed or replaced, since both fail
  // for a directory that is not empty.
  std::filesystem::create_directory("SMITH.PRN/inside");
  r.dev.line("Y");
  Next next{};
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = printBenefitReport(r.program); }));
  EXPECT_EQ(next, Next::MainMenu);
  // A failure stays on the screen for three seconds, one more than the message of success, and
  // both lead back to the main menu.
  EXPECT_EQ(r.dev.elapsed(), 3s);
  EXPECT_EQ(r.row(15), std::string(19, ' ') + "The report could not be written to SMITH.PRN:");
  EXPECT_EQ(r.row(16), std::string(19, ' ') + "Is a directory");
  EXPECT_TRUE(r.reverseAt(15, 20));
  EXPECT_TRUE(r.reverseAt(16, 20));
  EXPECT_TRUE(std::filesystem::is_directory("SMITH.PRN"));
  // Only the directory in the way remains: no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace benefits
