// The outcome of a calculation: the benefit with its notes, or the request to enter wages.
#include <string>
#include <vector>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/law/rules.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "benefits/screens/program.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace benefits {
namespace {

// Words wrapped to the screen's 80 columns, from the cursor's row on.
void writeWrapped(kit::Ui& ui, std::string_view words) {
  constexpr std::size_t WIDTH = 79;
  for (const std::string& line : wrappedWords(words, WIDTH))
    ui.writeLine(line);
}

// The rows a page of the table holds: from row 3, under the title, to row 22, above the prompt.
constexpr std::size_t TABLE_PAGE_ROWS = 20;

// The table's pages: the heading on each, a start's lines kept together, the words after the last
// start where they fit.
std::vector<std::vector<std::string>> startingAgePages(const StartingAgeTable& table) {
  std::vector<std::vector<std::string>> pages(1, table.heading);
  for (const std::vector<std::string>& start : table.starts) {
    if (pages.back().size() + start.size() > TABLE_PAGE_ROWS) pages.push_back(table.heading);
    pages.back().insert(pages.back().end(), start.begin(), start.end());
  }
  if (pages.back().size() + table.notes.size() > TABLE_PAGE_ROWS) pages.emplace_back();
  for (const std::string& line : table.notes) {
    if (pages.back().size() >= TABLE_PAGE_ROWS) pages.emplace_back();
    pages.back().push_back(line);
  }
  return pages;
}

// The second page: the benefit at each starting age, the rows of the report, on as many pages as
// its lines take (a start with later amounts has a line for each).
Next showStartingAges(Program& program) {
  kit::Ui& ui = program.ui;
  for (const std::vector<std::string>& page :
       startingAgePages(startingAgeTable(program.personal, program.result))) {
    ui.normal();
    ui.clear();
    ui.locate(2, 1);
    ui.writeLine("                 MONTHLY BENEFIT BY STARTING AGE, " + program.personal.fullName);
    for (const std::string& line : page)
      ui.writeLine(line);
    kit::pressAnyKey(ui);
  }
  return Next::MainMenu;
}

// No amount without wages: the WAGE DATA menu comes next.
Next askForWages(kit::Ui& ui) {
  ui.reverse();
  ui.writeLine("You must enter your wages data before you can calculate your benefit payments.");
  kit::pressAnyKey(ui);
  ui.normal();
  return Next::WageMenu;
}

// An edition after 1992: what the amount is, the words when the worker is not insured, and the
// table of starting ages on a second page. "No wages" only for a file without any.
Next showEditionNotes(Program& program) {
  kit::Ui& ui = program.ui;
  const BenefitResult& result = program.result;
  if (!program.wages.holdsWages()) return askForWages(ui);
  if (result.notInsured) {
    ui.reverse();
    writeWrapped(ui, "This worker is " + notInsuredWords({result.credits, result.creditsNeeded}) + ".");
    ui.normal();
    ui.writeLine();
  } else {
    writeWrapped(ui, "Note: This is " + resultAmountWords(program.personal, true, "on the next page") +
                         ". It does not include benefits for dependants, or reductions for continued "
                         "earnings.");
    ui.writeLine();
  }
  ui.writeLine("The next page shows the benefit for each starting age from 62 to 70, reduced");
  ui.writeLine("for an early start or raised for a late one, as the report lists it.");
  kit::pressAnyKey(ui);
  return showStartingAges(program);
}

}  // namespace

Next showBenefitResult(Program& program) {
  kit::Ui& ui = program.ui;
  const BenefitResult& result = program.result;
  ui.normal();
  ui.clear();
  ui.locate(5, 1);
  ui.writeLine("                    SOCIAL SECURITY MONTHLY BENEFIT PAYMENTS");
  ui.writeLine();
  ui.writeLine("                             Earned by " + program.personal.fullName);
  ui.writeLine();
  ui.writeLine("              Beginning at his (her) normal retirement age of - " +
               numbers::formatNumber(result.normalRetirementAge));
  ui.writeLine();
  if (capabilitiesOf(program.personal.dataYear).countsCredits && result.notInsured)
    ui.writeLine("                         Dollars per month = none, not insured");
  else
    ui.writeLine("                         Dollars per month = $ " +
                 numbers::formatNumber(result.monthlyBenefit));
  ui.writeLine();
  ui.writeLine();
  if (capabilitiesOf(program.personal.dataYear).listsStartingAges) return showEditionNotes(program);
  if (result.monthlyBenefit == 0.0F) return askForWages(ui);
  ui.writeLine("Note: This is the base amount for the named individual wage earner.");
  ui.writeLine();
  ui.writeLine("It does not include any adjustments for dependants, early or delayed retirement,");
  ui.writeLine("or reductions for continued earnings or pensions based on non-FICA earnings.");
  ui.writeLine();
  ui.writeLine("If you would like to calculate these adjustments you should obtain the companion");
  ui.writeLine("program, TOLVANIC, see ORDERING.");
  kit::pressAnyKey(ui);
  return Next::MainMenu;
}

}  // namespace benefits
