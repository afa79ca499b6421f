// benefits report: CALCULATE and PRINT Report from the shell, as text or as JSON.
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/expected_value_options.hpp"
#include "benefits/commands/expected_value_output.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/commands/person_options.hpp"
#include "benefits/commands/work_until_option.hpp"
#include "benefits/core/core.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/editions/shown_figures.hpp"
#include "benefits/core/law/whole_units.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "codepage/cp437.hpp"
#include "codepage/utf8_text.hpp"
#include "commandline/json_output.hpp"
#include "commandline/visible_text.hpp"

namespace benefits {
namespace {

using commandline::Json;

// Whole cents as dollars: an integer when there are no cents.
Json dollars(std::int64_t cents) {
  // 123400 cents give the integer 1234, and 123450 give 1234.5.
  if (cents % 100 == 0) return cents / 100;
  return static_cast<double>(cents) / 100.0;
}

// Millionths as a per cent with its decimals (28000 is 2.8), an integer when it has none.
Json percentOfMillionths(std::int64_t millionths) {
  // 30000 millionths leave no remainder and give the integer 3; 27500 leave 7500 and give 2.75.
  if (millionths % 10'000 == 0) return millionths / 10'000;
  return static_cast<double>(millionths) / 10'000.0;
}

// The names as UTF-8 (JSON is UTF-8 whatever the locale): the CP437 names by their glyphs, the wage
// file by the characters of its name in the locale's encoding.
Json personalDataJson(const PersonalData& p, const std::string& lastName, const std::string& firstName,
                      const std::string& wagesFile) {
  // The last and first names come as parameters because the caller passes them upper-cased, while
  // the full name is the one held in the personal data.
  return {{"last_name", codepage::utf8FromCp437(lastName)},
          {"first_name", codepage::utf8FromCp437(firstName)},
          {"full_name", codepage::utf8FromCp437(p.fullName)},
          {"birth_year", commandline::jsonNumber(p.birthYear)},
          {"current_year", commandline::jsonNumber(p.currentYear)},
          {"inflation_rate_percent", commandline::jsonNumber(percentFromRate(p.inflationRate))},
          {"wage_file", codepage::utf8FromLocale(wagesFile)}};
}

// A start as the table shows it: the first month's payment due, the next January's where it
// pays more than the increase, and with work after the start what the earnings test takes.
Json claimingRowJson(const ClaimingAge& a) {
  Json row = {{"age", a.age},
              {"year", a.year},
              {"month", a.month},
              {"months_from_normal_age", a.monthsFromNormalAge},
              {"insured", a.insured},
              {"credits", a.credits},
              {"credits_needed", a.creditsNeeded}};
  // A start without enough credits has null benefits and the reason in words. The row ends here,
  // so the January, work and full-age keys are absent from it, not null; a reader of the JSON has
  // to check `insured` first.
  if (!a.insured) {
    row["monthly_benefit"] = nullptr;
    row["monthly_benefit_current_dollars"] = nullptr;
    row["not_insured"] = notInsuredWords({a.credits, a.creditsNeeded});
    return row;
  }
  row["monthly_benefit"] = a.monthlyBenefit;
  row["monthly_benefit_current_dollars"] = a.monthlyBenefitCurrentDollars;
  // An amount of 0 means that January brings no separate figure, and it is shown as null so that
  // nobody reads it as a payment of nothing.
  row["monthly_benefit_from_january"] = a.fromJanuary > 0 ? Json(a.fromJanuary) : Json(nullptr);
  row["monthly_benefit_from_january_current_dollars"] =
      a.fromJanuary > 0 ? Json(a.fromJanuaryCurrentDollars) : Json(nullptr);
  row["works_after_start"] = a.worksAfterStart;
  // Null says that there is no work after the start, which differs from work that causes 0 to be
  // withheld.
  row["withheld_first_year"] = a.worksAfterStart ? Json(a.withheldFirstYear) : Json(nullptr);
  // The amount at full age has a meaning only when the benefit was adjusted there, so both of its
  // forms are null otherwise.
  row["monthly_benefit_at_full_age"] = a.adjustedAtFullAge ? Json(a.atFullAge) : Json(nullptr);
  row["monthly_benefit_at_full_age_current_dollars"] =
      a.adjustedAtFullAge ? Json(a.atFullAgeCurrentDollars) : Json(nullptr);
  // Unlike the amounts above, these two keys are left out altogether when there was no adjustment.
  if (a.adjustedAtFullAge) {
    row["full_age_month"] = {{"year", a.fullAgeYear}, {"month", a.fullAgeMonth}};
    row["months_withheld"] = a.monthsWithheld;
  }
  return row;
}

// An edition after 1992: its figures in whole units, the increases step by step, the starting ages
// and every start month.
Json editionJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                 const std::string& wagesFile, const WageTable& wages, const BenefitResult& result,
                 const EditionComputation& c, const std::vector<ClaimingAge>& claimingMonths) {
  Json json;
  // The benefit key is present either way, null for a worker who is not fully insured. The
  // explanation and the start month go with an amount, and the words about credits go with the
  // null.
  if (c.insured.fullyInsured()) {
    json["benefit"] = c.monthlyBenefit;
    // What the amount is, for a reader who compares it with the rows of claiming_ages.
    json["benefit_is"] = "the start in the normal retirement month, in the current year's dollars";
    json["benefit_start"] = {{"year", c.normalRetirement.year}, {"month", c.normalRetirement.month}};
  } else {
    json["benefit"] = nullptr;
    json["not_insured"] = notInsuredWords(c.insured);
  }
  json["credits"] = c.insured.credits;
  json["credits_needed"] = c.insured.creditsNeeded;
  json["born"] = {{"year", c.born.year}, {"month", c.born.month}, {"day", c.born.day}};
  json["schedule_birth_year"] = c.birthYear;
  json["last_year_in_file"] = c.lastYearInFile;
  // Taken from the computation and not from the personal data, because with the last year's
  // earnings assumed the amount comes from the wages and not from the option.
  json["future_earnings"] = futureEarningsJson(c.futureEarnings.kind, c.futureEarnings.cents);
  json["normal_retirement_age"] = commandline::jsonNumber(result.normalRetirementAge);
  json["aime"] = c.aime;
  // The computation holds these three amounts in cents: the result of the formula, the amount
  // after truncation and the amount after the cost-of-living increases. They pass through
  // `dollars`, while `aime` and the monthly benefit are written as they stand.
  json["pia"] = dollars(c.pia);
  json["pia_before_truncation"] = dollars(c.formulaAmount);
  json["pia_with_increases"] = dollars(c.increasedPia);
  Json increases = Json::array();
  // The array has a fixed place for its steps, and `increaseCount` says how many are filled;
  // entries beyond it must not be shown. Each step carries the amount reached after that year's
  // increase, so the list can be followed from one amount to the next.
  for (int i = 0; i < c.increaseCount; ++i) {
    const Increase& step = c.increases[static_cast<std::size_t>(i)];
    increases.push_back({{"year", step.year},
                         {"percent", percentOfMillionths(step.millionths)},
                         {"pia", dollars(step.amount)}});
  }
  json["cost_of_living_increases"] = std::move(increases);
  json["personal_data"] = personalDataJson(state.personal, lastName, firstName, wagesFile);
  json["data_year"] = state.personal.dataYear;
  json["elapsed_years"] = c.elapsedYears;
  json["computation_years"] = c.computationYears;
  // Months are derived here from the years: 35 computation years give 420 months.
  json["computation_months"] = c.computationYears * MONTHS_PER_YEAR;
  json["first_year_after_retirement"] = c.firstYearAfterRetirement;
  json["eligibility_year"] = c.eligibilityYear;
  json["indexing_year"] = c.indexingYear;
  json["first_bend_point"] = c.firstBendPoint;
  json["second_bend_point"] = c.secondBendPoint;
  Json ages = Json::array();
  // As with the increases, `count` is the bound and not the size of the array.
  for (int i = 0; i < c.claimingAges.count; ++i)
    ages.push_back(claimingRowJson(c.claimingAges.ages[static_cast<std::size_t>(i)]));
  json["claiming_ages"] = std::move(ages);
  Json months = Json::array();
  // These rows have the same shape as those of the starting ages, since both go through
  // `claimingRowJson`. The list is empty when the caller had no tables to work the months out
  // from.
  for (const ClaimingAge& a : claimingMonths)
    months.push_back(claimingRowJson(a));
  json["claiming_months"] = std::move(months);
  // Year 0 stands for no planned end of work and becomes null.
  json["work_until"] = state.personal.workUntil.year == 0 ? Json(nullptr)
                                                          : Json{{"year", state.personal.workUntil.year},
                                                                 {"month", state.personal.workUntil.month}};
  // Used as a set: what is tested below is whether the year is present, not the stored value. The
  // first `computationYears` entries of `bestYears` are the chosen ones.
  std::map<int, bool> counted;
  for (int i = 0; i < c.computationYears; ++i)
    counted[c.bestYears[static_cast<std::size_t>(i)]] = true;
  Json years = Json::array();
  // Both end years are included, and the series are indexed by the calendar year itself. A year
  // counts among the best only if it was chosen and its indexed wage is above 0, so a year without
  // earnings that merely fills up the computation period is shown as false.
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    years.push_back({{"year", y},
                     {"wage", commandline::jsonNumber(wages[y])},
                     {"fica_ceiling", c.taxableMaximum[y]},
                     {"capped_wage", dollars(c.cappedWages[y])},
                     {"average_wage_index", dollars(c.averageWageIndex[y])},
                     {"indexed_wage", dollars(c.indexedWages[y])},
                     {"among_best_years", counted.contains(y) && c.indexedWages[y] > 0}});
  }
  json["years"] = std::move(years);
  return json;
}

// The 1992 edition: its float figures as stored, and the series it counted.
Json originalJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                  const std::string& wagesFile, const WageTable& wages, const BenefitResult& r,
                  const OriginalComputation& c) {
  // The figures are floats and go through `jsonNumber` instead of `dollars`, which expects whole
  // cents.
  Json json;
  json["benefit"] = commandline::jsonNumber(r.monthlyBenefit);
  json["normal_retirement_age"] = commandline::jsonNumber(r.normalRetirementAge);
  json["aime"] = commandline::jsonNumber(r.aime);
  json["pia"] = commandline::jsonNumber(r.pia);
  json["pia_before_truncation"] = commandline::jsonNumber(c.piaBeforeTruncation);
  json["cost_of_living_factor"] = commandline::jsonNumber(c.colaProduct);
  json["personal_data"] = personalDataJson(state.personal, lastName, firstName, wagesFile);
  json["data_year"] = state.personal.dataYear;
  json["elapsed_years"] = commandline::jsonNumber(r.elapsedYears);
  json["computation_years"] = commandline::jsonNumber(r.computationYears);
  json["computation_months"] = commandline::jsonNumber(r.computationMonths);
  json["first_year_after_retirement"] = commandline::jsonNumber(c.firstYearAfterRetirement);
  json["eligibility_year"] = commandline::jsonNumber(c.eligibilityYear);
  json["first_bend_point"] = commandline::jsonNumber(c.firstBendPoint);
  // The computation stores the width of the second band, not its upper end, so the end is the sum:
  // a first point of 300 and a width of 1500 would give 1800. The sum is made in long double and
  // rounded to float once.
  json["second_bend_point"] = commandline::jsonNumber(
      static_cast<float>(static_cast<long double>(c.firstBendPoint) + c.secondBandWidth));

  // The series as the computation counted them.
  std::map<int, bool> counted;
  // This edition keeps its own count of the best years, where the later ones use the computation
  // years as the bound.
  for (int i = 0; i < c.bestYears.count; ++i)
    counted[c.bestYears.years[static_cast<std::size_t>(i)]] = true;
  Json years = Json::array();
  for (int y = FIRST_WAGE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    years.push_back({{"year", y},
                     {"wage", commandline::jsonNumber(wages[y])},
                     {"fica_ceiling", commandline::jsonNumber(c.ficaCeiling[y])},
                     {"capped_wage", commandline::jsonNumber(c.cappedWages[y])},
                     {"index_factor", commandline::jsonNumber(c.indexFactor[y])},
                     {"indexed_wage", commandline::jsonNumber(c.indexedWages[y])},
                     {"among_best_years", counted.contains(y) && c.indexedWages[y] > 0.0F}});
  }
  json["years"] = std::move(years);
  return json;
}

// The JSON of the edition computed in.
Json reportJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                const std::string& wagesFile, const WageTable& wages, const BenefitComputation& c) {
  // The computation holds the figures of one kind of edition, and the function for that kind is
  // called. The result common to both is passed along with them.
  return withFigures(
      c,
      [&](const OriginalComputation& figures) {
        return originalJson(state, lastName, firstName, wagesFile, wages, c.result, figures);
      },
      [&](const EditionComputation& figures) {
        // `get_if` gives null when the state holds another kind of tables; the report is then
        // written with an empty list of start months instead of failing.
        const auto* tables = std::get_if<EditionTables>(&state.tables);
        const std::vector<ClaimingAge> months =
            tables != nullptr ? claimingMonthsOf(state.personal, wages, *tables) : std::vector<ClaimingAge>{};
        return editionJson(state, lastName, firstName, wagesFile, wages, c.result, figures, months);
      });
}

}  // namespace

// Runs in a fixed order: read the options, refuse those the edition does not take, build the
// personal data, check its ranges, load the wages, compute, and write. The report is written after
// the last check, so a refusal leaves no partial report on `out`. Malformed input ends as a usage
// error, a readable value that cannot be used ends through `fail`, and an OptionProblem goes to
// `refuseOption`.
int runReport(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  const auto fail = [&self](const std::string& problem) {
    return commandline::failure("benefits", self, problem);
  };
  const commandline::OptionsOnly read = commandline::readOptionsOnly("benefits", self, out, argc, argv);
  // The reader may have settled the run by itself, and its status is then the command's.
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  // Checked before the values are read, because the readers below take these options as given.
  if (const auto problem = given.missing({"last-name", "first-name", "born", "year"}))
    return commandline::usageError("benefits", self, *problem);

  // Read before the other values because the edition's capabilities decide which of them are
  // accepted.
  int dataYear = LAST_DATA_YEAR;
  if (const auto problem = readDataYearOption(given, dataYear)) return refuseOption(self, *problem);
  const EditionCapabilities edition = capabilitiesOf(dataYear);

  float currentYear = 0.0F;
  float ratePercent = 0.0F;
  // A year alone is read as the screens read one; a date gives its year and the day.
  BornOption born;
  if (const auto problem = readBornOption(given, "born", born))
    return commandline::usageError("benefits", self, *problem);
  const float birthYear = born.year;
  const std::optional<BirthDate>& bornOn = born.date;
  // Refused instead of dropping the month and day, which would give a result that ignores part of
  // what was typed.
  if (bornOn && !edition.takesBirthDate)
    return fail("--born " + given.value("born") +
                ": a date of birth counts in the editions after 1992 (--data-year); this edition takes the "
                "year alone");
  if (const auto problem = given.readWholeYear("year", currentYear))
    return commandline::usageError("benefits", self, *problem);
  FutureEarnings future;
  // The value is read before the edition is checked, so a malformed one gets its own message even
  // where the option does not count. The same order holds for --work-until below.
  if (given.has("future-earnings")) {
    if (const auto problem = readFutureEarningsOption(given, "future-earnings", future))
      return refuseOption(self, *problem);
    if (!edition.takesFutureEarnings)
      return fail("--future-earnings counts in the editions after 1992 (--data-year)");
  }
  std::optional<CalendarMonth> workUntil;
  if (const auto problem = readWorkUntilOption(given, "work-until", workUntil))
    return refuseOption(self, *problem);
  if (workUntil && !edition.paysMonthByMonth)
    return fail("--work-until counts in the editions after 1992 (--data-year)");
  if (const auto problem = given.readNumber("rate", ratePercent))
    return commandline::usageError("benefits", self, *problem);
  // The names as the screen's lines would hold them typed.
  const std::string lastName = typedCp437(given.value("last-name"));
  const std::string firstName = typedCp437(given.value("first-name"));
  // The test comes after the conversion, which may leave nothing of a name that was not empty as
  // typed. The last name matters beyond display: without --wages it names the wage file.
  if (lastName.empty()) return fail("--last-name has no character the program can hold");

  // As the screen refuses it; the screen then keeps the rate stored before, which a command has not.
  if (!inflationRateAccepted(ratePercent)) return fail("--rate must be greater than -100");

  // The answers as the name entry of the PERSONAL DATA screen takes them, the rate as the answer to
  // its question.
  EnteredPersonalData state =
      enterPersonalDataAtOnce(lastName, firstName, birthYear, currentYear, ratePercent, dataYear);
  // The notes go to standard error, so the text or JSON on `out` stays whole for a program that
  // reads it. They do not stop the run.
  if (state.rateDropped)
    std::cerr << "benefits report: note: the current year is the data year " << dataYear
              << ", so the inflation rate is not used\n";
  if (state.rateHeldAsZero)
    std::cerr << "benefits report: note: --rate " << commandline::visible(given.value("rate"))
              << " is below the smallest rate the program holds, so it counts as 0\n";
  // The name entry takes neither the day of birth nor the earnings and work assumptions, so they
  // are added afterwards. This has to come before the checks and the computation, which read them
  // from the same personal data.
  if (bornOn) state.personal.birthDate = *bornOn;
  state.personal.futureEarnings = future;
  if (workUntil) state.personal.workUntil = *workUntil;
  const PersonalData& personal = state.personal;
  // Tested before the general range, so that a bad year of birth is reported under --born and not
  // blamed on --year by the refusal below.
  if (!birthYearAccepted(personal))
    return fail("--born " + given.value("born") + ": " + birthYearRefusal(personal));
  if (!personalDataInRange(personal)) return fail(currentYearRefusal(given, dataYear));
  std::optional<ExpectedValueOptions> valuing;
  // Read this late because it needs the current year and the birth date, which have now passed
  // their range checks.
  if (const auto problem = readExpectedValueOptions(given, static_cast<int>(personal.currentYear),
                                                    birthDateOf(personal), valuing))
    return refuseOption(self, *problem);
  if (valuing && !edition.paysMonthByMonth)
    return fail("--sex: each start is valued month by month, in the editions after 1992 only (--data-year)");

  std::string wagesFile;
  WageTable wages;
  // The disk is read once the options have been accepted, so a mistake in one of them is reported
  // without looking for the file.
  if (const auto problem = loadPersonWages(given, "wages", state.personal, wagesFile, wages))
    return fail(*problem);

  // The result is empty when no benefit can be computed for these years, and must be tested before
  // it is dereferenced below.
  const std::optional<BenefitComputation> computation = computeBenefit(state.personal, wages, state.tables);
  if (!computation) return fail("the program cannot compute a benefit for these years");
  // A high rate can make a figure too large for the field that shows it. The returned words name
  // that figure and become the middle of the message.
  if (const auto beyond = figuresBeyondTheirFields(*computation))
    return fail("--rate " + given.value("rate") + ": at this inflation rate " + *beyond +
                "; give a lower rate");
  // A file can load and still hold no wages. It is refused here, after the computation, so
  // problems with the years or the rate are reported first.
  if (!wages.holdsWages())
    return fail(wagesFile +
                " gives no benefit: it holds no wages yet (enter them on the WAGE DATA screens, or with "
                "benefits import)");

  // Each start valued over a whole life, from the payments month by month.
  std::optional<ExpectedValueReport> expected;
  if (valuing) {
    // The pointer is dereferenced without a test, resting on the refusal above of editions that do
    // not pay month by month. Keep that check ahead of this step.
    const EditionTables& tables = *wholeCentTables(state.tables);
    expected = expectedValueReportOf(*valuing, static_cast<int>(personal.currentYear), workUntil,
                                     workerOf(birthDateOf(personal), wages, future, tables), tables);
  }

  if (given.has("json")) {
    // The names are upper-cased by the rules of the code page while still in CP437;
    // `personalDataJson` turns them into UTF-8 afterwards.
    Json json = reportJson(state, codepage::upperCased(lastName), codepage::upperCased(firstName), wagesFile,
                           wages, *computation);
    if (expected) addExpectedValuesJson(json, *expected);
    out << commandline::jsonText(json) << '\n';
  } else {
    // The lines are made in CP437, as the screens hold them, and converted one by one for the
    // output. The expected values, when asked for, follow the report here and are added to the
    // same object in the JSON.
    for (const std::string& line : benefitReportLines(state.personal, computation->result, wages))
      out << cp437ForOutput(line) << '\n';
    if (expected) writeExpectedValues(out, *expected);
  }
  return commandline::EXIT_OK;
}

}  // namespace benefits
