// The screens in an edition after 1992: every place that names the data year names the edition's,
// the current year runs from it, and CALCULATE shows SSA's own figure.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screen_support.hpp"

namespace benefits {
namespace {

using test_support::returnsBeforeScriptEnds;
using test_support::ScriptedRun;

using kit::charKey;

TEST(EditionScreens, TitleAndExitNameTheEdition) {
  ScriptedRun title;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showTitleScreen(title.ui, 2026); }));
  EXPECT_EQ(title.at(9, 33, 14), "Version 2026  ");
  EXPECT_NE(title.at(14, 25, 35).find(" 2026 "), std::string::npos) << title.row(14);

  ScriptedRun farewell;
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { exitProgram(farewell.ui, 2026); }));
  EXPECT_NE(farewell.row(15).find(" 2026 "), std::string::npos) << farewell.row(15);
}

// PROGRAM LOGIC in an edition: the normal age of its law, the repeal of the alternate PIA, the table.
TEST(EditionScreens, ProgramLogicStatesTheEditionsLaw) {
  ScriptedRun r;
  r.dev.key(charKey('x'));
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showProgramLogic(r.ui, 2026); }));
  const std::string page2 = r.console().screenText();
  EXPECT_NE(page2.find("was repealed for benefits payable after December 2023."), std::string::npos) << page2;
  EXPECT_EQ(page2.find("TOLVANIC"), std::string::npos);
  ScriptedRun first;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showProgramLogic(first.ui, 2026); }));
  EXPECT_EQ(first.row(17), "retirement age is 65 for those born before 1938 and rises by months to 67 for");
  EXPECT_EQ(first.console().screenText().find("retirement age is 65, but"), std::string::npos);
}

TEST(EditionScreens, OrderingUpdatesNameTheEditionAndTheYearOfPublication) {
  ScriptedRun r;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showOrderingUpdates(r.ui, 2026); }));
  EXPECT_EQ(r.row(6), "This 2026 Version of the program uses data published by the Social Security");
  EXPECT_EQ(r.row(7), "Administration in October, 2025 for monthly benefit payments to be made in");
  EXPECT_EQ(r.row(8), " 2026 . These data are the national average wage index, the taxable maximum,");
  EXPECT_EQ(r.row(9), "the cost-of-living increases and the bend points of the benefit formula.");
  EXPECT_EQ(r.row(12), "but the results will be precise only for payments to be received in 2026 .");
}

// After 1992 the rate is asked for every current year: it projects the years after the data year,
// which the table of starting ages reaches even from the data year itself.
TEST(EditionScreens, PersonalDataRaisesTheCurrentYearToTheEditionAndAsksTheRateAfterIt) {
  struct Case {
    const char* typedYear;
    float currentYear;
    bool asksRate;
  };
  for (const Case& c :
       {Case{"2020", 2026.0F, true}, Case{"2026", 2026.0F, true}, Case{"2030", 2030.0F, true}}) {
    SCOPED_TRACE(c.typedYear);
    ScriptedRun r;
    r.program.personal.dataYear = 2026;
    r.dev.line("Public").line("Jane").line("1964").line(c.typedYear);
    if (c.asksRate) r.dev.line("3");
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { enterPersonalData(r.program); }));
    EXPECT_EQ(r.program.personal.currentYear, c.currentYear);
    const std::string screen = r.console().screenText();
    EXPECT_EQ(screen.find("up through 2026") != std::string::npos, c.asksRate);
    EXPECT_EQ(r.program.personal.inflationRate, c.asksRate ? 0.03F : 0.0F);
    EXPECT_EQ(dataYearOf(r.program.tables), 2026);
    EXPECT_EQ(ficaCeilingShown(r.program.tables, 2026), 184'500.0F);

    r.dev.enter();
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
    EXPECT_EQ(r.at(14, 20, 33), "Average inflation rate since 2026");
    // The current year's example is of the edition's decade, not the 1990s.
    EXPECT_EQ(r.at(13, 20, 22), "Current year, ie/ 202X");
    EXPECT_NE(screen.find("Enter the current year, ie/ 202X - "), std::string::npos);
    EXPECT_EQ(r.at(13, 55, 6), std::string(" ") + std::to_string(static_cast<int>(c.currentYear)) + " ");
  }
}

// SSA's 2026 Case B: born 1959, the taxable maximum every year 1986-2025.
void setUpCaseB(Program& program, float currentYear) {
  program.personal.dataYear = 2026;
  program.personal.fullName = "JANE PUBLIC";
  program.personal.wageFileName = "PUBLIC.WAG";
  program.personal.birthYear = 1959;
  // SSA's Case B reaches the normal age (66 and 10 months) in January 2026 with the wages to 2025.
  program.personal.birthDate = {1959, 3, 2};
  program.personal.currentYear = currentYear;
  buildBenefitTables(program.tables, program.personal);
  for (int year = 1986; year <= 2025; ++year)
    program.wages[year] = ficaCeilingShown(program.tables, year);
}

TEST(EditionScreens, CalculateShowsSsasFigureForCaseBIn2026) {
  ScriptedRun r;
  setUpCaseB(r.program, 2026);
  // The first page waits for a key with the amount and the notes of the edition.
  ASSERT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  EXPECT_EQ(r.row(9), "              Beginning at his (her) normal retirement age of -  66.83");
  EXPECT_EQ(r.row(11), "                         Dollars per month = $  4152");
  // Case B's normal age is no whole age: no row of the table is named.
  EXPECT_EQ(r.row(14), "Note: This is the start at the normal age, 66 and 10 months, in January 2026,");
  EXPECT_EQ(r.row(15), "in 2026 dollars. It does not include benefits for dependants, or reductions for");
  EXPECT_EQ(r.console().screenText().find("TOLVANIC"), std::string::npos);
  EXPECT_NE(r.console().screenText().find("The next page shows the benefit for each starting age"),
            std::string::npos);
}

// The amount of a worker not yet 62 is the start at the normal age in the current year's dollars,
// the row at 67 of the second page: born March 10, 1970, at 3 % a year.
TEST(EditionScreens, TheAmountIsTheNormalAgeRowInTheCurrentYearsDollars) {
  ScriptedRun r;
  setUpCaseB(r.program, 2026);
  r.program.personal.birthYear = 1970;
  r.program.personal.birthDate = {1970, 3, 10};
  r.program.personal.inflationRate = 0.03F;
  buildBenefitTables(r.program.tables, r.program.personal);
  ASSERT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  EXPECT_EQ(r.row(14), "Note: This is the start at the normal age, 67, in March 2037, in 2026 dollars:");
  EXPECT_EQ(r.row(15), "the row at 67 on the next page. It does not include benefits for dependants, or");
  const ClaimingAge& at67 = r.program.result.claimingAges.ages[5];
  ASSERT_EQ(at67.monthsFromNormalAge, 0);
  EXPECT_NE(at67.monthlyBenefit, at67.monthlyBenefitCurrentDollars);
  EXPECT_EQ(r.program.result.monthlyBenefit, static_cast<float>(at67.monthlyBenefitCurrentDollars));
}

// The table's pages after CALCULATE's first: each a run that waits on that page, its rows 3 to 22
// read back until the prompt of row 23.
struct TablePages {
  std::vector<std::vector<std::string>> pages;
  std::size_t scrolls = 0;
};
TablePages tablePagesShown(const std::function<void(Program&)>& setUp) {
  TablePages out;
  for (int keys = 1; keys < 10; ++keys) {
    ScriptedRun r;
    setUp(r.program);
    for (int k = 0; k < keys; ++k)
      r.dev.key(charKey('x'));
    if (returnsBeforeScriptEnds([&] { calculateBenefit(r.program); })) break;
    EXPECT_EQ(r.row(2), "                 MONTHLY BENEFIT BY STARTING AGE, JANE PUBLIC");
    EXPECT_EQ(r.row(23), "Press any key to continue");
    std::vector<std::string> rows;
    for (int row = 3; row <= 22 && !r.row(row).empty(); ++row)
      rows.push_back(r.row(row));
    out.pages.push_back(rows);
    out.scrolls += r.console().scrollCount();
  }
  return out;
}

// The report's table, on as many pages as it takes: the heading on each, a start's lines together,
// nothing scrolled; read together they are the report's lines.
void expectPagesAreTheReportsTable(const std::function<void(Program&)>& setUp, std::size_t pageCount) {
  const TablePages shown = tablePagesShown(setUp);
  ScriptedRun r;
  setUp(r.program);
  r.dev.key(charKey('x'));
  ASSERT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  const std::vector<std::string> table = startingAgeLines(r.program.personal, r.program.result);
  ASSERT_EQ(shown.pages.size(), pageCount);
  EXPECT_EQ(shown.scrolls, 0U);
  std::vector<std::string> read;
  for (std::size_t p = 0; p < shown.pages.size(); ++p) {
    const std::vector<std::string>& page = shown.pages[p];
    std::size_t from = 0;
    if (p > 0 && page.size() >= 2 && page[0] == table[0] && page[1] == table[1]) from = 2;
    // A start's later amounts go on the page of its row.
    if (p > 0 && from < page.size()) {
      EXPECT_EQ(page[from].rfind("  ", 0), std::string::npos) << page[from];
    }
    read.insert(read.end(), page.begin() + static_cast<std::ptrdiff_t>(from), page.end());
  }
  EXPECT_EQ(read, table);
}

// The second page: the report's table of starting ages, row for row. Case B's wage file holds
// 2021-2025, so the starts at 62 to 66 work after their start (all withheld) and have the next
// January's recomputation: the table takes three pages.
TEST(EditionScreens, CalculatesSecondPageIsTheReportsTable) {
  expectPagesAreTheReportsTable([](Program& p) { setUpCaseB(p, 2026); }, 3);
  const TablePages shown = tablePagesShown([](Program& p) { setUpCaseB(p, 2026); });
  ASSERT_FALSE(shown.pages.empty());
  ASSERT_GE(shown.pages[0].size(), 3U);
  EXPECT_EQ(shown.pages[0][2],
            "Starting at age 62 in March 2021 (58 months early):       $    2310   $    2892");
}

// A long table: ages not insured, said in words, earnings assumed after the file's last year, and
// the file's years after the early starts: two pages, each above the prompt of row 23.
TEST(EditionScreens, CalculatesSecondPageHoldsItsLongestTableWithoutScrolling) {
  const auto setUp = [](Program& p) {
    setUpCaseB(p, 2026);
    p.wages = WageTable{};
    for (int year = 2020; year <= 2024; ++year)
      p.wages[year] = 60'000.0F;
    p.personal.futureEarnings = {FutureEarnings::Kind::LAST_YEAR, 0};
  };
  expectPagesAreTheReportsTable(setUp, 2);
}

// A rate at which the amounts would pass the seven digits shown is answered with the figure, and
// the rate entered waits in PERSONAL DATA to be changed; at a rate short of it the table fits.
TEST(EditionScreens, AnAbsurdRateIsRefusedWithTheFigureItWouldMake) {
  for (const auto& [percent, refused] : {std::pair{70.0F, true}, std::pair{300.0F, true}, {20.0F, false}}) {
    SCOPED_TRACE(percent);
    ScriptedRun r;
    setUpCaseB(r.program, 2050);
    r.program.personal.inflationRate = percent / 100.0F;
    buildBenefitTables(r.program.tables, r.program.personal);
    r.program.result.monthlyBenefit = 1234.0F;  // an earlier calculation's
    for (int k = 0; k < 5; ++k)
      r.dev.key(charKey('x'));
    Next next = Next::MainMenu;
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { next = calculateBenefit(r.program); }));
    const std::string screen = r.console().screenText();
    EXPECT_EQ(screen.find("At the inflation rate entered, the benefit starting at ") != std::string::npos,
              refused)
        << screen;
    EXPECT_EQ(next == Next::PersonalDataMenu, refused);
    if (refused) {
      EXPECT_NE(screen.find("a month the report can show.\n"), std::string::npos) << screen;
      EXPECT_EQ(r.program.result.monthlyBenefit, 0.0F);
    } else {
      EXPECT_EQ(r.console().scrollCount(), 0U);
    }
  }
}

// "No wages" only for a file without any: a worker not insured is told so in words.
TEST(EditionScreens, ANotInsuredWorkerIsToldSoAndNotToEnterWages) {
  ScriptedRun r;
  setUpCaseB(r.program, 2026);
  r.program.wages = WageTable{};
  for (int year = 2000; year <= 2004; ++year)
    r.program.wages[year] = 60'000.0F;
  ASSERT_FALSE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  const std::string screen = r.console().screenText();
  EXPECT_EQ(screen.find("You must enter your wages data"), std::string::npos);
  EXPECT_EQ(r.row(11), "                         Dollars per month = none, not insured");
  EXPECT_EQ(r.row(14), "This worker is not insured: 20 of the 40 credits needed; Social Security pays");
  EXPECT_EQ(r.row(15), "no retirement benefit on this record.");
}

TEST(EditionScreens, TheRangeCheckStartsAtTheEdition) {
  ScriptedRun r;
  setUpCaseB(r.program, 2025);
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  EXPECT_EQ(r.row(10), "              You have entered data which is out of range.");
  EXPECT_EQ(r.program.result.monthlyBenefit, 0.0F);
}

TEST(EditionScreens, PrintReportAddsTheStartingAgesAfterTheFortyTwoLines) {
  ScriptedRun r;
  setUpCaseB(r.program, 2026);
  for (int k = 0; k < 4; ++k)
    r.dev.key(charKey('x'));
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  const std::vector<std::string> lines =
      benefitReportLines(r.program.personal, r.program.result, r.program.wages);
  // The 42 lines, a blank, two heading lines, the nine starts, then the assumptions in words.
  ASSERT_GE(lines.size(), 42U + 1U + 2U + 9U + 2U);
  EXPECT_EQ(lines[9], "Social Security Monthly Benefit Payment for insured = $ 4152 ");
  EXPECT_EQ(lines[10], "(the start at the normal age, 66 and 10 months, in 2026 dollars)");
  EXPECT_EQ(lines[11], "This report uses the program version dated  2026 ");
  EXPECT_EQ(lines[14], "The annual inflation rate projected after 2026 is 0 per cent / year.");
  EXPECT_EQ(lines[42], "");
  // Born March 2, 1959: 66 and 10 months. At 62 (March 2021) only 1986-2020 count: AIME 11,095, PIA 3262.20,
  // 58 months early x 170/240 = 2310.725. At 70 (March 2029) Case B's 4152.40 (no increase from 2026 at the
  // rate 0), 38 months late at 8 % a year: x 15040/12000 = 5204.34. Worked out apart from the program.
  // In 2026 dollars the start of 2021 has the published increases of 2021 to 2025 (5.9, 8.7, 3.2,
  // 2.5, 2.8 %), each to the dime: 3262.20 to 4083.20, x 170/240 = 2892.27; a start from 2026 on
  // is the same at the rate 0.
  EXPECT_EQ(lines[43], "                                                          Dollars of  Dollars of");
  EXPECT_EQ(lines[44], "                                                           the start        2026");
  EXPECT_EQ(lines[45], "Starting at age 62 in March 2021 (58 months early):       $    2310   $    2892");
  const auto at70 =
      std::find(lines.begin(), lines.end(),
                "Starting at age 70 in March 2029 (38 months late):        $    5204   $    5204");
  ASSERT_NE(at70, lines.end());
  // At 70 all credits are in from the start: no later line; the words follow.
  ASSERT_NE(at70 + 1, lines.end());
  EXPECT_EQ((at70 + 1)->rfind("Earnings after 2025, the last year in the file: none assumed", 0), 0U);
  for (const std::string& line : lines)
    EXPECT_LE(line.size(), 80U) << line;
}

}  // namespace
}  // namespace benefits
