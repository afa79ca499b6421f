#pragma once
// The program-wide state of the benefits program and the screens that work on it. Each menu's show
// function returns the chosen item, the loop in dispatch.cpp acts on it, and every action returns
// the menu to show next; the loop is the only caller of the menus.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "benefits/core/core.hpp"
#include "kit/ui.hpp"

namespace benefits {

// What an action names as the next screen: one of the three menus, or the end of the program.
enum class Next { MainMenu, PersonalDataMenu, WageMenu, End };

// The items of the three menus, in the order they stand.
enum class MainChoice {
  PersonalData,
  WageData,
  Calculate,
  Print,
  Instructions,
  ProgramLogic,
  Ordering,
  Exit
};
enum class PersonalDataChoice { ReturnToMainMenu, Name, BirthYear, CurrentYear, InflationRate };
enum class WageChoice { ReturnToMainMenu, ShowWages, InitialEntry, ChangeWages, Exit };

// Everything the program knows during one run. The numbers follow the records' rule: stored as
// float, each formula evaluated in long double and rounded once when stored.
struct Program {
  // `dataYear` is the edition the program was started with (editionExists).
  explicit Program(kit::Ui& u, int dataYear = DATA_YEAR) : ui(u), tables(tablesOfEdition(dataYear)) {
    personal.dataYear = dataYear;
  }
  kit::Ui& ui;
  PersonalData personal;
  WageTable wages;
  BenefitTables tables;
  BenefitResult result;
  // The wage files this run has loaded or saved, by their names on the screen. Any other file holds
  // values the user has not seen here: before a save replaces one, a copy of it is kept.
  std::set<std::string> wageFilesOfThisRun;
};

enum class InstructionsVariant { StartUp, Menu };

// Program start in an edition: the title screen, then the loop of menus until the exit screen.
void runBenefits(kit::Ui& ui, int dataYear = DATA_YEAR);
// The loop from the menu `next` on; returns when an action ends the program.
void runProgram(Program& program, Next next);
// Act on a menu's choice; each returns the menu to show next.
Next dispatch(Program& program, MainChoice choice);
Next dispatch(Program& program, PersonalDataChoice choice);
Next dispatch(Program& program, WageChoice choice);

// Shell. The pages that name the data year name the edition's.
Next showTitleScreen(kit::Ui& ui, int dataYear = DATA_YEAR);
void showInstructionsPage(kit::Ui& ui, InstructionsVariant variant);
Next showInstructions(kit::Ui& ui);
Next showProgramLogic(kit::Ui& ui, int dataYear = DATA_YEAR);
Next showOrderingUpdates(kit::Ui& ui, int dataYear = DATA_YEAR);
Next exitProgram(kit::Ui& ui, int dataYear = DATA_YEAR);
MainChoice showMainMenu(Program& program);

// Personal data.
// The rules of what is entered here (completeness, ranges, the years and the rate) come from the
// core (personal_data.hpp).
PersonalDataChoice showPersonalDataMenu(Program& program);
Next enterPersonalData(Program& program);
Next enterBirthYear(Program& program);
Next enterCurrentYear(Program& program);
Next enterInflationRate(Program& program);
// Asks the rate when the current year lies after the data year. A rate of -100 per cent or below
// is refused with a notice and the stored rate stays; returns false then.
bool askInflationRate(Program& program);

// Wages.
WageChoice showWageMenu(Program& program);
void drawWageTable(kit::Ui& ui, const WageTable& wages);
Next showWageTable(Program& program);
Next enterInitialWages(Program& program);
Next changeWages(Program& program);
// Saves the whole table, keeping a backup first of a file this run has neither loaded nor saved
// (the notice then waits for a key); a failure is shown for 3 seconds with what became of the data.
// Always leads to the WAGE MENU.
Next saveWages(Program& program);
// Replaces the table with the wage file's; returns the problem, empty when the load succeeded.
std::string loadWages(Program& program);

// Calculation and report.
Next calculateBenefit(Program& program);
Next showBenefitResult(Program& program);
Next printBenefitReport(Program& program);
// The report's lines and file come from the core (benefit_report.hpp).

// Helpers shared by the screens (pages, pauses and answers come from kit/page.hpp).
// The longest text that fits `width` columns: a longer one is cut at the last blank that leaves
// room for "...", so that no word is split (a single word longer than that is cut and marked).
std::string fitted(std::string_view text, std::size_t width = static_cast<std::size_t>(kit::COLUMNS));
// Reverse lines from row 10 of a cleared screen, each fitted to the row, for 3 seconds.
void showProblem(kit::Ui& ui, std::string_view problem);
void showProblem(kit::Ui& ui, std::span<const std::string> lines);

}  // namespace benefits
