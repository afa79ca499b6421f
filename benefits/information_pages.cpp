// PROGRAM LOGIC and ORDERING: fixed pages, each ended by one key.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "benefits/maker_address.hpp"
#include "benefits/program.hpp"
#include "screen/number_format.hpp"

namespace benefits {
namespace {

using screen::formatNumber;

// Shown from row 3, the 19 entries end on row 21 and leave row 22 blank above the key prompt on
// row 23. At most 20 entries fit before the text reaches the prompt. The size is written out, so
// an entry too many does not compile, while one too few leaves an empty line at the end.
constexpr std::array<std::string_view, 19> LOGIC_PAGE_1 = {
    "",
    "The program follows the calculational logic reported by the Social Security",
    "Administration in the Code of Federal Regulations, 20 CFR Part 404.",
    "",
    "In general, this method lists your annual wages that were subjected to FICA",
    "taxes, applies the FICA ceiling if applicable, converts them to current",
    "(inflated) dollar values by use of Index Factors, rejects the 5 lowest years,",
    "and determines from these an AVERAGE INDEXED MONTHLY EARNINGS (AIME).",
    "",
    "The AIME value is then broken into three components, set by Bend Points which",
    "are increased each year by a ratio of the National Average Wages Level.",
    "Each of these components is multiplied by 90%, 32%, or 15%, respectively, and",
    "added to give the PRIMARY INSURANCE AMOUNT, PIA.  This PIA is then increased",
    "for all cost of living increases since you became age 62.  (Note that the NORMAL",
    "retirement age is 65, but will gradually increase to 67 for workers who reach 65",
    "after the year 2002.)",
    "",
    "The PIA is the MONTHLY BENEFIT PAYMENT to the primary insured party, ie/ the",
    "wage earner on whose earnings the calculation is based.",
};

// Shares the row limit of the first page. It sends the reader to ORDERING and to TOLVANIC by name,
// so a change of either name in the menu or the catalogue has to be made here as well.
constexpr std::array<std::string_view, 19> LOGIC_PAGE_2 = {
    "",
    "It is important to note that this PIA is often NOT the total monthly benefit",
    "payment for it may be modified by any of the following factors:",
    "",
    "- An alternate PIA is similarly calculated, using a lower first percentage value",
    "if the insured party has a pension based on earnings not subject to FICA taxes.",
    "",
    "- This PIA is increased by subsequent cost of living increases, decreased for",
    "early retirement, increased for delayed retirement, and decreased for post-",
    "retirement earnings in excess of the maximum earnings test allowed. ",
    "",
    "- Additional payments will be made to your qualifying dependants.  The amount",
    "of these payments will be related to your PIA, early retirement, etc.",
    "",
    "Note that this program does NOT calculate these OPTIONS to your monthly benefit",
    "payment.",
    "",
    "If you wish to calculate these OPTIONS, refer to the ORDERING section and the",
    "TOLVANIC program (requires registration.)",
};

// The catalogue pages. Their wording is the house's own; the rows that carry the data year are
// built where the page is shown.
constexpr std::array<std::string_view, 5> ORDERING_PAGE_2 = {
    "",
    "Tollimere publishes a small family of retirement-planning programs for the",
    "home computer. Each needs 256K of memory, one diskette drive and a text screen",
    "of 80 columns; a printer is needed only for the printed reports.",
    "",
};

// Shown from row 6, so the 14 entries end on row 19. The words "these five features" count the
// dashed rows below them and must change when a row is added or dropped.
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

// Shared by the three address rows of the last ordering page, so that they keep one left edge.
constexpr std::string_view ADDRESS_INDENT = "                      ";

// Every page here ends with this call, which holds the text on the screen until a key arrives. The
// key is not examined, so none of them skips ahead or leaves the pages early.
void waitForContinue(screen::Ui& ui) {
  ui.writeAt(23, 1, "Press any key to continue");
  ui.waitForKey();
}

// Takes a span so that arrays of different lengths can share it. The cursor is placed once and
// each line follows the one before; an empty entry gives a blank row. Nothing checks the height,
// so the caller picks a first row that keeps the last line above row 23.
void writeLines(screen::Ui& ui, int firstRow, std::span<const std::string_view> lines) {
  ui.locate(firstRow, 1);
  for (std::string_view line : lines)
    ui.writeLine(line);
}

// The formatted number brings its own blanks, which is why the texts around each call have none:
// "MERIDOX" and "Version" would otherwise touch the digits. A formatter without blanks would need
// them added at every call. The cast to float loses nothing, as a float holds whole numbers of
// this size exactly.
std::string year(long double value) {
  return formatNumber(static_cast<float>(value));
}

// Built line by line instead of from an array because one row carries the data year. The 21 rows,
// blank ones included, fill the screen from row 1 to row 21, so one more row is all that fits
// above the prompt.
void showOrderingPage3(screen::Ui& ui) {
  ui.clear();
  ui.locate(1, 1);
  ui.writeLine("                 SOCIAL SECURITY RELATED PROGRAMS");
  ui.writeLine();
  ui.writeLine("MERIDOX" + year(DATA_YEAR) + "Version - this program. It estimates the monthly Social");
  ui.writeLine("Security retirement benefit of one wage earner from the yearly wages that were");
  ui.writeLine("subject to FICA, using the published data of its year and your own estimate");
  ui.writeLine("of inflation for the years after. The wages are kept on disk for each earner.");
  ui.writeLine();
  ui.writeLine("The wage history you enter here is used again by the companion program below.");
  ui.writeLine();
  ui.writeLine("TOLVANIC - the benefit options program. Starting from the same wage history,");
  ui.writeLine("it works out the adjustments that this program leaves out:");
  ui.writeLine("  - the reduction for retirement before the normal retirement age,");
  ui.writeLine("  - the credits for retirement after the normal retirement age,");
  ui.writeLine("  - the earnings test for wages earned while benefits are paid,");
  ui.writeLine("  - the alternate PIA for pensions based on earnings not subject to FICA,");
  ui.writeLine("  - the payments to a spouse and to qualifying dependants.");
  ui.writeLine("TOLVANIC is sent to registered users of this program only.");
  ui.writeLine();
  ui.writeLine("Both programs are updated each year with the newly published data, so that");
  ui.writeLine("the benefit figures stay close to the amounts actually paid. See the next");
  ui.writeLine("pages for the other programs of the range and for how to order.");
  waitForContinue(ui);
}

// The heading stands on row 2 and the text starts on row 3; 19 rows follow, the last address row
// falling on row 21. A longer price list has to give up a blank row elsewhere to stay above the
// prompt.
void showOrderingPage5(screen::Ui& ui) {
  ui.clear();
  ui.writeAt(2, 25, "ORDERING INFORMATION - continued");
  ui.locate(3, 1);
  ui.writeLine();
  ui.writeLine("Every registered program is sent on diskette by post, with a printed guide.");
  ui.writeLine("Registered users are told of each yearly data update.");
  ui.writeLine();
  // The dots line the prices up on the assumption that the year takes six columns, four digits and
  // a blank on each side: 7 for the name, 6 for the year, 26 for the words and 24 dots make 63,
  // where the dots of the TOLVANIC row also end.
  ui.writeLine("MERIDOX" + year(DATA_YEAR) + "Version, benefit estimate ........................ $ 29.00");
  ui.writeLine("TOLVANIC, benefit options (registered users only) ............. $ 29.00");
  ui.writeLine();
  ui.writeLine("ANVELLO, withdrawal calculator (shareware) ............ cost of copying");
  ui.writeLine("SPARROWIN, the full retirement planner ........................ $ 49.00");
  ui.writeLine();
  ui.writeLine("Yearly data update of any registered program .................. $ 10.00");
  ui.writeLine("All prices include postage; please name the size of diskette you need.");
  ui.writeLine();
  ui.writeLine("Send your order, with a cheque or money order, to the address below; please");
  ui.writeLine("print your name and address clearly.");
  ui.writeLine();
  // Both parts are made strings first, since two string views cannot be joined with "+".
  ui.writeLine(std::string(ADDRESS_INDENT) + std::string(MAKER_ORDER_DESK));
  ui.writeLine(std::string(ADDRESS_INDENT) + std::string(MAKER_STREET));
  ui.writeLine(std::string(ADDRESS_INDENT) + std::string(MAKER_TOWN));
  waitForContinue(ui);
}

}  // namespace

// Shows the two pages in a fixed order, with no way back to the first, and then names the main
// menu for the dispatch loop to show next.
Next showProgramLogic(screen::Ui& ui) {
  ui.clear();
  ui.writeAt(2, 30, "PROGRAM LOGIC");
  writeLines(ui, 3, LOGIC_PAGE_1);
  waitForContinue(ui);

  // Each page clears the screen first, because writing replaces only the cells it touches and
  // longer rows of the page before would show through.
  ui.clear();
  ui.writeAt(2, 25, "PROGRAM LOGIC, continued");
  writeLines(ui, 3, LOGIC_PAGE_2);
  waitForContinue(ui);
  return Next::MainMenu;
}

// Runs through five pages in one fixed sequence: the note on the data, then four catalogue pages.
// Pages whose text is constant are shown from arrays here, while the third and fifth, which carry
// the data year, have functions of their own.
Next showOrderingUpdates(screen::Ui& ui) {
  ui.clear();
  ui.writeAt(3, 25, "ORDERING UPDATES");
  ui.locate(4, 1);
  ui.writeLine();
  ui.writeLine();
  ui.writeLine("This" + year(DATA_YEAR) +
               "Version of the program uses data published by the Social Security");
  // The figures for a year's payments are published in the October before it, hence the year less
  // one: a data year of 1992 would show October 1991. Both dates follow from the one constant, so
  // a new edition changes them together.
  ui.writeLine("Administration in October," + year(DATA_YEAR - 1) +
               "for monthly benefit payments to be made in");
  // The year opens this row, so its leading blank sets the text one column in. With six columns
  // for the year the row is 79 wide, which leaves no room for another word.
  ui.writeLine(year(DATA_YEAR) + ". These data include the Average Annual Wages, Inflation, Benefit Formula");
  ui.writeLine("constants and the Retirement Earnings Test Exempt Amounts.");
  ui.writeLine();
  ui.writeLine("The inflation factor you use will provide approximately correct future values.");
  ui.writeLine("but the results will be precise only for payments to be received in" + year(DATA_YEAR) + ".");
  ui.writeLine();
  ui.writeLine("The error will be small until the cumulative inflation becomes significant.");
  ui.writeLine();
  ui.writeLine("However, it is recommended that you periodically obtain an UPDATED version, ");
  ui.writeLine("which will use current year Social Security Administration data.");
  ui.writeLine();
  ui.writeLine("Updated versions of this program will be available at the end of each year.");
  waitForContinue(ui);

  ui.clear();
  ui.writeAt(8, 25, "ORDERING INFORMATION");
  writeLines(ui, 9, ORDERING_PAGE_2);
  waitForContinue(ui);

  showOrderingPage3(ui);

  // Follows the third page directly; the heading on row 5 and the text from row 6 go together, and
  // the empty first entry of the array separates them.
  ui.clear();
  ui.writeAt(5, 25, "ORDERING INFORMATION - continued");
  writeLines(ui, 6, ORDERING_PAGE_4);
  waitForContinue(ui);

  showOrderingPage5(ui);
  return Next::MainMenu;
}

}  // namespace benefits
