// PROGRAM LOGIC: the two pages that explain the computation, each ended by one key.
#include <array>
#include <string_view>

#include "benefits/screens/program.hpp"
#include "screen/page.hpp"

namespace benefits {
namespace {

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

}  // namespace

Next showProgramLogic(kit::Ui& ui) {
  ui.clear();
  ui.writeAt(2, 30, "PROGRAM LOGIC");
  kit::writeLines(ui, 3, LOGIC_PAGE_1);
  kit::pressAnyKey(ui);

  ui.clear();
  ui.writeAt(2, 25, "PROGRAM LOGIC, continued");
  kit::writeLines(ui, 3, LOGIC_PAGE_2);
  kit::pressAnyKey(ui);
  return Next::MainMenu;
}

}  // namespace benefits
