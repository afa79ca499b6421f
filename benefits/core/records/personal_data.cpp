#include "benefits/core/records/personal_data.hpp"

#include <cmath>
#include <string>

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "codepage/cp437.hpp"

namespace benefits {
namespace {

// The edition is the first current year: its data are the newest the tables hold.
float firstCurrentYear(const PersonalData& personal) noexcept {
  return static_cast<float>(personal.dataYear);
}

}  // namespace

bool personalDataComplete(const PersonalData& personal) noexcept {
  return !personal.fullName.empty() && personal.birthYear != 0.0F && personal.currentYear != 0.0F;
}

bool personalDataInRange(const PersonalData& personal) noexcept {
  return !personal.fullName.empty() && yearsInAcceptedRange(personal);
}

void enterNames(PersonalData& personal, std::string_view typedLastName, std::string_view typedFirstName) {
  const std::string lastName = codepage::upperCased(typedLastName);
  personal.fullName = codepage::upperCased(typedFirstName) + " " + lastName;
  personal.wageFileName = makeWageFileName(lastName);
}

// After 1992 the rate projects the years after the data year whatever the current year: the table
// of starting ages reaches past it even when the current year is the data year.
bool asksInflationRate(const PersonalData& personal) noexcept {
  return capabilitiesOf(personal.dataYear).asksRateInDataYear ||
         personal.currentYear > firstCurrentYear(personal);
}

void raiseCurrentYear(PersonalData& personal) noexcept {
  if (personal.currentYear < firstCurrentYear(personal)) personal.currentYear = firstCurrentYear(personal);
}

void dropRateInTheDataYear(PersonalData& personal) noexcept {
  if (!capabilitiesOf(personal.dataYear).asksRateInDataYear &&
      std::trunc(personal.currentYear) == firstCurrentYear(personal))
    personal.inflationRate = 0.0F;
}

void showYearsAsTheMenu(PersonalData& personal) noexcept {
  personal.currentYear = std::trunc(personal.currentYear);
  personal.birthYear = std::trunc(personal.birthYear);
  dropRateInTheDataYear(personal);
}

EnteredPersonalData enterPersonalDataAtOnce(std::string_view typedLastName, std::string_view typedFirstName,
                                            float birthYear, float currentYear, float ratePercent,
                                            int dataYear) {
  EnteredPersonalData entered;
  PersonalData& p = entered.personal;
  p.dataYear = dataYear;
  enterNames(p, typedLastName, typedFirstName);
  p.birthYear = birthYear;
  p.currentYear = currentYear;
  bool asked = false;
  settleCurrentYear(p, [&p, &asked, ratePercent] {
    asked = true;
    p.inflationRate = rateFromPercent(ratePercent);
  });
  // A rate too small to be a fraction at all is not dropped by the year: it is zero once held.
  const bool heldAsZero = rateFromPercent(ratePercent) == 0.0F;
  entered.rateHeldAsZero = ratePercent != 0.0F && heldAsZero && asked;
  entered.rateDropped = ratePercent != 0.0F && p.inflationRate == 0.0F && !entered.rateHeldAsZero;
  buildBenefitTables(entered.tables, p);
  showYearsAsTheMenu(p);
  return entered;
}

}  // namespace benefits
