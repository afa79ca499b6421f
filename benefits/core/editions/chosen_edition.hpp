#pragma once
// The edition the program computes in, chosen once from the data year: the 1992 edition's float
// tables and computation, or a later edition's whole-cent ones. The screens, the report and its
// JSON read the chosen one; no record holds both.

#include <optional>
#include <string>
#include <variant>

#include "benefits/core/editions/edition_computation.hpp"
#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/editions/original_computation.hpp"
#include "benefits/core/editions/original_tables.hpp"
#include "benefits/core/records/records.hpp"

namespace benefits {

// The tables of the edition; zero-filled until built.
using BenefitTables = std::variant<OriginalTables, EditionTables>;

// The only place a data year (editionExists) becomes an edition: its tables, not yet built.
BenefitTables tablesOfEdition(int dataYear) noexcept;
// The data year of the edition the tables belong to.
int dataYearOf(const BenefitTables& tables) noexcept;

// What an edition computes and asks, so that the screens and the commands ask what it can do and
// never which year it is.
struct EditionCapabilities {
  // The date of birth to the day (the months of each start); otherwise a year alone.
  bool takesBirthDate = false;
  // Earnings assumed after the wage file's last year.
  bool takesFutureEarnings = false;
  // A married couple's benefits, which need the months of each start.
  bool computesCouples = false;
  // What is paid month by month after a start: credits from January, recomputation, the earnings
  // test.
  bool paysMonthByMonth = false;
  // The rate asked even when the current year is the data year: it projects the years after the
  // data year, which the table of starting ages reaches. Otherwise the rate is then not used.
  bool asksRateInDataYear = false;
  // The rate is said as the projection of the years after the data year, where the published
  // series end; otherwise as the rate since the data year, in the original's words.
  bool rateProjectsAfterDataYear = false;
  // Insured status from the credits earned: a worker short of them gets no amount.
  bool countsCredits = false;
  // The benefit at each starting age 62 to 70 beside the normal-age amount.
  bool listsStartingAges = false;
  // SSA's published series (wage index, taxable maximum, increases, bend points) in SSA's whole-cent
  // arithmetic; otherwise the original constants in float arithmetic.
  bool wholeCentsFromPublishedSeries = false;
};
EditionCapabilities capabilitiesOf(int dataYear) noexcept;

// Every series for the earner, as the PERSONAL DATA entries build them: the 1992 edition's by
// buildOriginalTables (bend points at each calculation), a later one whole by buildEditionTables.
// Reads only birthYear, inflationRate and the edition; tables of another edition are replaced by
// this edition's first.
void buildBenefitTables(BenefitTables& tables, const PersonalData& personal) noexcept;
// What the wage entry needs before it shows a ceiling: in 1992 the ceilings (with the wage series
// first when they have never been built); after 1992 the edition's whole tables, when not yet built.
void buildTablesForWageEntry(BenefitTables& tables, const PersonalData& personal) noexcept;
// The ceiling of a year as the wage screens show and offer it: the 1992 float, or the edition's
// taxable maximum in whole dollars (exact in a float up to 16,777,216; a projection beyond that is
// rounded like any float); 0 while not built.
float ficaCeilingShown(const BenefitTables& tables, int year) noexcept;

// The result as the screens and the text report show it (a later edition's figures as whole
// dollars), with the chosen edition's own figures that lead to it.
struct BenefitComputation {
  BenefitResult result;
  std::variant<OriginalComputation, EditionComputation> figures;
};

// The whole-cent figures and tables of an edition that wholeCentsFromPublishedSeries, for what only
// such an edition computes (the couple's); nothing for another edition's.
const EditionComputation* wholeCentFigures(const BenefitComputation& computation) noexcept;
const EditionTables* wholeCentTables(const BenefitTables& tables) noexcept;

// Calls `original` with the 1992 edition's figures or `later` with a later edition's, whichever
// the computation holds, and returns what it returns.
template <typename Original, typename Later>
auto withFigures(const BenefitComputation& computation, Original&& original, Later&& later) {
  if (const auto* figures = std::get_if<OriginalComputation>(&computation.figures)) return original(*figures);
  return later(*std::get_if<EditionComputation>(&computation.figures));
}

// The year of birth the range is checked on: for a date of birth the schedule's (rule of the day
// before the birthday: January 1 counts as the year before), otherwise the year as given.
float countedBirthYear(const PersonalData& personal) noexcept;
// Whether the counted year of birth is MIN_BIRTH_YEAR..MAX_BIRTH_YEAR.
bool birthYearAccepted(const PersonalData& personal) noexcept;
// Why a date or year of birth is refused, for a message after the option or the prompt: the range,
// and for a date that counts as the year before, that it does.
std::string birthYearRefusal(const PersonalData& personal);

// The years a calculation accepts: a counted birth year MIN_BIRTH_YEAR..MAX_BIRTH_YEAR and a
// current year from the edition to MAX_CURRENT_YEAR.
bool yearsInAcceptedRange(const PersonalData& personal) noexcept;

// The calculation in the tables' edition. Never changes `wages`. In 1992 rebuilds the bend points
// into `tables` (the other series must already be built by buildBenefitTables); after it builds the
// edition's tables first when they are not yet. Returns nothing (and changes nothing) when the
// years are not yearsInAcceptedRange; the caller shows its out-of-range message then. The name is
// the caller's to check.
std::optional<BenefitComputation> computeBenefit(const PersonalData& personal, const WageTable& wages,
                                                 BenefitTables& tables) noexcept;

}  // namespace benefits
