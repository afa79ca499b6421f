/*
 * Checks the information pages and the exit screen, again with scripted keys on a virtual console.
 * The page tests use pagesOf to step through a screen and keep a copy of each page at its wait,
 * then rowsOf to cut a copy into rows. The exit tests read the console directly once the screen
 * has ended, and measure its pauses on the virtual clock.
 */
#include <gtest/gtest.h>

#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"

namespace annuity {
namespace {

using test_support::ScreenRun;
using namespace std::chrono_literals;

// Every page of a screen, as shown when it waits for its key.
std::vector<std::string> pagesOf(Next (*show)(kit::Ui&), int keys) {
  ScreenRun run;
  std::vector<std::string> pages;
  // Copies the page just before its wait, because the next page replaces it. The prompt on row 23
  // tells a finished page from other waits.
  run.device.onWait = [&](const kit::Console& console) {
    if (console.rowTextTrimmed(23) == "Press any key to continue") pages.push_back(console.screenText());
  };
  // One Enter for each expected page: a page too few leaves a key pending, and a page too many
  // finds none.
  run.keys.enter(keys);
  EXPECT_EQ(show(run.ui), Next::MainMenu);
  EXPECT_EQ(run.keys.pending(), 0U) << "each page takes exactly one key";
  return pages;
}

// Row r of the screen is element r - 1 of the result. Empty rows are kept, since dropping one
// would shift all that follow.
std::vector<std::string> rowsOf(const std::string& page) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(page.substr(start, end - start));
  // The last row has no newline after it, so the loop leaves it over: "a\nb" gives "a" in the loop
  // and "b" here.
  rows.push_back(page.substr(start));
  return rows;
}

TEST(InformationPages, ProgramLogic) {
  const auto pages = pagesOf(showAnnuityProgramLogic, 2);
  ASSERT_EQ(pages.size(), 2U);
  const auto first = rowsOf(pages[0]);
  EXPECT_EQ(first[2], "                        FINANCIAL ASSUMPTIONS");
  // This text is exactly 80 characters and fills its row; the empty row after it shows that
  // nothing spilled over.
  EXPECT_EQ(first[16], "Interest or growth rates on your savings and investments, and an Inflation rate.");
  EXPECT_EQ(first[17], "");
  const auto second = rowsOf(pages[1]);
  EXPECT_EQ(second[1], "                   ALLOWABLE MONTHLY EXPENDITURE RATE");
  // Also 80 characters, but here the sentence goes on in the very next row, with no blank row
  // between.
  EXPECT_EQ(second[15], "retirement period cash flow table until it finds a monthly withdrawal rate which");
  EXPECT_EQ(second[16], "causes the last end-of-year balance to be essentially zero.");
  EXPECT_EQ(second[20], "end-of-year balance for each of your retirement years.");
}

TEST(InformationPages, PrintResults) {
  const auto pages = pagesOf(showPrintResults, 1);
  ASSERT_EQ(pages.size(), 1U);
  const auto rows = rowsOf(pages[0]);
  EXPECT_EQ(rows[7], "                             PRINT RESULTS");
  EXPECT_EQ(rows[10], "This SHAREWARE version does not have a special provision for printing results.");
  EXPECT_EQ(rows[13], "of the DOS command, SHIFT-PrintScreen, often abbreviated <Shift-PrtSc>.");
  EXPECT_EQ(rows[15], "Be sure that your printer is ready before issuing this command.");
}

TEST(InformationPages, OrderingLayout) {
  const auto pages = pagesOf(showAnnuityOrdering, 3);
  ASSERT_EQ(pages.size(), 3U);
  const std::string indent(22, ' ');
  // Body text starts in the first column. The ordering pages are checked by the shape of their
  // rows, not by their wording.
  auto isText = [](const std::string& row) { return !row.empty() && row[0] != ' '; };

  const auto one = rowsOf(pages[0]);
  EXPECT_EQ(one[0], "                        ORDERING INFORMATION");
  // The row numbers count from 1, as on the screen. With the title, the lists for this page
  // account for rows 1 to 22.
  for (int r : {2, 5, 8, 15, 18, 22})
    EXPECT_EQ(one[static_cast<std::size_t>(r - 1)], "") << "page 1 row " << r;
  for (int r : {3, 4, 6, 7, 9, 16, 17})
    EXPECT_TRUE(isText(one[static_cast<std::size_t>(r - 1)])) << "page 1 row " << r;
  for (int r = 10; r <= 14; ++r)
    EXPECT_EQ(one[static_cast<std::size_t>(r - 1)].substr(0, 3), " - ") << "page 1 row " << r;
  // Exactly 22 blanks, so the text of these rows starts in column 23.
  for (int r = 19; r <= 21; ++r) {
    EXPECT_EQ(one[static_cast<std::size_t>(r - 1)].substr(0, 22), indent) << "page 1 row " << r;
    EXPECT_NE(one[static_cast<std::size_t>(r - 1)][22], ' ') << "page 1 row " << r;
  }

  const auto two = rowsOf(pages[1]);
  for (int r : {2, 6, 12, 14, 22})
    EXPECT_EQ(two[static_cast<std::size_t>(r - 1)], "") << "page 2 row " << r;
  for (int r : {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20, 21})
    EXPECT_TRUE(isText(two[static_cast<std::size_t>(r - 1)])) << "page 2 row " << r;

  // The title stands on row 3 here, and rows 1 and 2 are not checked.
  const auto three = rowsOf(pages[2]);
  EXPECT_EQ(three[2], "                        ORDERING INFORMATION - continued");
  for (int r : {4, 5, 8, 9, 12, 13, 17, 18, 22})
    EXPECT_EQ(three[static_cast<std::size_t>(r - 1)], "") << "page 3 row " << r;
  for (int r : {6, 7, 10, 11, 14, 15, 16})
    EXPECT_TRUE(isText(three[static_cast<std::size_t>(r - 1)])) << "page 3 row " << r;
  for (int r = 19; r <= 21; ++r)
    EXPECT_EQ(three[static_cast<std::size_t>(r - 1)].substr(0, 22), indent) << "page 3 row " << r;
  for (const auto& page : pages)
    for (const auto& row : rowsOf(page))
      EXPECT_LE(row.size(), 80U);
}

TEST(ExitScreen, FarewellFrameAndTheClosingLine) {
  ScreenRun run;
  EXPECT_EQ(exitAnnuity(run.ui), Next::End);
  // With no key pressed both pauses run in full: one second, then two.
  EXPECT_EQ(run.elapsed(), 3s);
  EXPECT_EQ(run.cells(8, 10, 32), "Thank you for using the ANVELLO.");
  EXPECT_EQ(run.cells(10, 27, 9), "Tollimere");
  EXPECT_EQ(run.cell(10, 26).ch, ' ');
  // Columns 2 to 24 are blank and the text starts in column 25, two columns left of the name on
  // row 10.
  for (int r : {11, 12}) {
    EXPECT_EQ(run.cells(r, 2, 23), std::string(23, ' ')) << "row " << r;
    EXPECT_NE(run.cell(r, 25).ch, ' ') << "row " << r;
  }
  EXPECT_EQ(run.cells(15, 10, 52), "You have now been returned to the DOS command level.");
  EXPECT_EQ(run.cells(3, 1, 76), "\xC9" + std::string(74, '\xCD') + "\xBB");
  EXPECT_EQ(run.cells(17, 1, 76), "\xC8" + std::string(74, '\xCD') + "\xBC");
  // The closing line is on row 15 inside the frame, and writing it must not wipe out the right
  // edge.
  EXPECT_EQ(run.cell(15, 76).ch, 186);
  // The cursor is left at the start of the row below the closing line, still above the frame's
  // bottom edge on row 17.
  EXPECT_EQ(run.ui.console().row(), 16);
  EXPECT_EQ(run.ui.console().column(), 1);
}

TEST(ExitScreen, KeyShortensOnePauseAndTheProgramStillEnds) {
  ScreenRun run;
  // The key arrives halfway through the first pause and is used up there, so it cannot shorten the
  // second.
  run.keys.key(kit::charKey('q'), 500ms);
  EXPECT_EQ(exitAnnuity(run.ui), Next::End);
  // Read from the keys' clock, because ScreenRun's elapsed() cuts to whole seconds and would give
  // 2.
  EXPECT_EQ(run.keys.elapsed(), 2500ms);  // half a second, then the full two seconds
  EXPECT_EQ(run.cells(15, 10, 52), "You have now been returned to the DOS command level.");
}

}  // namespace
}  // namespace annuity
