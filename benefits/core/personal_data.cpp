/*
 * Turns what is typed about the earner into PersonalData and keeps the current year and the
 * inflation rate consistent with the data year. enterPersonalDataAtOnce does it in one go: names,
 * years, the rate through settleCurrentYear, the tables, and last the years cut to whole numbers.
 * The tables must be built before that cut, since they are given the years as typed.
 */
#include "benefits/core/personal_data.hpp"

#include <cmath>
#include <string>

#include "benefits/core/benefit_computation.hpp"
#include "benefits/core/statutory_tables.hpp"
#include "benefits/core/wage_file.hpp"
#include "codepage/cp437.hpp"

namespace benefits {
namespace {

constexpr float FIRST_CURRENT_YEAR = static_cast<float>(DATA_YEAR);

}  // namespace

bool personalDataComplete(const PersonalData& personal) noexcept {
  return !personal.fullName.empty() && personal.birthYear != 0.0F && personal.currentYear != 0.0F;
}

bool personalDataInRange(const PersonalData& personal) noexcept {
  return !personal.fullName.empty() && yearsInAcceptedRange(personal);
}

void enterNames(PersonalData& personal, std::string_view typedLastName, std::string_view typedFirstName) {
  const std::string lastName = kit::upperCased(typedLastName);
  personal.fullName = kit::upperCased(typedFirstName) + " " + lastName;
  personal.wageFileName = makeWageFileName(lastName);
}

bool asksInflationRate(const PersonalData& personal) noexcept {
  // A fraction counts here: 1992.5 asks for a rate, while dropRateInTheDataYear cuts it to 1992
  // and clears the rate.
  return personal.currentYear > FIRST_CURRENT_YEAR;
}

void raiseCurrentYear(PersonalData& personal) noexcept {
  if (personal.currentYear < FIRST_CURRENT_YEAR) personal.currentYear = FIRST_CURRENT_YEAR;
}

void dropRateInTheDataYear(PersonalData& personal) noexcept {
  if (std::trunc(personal.currentYear) == FIRST_CURRENT_YEAR) personal.inflationRate = 0.0F;
}

void showYearsAsTheMenu(PersonalData& personal) noexcept {
  personal.currentYear = std::trunc(personal.currentYear);
  personal.birthYear = std::trunc(personal.birthYear);
  // Runs after the current year is cut, so the rate shown agrees with the year shown.
  dropRateInTheDataYear(personal);
}

EnteredPersonalData enterPersonalDataAtOnce(std::string_view typedLastName, std::string_view typedFirstName,
                                            float birthYear, float currentYear, float ratePercent) {
  EnteredPersonalData entered;
  PersonalData& p = entered.personal;
  enterNames(p, typedLastName, typedFirstName);
  p.birthYear = birthYear;
  p.currentYear = currentYear;
  settleCurrentYear(p, [&p, ratePercent] {
    // The division is done in long double and rounded to float once, when stored: 5 becomes 0.05.
    p.inflationRate = static_cast<float>(static_cast<long double>(ratePercent) / 100.0L);
  });
  entered.rateDropped = ratePercent != 0.0F && p.inflationRate == 0.0F;
  buildBenefitTables(entered.tables, p);
  showYearsAsTheMenu(p);
  return entered;
}

}  // namespace benefits
