// ORDERING: the page on how current the built-in data are, then the four catalogue pages.
#include <array>
#include <string>
#include <string_view>

#include "benefits/screens/maker_address.hpp"
#include "benefits/screens/program.hpp"
#include "numbers/number_format.hpp"
#include "screen/page.hpp"

namespace benefits {
namespace {

using numbers::formatNumber;

// The catalogue pages. Their wording is the house's own; the rows that carry the data year are
// built where the page is shown.
constexpr std::array<std::string_view, 5> ORDERING_PAGE_2 = {
    "",
    "Tollimere publishes a small family of retirement-planning programs for the",
    "home computer. Each needs 256K of memory, one diskette drive and a text screen",
    "of 80 columns; a printer is needed only for the printed reports.",
    "",
};

constexpr std::array<std::string_view, 14> ORDERING_PAGE_4 = {
    "",
    "ANVELLO finds the largest monthly withdrawal that a retirement fund can pay",
    "from your retirement age to your life expectancy, while the withdrawal grows",
    "each year with inflation and the fund earns a fixed rate of interest. It",
    "shows the year-by-year cash flow of the plan.",
    "",
    "SPARROWIN, the full retirement planner from which ANVELLO is taken, is sold",
    "on registration only. It adds these five features to ANVELLO:",
    "",
    " - projections of your savings and investments up to the retirement age",
    " - a retirement budget with your pension and Social Security income",
    " - printed cash flow tables and summaries",
    " - data files that keep your plans from one session to the next",
    " - several savings accounts, each with its own interest rate",
};

constexpr std::string_view ADDRESS_INDENT = "                      ";

std::string year(long double value) {
  return formatNumber(static_cast<float>(value));
}

void showOrderingPage3(kit::Ui& ui, int dataYear) {
  ui.clear();
  const std::array<std::string, 21> lines = {
      "                 SOCIAL SECURITY RELATED PROGRAMS",
      "",
      "MERIDOX" + year(dataYear) + "Version - this program. It estimates the monthly Social",
      "Security retirement benefit of one wage earner from the yearly wages that were",
      "subject to FICA, using the published data of its year and your own estimate",
      "of inflation for the years after. The wages are kept on disk for each earner.",
      "",
      "The wage history you enter here is used again by the companion program below.",
      "",
      "TOLVANIC - the benefit options program. Starting from the same wage history,",
      "it works out the adjustments that this program leaves out:",
      "  - the reduction for retirement before the normal retirement age,",
      "  - the credits for retirement after the normal retirement age,",
      "  - the earnings test for wages earned while benefits are paid,",
      "  - the alternate PIA for pensions based on earnings not subject to FICA,",
      "  - the payments to a spouse and to qualifying dependants.",
      "TOLVANIC is sent to registered users of this program only.",
      "",
      "Both programs are updated each year with the newly published data, so that",
      "the benefit figures stay close to the amounts actually paid. See the next",
      "pages for the other programs of the range and for how to order.",
  };
  kit::writeLines(ui, 1, lines);
  kit::pressAnyKey(ui);
}

void showOrderingPage5(kit::Ui& ui, int dataYear) {
  ui.clear();
  ui.writeAt(2, 25, "ORDERING INFORMATION - continued");
  const std::array<std::string, 19> lines = {
      "",
      "Every registered program is sent on diskette by post, with a printed guide.",
      "Registered users are told of each yearly data update.",
      "",
      "MERIDOX" + year(dataYear) + "Version, benefit estimate ........................ $ 29.00",
      "TOLVANIC, benefit options (registered users only) ............. $ 29.00",
      "",
      "ANVELLO, withdrawal calculator (shareware) ............ cost of copying",
      "SPARROWIN, the full retirement planner ........................ $ 49.00",
      "",
      "Yearly data update of any registered program .................. $ 10.00",
      "All prices include postage; please name the size of diskette you need.",
      "",
      "Send your order, with a cheque or money order, to the address below; please",
      "print your name and address clearly.",
      "",
      std::string(ADDRESS_INDENT) + std::string(MAKER_ORDER_DESK),
      std::string(ADDRESS_INDENT) + std::string(MAKER_STREET),
      std::string(ADDRESS_INDENT) + std::string(MAKER_TOWN),
  };
  kit::writeLines(ui, 3, lines);
  kit::pressAnyKey(ui);
}

}  // namespace

Next showOrderingUpdates(kit::Ui& ui, int dataYear) {
  ui.clear();
  ui.writeAt(3, 25, "ORDERING UPDATES");
  const std::array<std::string, 16> lines = {
      "",
      "",
      "This" + year(dataYear) + "Version of the program uses data published by the Social Security",
      "Administration in October," + year(dataYear - 1) + "for monthly benefit payments to be made in",
      year(dataYear) + ". These data include the Average Annual Wages, Inflation, Benefit Formula",
      "constants and the Retirement Earnings Test Exempt Amounts.",
      "",
      "The inflation factor you use will provide approximately correct future values.",
      "but the results will be precise only for payments to be received in" + year(dataYear) + ".",
      "",
      "The error will be small until the cumulative inflation becomes significant.",
      "",
      "However, it is recommended that you periodically obtain an UPDATED version, ",
      "which will use current year Social Security Administration data.",
      "",
      "Updated versions of this program will be available at the end of each year.",
  };
  kit::writeLines(ui, 4, lines);
  kit::pressAnyKey(ui);

  ui.clear();
  ui.writeAt(8, 25, "ORDERING INFORMATION");
  kit::writeLines(ui, 9, ORDERING_PAGE_2);
  kit::pressAnyKey(ui);

  showOrderingPage3(ui, dataYear);

  ui.clear();
  ui.writeAt(5, 25, "ORDERING INFORMATION - continued");
  kit::writeLines(ui, 6, ORDERING_PAGE_4);
  kit::pressAnyKey(ui);

  showOrderingPage5(ui, dataYear);
  return Next::MainMenu;
}

}  // namespace benefits
