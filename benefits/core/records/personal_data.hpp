#pragma once
// The rules the PERSONAL DATA screen applies to what the earner enters, kept apart from its prompts
// so that `benefits report`, given the same answers on the command line, holds the same record.

#include <string_view>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// The completeness rule of the PERSONAL DATA menu: a name, a birth year and a current year.
bool personalDataComplete(const PersonalData& personal) noexcept;
// The ranges a calculation accepts: a name, a birth year 1918-1980, a current year from the
// edition to 2050.
bool personalDataInRange(const PersonalData& personal) noexcept;

// The typed last and first name (CP437, as the line held them): upper-cased a to z, the full name
// first name first, and the wage file named after the last name.
void enterNames(PersonalData& personal, std::string_view typedLastName, std::string_view typedFirstName);

// The rate is asked in the editions after 1992, and in 1992 only for a current year after the data
// year.
bool asksInflationRate(const PersonalData& personal) noexcept;

// Prices cannot fall by all they are worth or more: at -100 per cent or below the factors would
// reach zero or turn negative, so such a rate is refused and the stored one kept.
inline constexpr bool inflationRateAccepted(float percent) noexcept {
  return percent > -100.0F;
}

// A current year before the data year counts as the data year.
void raiseCurrentYear(PersonalData& personal) noexcept;
// The menu shows the current year truncated and, in the 1992 edition, no rate for the data year. A year that
// it will show as the data year (1992 itself, or 1992.5, in the 1992 edition) must drop the rate before the
// tables are rebuilt, or a calculation would project with a rate the earner no longer sees.
void dropRateInTheDataYear(PersonalData& personal) noexcept;

// After a current year is entered: raised, the rate asked (`askRate` runs and may set it) only
// when asksInflationRate holds for the raised year, then dropped for the data year.
template <typename AskRate>
void settleCurrentYear(PersonalData& personal, const AskRate& askRate) {
  raiseCurrentYear(personal);
  if (asksInflationRate(personal)) askRate();
  dropRateInTheDataYear(personal);
}

// The years as the PERSONAL DATA menu shows them: truncated, and no rate for the data year. The
// tables keep what was typed until the next entry rebuilds them.
void showYearsAsTheMenu(PersonalData& personal) noexcept;

// The record and the tables of a first name entry with these answers (names as typed, in CP437) in
// the edition `dataYear`, as they stand when the PERSONAL DATA menu has shown them: the names
// entered, the current year settled with the rate (in per cent) as the answer to the rate question,
// the tables built from the years as typed, the years then shown by the menu.
struct EnteredPersonalData {
  PersonalData personal;
  BenefitTables tables;
  bool rateDropped = false;     // a rate other than 0 was given, and the screen would not use it
  bool rateHeldAsZero = false;  // a rate other than 0 was given and used, but it is 0 once held
};
EnteredPersonalData enterPersonalDataAtOnce(std::string_view typedLastName, std::string_view typedFirstName,
                                            float birthYear, float currentYear, float ratePercent,
                                            int dataYear = DATA_YEAR);

}  // namespace benefits
