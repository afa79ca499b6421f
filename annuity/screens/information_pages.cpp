/*
 * Holds the fixed text of the PROGRAM LOGIC, PRINT RESULTS and ORDERING screens and shows it page
 * by page. Each entry gives a row, a column and the text to put there, and row numbers that are
 * left out make the blank lines between paragraphs. No page goes below row 21, which keeps clear
 * of row 23, the pause row of the cash flow screen. The show functions receive no Program, so
 * reading these pages leaves the entered values and the calculationDone flag as they were.
 */
#include "annuity/screens/program.hpp"
#include "kit/page.hpp"

namespace annuity {
namespace {

// The two rates explained here are the interestPercent and inflationPercent values of the DATA
// MENU, so their wording should stay in step with its prompts. The text on row 17 is exactly 80
// characters long and fills the screen's width, so it cannot grow without being broken over
// another row.
constexpr kit::PageLine LOGIC_PAGE_1[] = {
    {3, 25, "FINANCIAL ASSUMPTIONS"},
    {5, 1, "The Future Worth of money is not merely the current amount multiplied by a"},
    {6, 1, "compound interest rate, since the value of the money is reduced by the annual"},
    {7, 1, "Inflation Rate.  The reverse is true for the Present Worth of Future income."},
    {9, 1, "The effect of this inflation over a 20 year retirement period can result in"},
    {10, 1, "large numbers which have no meaning to the average person not used to dealing"},
    {11, 1, "in such matters and can lead to disastrous results if not understood."},
    {13, 1, "This program avoids this problem by calculating your allowable monthly"},
    {14, 1, "withdrawal rate on an Inflation Free basis."},
    {16, 1, "It does so by asking you to enter two types of rates, the current/projected"},
    {17, 1, "Interest or growth rates on your savings and investments, and an Inflation rate."},
};

// Explains the calculation to the user: the number of years is life expectancy less retirement
// age, so ages 65 and 85 give 20 years, and the withdrawal is adjusted until the last balance is
// about zero. A change to that method calls for new wording here. Row 16 already fills all 80
// columns.
constexpr kit::PageLine LOGIC_PAGE_2[] = {
    {2, 20, "ALLOWABLE MONTHLY EXPENDITURE RATE"},
    {4, 1, "The amount that you may spend per month is then calculated by an iterative"},
    {5, 1, "process. This process starts with the introduction of your initial Retirement"},
    {6, 1, "Funds into a single account, which draws interest annually and from which you"},
    {7, 1, "make monthly withdrawals.  However, unlike an annuity, your monthly withdrawal"},
    {8, 1, "rate is increased at the beginning of each year to reflect inflation."},
    {10, 1, "The program then calculates the cash flow and the end-of-year balance for"},
    {11, 1, "this account for your anticipated remaining years, (your Life Expectancy Age"},
    {12, 1, "less your Retirement Age), using an arbitrary assumption concerning your"},
    {13, 1, "allowable monthly withdrawal rate.  Since this will usually result in a"},
    {14, 1, "substantial balance, or a negative balance, a FOR-NEXT loop method is used to"},
    {15, 1, "adjust the monthly withdrawal rate and then iteratively re-calculate the full"},
    {16, 1, "retirement period cash flow table until it finds a monthly withdrawal rate which"},
    {17, 1, "causes the last end-of-year balance to be essentially zero."},
    {19, 1, "The resultant value is then used to recalculate and display a CASH FLOW table"},
    {20, 1, "showing the interest earned, the inflating monthly withdrawal rate and the"},
    {21, 1, "end-of-year balance for each of your retirement years."},
};

// The menu item behind this page sends nothing to a printer. It only tells the user about the key
// combination, which prints whatever screen is showing when it is pressed, so the user has to go
// back to the results first.
constexpr kit::PageLine PRINT_RESULTS[] = {
    {8, 30, "PRINT RESULTS"},
    {11, 1, "This SHAREWARE version does not have a special provision for printing results."},
    {13, 1, "Howver, most users will be able to print out any screen of information by use"},
    {14, 1, "of the DOS command, SHIFT-PrintScreen, often abbreviated <Shift-PrtSc>."},
    {16, 1, "Be sure that your printer is ready before issuing this command."},
};

// The maker's order address, indented by 22 blanks on the ordering pages.
constexpr const char* ORDER_ADDRESS[] = {
    "                      Tollimere Order Desk",
    "                      12 Nonesuch Lane",
    "                      Fictown, XX 00000",
};

// The order address comes from ORDER_ADDRESS, which therefore has to be defined above this table.
// The price on row 16 is repeated as plain text on page 3, so both places must change together.
constexpr kit::PageLine ORDERING_PAGE_1[] = {
    {1, 25, "ORDERING INFORMATION"},
    {3, 1, "The ANVELLO is the withdrawal calculator taken from the SPARROWIN, the full"},
    {4, 1, "retirement planner that also projects your funds and builds a budget."},
    {6, 1, "The SPARROWIN is sold on registration only; registered users receive the"},
    {7, 1, "current version on diskette, a printed manual and one year of updates."},
    {9, 1, "The SPARROWIN adds to this program:"},
    {10, 1, " - projections of your savings and investments up to the retirement age"},
    {11, 1, " - a retirement budget with your pension and Social Security income"},
    {12, 1, " - printed cash flow tables and summaries"},
    {13, 1, " - data files that keep your plans from one session to the next"},
    {14, 1, " - several savings accounts, each with its own interest rate"},
    {16, 1, "The registered SPARROWIN costs $ 49.00, postage included.  Please send your"},
    {17, 1, "order with a cheque or money order to:"},
    {19, 1, ORDER_ADDRESS[0]},
    {20, 1, ORDER_ADDRESS[1]},
    {21, 1, ORDER_ADDRESS[2]},
};

// Row 13 speaks of "the first two programs", so the order of the three descriptions matters: a
// program put in front of them or between them would make that sentence wrong. Text already
// reaches row 21, so additions need room made elsewhere on the page.
constexpr kit::PageLine ORDERING_PAGE_2[] = {
    {1, 1, "Tollimere also offers three companion programs for retirement planning:"},
    {3, 1, "The MERIDOX estimates your monthly Social Security retirement benefit from"},
    {4, 1, "your yearly wage history, with the cost-of-living increases after age 62, and"},
    {5, 1, "prints a report of the result together with your wages."},
    {7, 1, "The TOLVANIC works out the options to that benefit: early or delayed"},
    {8, 1, "retirement, the payments to a spouse and to dependants, and the effect of"},
    {9, 1, "continued earnings on the benefit.  It reads the wage files written by the"},
    {10, 1, "MERIDOX, so that your history need be typed only once, and shows the options"},
    {11, 1, "side by side."},
    {13, 1, "The first two programs require a record of your wages subject to FICA tax."},
    {15, 1, "The budget planner lists your expected retirement income and expenses year"},
    {16, 1, "by year, raises them with your assumed inflation rate and shows how long"},
    {17, 1, "your savings last when the income falls short.  It accepts the withdrawal"},
    {18, 1, "found by this program as one of its income items and prints a yearly summary"},
    {19, 1, "of the whole plan.  It is meant for those who have already settled on their"},
    {20, 1, "retirement age and want to test a budget against it before committing to"},
    {21, 1, "it."},
};

// Repeats the order address, because page 2 stands between this page and the one that gave it
// first. Both take it from the same array. The closing screen in exit_screen.cpp has its own copy,
// which has to be changed separately.
constexpr kit::PageLine ORDERING_PAGE_3[] = {
    {3, 25, "ORDERING INFORMATION - continued"},
    {6, 1, "All programs run on any personal computer under DOS with 256K of memory, one"},
    {7, 1, "diskette drive and a monochrome or colour display."},
    {10, 1, "The SHAREWARE versions are available from user groups and bulletin boards for"},
    {11, 1, "the cost of copying; you may share them freely but not sell them."},
    {14, 1, "The registered versions cost $ 49.00 for the SPARROWIN and $ 29.00 for each"},
    {15, 1, "companion program.  Name the programs you want and the size of diskette you"},
    {16, 1, "need, and send your order with payment to:"},
    {19, 1, ORDER_ADDRESS[0]},
    {20, 1, ORDER_ADDRESS[1]},
    {21, 1, ORDER_ADDRESS[2]},
};

}  // namespace

// The second page opens with an amount that "is then calculated", which follows on from the rates
// explained on the first, so the order of the two calls matters.
Next showAnnuityProgramLogic(kit::Ui& ui) {
  kit::showPage(ui, LOGIC_PAGE_1);
  kit::showPage(ui, LOGIC_PAGE_2);
  return Next::MainMenu;
}

Next showPrintResults(kit::Ui& ui) {
  kit::showPage(ui, PRINT_RESULTS);
  return Next::MainMenu;
}

// Shows the three pages in reading order: the main program, its companions, then the requirements
// and prices for all of them. The heading of the last page says "continued" and depends on page 1
// having come before.
Next showAnnuityOrdering(kit::Ui& ui) {
  kit::showPage(ui, ORDERING_PAGE_1);
  kit::showPage(ui, ORDERING_PAGE_2);
  kit::showPage(ui, ORDERING_PAGE_3);
  return Next::MainMenu;
}

}  // namespace annuity
