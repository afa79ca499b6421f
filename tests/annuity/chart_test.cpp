#include <gtest/gtest.h>

#include "annuity/screens.hpp"
#include "harness.hpp"
#include "screen/key.hpp"

namespace annuity {
namespace {

using fixture::ScreenRun;
using namespace std::chrono_literals;

constexpr std::uint8_t SHADE = 177;

// The height of the bar standing on `baseRow` in a column (shade cells counted upward).
int barHeight(const ScreenRun& run, int column, int baseRow) {
  int height = 0;
  while (baseRow - height >= 1 && run.cell(baseRow - height, column).ch == SHADE)
    ++height;
  return height;
}

TEST(TitleChart, ChartCells) {
  ScreenRun run;
  EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityTitleScreen(run.ui); }));
  EXPECT_EQ(run.elapsed(), 3s);
  struct Text {
    int row, column;
    std::string text;
    int fg;
  };
  for (const Text& t :
       {Text{5, 5, "ANVELLO", screen::LIGHT_BLUE}, Text{6, 9, "A SHAREWARE program", screen::LIGHT_BLUE},
        Text{8, 13, "Produced by", screen::LIGHT_BLUE}, Text{9, 11, "Tollimere", screen::LIGHT_BLUE},
        Text{13, 12, "SAVINGS PERIOD", screen::BLUE}, Text{6, 52, "RETIREMENT AGE", screen::BLUE},
        Text{10, 68, "WITHDRAWAL", screen::BLUE}, Text{11, 70, "PERIOD", screen::BLUE},
        Text{20, 74, "ESTATE", screen::BLUE}, Text{23, 1, "Press any key to continue", screen::LIGHT_GREY}}) {
    EXPECT_EQ(run.cells(t.row, t.column, static_cast<int>(t.text.size())), t.text);
    EXPECT_EQ(run.cell(t.row, t.column).fg, t.fg) << t.text;
  }
  for (int bar = 1; bar <= 15; ++bar) {
    const int column = 4 * bar - 3;
    EXPECT_EQ(barHeight(run, column, 22), bar) << "column " << column;
    if (bar < 15) {
      EXPECT_EQ(barHeight(run, column + 1, 22), 0) << "gap after column " << column;
    }
  }
  EXPECT_EQ(barHeight(run, 57, 22), 15);
  EXPECT_EQ(run.cell(7, 57).ch, ' ');
  EXPECT_EQ(run.cell(8, 57).fg, screen::LIGHT_GREY);
  for (int column = 60; column <= 72; ++column)
    EXPECT_EQ(barHeight(run, column, 22), 74 - column) << "column " << column;
  for (int column = 73; column <= 80; ++column) {
    EXPECT_EQ(barHeight(run, column, 22), 2) << "column " << column;
    EXPECT_EQ(run.cell(20, column).ch == SHADE, false);
  }
  EXPECT_EQ(run.cells(20, 73, 8), " ESTATE ");
  EXPECT_EQ(barHeight(run, 58, 22), 0);
  EXPECT_EQ(barHeight(run, 59, 22), 0);
}

TEST(TitleChart, GeneralInstructionsThenTheMainMenu) {
  ScreenRun run;
  run.keys.enter();  // taken by the chart's pause line
  EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityTitleScreen(run.ui); }));
  EXPECT_EQ(run.row(1), "                        GENERAL INSTRUCTIONS");
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), "The graphic that you have just seen is the title page for a computer program,");
  EXPECT_EQ(run.row(17), "calculates the lesser monthly withdrawal amount which will allow you to increase");
  EXPECT_EQ(run.row(18), "your monthly withdrawal each year by your assumed inflation rate.");
  EXPECT_EQ(run.row(21), "arrow controls to make the selection of your choice and press ENTER.");
  EXPECT_EQ(run.row(22), "");
  EXPECT_EQ(run.row(23), "Press any key to continue");

  ScreenRun next;
  next.keys.enter(2);
  EXPECT_EQ(showAnnuityTitleScreen(next.ui), NextScreen::MainMenu);
}

TEST(ChartAnimation, FinalPictureIsScrolledUpOneRow) {
  ScreenRun run;
  EXPECT_TRUE(run.untilScriptEnds([&] { showChartAnimation(run.ui); }));
  EXPECT_EQ(run.elapsed(), 51s);
  EXPECT_EQ(run.cells(1, 5, 8), "CORVANTE");
  EXPECT_EQ(run.cell(1, 5).fg, screen::BLUE);
  EXPECT_EQ(run.cells(3, 9, 61), "      (Inflation Free Growth = Market Growth minus Inflation)");
  EXPECT_EQ(run.cells(5, 52, 14), "RETIREMENT AGE");
  EXPECT_EQ(run.cell(5, 52).fg, screen::BLACK);
  EXPECT_EQ(run.cell(5, 52).bg, screen::LIGHT_GREY);
  // The axis, now on row 22, with its ticks and label.
  std::string axis(80, static_cast<char>(193));
  for (int column = 1; column <= 71; column += 10)
    axis[static_cast<std::size_t>(column - 1)] = static_cast<char>(179);
  axis.replace(34, 5, " Age ");
  axis[0] = static_cast<char>(195);
  EXPECT_EQ(run.cells(22, 1, 80), axis);
  // The vertical axis, except where the first savings bar covers it.
  for (int row = 6; row <= 22; ++row)
    EXPECT_EQ(run.cell(row, 1).ch, row == 21 ? SHADE : 195) << "row " << row;
  EXPECT_EQ(run.cells(12, 3, 1), "$");
  EXPECT_EQ(run.row(23), "Press any key to continue");
  EXPECT_EQ(run.row(24), "");
  // The retirement-age line in light blue, rows 8 to 22 before the scroll.
  for (int row = 7; row <= 21; ++row) {
    EXPECT_EQ(run.cell(row, 59).ch, SHADE) << "row " << row;
    EXPECT_EQ(run.cell(row, 59).fg, screen::LIGHT_BLUE) << "row " << row;
  }
  // Bars one row higher; the tallest savings arrow is the single cell right of column 57.
  EXPECT_EQ(barHeight(run, 57, 21), 15);
  EXPECT_EQ(run.cell(7, 58).ch, 175);
  EXPECT_EQ(barHeight(run, 1, 21), 1);
  EXPECT_EQ(run.cells(21, 2, 3), "\xAF\xAF\xAF");  // the first arrow along the bars' base row
  EXPECT_EQ(run.cell(21, 58).ch, 175);
  for (int column = 60; column <= 72; ++column)
    EXPECT_EQ(barHeight(run, column, 21), 74 - column) << "column " << column;
  for (int column = 73; column <= 80; ++column)
    EXPECT_EQ(barHeight(run, column, 21), 2) << "column " << column;
  EXPECT_EQ(run.cells(19, 74, 6), "ESTATE");
  EXPECT_EQ(run.cells(7, 62, 17), "WITHDRAWAL PERIOD");
  EXPECT_EQ(run.cells(12, 66, 13), "- WITHDRAWALS");
  EXPECT_EQ(run.cells(7, 10, 14), "SAVINGS PERIOD");
  EXPECT_EQ(run.cells(11, 12, 11), "Investments");
}

TEST(ChartAnimation, KeyEndsOnePauseOnlyAndPassesTheClosingPause) {
  struct Case {
    std::chrono::milliseconds pressedAt;
    std::chrono::milliseconds total;
  };
  // 3 s falls in the 5-second pause from 2 s to 7 s, 40.5 s in the withdrawal pause from 40 s to
  // 41 s; a key already waiting when the animation starts was not pressed during any pause.
  for (const Case c : {Case{3s, 47s}, Case{40500ms, 50500ms}, Case{0s, 51s}}) {
    ScreenRun run;
    run.keys.key(screen::charKey('k'), c.pressedAt);
    EXPECT_FALSE(run.untilScriptEnds([&] { showChartAnimation(run.ui); })) << c.pressedAt.count();
    EXPECT_EQ(run.keys.elapsed(), c.total) << c.pressedAt.count();
    EXPECT_EQ(run.row(23), "Press any key to continue");
  }
}

TEST(ChartAnimation, RepeatsFromAnEmptyScreen) {
  ScreenRun run;
  run.keys.enter();
  EXPECT_TRUE(run.untilScriptEnds([&] {
    showChartAnimation(run.ui);
    showChartAnimation(run.ui);
  }));
  EXPECT_EQ(run.elapsed(), 102s);
  EXPECT_EQ(run.cells(1, 5, 8), "CORVANTE");
  EXPECT_EQ(run.row(24), "");
}

TEST(Instructions, PagesAndTheAnimationQuestion) {
  ScreenRun run;
  run.keys.enter().type("ye");
  EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(3), "                             INSTRUCTIONS, continued");
  EXPECT_EQ(run.row(10), "the results.  It is also recommended that you consider acquiring and using");
  EXPECT_EQ(run.ui.console().rowText(10)[75], ' ');
  EXPECT_EQ(run.row(16), "If you would like to view the animated graphics, press and Enter Y or YES.");
  EXPECT_EQ(run.row(17), "To continue, merely press ENTER. ye");
  EXPECT_TRUE(run.ui.console().cursorVisible());
}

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
    EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityInstructions(run.ui); })) << c.answer;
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
  run.keys.enter().line("yes").key(screen::charKey(' '), 60s);
  EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(8), "                             LIABILITY");
  EXPECT_EQ(run.row(11), "The results of this program are based upon well known mathematical formulas");
  EXPECT_EQ(run.row(15), "Tollimere assumes no liability with respect to the use of the");
  EXPECT_EQ(run.row(16), "program or reliance upon the use of its results.");
  EXPECT_EQ(run.row(23), "Press any key to continue");

  ScreenRun done;
  done.keys.enter().line("").enter();
  EXPECT_EQ(showAnnuityInstructions(done.ui), NextScreen::MainMenu);
  EXPECT_EQ(done.keys.pending(), 0U);
}

TEST(Instructions, FirstPage) {
  ScreenRun run;
  EXPECT_TRUE(run.untilScriptEnds([&] { (void)showAnnuityInstructions(run.ui); }));
  EXPECT_EQ(run.row(3), "                             INSTRUCTIONS");
  EXPECT_EQ(run.row(9), "calculates the lesser monthly withdrawal amount which will allow you to increase");
  EXPECT_EQ(run.row(10), "your monthly withdrawal each year by your assumed inflation rate.");
  EXPECT_EQ(run.row(18), "can simulate a zero inflation rate by entering a small number such as 0.0001.)");
  EXPECT_EQ(run.row(21), "MAIN MENU.");
  EXPECT_EQ(run.row(23), "Press any key to continue");
}

}  // namespace
}  // namespace annuity
