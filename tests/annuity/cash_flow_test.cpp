#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annuity/core/cash_flow_table.hpp"
#include "annuity/core/solver.hpp"
#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"
#include "numbers/number_format.hpp"

namespace annuity {
namespace {

using test_support::calculated;
using test_support::sampleData;
using test_support::ScreenRun;

const std::string TITLE = "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT";
const std::string PAUSE = "Press any key to continue";
const std::string PAUSE_MORE = "Press any key to continue   (more on the next page)";
const std::string WARNING_1 = "If the balance is significantly less than zero you have probably re-entered";
const std::string WARNING_2 =
    "data since your last calculation.  Go back and Calculate; then redo CASH FLOW.";
const std::string ORIGINAL_HEADINGS =
    "AGE INTEREST  WITHDRAWAL  BALANCE       AGE INTEREST  WITHDRAWAL  BALANCE";

// SHOW CASH FLOW with `data` as the last CALCULATE left them.
Next showCalculated(kit::Ui& ui, const AnnuityData& data) {
  Program program;
  program.data = data;
  program.calculationDone = true;
  return showCashFlow(ui, program);
}

// The age written at the start of a table half (column 1 or 40), or "" for an empty row there.
std::string ageAt(const ScreenRun& run, int row, int column) {
  std::string text = run.ui.console().rowText(row).substr(static_cast<std::size_t>(column - 1), 4);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every page of the table, rows 1 to 25, as it waits for its key.
using Page = std::vector<std::string>;

std::vector<Page> showPages(AnnuityData& data) {
  ScreenRun run;
  std::vector<Page> pages;
  run.device.onWait = [&](const kit::Console& console) {
    Page page(1);
    for (int r = 1; r <= kit::ROWS; ++r)
      page.push_back(console.rowTextTrimmed(r));
    pages.push_back(page);
  };
  run.keys.enter(100);
  EXPECT_EQ(showCalculated(run.ui, data), Next::MainMenu);
  return pages;
}

// One year as read back from the screen: its four figures and the column each one starts in (its
// sign position).
struct ReadYear {
  std::vector<std::string> figures;
  std::vector<int> columns;
};

// The years of one page in table order (the left half's rows, then the right half's), read from the
// blank-separated words of rows 7 to 22 in groups of four, each group going to the half of its age's
// column. A figure cut at the edge or run into its neighbour leaves a word that matches no figure; a
// row of another length fails at once.
std::vector<std::vector<ReadYear>> readHalves(const Page& page, const std::string& label) {
  std::map<int, std::vector<ReadYear>> byAgeColumn;
  for (int r = 7; r <= 22; ++r) {
    const std::string& text = page[static_cast<std::size_t>(r)];
    if (text == WARNING_1 || text == WARNING_2) continue;
    std::vector<std::string> words;
    std::vector<int> columns;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == ' ') {
        ++i;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', i), text.size());
      words.push_back(text.substr(i, end - i));
      // The sign's column, counted from 1: the minus itself, or the blank before the digits.
      columns.push_back(static_cast<int>(i) + (text[i] == '-' ? 1 : 0));
      i = end;
    }
    EXPECT_EQ(words.size() % 4, 0U) << label << " row " << r << ": " << text;
    for (std::size_t g = 0; g + 4 <= words.size(); g += 4) {
      const auto at = static_cast<std::ptrdiff_t>(g);
      byAgeColumn[columns[g]].push_back(ReadYear{{words.begin() + at, words.begin() + at + 4},
                                                 {columns.begin() + at, columns.begin() + at + 4}});
    }
  }
  std::vector<std::vector<ReadYear>> halves;
  for (auto& [column, years] : byAgeColumn)
    halves.push_back(std::move(years));
  return halves;
}

// The blank-separated words of a row, each after one blank.
std::string words(const std::string& row) {
  std::string result;
  std::istringstream in(row);
  for (std::string word; in >> word;)
    result += " " + word;
  return result;
}

std::vector<std::string> expectedFigures(const CashFlowRow& row) {
  return {numbers::formatNumberBare(row.age), numbers::formatNumberBare(std::trunc(row.interest)),
          numbers::formatNumberBare(std::trunc(row.monthlyWithdrawal)),
          numbers::formatNumberBare(std::trunc(row.yearEndBalance))};
}

// Every year of cashFlowRows appears once, in order, in full, in the number form, each figure in its
// half's column; every page carries the title and its pause line, and only the last one says that
// nothing more follows.
void expectEveryFigureInFull(const AnnuityData& data, const std::vector<Page>& pages,
                             const std::string& label) {
  const std::vector<CashFlowRow> rows = cashFlowRows(data);
  std::size_t next = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const std::string where = label + " page " + std::to_string(p + 1);
    EXPECT_EQ(page[1], TITLE) << where;
    EXPECT_EQ(page[23], p + 1 < pages.size() ? PAUSE_MORE : PAUSE) << where;
    const std::vector<std::vector<ReadYear>> halves = readHalves(page, where);
    if (!halves.empty()) {
      // Each half's headings (both halves' even when the right one is empty) stand apart as words.
      const std::string one4 = " ANNUAL MONTHLY YEAR END", one5 = " AGE INTEREST WITHDRAWAL BALANCE";
      const bool twoHalves = words(page[5]) == one5 + one5;
      EXPECT_TRUE(twoHalves || (halves.size() == 1 && words(page[5]) == one5)) << where << ": " << page[5];
      EXPECT_EQ(words(page[4]), twoHalves ? one4 + one4 : one4) << where;
    }
    for (const std::vector<ReadYear>& half : halves) {
      for (const ReadYear& year : half) {
        ASSERT_LT(next, rows.size()) << where;
        EXPECT_EQ(year.figures, expectedFigures(rows[next])) << where << " year " << next;
        EXPECT_EQ(year.columns, half.front().columns) << where << " year " << next;
        ++next;
      }
    }
  }
  EXPECT_EQ(next, rows.size()) << label;
}

TEST(CashFlow, SampleTableAfterCalculate) {
  ScreenRun run;
  AnnuityData data = calculated(sampleData());
  run.keys.enter();
  EXPECT_EQ(showCalculated(run.ui, data), Next::MainMenu);

  const char* const expected[] = {
      "             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT",
      "                 Initial Retirement Balance =  500000",
      "",
      "     ANNUAL    MONTHLY    YEAR END           ANNUAL    MONTHLY    YEAR END",
      "AGE INTEREST  WITHDRAWAL  BALANCE       AGE INTEREST  WITHDRAWAL  BALANCE",
      "",
      " 65  43364     3028        507019       80   26896     6296        287971",
      " 66  43914     3180        512772       81   22347     6611        230983",
      " 67  44346     3339        517048       82   17039     6941        164720",
      " 68  44641     3506        519615       83   10888     7289        88140",
      " 69  44777     3681        520215       84   3799      7653        98",
      " 70  44732     3865        518561",
      " 71  44478     4058        514334",
      " 72  43988     4261        507182",
      " 73  43230     4474        496714",
      " 74  42167     4698        482499",
      " 75  40760     4933        464058",
      " 76  38967     5180        440864",
      " 77  36740     5439        412334",
      " 78  34026     5711        377827",
      " 79  30766     5996        336633",
      "",
      "Press any key to continue",
      "",
      "",
  };
  for (int r = 1; r <= kit::ROWS; ++r)
    EXPECT_EQ(run.row(r), expected[r - 1]) << "row " << r;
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
    EXPECT_EQ(showCalculated(run.ui, data), Next::MainMenu);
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
    EXPECT_EQ(run.row(23), PAUSE) << label;
    EXPECT_EQ(run.keys.pending(), 0U) << label;
  }
}

TEST(CashFlow, NoWarningRightAfterACalculationWhoseFirstTrialRanDry) {
  for (const float inflation : {0.0F, 0.0001F}) {
    ScreenRun run;
    AnnuityData data = calculated(sampleData(500000, 12, inflation, 65, 91));  // 26 years
    run.keys.enter();
    (void)showCalculated(run.ui, data);
    EXPECT_EQ(ageAt(run, 17, 40), "90") << inflation;
    EXPECT_GE(std::stof(run.row(17).substr(66)), 0) << inflation;
    // Below the right half only left-half rows (34 columns at most): no warning lines.
    for (int r = 18; r <= 22; ++r)
      EXPECT_EQ(run.row(r), r <= 21 ? run.row(r).substr(0, 34) : "") << inflation << " row " << r;
    EXPECT_EQ(run.row(23), PAUSE) << inflation;
  }
}

TEST(CashFlow, FractionalRetirementAgeShowsTheYearsOfTheSearchWithoutAWarning) {
  AnnuityData data = calculated(sampleData(500000, 9, 5, 65.5F, 85));
  const std::vector<Page> pages = showPages(data);
  ASSERT_EQ(pages.size(), 1U);
  const Page& page = pages[0];
  EXPECT_EQ(page[5], "AGE   INTEREST  WITHDRAWAL  BALANCE   AGE  INTEREST  WITHDRAWAL  BALANCE");
  EXPECT_EQ(page[7], " 65.5  43306     3136        505672   80.5  22037     6519        227779");
  EXPECT_EQ(page[10], " 68.5  44157     3630        513012   83.5  3746      7547        89");
  EXPECT_EQ(page[11], " 69.5  44112     3812        511381");
  EXPECT_EQ(page[21], " 79.5  26524     6209        283980");
  EXPECT_EQ(page[22], "");
  expectEveryFigureInFull(data, pages, "65.5 to 85");
}

TEST(CashFlow, EveryFigureStandsInFullOnItsYearsRow) {
  struct Case {
    const char* what;
    AnnuityData data;
    float withdrawalFactor;  // 1 as calculated; more for stale data running far below zero
    std::size_t pages;
    const char* headings;  // row 5, or nullptr where only the figures are checked
  };
  const Case cases[] = {
      {"sample", sampleData(), 1, 1, ORIGINAL_HEADINGS.c_str()},
      {"two full pages of the original layout", sampleData(500000, 9, 5, 60, 96), 1, 2,
       ORIGINAL_HEADINGS.c_str()},
      {"a fund of a billion", sampleData(1e9F, 9, 5, 65, 100), 1, 3,
       "AGE INTEREST      WITHDRAWAL    BALANCE"},
      {"a fund of a hundred million", sampleData(1e8F, 9, 5, 65, 100), 1, 3, nullptr},
      {"a million ten times over", sampleData(1e7F, 9, 5, 65, 100), 1, 3, nullptr},
      {"ages past 100 in the left half", sampleData(500000, 9, 5, 50, 120), 1, 3,
       "AGE  INTEREST  WITHDRAWAL  BALANCE   AGE INTEREST  WITHDRAWAL  BALANCE"},
      {"fractional ages and a billion", sampleData(1e9F, 9, 5, 65.5F, 100), 1, 3, nullptr},
      {"stale data far below zero", sampleData(1e6F, 9, 5, 65, 100), 40, 3, nullptr},
  };
  for (const Case& c : cases) {
    AnnuityData data = calculated(c.data);
    data.monthlyWithdrawal *= c.withdrawalFactor;
    const std::vector<Page> pages = showPages(data);
    EXPECT_EQ(pages.size(), c.pages) << c.what;
    if (c.headings != nullptr) {
      for (const Page& page : pages)
        EXPECT_EQ(page[5], c.headings) << c.what;
    }
    expectEveryFigureInFull(data, pages, c.what);
  }
}

TEST(CashFlow, WideFiguresTakeOneTableAPage) {
  // The balance of age 66, 1.070809E+09, once lost its last digit under the right half's age.
  AnnuityData data = calculated(sampleData(1e9F, 9, 5, 65, 100));
  const std::vector<Page> pages = showPages(data);
  ASSERT_EQ(pages.size(), 3U);
  EXPECT_EQ(pages[0][4], "     ANNUAL        MONTHLY      YEAR END");
  EXPECT_EQ(pages[0][7], " 65  8.76398E+07   4370738       1.035191E+09");
  EXPECT_EQ(pages[0][8], " 66  9.068897E+07  4589275       1.070809E+09");
  EXPECT_EQ(pages[0][22], " 80  1.300986E+08  9086451       1.52112E+09");
  EXPECT_EQ(pages[1][7], " 81  1.317488E+08  9540774       1.53838E+09");
  EXPECT_EQ(pages[2][9], " 99  1.140813E+07  2.296102E+07  399043");
  EXPECT_EQ(pages[2][10], "");
}

TEST(CashFlow, StaleWarningCoversNoRowAtAnyPeriodLength) {
  struct Case {
    float initialBalance;
    float lifeExpectancy;  // from 65
    std::size_t pages;     // the warning is on the last one; 0: not counted here
    int warningRow;        // of its first line; 0: not checked here
  };
  const Case cases[] = {
      // The original halves: below a left half of up to 14 years; after a full left half no two
      // rows are free above the pause line, and the warning has a page of its own.
      {500000, 66, 1, 8},
      {500000, 78, 1, 20},
      {500000, 79, 1, 21},
      {500000, 80, 2, 7},
      {500000, 81, 2, 7},
      {500000, 85, 2, 7},
      {500000, 95, 2, 7},
      {500000, 96, 2, 7},
      {500000, 97, 2, 8},
      {500000, 100, 2, 11},
      // One table a page of 16 years: room below 14 of them.
      {1e9F, 79, 1, 21},
      {1e9F, 80, 2, 7},
      {1e9F, 81, 2, 7},
      {1e9F, 82, 2, 8},
      {1e9F, 97, 3, 7},
      // Longer periods, whatever their layout.
      {500000, 111, 0, 0},
      {500000, 112, 0, 0},
      {500000, 127, 0, 0},
  };
  for (const Case& c : cases) {
    AnnuityData data = calculated(sampleData(c.initialBalance, 9, 5, 65, c.lifeExpectancy));
    data.monthlyWithdrawal *= 2;
    const std::vector<Page> pages = showPages(data);
    const std::string label =
        std::to_string(c.initialBalance) + ", 65 to " + std::to_string(c.lifeExpectancy);
    if (c.pages > 0) {
      EXPECT_EQ(pages.size(), c.pages) << label;
    }
    int found = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (int r = 1; r <= kit::ROWS; ++r) {
        if (pages[p][static_cast<std::size_t>(r)] != WARNING_1) continue;
        ++found;
        EXPECT_EQ(p + 1, pages.size()) << label;
        if (c.warningRow > 0) {
          EXPECT_EQ(r, c.warningRow) << label;
        }
        EXPECT_GE(r, 7) << label;
        EXPECT_LE(r + 1, 22) << label;
        EXPECT_EQ(pages[p][static_cast<std::size_t>(r + 1)], WARNING_2) << label;
      }
      EXPECT_EQ(pages[p][2].substr(0, 45), "                 Initial Retirement Balance =") << label;
      EXPECT_EQ(pages[p][24], "") << label;
    }
    EXPECT_EQ(found, 1) << label;
    // The table rows around the warning all stand in full; title and pause lines on every page.
    expectEveryFigureInFull(data, pages, label);
  }
}

TEST(CashFlow, WithoutACalculationTheCalculateScreenRunsInstead) {
  ScreenRun run;
  Program program;
  program.data = sampleData();
  run.keys.enter();
  EXPECT_EQ(showCashFlow(run.ui, program), Next::MainMenu);
  EXPECT_EQ(run.row(1), "Your INPUT DATA is:");
  EXPECT_TRUE(program.calculationDone);
  EXPECT_NEAR(program.data.monthlyWithdrawal, 3028.7346, 0.0005);
}

TEST(CashFlow, StaleDataThatCannotBeTabulatedAreRefused) {
  struct Case {
    float retirement, lifeExpectancy;
    Refusal refusal;
  };
  const Case cases[] = {
      {65, 3e7F, Refusal::AgeTooLarge}, {65, 5000, Refusal::OutOfRange}, {65, 65, Refusal::NoYearToSimulate}};
  for (const Case& c : cases) {
    ScreenRun run;
    Program program;
    program.data = sampleData(500000, 9, 5, c.retirement, c.lifeExpectancy);
    program.data.monthlyWithdrawal = 3028;
    program.calculationDone = true;
    EXPECT_EQ(showCashFlow(run.ui, program), Next::DataMenu);
    EXPECT_EQ(run.row(1), "");
    EXPECT_EQ(run.row(12), "                             ***** ERROR *****");
    EXPECT_EQ(run.row(15).substr(0, 30), std::string(refusalText(c.refusal)).substr(0, 30));
    EXPECT_FALSE(program.calculationDone) << "the next SHOW CASH FLOW calculates first";
  }
}

}  // namespace
}  // namespace annuity
