/*
 * Holds one edition's tables in a variant and sends each request to the code for the alternative
 * it finds there. Functions that build or compute first match the variant to the data year in the
 * personal data, then use std::get_if to pick the edition. The caller owns the tables and passes
 * them back in, so series built by one call serve the next. Whole-cent results are also turned
 * into the float record that the screens share.
 */
#include "benefits/core/editions/chosen_edition.hpp"

#include "benefits/core/editions/number_rules.hpp"

namespace benefits {
namespace {

// The tables of the earner's edition: those given, or this edition's empty ones in their place.
void matchEdition(BenefitTables& tables, const PersonalData& personal) noexcept {
  // Replacement discards every series built so far and leaves the new tables unbuilt, so callers
  // build after this. Tables of the same data year are kept with their contents.
  if (dataYearOf(tables) != personal.dataYear) tables = tablesOfEdition(personal.dataYear);
}

// The whole-unit figures as the screens and the report read them: whole dollars in the float
// record (exact up to 16,777,216 dollars, far beyond any benefit).
BenefitResult resultInWholeDollars(const EditionComputation& e) noexcept {
  BenefitResult r;
  r.normalRetirementAge = normalRetirementAge(static_cast<float>(e.birthYear));
  r.elapsedYears = static_cast<float>(e.elapsedYears);
  r.computationYears = static_cast<float>(e.computationYears);
  r.computationMonths = store(static_cast<long double>(e.computationYears) * MONTHS_PER_YEAR);
  r.aime = store(static_cast<long double>(e.aime));
  // Integer division drops the cents: a PIA of 123,450 becomes 1,234 dollars.
  const std::int64_t wholeDollarsOfPia = e.pia / 100;  // the dimes stay in the edition's figures
  r.pia = store(static_cast<long double>(wholeDollarsOfPia));
  r.monthlyBenefit = store(static_cast<long double>(e.monthlyBenefit));
  r.claimingAges = e.claimingAges;
  r.notInsured = !e.insured.fullyInsured();
  r.credits = e.insured.credits;
  r.creditsNeeded = e.insured.creditsNeeded;
  r.futureEarnings = e.futureEarnings;
  r.lastYearInFile = e.lastYearInFile;
  return r;
}

}  // namespace

// Any year other than DATA_YEAR is taken as a later edition and stored in its tables, without a
// check that such an edition exists.
BenefitTables tablesOfEdition(int dataYear) noexcept {
  if (dataYear == DATA_YEAR) return OriginalTables{};
  EditionTables tables;
  tables.dataYear = dataYear;
  return tables;
}

// The 1992 edition takes the defaults, which are all false; every later edition gets the same set
// of abilities.
EditionCapabilities capabilitiesOf(int dataYear) noexcept {
  if (dataYear == DATA_YEAR) return {};
  return {.takesBirthDate = true,
          .takesFutureEarnings = true,
          .computesCouples = true,
          .paysMonthByMonth = true,
          .asksRateInDataYear = true,
          .rateProjectsAfterDataYear = true,
          .countsCredits = true,
          .listsStartingAges = true,
          .wholeCentsFromPublishedSeries = true};
}

const EditionComputation* wholeCentFigures(const BenefitComputation& computation) noexcept {
  return std::get_if<EditionComputation>(&computation.figures);
}

const EditionTables* wholeCentTables(const BenefitTables& tables) noexcept {
  return std::get_if<EditionTables>(&tables);
}

// Each edition's alternative by std::get_if, which cannot throw as std::visit can.
int dataYearOf(const BenefitTables& tables) noexcept {
  // A null pointer means the 1992 tables are held, whose year is the constant.
  const auto* later = std::get_if<EditionTables>(&tables);
  return later != nullptr ? later->dataYear : DATA_YEAR;
}

// Builds even when the tables are built already, so this is the call that brings in a changed
// inflation rate. The variant holds one alternative, so at most one of the two builds runs.
void buildBenefitTables(BenefitTables& tables, const PersonalData& personal) noexcept {
  matchEdition(tables, personal);
  if (auto* original = std::get_if<OriginalTables>(&tables)) buildOriginalTables(*original, personal);
  if (auto* later = std::get_if<EditionTables>(&tables))
    buildEditionTables(*later, later->dataYear, personal.inflationRate);
}

void buildTablesForWageEntry(BenefitTables& tables, const PersonalData& personal) noexcept {
  matchEdition(tables, personal);
  if (auto* original = std::get_if<OriginalTables>(&tables)) buildFicaCeilings(*original, personal);
  // Tables already built are left alone, whatever rate they were built with; a new rate takes
  // effect through buildBenefitTables.
  if (auto* later = std::get_if<EditionTables>(&tables); later != nullptr && !later->built)
    buildEditionTables(*later, later->dataYear, personal.inflationRate);
}

float ficaCeilingShown(const BenefitTables& tables, int year) noexcept {
  if (const auto* later = std::get_if<EditionTables>(&tables))
    return store(static_cast<long double>(later->taxableMaximum[year]));
  const auto* original = std::get_if<OriginalTables>(&tables);
  return original != nullptr ? original->ficaCeiling[year] : 0.0F;
}

float countedBirthYear(const PersonalData& personal) noexcept {
  // A year of 0 in the date means that no date was given.
  return personal.birthDate.year != 0 ? static_cast<float>(scheduleBirthYear(personal.birthDate))
                                      : personal.birthYear;
}

bool birthYearAccepted(const PersonalData& personal) noexcept {
  const float counted = countedBirthYear(personal);
  // Both comparisons are false for a value that is not a number, so it is refused as well.
  return counted >= static_cast<float>(MIN_BIRTH_YEAR) && counted <= static_cast<float>(MAX_BIRTH_YEAR);
}

std::string birthYearRefusal(const PersonalData& personal) {
  std::string range = "the program computes benefits for years of birth " + std::to_string(MIN_BIRTH_YEAR) +
                      " to " + std::to_string(MAX_BIRTH_YEAR);
  // The longer message is for a date whose counted year differs from the one written: January 1,
  // 1950 counts as 1949, which would puzzle a reader shown the range alone.
  if (personal.birthDate.year == 0 || scheduleBirthYear(personal.birthDate) == personal.birthDate.year)
    return range;
  return "counts as born in " + std::to_string(scheduleBirthYear(personal.birthDate)) +
         " (the day before the birthday); " + range;
}

bool yearsInAcceptedRange(const PersonalData& personal) noexcept {
  return birthYearAccepted(personal) && personal.currentYear >= static_cast<float>(personal.dataYear) &&
         personal.currentYear <= static_cast<float>(MAX_CURRENT_YEAR);
}

std::optional<BenefitComputation> computeBenefit(const PersonalData& personal, const WageTable& wages,
                                                 BenefitTables& tables) noexcept {
  // This check comes before matchEdition so that refused years leave the caller's tables
  // untouched.
  if (!yearsInAcceptedRange(personal)) return std::nullopt;
  matchEdition(tables, personal);
  if (auto* later = std::get_if<EditionTables>(&tables)) {
    // Built on demand, since the computation reads the series without building them.
    if (!later->built) buildEditionTables(*later, later->dataYear, personal.inflationRate);
    const EditionComputation e = computeEditionBenefit(personal, wages, *later);
    return BenefitComputation{resultInWholeDollars(e), e};
  }
  BenefitResult result;
  // The later edition has returned above, so the variant holds the 1992 tables and std::get finds
  // them. The call fills result by reference as well as returning the figures, so it must finish
  // before the two are put together.
  const OriginalComputation figures =
      computeOriginalBenefit(personal, wages, std::get<OriginalTables>(tables), result);
  return BenefitComputation{result, figures};
}

}  // namespace benefits
