/*
 * Leads the user through two pages of instructions, an optional chart animation and a liability
 * page, then back to the MAIN MENU. The animation is offered at the foot of the second page and
 * runs before the liability page, which appears whatever the answer was.
 */
#include "annuity/screens/program.hpp"
#include "kit/page.hpp"

namespace annuity {
namespace {

// Rows 5 to 10 and 12 to 13 repeat text from the general instructions in title_chart.cpp, so a
// change of wording belongs in both. The warning about zeros on rows 16 and 17 goes with the check
// in dispatch that keeps the user in the DATA MENU until allValuesAboveZero accepts the data.
constexpr kit::PageLine PAGE_1[] = {
    {3, 30, "INSTRUCTIONS"},
    {5, 1, "This program assumes that you already know the size of your retirement funds"},
    {6, 1, "and treats them as if you had invested them in an annuity to be paid back"},
    {7, 1, "to you over the rest of your predicted life span.  However, since the effect"},
    {8, 1, "of inflation over an extended period of years can be disastrous, this program"},
    {9, 1, "calculates the lesser monthly withdrawal amount which will allow you to increase"},
    {10, 1, "your monthly withdrawal each year by your assumed inflation rate."},
    {12, 1, "The program uses a highlighted menu structure.  Simply use the up/down cursor"},
    {13, 1, "arrow controls to make the selection of your choice and press ENTER."},
    {15, 1, "The initial DATA INPUT screen contains sample data.  You should use the"},
    {16, 1, "up/down arrow controls to select those items you wish to change.  Do NOT"},
    {17, 1, "leave any of the values at zero since this will cause a program fault.  (You"},
    {18, 1, "can simulate a zero inflation rate by entering a small number such as 0.0001.)"},
    {20, 1, "The logic for the program can be viewed by selecting PROGRAM LOGIC from the"},
    {21, 1, "MAIN MENU."},
};

// The order described on rows 5 to 7 is kept by the calculationDone flag: SHOW CASH FLOW goes to
// the calculation while it is false. The text must end by row 16, since the answer is asked for on
// row 17.
constexpr kit::PageLine PAGE_2[] = {
    {3, 30, "INSTRUCTIONS, continued"},
    {5, 1, "You must enter your INPUT DATA before you can CALCULATE any results, and you"},
    {6, 1, "must CALCULATE your results before you can SHOW the CASH FLOW. (The program"},
    {7, 1, "will automatically force this order upon you if you make a mistake.)"},
    {9, 1, "It is higly recommended that you read the PROGRAM LOGIC before you rely upon"},
    {10, 1, "the results.  It is also recommended that you consider acquiring and using "},
    {11, 1, "the more detailed SPARROWIN program - see ORDERING."},
    {13, 1, "An optional one minute graphical animation of the logic used in the SPARROWIN"},
    {14, 1, "PROGRAM is stored in memory."},
    {16, 1, "If you would like to view the animated graphics, press and Enter Y or YES."},
};

constexpr kit::PageLine LIABILITY[] = {
    {8, 30, "LIABILITY"},
    {11, 1, "The results of this program are based upon well known mathematical formulas"},
    {12, 1, "and principles, as outlined, and are only valid for the assumptions and"},
    {13, 1, "data that are entered."},
    {15, 1, "Tollimere assumes no liability with respect to the use of the"},
    {16, 1, "program or reliance upon the use of its results."},
};

}  // namespace

Next showAnnuityInstructions(kit::Ui& ui) {
  kit::showPage(ui, PAGE_1);

  // This page is put up step by step rather than with showPage because it ends in a typed answer,
  // read right below its last line. An empty answer goes straight on to the liability page.
  ui.clear();
  kit::writeLines(ui, PAGE_2);
  ui.locate(17, 1);
  // Only an exact Y or YES in any case: blanks around the answer count as part of it.
  if (kit::isYes(ui.inputLine("To continue, merely press ENTER. "))) showChartAnimation(ui);

  kit::showPage(ui, LIABILITY);
  return Next::MainMenu;
}

}  // namespace annuity
