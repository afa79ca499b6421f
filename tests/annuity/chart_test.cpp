/*
 * Plays the title chart, the chart animation and the instruction pages against scripted keys and a
 * simulated clock, comparing text, glyphs, colours and elapsed time. Most tests let the keys run
 * out on purpose: returnsBeforeScriptEnds then yields false, and the console still holds the page
 * that was waiting. To see a later page, a test scripts one more key for each pause before it.
 * Where the return value matters, a fresh run gets enough keys to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "annuity/screens/program.hpp"
#include "harness.hpp"
#include "kit/key.hpp"

namespace annuity {
namespace {

using test_support::returnsBeforeScriptEnds;
using test_support::ScreenRun;
using namespace std::chrono_literals;

// Compares the screen with the expected text (rows ended by '\n') row by row, so that a failure names
// the row: the chart's glyphs would make one message of the whole screen unreadable.
void expectScreen(const ScreenRun& run, const std::string& expected) {
  std::size_t start = 0;
  for (int row = 1; row <= kit::ROWS; ++row) {
    // The last row has no '\n' after it, so find returns npos there and the end is clamped to the
    // text's length.
    const std::size_t end = std::min(expected.find('\n', start), expected.size());
    EXPECT_EQ(run.row(row), expected.substr(start, end - start)) << "row " << row;
    // Without the clamp, start would pass the end of the text after the last row, and substr
    // throws for such a position.
    start = std::min(end + 1, expected.size());
  }
  // Rows missing from the end of the expected text would compare as empty and match blank screen
  // rows unnoticed, so the line breaks are counted as well: 24 of them for 25 rows.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), kit::ROWS - 1) << "rows expected";
}

TEST(TitleChart, ChartCells) {
  ScreenRun run;
  // With no key scripted, the chart is drawn completely and the run stops at its pause line, 3 s
  // in.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityTitleScreen(run.ui); }));
  EXPECT_EQ(run.elapsed(), 3s);
  struct Text {
    int row, column;
    std::string text;
    int fg;
  };
  for (const Text& t :
       {Text{5, 5, "ANVELLO", kit::LIGHT_BLUE}, Text{6, 9, "A SHAREWARE program", kit::LIGHT_BLUE},
        Text{8, 13, "Produced by", kit::LIGHT_BLUE}, Text{9, 11, "Tollimere", kit::LIGHT_BLUE},
        Text{13, 12, "SAVINGS PERIOD", kit::BLUE}, Text{6, 52, "RETIREMENT AGE", kit::BLUE},
        Text{10, 68, "WITHDRAWAL", kit::BLUE}, Text{11, 70, "PERIOD", kit::BLUE},
        Text{20, 74, "ESTATE", kit::BLUE}, Text{23, 1, "Press any key to continue", kit::LIGHT_GREY}}) {
    // These labels are plain ASCII, so their length in bytes is also their width in cells. That
    // would not hold for the bar glyphs, which take several bytes each.
    EXPECT_EQ(run.cells(t.row, t.column, static_cast<int>(t.text.size())), t.text);
    EXPECT_EQ(run.cell(t.row, t.column).fg, t.fg) << t.text;
  }
  // Savings bars of heights 1 to 15 in every fourth column from 1 to 57, the withdrawal bars of 14
  // down to 2 in columns 60 to 72, the estate of height 2 in columns 73 to 80, all standing on row 22.
  const std::string expected =
      "\n\n\n\n"
      "    ANVELLO\n"
      "        A SHAREWARE program                        RETIREMENT AGE\n"
      "\n"
      "            Produced by                                 ▒\n"
      "          Tollimere                                 ▒   ▒  ▒\n"
      "                                                ▒   ▒   ▒  ▒▒      WITHDRAWAL\n"
      "                                            ▒   ▒   ▒   ▒  ▒▒▒       PERIOD\n"
      "                                        ▒   ▒   ▒   ▒   ▒  ▒▒▒▒\n"
      "           SAVINGS PERIOD           ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒\n"
      "                                ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒\n"
      "                            ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒\n"
      "                        ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒\n"
      "                    ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒\n"
      "                ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒▒\n"
      "            ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒▒▒\n"
      "        ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒▒▒▒  ESTATE\n"
      "    ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
      "▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒   ▒  ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
      "Press any key to continue\n"
      "\n";
  expectScreen(run, expected);
  // The tallest savings bar has height 15 and stands on row 22, so its top is row 22 - 15 + 1 = 8
  // and the cell above it must be blank.
  EXPECT_EQ(run.cell(7, 57).ch, ' ');
  EXPECT_EQ(run.cell(8, 57).fg, kit::LIGHT_GREY);
}

TEST(TitleChart, GeneralInstructionsThenTheMainMenu) {
  ScreenRun run;
  run.keys.enter();  // taken by the chart's pause line
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityTitleScreen(run.ui); }));
  EXPECT_EQ(run.row(1), "                        GENERAL INSTRUCTIONS");
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), "The graphic that you have just seen is the title page for a computer program,");
  EXPECT_EQ(run.row(17), "calculates the lesser monthly withdrawal amount which will allow you to increase");
  EXPECT_EQ(run.row(18), "your monthly withdrawal each year by your assumed inflation rate.");
  EXPECT_EQ(run.row(21), "arrow controls to make the selection of your choice and press ENTER.");
  EXPECT_EQ(run.row(22), "");
  EXPECT_EQ(run.row(23), "Press any key to continue");

  // The first run was cut off at the instructions page, so a fresh one with a key for each of the
  // two pages shows where the screen leads.
  ScreenRun next;
  next.keys.enter(2);
  EXPECT_EQ(showAnnuityTitleScreen(next.ui), Next::MainMenu);
}

TEST(ChartAnimation, FinalPictureIsScrolledUpOneRow) {
  ScreenRun run;
  // No key comes, so every timed pause runs its full length, 51 s in all, and the run stops at the
  // closing pause with the final picture in place.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { showChartAnimation(run.ui); }));
  EXPECT_EQ(run.elapsed(), 51s);
  EXPECT_EQ(run.cells(1, 5, 8), "CORVANTE");
  EXPECT_EQ(run.cell(1, 5).fg, kit::BLUE);
  // The retirement-age heading is in reverse video, and the scroll has to carry both its colours
  // along with the text.
  EXPECT_EQ(run.cell(5, 52).fg, kit::BLACK);
  EXPECT_EQ(run.cell(5, 52).bg, kit::LIGHT_GREY);
  // The axis now on row 22, the vertical axis covered by the first savings bar on row 21, every
  // bar one row higher with its arrow to the retirement-age line (the tallest bar's is a single cell).
  const std::string expected =
      "    CORVANTE\n"
      "\n"
      "              (Inflation Free Growth = Market Growth minus Inflation)\n"
      "\n"
      "                                                   RETIREMENT AGE\n"
      "├\n"
      "├        SAVINGS PERIOD                                 ▒»▒  WITHDRAWAL PERIOD\n"
      "├                                                   ▒»»»▒»▒▒\n"
      "├          Current Savings                      ▒»»»▒»»»▒»▒▒▒ CONTINUED EARNINGS\n"
      "├          Future Savings                   ▒»»»▒»»»▒»»»▒»▒▒▒▒ + SOCIAL SECURITY\n"
      "├          Investments                  ▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒ + PENSION\n"
      "├ $                                 ▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒ - WITHDRAWALS\n"
      "├                               ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒\n"
      "├                           ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒\n"
      "├                       ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒\n"
      "├                   ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒\n"
      "├               ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒▒\n"
      "├           ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒▒▒\n"
      "├       ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒▒▒▒  ESTATE\n"
      "├   ▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
      "▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»»»▒»▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒\n"
      "├┴┴┴┴┴┴┴┴┴│┴┴┴┴┴┴┴┴┴│┴┴┴┴┴┴┴┴┴│┴┴┴ Age ┴│┴┴┴┴┴┴┴┴┴│┴┴┴┴┴┴┴┴┴│┴┴┴┴┴┴┴┴┴│┴┴┴┴┴┴┴┴┴\n"
      "Press any key to continue\n"
      "\n";
  // Row numbers in this test are those after the scroll, one less than where the animation drew
  // each item.
  expectScreen(run, expected);
  // The retirement-age line in light blue, rows 8 to 22 before the scroll.
  for (int row = 7; row <= 21; ++row)
    EXPECT_EQ(run.cell(row, 59).fg, kit::LIGHT_BLUE) << "row " << row;
}

// One key shortens exactly one pause. It stays queued afterwards, but a key that is already
// waiting does not cut later timed pauses, and the closing pause finally takes it.
TEST(ChartAnimation, KeyEndsOnePauseOnlyAndPassesTheClosingPause) {
  struct Case {
    std::chrono::milliseconds pressedAt;
    std::chrono::milliseconds total;
  };
  // 3 s falls in the 5-second pause from 2 s to 7 s, 40.5 s in the withdrawal pause from 40 s to
  // 41 s; a key already waiting when the animation starts was not pressed during any pause.
  for (const Case c : {Case{3s, 47s}, Case{40500ms, 50500ms}, Case{0s, 51s}}) {
    // The totals follow from what is left of the pause that was hit: at 3 s the remaining 4 s are
    // dropped, 51 - 4 = 47, and at 40.5 s the remaining half second, 51 - 0.5 = 50.5. The key at 0
    // s saves nothing.
    ScreenRun run;
    run.keys.key(kit::charKey('k'), c.pressedAt);
    EXPECT_TRUE(returnsBeforeScriptEnds([&] { showChartAnimation(run.ui); })) << c.pressedAt.count();
    EXPECT_EQ(run.keys.elapsed(), c.total) << c.pressedAt.count();
    EXPECT_EQ(run.row(23), "Press any key to continue");
  }
}

TEST(ChartAnimation, RepeatsFromAnEmptyScreen) {
  ScreenRun run;
  // The only Enter is spent on the first animation's closing pause. The second one therefore runs
  // for another 51 s and stops at its own pause, giving 102 s.
  run.keys.enter();
  EXPECT_FALSE(returnsBeforeScriptEnds([&] {
    showChartAnimation(run.ui);
    showChartAnimation(run.ui);
  }));
  EXPECT_EQ(run.elapsed(), 102s);
  // The final scroll moves the picture, so a second showing that started on the old screen could
  // leave remnants. The name must be back on row 1 and row 24 must be blank.
  EXPECT_EQ(run.cells(1, 5, 8), "CORVANTE");
  EXPECT_EQ(run.row(24), "");
}

TEST(Instructions, PagesAndTheAnimationQuestion) {
  ScreenRun run;
  // Enter leaves the first page, and "ye" is typed without Enter, so the run stops in the middle
  // of the answer with the typed letters and the cursor still showing.
  run.keys.enter().type("ye");
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(3), "                             INSTRUCTIONS, continued");
  EXPECT_EQ(run.row(10), "the results.  It is also recommended that you consider acquiring and using");
  // row() drops trailing blanks, so the untrimmed text is read here. Index 75 is column 76, beyond
  // the last word of the line.
  EXPECT_EQ(run.ui.console().rowText(10)[75], ' ');
  EXPECT_EQ(run.row(16), "If you would like to view the animated graphics, press and Enter Y or YES.");
  EXPECT_EQ(run.row(17), "To continue, merely press ENTER. ye");
  EXPECT_TRUE(run.ui.console().cursorVisible());
}

// The whole answer has to match, in upper or lower case. Blanks are not trimmed, so " Y" and "Y "
// count as no, and so do the prefix "ye" and the longer "yess".
TEST(Instructions, OnlyYOrYesRunTheAnimation) {
  struct Case {
    const char* answer;
    bool animation;
  };
  const Case cases[] = {{"y", true},   {"Y", true},   {"yes", true},  {"Yes", true},
                        {"YES", true}, {"ye", false}, {" Y", false},  {"Y ", false},
                        {"", false},   {"no", false}, {"yess", false}};
  for (const Case& c : cases) {
    ScreenRun run;
    run.keys.enter().line(c.answer);
    EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityInstructions(run.ui); })) << c.answer;
    // The keys are used up by the answer, so each run stops at the next pause: the animation's
    // closing one after 51 s, or the liability page at once with no time passed.
    if (c.animation) {
      EXPECT_EQ(run.cells(1, 5, 8), "CORVANTE") << c.answer;
      EXPECT_EQ(run.elapsed(), 51s) << c.answer;
    } else {
      EXPECT_EQ(run.row(8), "                             LIABILITY") << c.answer;
      EXPECT_EQ(run.elapsed(), 0s) << c.answer;
    }
  }
}

TEST(Instructions, LiabilityPageFollowsTheAnimationThenTheMainMenu) {
  ScreenRun run;
  // The blank arrives at 60 s, after the animation has ended at 51 s, so it only passes the
  // closing pause and the liability page is left waiting.
  run.keys.enter().line("yes").key(kit::charKey(' '), 60s);
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(8), "                             LIABILITY");
  EXPECT_EQ(run.row(11), "The results of this program are based upon well known mathematical formulas");
  EXPECT_EQ(run.row(15), "Tollimere assumes no liability with respect to the use of the");
  EXPECT_EQ(run.row(16), "program or reliance upon the use of its results.");
  EXPECT_EQ(run.row(23), "Press any key to continue");

  // An empty answer skips the animation, so three keys cover the whole way: first page, question
  // and liability page. None may be left over for the main menu.
  ScreenRun done;
  done.keys.enter().line("").enter();
  EXPECT_EQ(showAnnuityInstructions(done.ui), Next::MainMenu);
  EXPECT_EQ(done.keys.pending(), 0U);
}

// With no keys at all, the run stops at the first page's pause, before the question is reached.
TEST(Instructions, FirstPage) {
  ScreenRun run;
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(3), "                             INSTRUCTIONS");
  EXPECT_EQ(run.row(9), "calculates the lesser monthly withdrawal amount which will allow you to increase");
  EXPECT_EQ(run.row(10), "your monthly withdrawal each year by your assumed inflation rate.");
  EXPECT_EQ(run.row(18), "can simulate a zero inflation rate by entering a small number such as 0.0001.)");
  EXPECT_EQ(run.row(21), "MAIN MENU.");
  EXPECT_EQ(run.row(23), "Press any key to continue");
}

}  // namespace
}  // namespace annuity
