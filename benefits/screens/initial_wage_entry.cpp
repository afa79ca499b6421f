// INITIAL ENTRY of WAGE DATA: the overwrite warning, the instruction page, the year-by-year entry
// and the review, which saves the table or hands it to the change dialogue.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "benefits/screens/program.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"
#include "numbers/number_parse.hpp"

namespace benefits {
namespace {

// Warns that the wage table will be overwritten, explains the entry, then fills program.wages one
// year at a time. A refusal at the warning leaves before the table is touched. After that the
// typed values go straight into the shared table, and the closing question decides only whether
// saveWages or changeWages receives it. The FICA limits offered as defaults come from tables that
// must be built before the first prompt.
constexpr std::array<std::string_view, 14> WARNING_LINES = {
    "",
    "Continuing this route will write over and destroy any previously",
    "entered wage data.",
    "",
    "It also requires that you make entries for 60 years of data, although",
    "many of these are likely to be either the FICA limit or zero.",
    "",
    "Do you wish to continue entering this data?  (Y/N)",
    "",
    "    Y (or Yes) will continue",
    "",
    "    N (or No) will return you to the Wage Menu, from which you can",
    "    make individual year changes to wage data already entered.",
    "",
};

// Printed from row 3, these 18 lines end on row 20 with an unfinished sentence, which the caller
// completes there with the highlighted word. Adding or removing a line means moving that word too.
constexpr std::array<std::string_view, 18> INSTRUCTION_LINES = {
    "",
    "",
    "Enter your annual wages earned after 1950 that were subject to FICA deductions.",
    "",
    "If you ENTER an error:",
    "  Make a note of it and keep going to the end of the NEW DATA entries.",
    "  Then select the CHANGE wage option from the WAGE MENU to correct any errors.",
    "",
    "If your annual wages were greater than the FICA limits, you can enter the FICA",
    "limit value by merely pressing ENTER.",
    "",
    "Continued pressing of ENTER rapidly continues entry of the FICA limit value.",
    "If you overshoot you will need to make changes, or start Initial Entries over.",
    "",
    "For Delayed Retirement, enter your projected escalated wages through age 70.",
    "",
    "When you reach your retirement year then accept the default zeros, or any other",
    "data previously entered, by Entering the word",
};

// The warning, the instruction page and the answers typed year by year.
void enterYearByYear(Program& program) {
  kit::Ui& ui = program.ui;
  // The limit shown for a year is read from these tables, so they have to be built before the loop
  // starts.
  buildTablesForWageEntry(program.tables, program.personal);
  ui.locate(24, 1);
  for (int year = FIRST_WAGE_YEAR; year <= LAST_TABLE_YEAR; ++year) {
    const float ceiling = ficaCeilingShown(program.tables, year);
    ui.write(numbers::formatNumber(static_cast<float>(year)) + "        FICA Limit  " +
             numbers::formatNumber(ceiling) + "        Enter Wages or ENTER - ");
    const std::string answer = ui.inputLine("");
    // Only these two spellings end the entry early. The year being asked and the later ones then
    // keep what the table already held, whether zeros or earlier wages.
    if (answer == "DONE" || answer == "done") return;
    if (answer.empty()) {
      program.wages[year] = ceiling;
      // The limit just accepted is written at the end of the answered prompt, where a typed wage
      // would stand.
      ui.locate(23, 63);
      ui.writeLine(numbers::formatNumber(ceiling));
    } else {
      // Cents are dropped, not rounded: 25000.75 is stored as 25000. The wage is kept as typed
      // even when it exceeds the limit shown.
      program.wages[year] = std::trunc(numbers::parseNumber(answer));
    }
  }
}

}  // namespace

Next enterInitialWages(Program& program) {
  kit::Ui& ui = program.ui;
  ui.normal();
  ui.clear();
  ui.colour(kit::BLACK + kit::BLINK, kit::LIGHT_GREY);
  ui.writeAt(2, 30, "***  WARNING  *** ");
  ui.writeLine();
  // These colours stay through the instruction page, whose clear fills the screen with them.
  ui.colour(kit::LIGHT_GREY, kit::DARK_GREY);
  for (std::string_view line : WARNING_LINES)
    ui.writeLine(line);
  ui.locate(17, 1);
  if (!kit::isYes(ui.inputLine("Enter (Y/N) -  "))) {
    ui.normal();
    return Next::WageMenu;
  }

  ui.clear();
  ui.writeAt(2, 22, "INITIAL ENTRY OF POST 1950 WAGE DATA");
  ui.writeLine();
  for (std::string_view line : INSTRUCTION_LINES)
    ui.writeLine(line);
  ui.reverse();
  // The last instruction line has 45 characters, so column 47 leaves one blank before the word and
  // column 52 one after it.
  ui.writeAt(20, 47, "DONE");
  ui.normal();
  ui.writeAt(20, 52, "to display your Wage Table.");
  kit::pressAnyKey(ui);

  enterYearByYear(program);

  drawWageTable(ui, program.wages);
  ui.writeLine("Is this data correct? (Y/N)");
  ui.writeLine("     Yes - Saves your data. Exit WAGE MENU and go to next step.");
  ui.writeLine("     No - Returns you to CHANGE DATA proceedure");
  // Answering no does not undo the entries: changeWages works on the same table, which has not
  // been saved at this point.
  if (kit::isYes(ui.inputLine(""))) return saveWages(program);
  return changeWages(program);
}

}  // namespace benefits
