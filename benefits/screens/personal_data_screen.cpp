// PERSONAL DATA: the earner's name, years and rate, with the wage-file recall after the name entry.
#include <string>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/screens/program.hpp"
#include "kit/menu.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"
#include "numbers/number_parse.hpp"

namespace benefits {
namespace {

// Draws the personal data menu and runs the dialogue behind its items, storing the answers in
// program.personal. The name entry leads through names, birth, current year and rate, and then
// recalls a stored wage file; the other items ask for one value. Birth answers pass through
// askBirth and are tested by the calling action, while askInflationRate tests the rate itself
// before storing it. Once its answers are in, an action rebuilds program.tables from the personal
// data, which has to follow a change made here, and returns to the menu.
constexpr float MIN_BIRTH = static_cast<float>(MIN_BIRTH_YEAR);

// The edition's year, shown beside the rate and in the rate question.
std::string dataYearShown(const PersonalData& personal) {
  // The sentences around this text put no blank of their own next to it, so the spacing has to
  // come from formatNumber.
  return numbers::formatNumber(static_cast<float>(personal.dataYear));
}

// The birth prompt: a year as in 1992, or after it a date too (7/19/1966), of which the menu
// shows the year. A year alone counts as January 2 of it.
void askBirth(Program& program, std::string_view prompt) {
  kit::Ui& ui = program.ui;
  PersonalData& personal = program.personal;
  // Clears the former date first, so that a year typed alone does not stay paired with the date of
  // an earlier answer. A date year of 0 stands for no date.
  personal.birthDate = {};
  // Editions without birth dates take a plain number here. No range is tested in this function;
  // both callers compare the counted year with MIN_BIRTH afterwards.
  if (!capabilitiesOf(personal.dataYear).takesBirthDate) {
    personal.birthYear = ui.inputNumber(prompt);
    return;
  }
  for (;;) {
    const std::string typed = ui.inputLine(prompt);
    // A slash commits the line to being a date: if readBirthDate rejects it, the question is put
    // again and the line is not tried as a number.
    if (typed.find('/') != std::string::npos) {
      if (const std::optional<BirthDate> date = readBirthDate(typed)) {
        personal.birthYear = static_cast<float>(date->year);
        personal.birthDate = *date;
        return;
      }
      ui.writeLine();
      ui.writeLine("Redo from start");
      continue;
    }
    const numbers::StrictNumber answer = numbers::parseStrictNumber(typed);
    // An empty line is accepted as year 0, which ends the loop and leaves the refusal to the
    // caller's minimum test. Typing 1992 stores 1992 with no date.
    if (answer.status == numbers::NumberStatus::Ok || answer.status == numbers::NumberStatus::Empty) {
      personal.birthYear = answer.status == numbers::NumberStatus::Ok ? answer.value : 0.0F;
      return;
    }
    ui.writeLine();
    if (answer.status == numbers::NumberStatus::Overflow) ui.writeLine("Overflow");
    ui.writeLine("Redo from start");
  }
}

// The current year's example names the edition's decade: "199X" in 1992, "202X" in 2026.
std::string currentYearExample(const PersonalData& personal) {
  // Integer division drops the last digit of the year, 1992 / 10 giving 199, before the X takes
  // its place.
  return std::to_string(personal.dataYear / 10) + "X";
}

// The name entry shows this notice in the normal colours, the birth-year item in reverse.
void showBirthYearRefusal(kit::Ui& ui, const PersonalData& personal, bool inReverse) {
  ui.normal();
  ui.clear();
  if (inReverse) ui.reverse();
  // The limit is written out in the text and not taken from MIN_BIRTH_YEAR, so a change of one
  // needs a change of the other.
  ui.writeAt(10, 1, "Your year of birth must be at least 1918.");
  // Explains a refusal that would look wrong to the user: 1/1/1918 shows the year 1918 but counts
  // as 1917, below the limit. With no date, or with a counted year equal to the date's, the line
  // is left out.
  if (personal.birthDate.year != 0 &&
      countedBirthYear(personal) != static_cast<float>(personal.birthDate.year))
    ui.writeAt(11, 1,
               "Born on January 1, " + std::to_string(personal.birthDate.year) + ": counted as born in " +
                   std::to_string(personal.birthDate.year - 1) + ", the day before the birthday.");
  ui.writeLine();
  ui.pauseSeconds(3);
  ui.normal();
}

// The caller has not stored the refused answer, so keptRate is still the rate in force; it is
// turned back into per cent for the notice.
void showRateRefusal(kit::Ui& ui, float keptRate) {
  ui.normal();
  ui.clear();
  ui.reverse();
  ui.writeAt(10, 1, "The inflation rate must be greater than -100 percent.");
  ui.writeAt(11, 1, "The rate stays at" + numbers::formatNumber(percentFromRate(keptRate)) + "percent.");
  ui.normal();
  ui.pauseSeconds(3);
}

}  // namespace

PersonalDataChoice showPersonalDataMenu(Program& program) {
  const kit::Menu<PersonalDataChoice> menu{
      "           PERSONAL DATA",
      20,
      10,
      kit::LIGHT_GREY,
      kit::BLACK,
      {{PersonalDataChoice::ReturnToMainMenu, "RETURN TO MAIN MENU"},
       {PersonalDataChoice::Name, "Your name - "},
       {PersonalDataChoice::BirthYear, "Year of your birth, ie/ 1930"},
       {PersonalDataChoice::CurrentYear,
        "Current year, ie/ " + currentYearExample(program.personal) + "      "},
       {PersonalDataChoice::InflationRate, "Average inflation rate since"}}};
  kit::Ui& ui = program.ui;
  PersonalData& personal = program.personal;
  ui.normal();
  ui.clear();
  ui.drawBox(10, 70, 6, 16);
  showYearsAsTheMenu(personal);
  // The values are placed by hand on rows 11 to 14, beside the items from Name to InflationRate.
  // Adding or reordering menu items means moving these positions too.
  ui.locate(11, 50);
  ui.writeLine(personal.fullName);
  ui.locate(12, 55);
  ui.writeLine(numbers::formatNumber(personal.birthYear));
  ui.locate(13, 55);
  ui.writeLine(numbers::formatNumber(personal.currentYear));
  // Row 14 carries two values: the data year completes the label "Average inflation rate since",
  // and the rate follows from column 57.
  ui.locate(14, 48);
  ui.writeLine(dataYearShown(personal));
  ui.locate(14, 57);
  ui.writeNumber(percentFromRate(personal.inflationRate));
  ui.writeLine("percent");
  return kit::runMenu(ui, menu);
}

bool askInflationRate(Program& program) {
  PersonalData& personal = program.personal;
  // True also covers the case where nothing was asked, and the stored rate is then untouched.
  if (!asksInflationRate(personal)) return true;
  kit::Ui& ui = program.ui;
  ui.writeLine("This program includes inflation factors for all years up through" + dataYearShown(personal));
  const float answer =
      ui.inputNumber("Enter the average annual inflation rate since then (per cent/yr), ie/ 5 - ");
  // The test uses the percentage as typed and comes before the store, so a refused answer such as
  // -100 never reaches personal.inflationRate.
  if (!inflationRateAccepted(answer)) {
    showRateRefusal(ui, personal.inflationRate);
    return false;
  }
  // A negative rate is taken as typed, in per cent like a positive one; the screen shows its sign.
  personal.inflationRate = rateFromPercent(answer);
  return true;
}

Next enterPersonalData(Program& program) {
  kit::Ui& ui = program.ui;
  PersonalData& personal = program.personal;
  ui.reverse();
  ui.locate(18, 1);
  ui.writeLine("Your last name will be used to name the file for storing your data.");
  ui.writeLine("Do NOT use any punctuation symbols or spaces.                      ");
  ui.normal();
  const std::string lastName = ui.inputLine("Enter your last name - ");
  const std::string firstName = ui.inputLine("Enter your first name - ");
  // The names go in before the file name is used: wageFileName is read from the same record for
  // the message below and for the recall further down.
  enterNames(personal, lastName, firstName);
  ui.writeLine("Your wages data will be stored in a file named - " + personal.wageFileName);

  // Asked only when the stored birth year does not reach the limit, so a user who re-enters the
  // name keeps a valid year.
  if (countedBirthYear(personal) < MIN_BIRTH)
    askBirth(program, !capabilitiesOf(personal.dataYear).takesBirthDate
                          ? "Enter the year of your birth, ie/ 1930 -         "
                          : "Enter the year or date of your birth, ie/ 7/19/1966 - ");
  // The same test again, now on the answer. A refusal leaves before the current year, the wage
  // recall and the tables, but the names just entered stay stored.
  if (countedBirthYear(personal) < MIN_BIRTH) {
    showBirthYearRefusal(ui, personal, false);
    return Next::PersonalDataMenu;
  }
  // Zero means that no current year has been entered yet; another value is kept without a
  // question.
  if (personal.currentYear == 0.0F)
    personal.currentYear =
        ui.inputNumber("Enter the current year, ie/ " + currentYearExample(personal) + " -               ");
  // The rate question is handed over as a callback, so settleCurrentYear needs no access to the
  // screen. The lambda drops the true or false, since a refusal has already shown its notice and
  // kept the old rate.
  settleCurrentYear(personal, [&program] { askInflationRate(program); });

  std::string loadProblem;
  // A missing file is no problem: loadProblem stays empty and the entry goes on. A failed load is
  // held back until the tables are built, so they are rebuilt in that case too.
  if (wageFileExists(personal.wageFileName)) loadProblem = loadWages(program);
  ui.normal();
  buildBenefitTables(program.tables, program.personal);
  if (!loadProblem.empty()) showProblem(ui, loadProblem);
  return Next::PersonalDataMenu;
}

// Unlike the name entry, this item asks even when a valid year is stored.
Next enterBirthYear(Program& program) {
  kit::Ui& ui = program.ui;
  ui.reverse();
  ui.locate(18, 7);
  askBirth(program, !capabilitiesOf(program.personal.dataYear).takesBirthDate
                        ? "Enter the year of your birth, ie/ 1930 - "
                        : "Enter the year or date of your birth, ie/ 7/19/1966 - ");
  ui.normal();
  if (countedBirthYear(program.personal) < MIN_BIRTH) {
    showBirthYearRefusal(ui, program.personal, true);
    return Next::PersonalDataMenu;
  }
  buildBenefitTables(program.tables, program.personal);
  return Next::PersonalDataMenu;
}

Next enterCurrentYear(Program& program) {
  kit::Ui& ui = program.ui;
  ui.reverse();
  ui.locate(18, 7);
  program.personal.currentYear =
      ui.inputNumber("Enter the current year, ie/ " + currentYearExample(program.personal) + " - ");
  // This item does not ask the rate: the one stored stays, unless the year is the data year.
  raiseCurrentYear(program.personal);
  // Comes after raiseCurrentYear, so that the comparison with the data year uses the year as
  // finally stored.
  dropRateInTheDataYear(program.personal);
  ui.normal();
  buildBenefitTables(program.tables, program.personal);
  return Next::PersonalDataMenu;
}

Next enterInflationRate(Program& program) {
  kit::Ui& ui = program.ui;
  ui.reverse();
  ui.locate(18, 1);
  // Asks nothing when asksInflationRate says no rate is needed; the item then just leads back to
  // the menu. The result is not needed, because a refused rate leaves the stored one for the
  // tables below.
  askInflationRate(program);
  ui.normal();
  buildBenefitTables(program.tables, program.personal);
  return Next::PersonalDataMenu;
}

}  // namespace benefits
