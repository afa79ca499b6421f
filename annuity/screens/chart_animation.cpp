/*
 * Plays the retirement chart as a timed sequence: the axes, the retirement-age line, the rising
 * savings bars, the falling withdrawal bars and the estate, each with its labels. Bar columns and
 * heights come from chart.hpp and the cells from drawBar, which the title screen uses too, so both
 * show the same chart. The pauses add up to 51 seconds when each runs its full time.
 */
#include "annuity/screens/chart.hpp"
#include "annuity/screens/program.hpp"
#include "kit/page.hpp"

namespace annuity {
namespace {

constexpr int AXIS_ROW = 23;
// Column 59 lies between the last savings bar, at column 57, and the first withdrawal bar, at
// column 60.
constexpr int RETIREMENT_LINE_COLUMN = 59;

void drawAxes(kit::Ui& ui) {
  ui.locate(AXIS_ROW, 1);
  for (int column = 1; column <= kit::COLUMNS; ++column)
    ui.putChar(193);
  // The ticks at columns 1, 11, up to 71 replace axis cells, so the axis line has to be drawn
  // first. " Age " then covers columns 35 to 39, between the ticks at 31 and 41.
  for (int column = 1; column <= 71; column += 10) {
    ui.locate(AXIS_ROW, column);
    ui.putChar(179);
  }
  ui.writeAt(AXIS_ROW, 35, " Age ");
  // Ends on the axis row, so the corner cell takes this character in place of the tick at column
  // 1.
  for (int row = 7; row <= AXIS_ROW; ++row) {
    ui.locate(row, 1);
    ui.putChar(195);
  }
  ui.writeAt(13, 3, "$");
}

}  // namespace

void showChartAnimation(kit::Ui& ui) {
  ui.normal();
  ui.clear();
  ui.colour(kit::BLUE, kit::BLACK);
  ui.writeAt(2, 5, "CORVANTE");
  ui.pauseSeconds(2);

  ui.normal();
  ui.writeAt(4, 9, "      (Inflation Free Growth = Market Growth minus Inflation)");
  ui.pauseSeconds(5);

  drawAxes(ui);
  ui.pauseSeconds(2);

  ui.colour(kit::LIGHT_BLUE, kit::BLACK);
  for (int row = 8; row <= CHART_BASE_ROW; ++row) {
    ui.locate(row, RETIREMENT_LINE_COLUMN);
    ui.putChar(CHART_SHADE);
  }
  ui.reverse();
  ui.writeAt(6, 52, "RETIREMENT AGE");
  ui.pauseSeconds(2);

  ui.colour(kit::LIGHT_BLUE, kit::BLACK);
  ui.writeAt(8, 10, "SAVINGS PERIOD");
  ui.writeAt(10, 12, "Current Savings");
  ui.writeAt(11, 12, "Future Savings");
  ui.writeAt(12, 12, "Investments");
  ui.pauseSeconds(5);

  ui.normal();
  for (int bar = 1; bar <= SAVINGS_BARS; ++bar) {
    const int column = savingsColumn(bar);
    drawBar(ui, column, bar);
    // The arrow runs from the top of the bar to the retirement-age line.
    ui.locate(CHART_BASE_ROW + 1 - bar, column + 1);
    // Bar 1 gets an arrow on row 22 from column 2 to 58, bar 15 a single cell on row 8 at column
    // 58. Later bars draw over the arrows of the earlier, lower ones, which is why each bar and
    // its arrow are drawn together from left to right.
    for (int c = column + 1; c < RETIREMENT_LINE_COLUMN; ++c)
      ui.putChar(175);
    ui.pauseSeconds(1);
  }
  ui.pauseSeconds(2);

  ui.colour(kit::LIGHT_BLUE, kit::BLACK);
  ui.writeAt(8, 62, "WITHDRAWAL PERIOD");
  ui.writeAt(10, 63, "CONTINUED EARNINGS");
  ui.writeAt(11, 64, "+ SOCIAL SECURITY");
  ui.writeAt(12, 65, "+ PENSION");
  ui.writeAt(13, 66, "- WITHDRAWALS");
  ui.normal();
  ui.writeAt(20, 74, "ESTATE");
  ui.pauseSeconds(5);

  for (int column = WITHDRAWAL_FIRST_COLUMN; column <= WITHDRAWAL_LAST_COLUMN; ++column) {
    drawBar(ui, column, withdrawalHeight(column));
    ui.pauseSeconds(1);
  }
  for (int column = ESTATE_FIRST_COLUMN; column <= ESTATE_LAST_COLUMN; ++column)
    drawBar(ui, column, ESTATE_HEIGHT);

  // The last cell's own line end, then two empty lines: the second is ended on row 24 and scrolls
  // the whole picture up one row, leaving row 23 free below the axis.
  ui.writeLine();
  ui.writeLine();
  ui.writeLine();
  kit::pressAnyKey(ui);
}

}  // namespace annuity
