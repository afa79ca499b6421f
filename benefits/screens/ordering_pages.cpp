// ORDERING: the page on how current the built-in data are, then the four catalogue pages.
#include <string>
#include <string_view>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/screens/maker_address.hpp"
#include "benefits/screens/program.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace benefits {
namespace {

using numbers::formatNumber;

// The catalogue pages. Their wording is the house's own; the rows that carry the data year are
// built where the page is shown.
constexpr kit::PageLine ORDERING_PAGE_2[] = {
    {8, 25, "ORDERING INFORMATION"},
    {10, 1, "Tollimere publishes a small family of retirement-planning programs for the"},
    {11, 1, "home computer. Each needs 256K of memory, one diskette drive and a text screen"},
    {12, 1, "of 80 columns; a printer is needed only for the printed reports."},
};

// No row here depends on the edition, so the table is a compile-time constant that goes to
// showPage as it stands. The number in the name is the place in the ORDERING run, in which the
// page on how current the data are counts as the first.
constexpr kit::PageLine ORDERING_PAGE_4[] = {
    {5, 25, "ORDERING INFORMATION - continued"},
    {7, 1, "ANVELLO finds the largest monthly withdrawal that a retirement fund can pay"},
    {8, 1, "from your retirement age to your life expectancy, while the withdrawal grows"},
    {9, 1, "each year with inflation and the fund earns a fixed rate of interest. It"},
    {10, 1, "shows the year-by-year cash flow of the plan."},
    {12, 1, "SPARROWIN, the full retirement planner from which ANVELLO is taken, is sold"},
    {13, 1, "on registration only. It adds these five features to ANVELLO:"},
    {15, 1, " - projections of your savings and investments up to the retirement age"},
    {16, 1, " - a retirement budget with your pension and Social Security income"},
    {17, 1, " - printed cash flow tables and summaries"},
    {18, 1, " - data files that keep your plans from one session to the next"},
    {19, 1, " - several savings accounts, each with its own interest rate"},
};

// Put in front of each address row, because those rows are written from column 1 like the text
// above them; one constant keeps the three lines of the address flush with each other.
constexpr std::string_view ADDRESS_INDENT = "                      ";

// The year as it is joined into a sentence. The texts on either side of it, such as "MERIDOX" and
// "Version", carry no blank of their own, so any spacing around the digits comes from
// formatNumber. Trimming the result here would run the words together.
std::string year(long double value) {
  // The narrowing to float loses nothing for a calendar year: a float holds every whole number up
  // to 16,777,216 exactly.
  return formatNumber(static_cast<float>(value));
}

void showOrderingPage3(kit::Ui& ui, int dataYear) {
  // A named string, not an expression inside the table: the page rows only refer to their text, so
  // it has to live until showPage has returned.
  const std::string row3 =
      "MERIDOX" + year(dataYear) + "Version - this program. It estimates the monthly Social";
  const kit::PageLine page[] = {
      {1, 1, "                 SOCIAL SECURITY RELATED PROGRAMS"},
      {3, 1, row3},
      {4, 1, "Security retirement benefit of one wage earner from the yearly wages that were"},
      {5, 1, "subject to FICA, using the published data of its year and your own estimate"},
      {6, 1, "of inflation for the years after. The wages are kept on disk for each earner."},
      {8, 1, "The wage history you enter here is used again by the companion program below."},
      {10, 1, "TOLVANIC - the benefit options program. Starting from the same wage history,"},
      {11, 1, "it works out the adjustments that this program leaves out:"},
      {12, 1, "  - the reduction for retirement before the normal retirement age,"},
      {13, 1, "  - the credits for retirement after the normal retirement age,"},
      {14, 1, "  - the earnings test for wages earned while benefits are paid,"},
      {15, 1, "  - the alternate PIA for pensions based on earnings not subject to FICA,"},
      {16, 1, "  - the payments to a spouse and to qualifying dependants."},
      {17, 1, "TOLVANIC is sent to registered users of this program only."},
      {19, 1, "Both programs are updated each year with the newly published data, so that"},
      {20, 1, "the benefit figures stay close to the amounts actually paid. See the next"},
      {21, 1, "pages for the other programs of the range and for how to order."},
  };
  kit::showPage(ui, page);
}

// The price list and the order address. Only the row of this program changes with the edition; the
// address comes from the shared constants, so a change there reaches this page without an edit
// here.
void showOrderingPage5(kit::Ui& ui, int dataYear) {
  // The dots are typed out to bring the price under those of the other rows, which holds as long
  // as the year's text keeps its width; a change to the wording needs the dots counted again.
  const std::string row7 =
      "MERIDOX" + year(dataYear) + "Version, benefit estimate ........................ $ 29.00";
  // Both parts are turned into strings first because two string_views cannot be joined with +.
  const std::string row19 = std::string(ADDRESS_INDENT) + std::string(MAKER_ORDER_DESK);
  const std::string row20 = std::string(ADDRESS_INDENT) + std::string(MAKER_STREET);
  const std::string row21 = std::string(ADDRESS_INDENT) + std::string(MAKER_TOWN);
  const kit::PageLine page[] = {
      {2, 25, "ORDERING INFORMATION - continued"},
      {4, 1, "Every registered program is sent on diskette by post, with a printed guide."},
      {5, 1, "Registered users are told of each yearly data update."},
      {7, 1, row7},
      {8, 1, "TOLVANIC, benefit options (registered users only) ............. $ 29.00"},
      {10, 1, "ANVELLO, withdrawal calculator (shareware) ............ cost of copying"},
      {11, 1, "SPARROWIN, the full retirement planner ........................ $ 49.00"},
      {13, 1, "Yearly data update of any registered program .................. $ 10.00"},
      {14, 1, "All prices include postage; please name the size of diskette you need."},
      {16, 1, "Send your order, with a cheque or money order, to the address below; please"},
      {17, 1, "print your name and address clearly."},
      {19, 1, row19},
      {20, 1, row20},
      {21, 1, row21},
  };
  kit::showPage(ui, page);
}

}  // namespace

// Shows the five pages in a fixed order and hands back the main menu, which runProgram then draws.
// It receives the screen and the data year but not the Program, so reading these pages cannot
// change the entered data or a calculated result.
Next showOrderingUpdates(kit::Ui& ui, int dataYear) {
  const std::string row6 =
      "This" + year(dataYear) + "Version of the program uses data published by the Social Security";
  // The data come from the autumn before the edition's year: for 1992 the row names October 1991.
  // The sentence runs on into the next row, which therefore has to begin with the year.
  const std::string row7 =
      "Administration in October," + year(dataYear - 1) + "for monthly benefit payments to be made in";
  // The 1992 edition names its constants as it held them; a later one holds only these four series.
  const bool later = capabilitiesOf(dataYear).wholeCentsFromPublishedSeries;
  // The parentheses put the year in front of either wording, since + binds tighter than ?:.
  const std::string row8 =
      year(dataYear) + (later ? ". These data are the national average wage index, the taxable maximum,"
                              : ". These data include the Average Annual Wages, Inflation, Benefit Formula");
  // Tests the same flag as the row above, because the two rows form one sentence; switching only
  // one of them would join halves of different lists.
  const std::string row9 = later ? "the cost-of-living increases and the bend points of the benefit formula."
                                 : "constants and the Retirement Earnings Test Exempt Amounts.";
  const std::string row12 =
      "but the results will be precise only for payments to be received in" + year(dataYear) + ".";
  const kit::PageLine page[] = {
      {3, 25, "ORDERING UPDATES"},
      {6, 1, row6},
      {7, 1, row7},
      {8, 1, row8},
      {9, 1, row9},
      {11, 1, "The inflation factor you use will provide approximately correct future values."},
      {12, 1, row12},
      {14, 1, "The error will be small until the cumulative inflation becomes significant."},
      {16, 1, "However, it is recommended that you periodically obtain an UPDATED version, "},
      {17, 1, "which will use current year Social Security Administration data."},
      {19, 1, "Updated versions of this program will be available at the end of each year."},
  };
  kit::showPage(ui, page);

  kit::showPage(ui, ORDERING_PAGE_2);

  showOrderingPage3(ui, dataYear);

  kit::showPage(ui, ORDERING_PAGE_4);

  showOrderingPage5(ui, dataYear);
  return Next::MainMenu;
}

}  // namespace benefits
