/*
 * Draws the title screen with the complete chart at once, waits for a key and then shows the
 * general instructions before the MAIN MENU. It also defines drawBar, which the animation uses to
 * build the same chart bar by bar. The shared constants in chart.hpp set the shape for both, so a
 * change there alters both screens.
 */
#include "annuity/screens/chart.hpp"
#include "annuity/screens/program.hpp"
#include "kit/page.hpp"

namespace annuity {
namespace {

// Rows 13 to 18 and 20 to 21 are the same sentences as on the first page of instructions.cpp and
// need to be kept alike.
constexpr kit::PageLine GENERAL_INSTRUCTIONS[] = {
    {1, 25, "GENERAL INSTRUCTIONS"},
    {3, 1, "The graphic that you have just seen is the title page for a computer program,"},
    {4, 1, "called the SPARROWIN, which is designed to assist those nearing"},
    {5, 1, "retirement to determine if they have sufficient savings, or alternatively, to"},
    {6, 1, "determine the amount of money that they can safely withdraw each month"},
    {7, 1, "without over depleting their savings."},
    {9, 1, "This program contains the centerpiece of the SPARROWIN, ie/ the"},
    {10, 1, "section that calculates the allowable monthly withdrawal rate, but does not"},
    {11, 1, "include preparation of retirement fund projections and retirement budgeting."},
    {13, 1, "This program assumes that you already know the size of your retirement funds"},
    {14, 1, "and treats them as if you had invested them in an annuity to be paid back"},
    {15, 1, "to you over the rest of your predicted life span.  However, since the effect"},
    {16, 1, "of inflation over an extended period of years can be disastrous, this program"},
    {17, 1, "calculates the lesser monthly withdrawal amount which will allow you to increase"},
    {18, 1, "your monthly withdrawal each year by your assumed inflation rate."},
    {20, 1, "The program uses a highlighted menu structure.  Simply use the up/down cursor"},
    {21, 1, "arrow controls to make the selection of your choice and press ENTER."},
};

}  // namespace

// Height 15 fills rows 8 to 22, height 1 only row 22, and height 0 draws nothing because the loop
// would start at row 23. The colour is not set here, so the caller has to choose it beforehand.
void drawBar(kit::Ui& ui, int column, int height) {
  for (int row = CHART_BASE_ROW + 1 - height; row <= CHART_BASE_ROW; ++row) {
    ui.locate(row, column);
    ui.putChar(CHART_SHADE);
  }
}

Next showAnnuityTitleScreen(kit::Ui& ui) {
  ui.normal();
  ui.clear();
  ui.colour(kit::LIGHT_BLUE, kit::BLACK);
  ui.writeAt(5, 5, "ANVELLO");
  ui.writeAt(6, 9, "A SHAREWARE program");
  ui.writeAt(8, 13, "Produced by");
  ui.writeAt(9, 11, "Tollimere");
  ui.pauseSeconds(3);

  ui.colour(kit::BLUE, kit::BLACK);
  // The labels stand in cells that no bar reaches: "ESTATE" on row 20, for example, is just above
  // the estate bars on rows 21 and 22.
  ui.writeAt(13, 12, "SAVINGS PERIOD");
  ui.writeAt(6, 52, "RETIREMENT AGE");
  ui.writeAt(10, 68, "WITHDRAWAL");
  ui.writeAt(11, 70, "PERIOD");
  ui.writeAt(20, 74, "ESTATE");

  ui.normal();
  // The bar number serves as its height too, so bar 1 is one cell at column 1 and bar 15 is
  // fifteen cells at column 57.
  for (int bar = 1; bar <= SAVINGS_BARS; ++bar)
    drawBar(ui, savingsColumn(bar), bar);
  for (int column = WITHDRAWAL_FIRST_COLUMN; column <= WITHDRAWAL_LAST_COLUMN; ++column)
    drawBar(ui, column, withdrawalHeight(column));
  for (int column = ESTATE_FIRST_COLUMN; column <= ESTATE_LAST_COLUMN; ++column)
    drawBar(ui, column, ESTATE_HEIGHT);
  // Holds the finished chart until a key is pressed, before the instructions page takes its place.
  kit::pressAnyKey(ui);

  kit::showPage(ui, GENERAL_INSTRUCTIONS);
  return Next::MainMenu;
}

}  // namespace annuity
