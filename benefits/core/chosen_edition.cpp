/*
 * Sends each table build, ceiling lookup and benefit computation to one of two implementations, by
 * the alternative the BenefitTables variant holds: OriginalTables for DATA_YEAR, EditionTables for
 * other data years. The functions that build or compute first bring the variant into line with the
 * earner's dataYear, so a change of edition discards the tables built before. Both paths end in
 * the same BenefitComputation, the whole-unit figures being converted to its float record.
 */
#include "benefits/core/chosen_edition.hpp"

#include "benefits/core/number_rules.hpp"

namespace benefits {
namespace {

// Merges one lambda per alternative into a single visitor; std::visit does not compile if an
// alternative is left without a handler.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

// The tables of the earner's edition: those given, or this edition's empty ones in their place.
void matchEdition(BenefitTables& tables, const PersonalData& personal) noexcept {
  // Tables of the same year are kept with whatever was built in them; assigning replaces the
  // variant's whole content.
  if (dataYearOf(tables) != personal.dataYear) tables = tablesOfEdition(personal.dataYear);
}

// The whole-unit figures as the screens and the report read them: whole dollars in the float
// record (exact up to 16,777,216 dollars, far beyond any benefit).
BenefitResult resultInWholeDollars(const PersonalData& personal, const EditionComputation& e) noexcept {
  BenefitResult r;
  r.normalRetirementAge = normalRetirementAge(personal.birthYear);
  r.elapsedYears = static_cast<float>(e.elapsedYears);
  r.computationYears = static_cast<float>(e.computationYears);
  r.computationMonths = store(static_cast<long double>(e.computationYears) * MONTHS_PER_YEAR);
  r.aime = store(static_cast<long double>(e.aime));
  // Integer division drops the part below a dollar: 182,650 cents become 1,826.
  const std::int64_t wholeDollarsOfPia = e.pia / 100;  // the dimes stay in the edition's figures
  r.pia = store(static_cast<long double>(wholeDollarsOfPia));
  r.monthlyBenefit = store(static_cast<long double>(e.monthlyBenefit));
  r.claimingAges = e.claimingAges;
  return r;
}

}  // namespace

BenefitTables tablesOfEdition(int dataYear) noexcept {
  if (dataYear == DATA_YEAR) return OriginalTables{};
  EditionTables tables;
  tables.dataYear = dataYear;
  return tables;
}

int dataYearOf(const BenefitTables& tables) noexcept {
  return std::visit(Overloaded{[](const OriginalTables&) { return DATA_YEAR; },
                               [](const EditionTables& t) { return t.dataYear; }},
                    tables);
}

void buildBenefitTables(BenefitTables& tables, const PersonalData& personal) noexcept {
  matchEdition(tables, personal);
  std::visit(Overloaded{[&](OriginalTables& t) { buildOriginalTables(t, personal); },
                        [&](EditionTables& t) { buildEditionTables(t, t.dataYear, personal.inflationRate); }},
             tables);
}

// Wage entry needs the ceilings alone, so the original tables get just that series here, while
// edition tables are built whole, and only if not yet built. A changed inflation rate therefore
// reaches built edition tables through buildBenefitTables, which rebuilds unconditionally.
void buildTablesForWageEntry(BenefitTables& tables, const PersonalData& personal) noexcept {
  matchEdition(tables, personal);
  std::visit(Overloaded{[&](OriginalTables& t) { buildFicaCeilings(t, personal); },
                        [&](EditionTables& t) {
                          if (!t.built) buildEditionTables(t, t.dataYear, personal.inflationRate);
                        }},
             tables);
}

// Reads the tables as they stand, neither matching the edition nor building, so one of the build
// functions must have run for this earner first.
float ficaCeilingShown(const BenefitTables& tables, int year) noexcept {
  return std::visit(
      Overloaded{[&](const OriginalTables& t) { return t.ficaCeiling[year]; },
                 [&](const EditionTables& t) { return store(static_cast<long double>(t.taxableMaximum[year])); }},
      tables);
}

// The lower limit of the current year moves with the chosen edition. A NaN year fails its
// comparisons and is refused.
bool yearsInAcceptedRange(const PersonalData& personal) noexcept {
  return personal.birthYear >= static_cast<float>(MIN_BIRTH_YEAR) &&
         personal.birthYear <= static_cast<float>(MAX_BIRTH_YEAR) &&
         personal.currentYear >= static_cast<float>(personal.dataYear) &&
         personal.currentYear <= static_cast<float>(MAX_CURRENT_YEAR);
}

std::optional<BenefitComputation> computeBenefit(const PersonalData& personal, const WageTable& wages,
                                                 BenefitTables& tables) noexcept {
  // Tested before matchEdition, so that a refused earner leaves the caller's tables as they were.
  if (!yearsInAcceptedRange(personal)) return std::nullopt;
  matchEdition(tables, personal);
  return std::visit(Overloaded{[&](OriginalTables& t) {
                                 BenefitComputation out;
                                 out.figures = computeOriginalBenefit(personal, wages, t, out.result);
                                 return out;
                               },
                               [&](EditionTables& t) {
                                 if (!t.built) buildEditionTables(t, t.dataYear, personal.inflationRate);
                                 const EditionComputation e = computeEditionBenefit(personal, wages, t);
                                 return BenefitComputation{resultInWholeDollars(personal, e), e};
                               }},
                    tables);
}

}  // namespace benefits
