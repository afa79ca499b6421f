// PROGRAM LOGIC: the two pages that explain the computation, each ended by one key.
#include <span>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/screens/program.hpp"
#include "kit/page.hpp"

namespace benefits {
namespace {

// The method, as every edition's first page begins.
constexpr kit::PageLine LOGIC_METHOD[] = {
    {2, 30, "PROGRAM LOGIC"},
    {4, 1, "The program follows the calculational logic reported by the Social Security"},
    {5, 1, "Administration in the Code of Federal Regulations, 20 CFR Part 404."},
    {7, 1, "In general, this method lists your annual wages that were subjected to FICA"},
    {8, 1, "taxes, applies the FICA ceiling if applicable, converts them to current"},
    {9, 1, "(inflated) dollar values by use of Index Factors, rejects the 5 lowest years,"},
    {10, 1, "and determines from these an AVERAGE INDEXED MONTHLY EARNINGS (AIME)."},
    {12, 1, "The AIME value is then broken into three components, set by Bend Points which"},
    {13, 1, "are increased each year by a ratio of the National Average Wages Level."},
    {14, 1, "Each of these components is multiplied by 90%, 32%, or 15%, respectively, and"},
    {15, 1, "added to give the PRIMARY INSURANCE AMOUNT, PIA.  This PIA is then increased"},
};

// The 1992 ending of the first page. LOGIC_METHOD breaks off at row 15 in mid-sentence with "This
// PIA is then increased", so an ending has to start at row 16 with words that complete it. Each
// entry gives row, column and text; a row without an entry, such as 19, stays blank on the cleared
// screen.
constexpr kit::PageLine LOGIC_PAGE_1_END[] = {
    {16, 1, "for all cost of living increases since you became age 62.  (Note that the NORMAL"},
    {17, 1, "retirement age is 65, but will gradually increase to 67 for workers who reach 65"},
    {18, 1, "after the year 2002.)"},
    {20, 1, "The PIA is the MONTHLY BENEFIT PAYMENT to the primary insured party, ie/ the"},
    {21, 1, "wage earner on whose earnings the calculation is based."},
};

// The 1992 second page, complete with its own heading because it is shown as a single list. It
// names the adjustments the program leaves out and sends the reader to ORDERING for them, so it
// fits only an edition whose result screen shows the base amount alone.
constexpr kit::PageLine LOGIC_PAGE_2[] = {
    {2, 25, "PROGRAM LOGIC, continued"},
    {4, 1, "It is important to note that this PIA is often NOT the total monthly benefit"},
    {5, 1, "payment for it may be modified by any of the following factors:"},
    {7, 1, "- An alternate PIA is similarly calculated, using a lower first percentage value"},
    {8, 1, "if the insured party has a pension based on earnings not subject to FICA taxes."},
    {10, 1, "- This PIA is increased by subsequent cost of living increases, decreased for"},
    {11, 1, "early retirement, increased for delayed retirement, and decreased for post-"},
    {12, 1, "retirement earnings in excess of the maximum earnings test allowed. "},
    {14, 1, "- Additional payments will be made to your qualifying dependants.  The amount"},
    {15, 1, "of these payments will be related to your PIA, early retirement, etc."},
    {17, 1, "Note that this program does NOT calculate these OPTIONS to your monthly benefit"},
    {18, 1, "payment."},
    {20, 1, "If you wish to calculate these OPTIONS, refer to the ORDERING section and the"},
    {21, 1, "TOLVANIC program (requires registration.)"},
};

// The editions after 1992 compute what the 1992 pages say the program leaves out: the starting
// ages, with the law of their data (the normal retirement age of 67 reached for those born from
// 1960, the alternate PIA for non-covered pensions repealed).
constexpr kit::PageLine EDITION_LOGIC_PAGE_1_END[] = {
    {16, 1, "for all cost of living increases since you became age 62.  The NORMAL"},
    {17, 1, "retirement age is 65 for those born before 1938 and rises by months to 67 for"},
    {18, 1, "those born in 1960 or later (66 for 1943-1954)."},
    {20, 1, "The PIA is the MONTHLY BENEFIT PAYMENT at the normal retirement age to the"},
    {21, 1, "primary insured party, ie/ the wage earner on whose earnings it is based."},
};

// The counterpart of LOGIC_PAGE_2 for the later editions. Its text describes other screens: the
// promise of amounts for ages 62 to 70 on CALCULATE's second page is kept by the starting-age
// table of the result screen, and the last line matches the "not insured" wording there. A change
// to those screens has to be carried over here.
constexpr kit::PageLine EDITION_LOGIC_PAGE_2[] = {
    {2, 25, "PROGRAM LOGIC, continued"},
    {4, 1, "It is important to note that this PIA is often NOT the total monthly benefit"},
    {5, 1, "payment for it may be modified by any of the following factors:"},
    {7, 1, "- The alternate PIA for a pension based on earnings not subject to FICA taxes"},
    {8, 1, "was repealed for benefits payable after December 2023."},
    {10, 1, "- This PIA is increased by subsequent cost of living increases, decreased for"},
    {11, 1, "early retirement and increased for delayed retirement: CALCULATE's second page"},
    {12, 1, "and the report show the benefit for each starting age from 62 to 70."},
    {14, 1, "- Additional payments will be made to your qualifying dependants.  The amount"},
    {15, 1, "of these payments will be related to your PIA, early retirement, etc."},
    {17, 1, "Note that the screens do NOT calculate the dependants' payments (the command"},
    {18, 1, "benefits couple figures a spouse's and a survivor's), nor the reductions for"},
    {19, 1, "post-retirement earnings in excess of the earnings test."},
    {21, 1, "A worker without enough credits to be insured is shown no amount."},
};

// A first page: the method, then the edition's own end of it.
void showFirstPage(kit::Ui& ui, std::span<const kit::PageLine> end) {
  // Colours are reset before clearing, so the page does not take over reverse video or other
  // colours from the screen before it.
  ui.normal();
  ui.clear();
  // Two lists share one screen, so it is cleared once and there is no key wait between them. Their
  // rows must not overlap: the method uses rows 2 to 15 and both endings begin at 16.
  kit::writeLines(ui, LOGIC_METHOD);
  kit::writeLines(ui, end);
  // Holds the first page until the user has read it; without the wait the second page would
  // replace it at once.
  kit::pressAnyKey(ui);
}

}  // namespace

// One test picks both pages, so the first page's ending and the second page come from the same
// set. Either way the reader returns to the main menu after the second page.
Next showProgramLogic(kit::Ui& ui, int dataYear) {
  // The choice hangs on a capability of the edition and not on a comparison of years, so a new
  // edition gets its pages through its capabilities entry.
  if (capabilitiesOf(dataYear).wholeCentsFromPublishedSeries) {
    showFirstPage(ui, EDITION_LOGIC_PAGE_1_END);
    kit::showPage(ui, EDITION_LOGIC_PAGE_2);
    return Next::MainMenu;
  }
  // Reached by editions without that capability, as with 1992: the shared method is followed by
  // the older retirement-age wording, then by the page of omitted options.
  showFirstPage(ui, LOGIC_PAGE_1_END);
  kit::showPage(ui, LOGIC_PAGE_2);
  return Next::MainMenu;
}

}  // namespace benefits
