// benefits couple: a married couple's own records, every pair of starting ages and, with ages of
// death, the household's lifetime totals, as text, CSV or JSON.
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/couple_output.hpp"
#include "benefits/commands/couple_value_options.hpp"
#include "benefits/commands/couple_values_output.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/commands/person_options.hpp"
#include "benefits/commands/work_until_option.hpp"
#include "benefits/core/core.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/editions/shown_figures.hpp"
#include "benefits/core/editions/todays_dollars.hpp"
#include "benefits/core/household/couple_household.hpp"
#include "benefits/core/household/couple_person.hpp"
#include "benefits/core/household/couple_values.hpp"
#include "benefits/core/law/couple_rules.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "codepage/cp437.hpp"
#include "codepage/utf8_text.hpp"
#include "files/file_access.hpp"

namespace benefits {
namespace {

using commandline::Json;

// An age of death --lives-to takes: a survivor benefit can be paid from 60 on either record, and a
// death before any start is a case a couple plans for.
constexpr int FIRST_AGE_OF_DEATH = 50;
// Both ends are accepted: 50,120 passes, while 49,90 and 90,121 are refused. The same two
// constants fill the refusal's text, but the help of --lives-to repeats the range in words.
constexpr int LAST_AGE_OF_DEATH = 120;

// The options of one person: "" for the first, "spouse-" for the spouse.
struct PersonOptions {
  std::string_view prefix;
  // With the prefix "spouse-", wages becomes spouse-wages. The dashes are left out because the
  // given options are looked up by bare name; messages put "--" in front themselves.
  std::string option(std::string_view name) const { return std::string(prefix) + std::string(name); }
};

// One person read from the command line and computed as `report` computes them.
struct Person {
  std::string lastName;  // CP437, as typed
  std::string firstName;
  std::string bornText;
  EnteredPersonalData state;
  std::string wagesFile;  // the path, in the locale's encoding
  WageTable wages;
  EditionComputation figures;
  // Filled in a loop of its own, after the figures of both people; a lastYearInFile of 0 in it
  // means that the wage file holds no wages.
  Worker worker;
};

// "A,B": two whole ages, in digits alone; their range is the caller's to check.
std::optional<std::array<int, 2>> agesOfDeath(std::string_view text) {
  constexpr std::size_t MOST_DIGITS = 9;  // any more could not be held, and no age has them
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::array<int, 2> ages{};
  const std::array<std::string_view, 2> parts = {text.substr(0, comma), text.substr(comma + 1)};
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string_view part = parts[k];
    // A second comma is caught here: 90,95,97 splits at the first one, and the rest, 95,97, is not
    // digits alone. A blank after the comma or a minus sign fails the same way, and "90," fails
    // because its second part is empty.
    if (part.empty() || part.size() > MOST_DIGITS ||
        part.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    // The result needs no check: the part is one to nine digits, and 999999999 still fits an int.
    // A leading zero does no harm, 090 being read as 90.
    std::from_chars(part.data(), part.data() + part.size(), ages[k]);
  }
  return ages;
}

// The name shown for a person: the names given, or the wage file's name without its directory and
// extension when none is.
std::string shownFullName(const Person& p) {
  if (!p.lastName.empty() || !p.firstName.empty()) {
    const std::string first = codepage::upperCased(p.firstName);
    const std::string last = codepage::upperCased(p.lastName);
    // With only one of the names given, that one is returned alone, without a stray space.
    return first.empty() ? last : last.empty() ? first : first + " " + last;
  }
  // Without a slash find_last_of returns npos, and npos + 1 wraps round to 0, so the whole name is
  // kept.
  std::string stem = p.wagesFile.substr(p.wagesFile.find_last_of('/') + 1);
  // Only the last extension goes: smith.old.txt becomes smith.old. A dot in first place is no
  // extension, so a file named .wages keeps its name instead of ending up empty.
  if (const std::size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
  // The path is in the locale's encoding and the names above are in CP437; converting here lets
  // callers treat either result alike.
  return typedCp437(stem);
}

// What a person not insured gets, for standard error and the JSON.
std::string spousalOnlyWords(const CoupleOwnRecord& r) {
  // Worded to serve twice: after "NAME is" in the note on standard error, and alone as the value
  // of not_insured in the JSON.
  return "not insured (" + std::to_string(r.credits) + " of the " + std::to_string(r.creditsNeeded) +
         " credits needed): no retirement benefit of their own, the spousal part only";
}

// Needs both the figures and the worker filled in: the PIA and starting ages come from the
// figures, while the insured status and credits are worked out from the worker.
CoupleOwnRecord ownRecord(const Person& p) {
  CoupleOwnRecord out;
  const EditionComputation& c = p.figures;
  out.fullName = shownFullName(p);
  out.born = p.bornText;
  out.wageFile = p.wagesFile;
  out.pia = c.pia;
  out.piaWithIncreases = c.increasedPia;
  out.normalAgeMonths = normalRetirementAgeMonths(c.birthYear);
  out.normalAgeMonth = normalRetirementMonth(c.born);
  for (std::size_t k = 0; k < CLAIMING_AGES; ++k) {
    const ClaimingAge& a = c.claimingAges.ages[k];
    out.startingAges[k] = {a.age, CalendarMonth{a.year, a.month}, a.monthlyBenefit, a.insured};
  }
  const InsuredStatus status = recordInsuredStatus(p.worker);
  out.insured = status.fullyInsured();
  out.credits = status.credits;
  out.creditsNeeded = status.creditsNeeded;
  return out;
}

}  // namespace

// Checks that need only the command line come first, then the wage files, then the computation,
// and the report is written last. A refusal on the way therefore leaves no half-written report in
// out.
int runCouple(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  const auto usage = [&self](const std::string& problem) {
    return commandline::usageError("benefits", self, problem);
  };
  const auto fail = [&self](const std::string& problem) {
    return commandline::failure("benefits", self, problem);
  };
  const commandline::OptionsOnly read = commandline::readOptionsOnly("benefits", self, out, argc, argv);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.missing({"born", "spouse-born"})) return usage(*problem);
  // Either option is enough. With both, the last name is still read and shown, beside the path
  // given.
  for (const std::string_view prefix : {"", "spouse-"}) {
    const PersonOptions o{prefix};
    if (!given.has(o.option("wages")) && !given.has(o.option("last-name")))
      return usage("give --" + o.option("wages") + " FILE or --" + o.option("last-name") +
                   " NAME (whose wage file is used)");
  }
  if (const auto problem = given.csvWithJson()) return usage(*problem);

  // The couple's rules are the law's since 1983; the 1992 edition's float arithmetic has no months.
  int dataYear = LAST_DATA_YEAR;
  if (const auto problem = readDataYearOption(given, dataYear)) return refuseOption(self, *problem);
  // The year 1992 gets this far because it is an edition of the program; it is refused here for
  // lack of this ability, with the years that do have it.
  if (!capabilitiesOf(dataYear).computesCouples)
    return fail("--data-year " + given.value("data-year") +
                ": the couple's benefits are computed to the month, in the editions after 1992 only (" +
                std::to_string(DATA_YEAR + 1) + " to " + std::to_string(LAST_DATA_YEAR) + ")");
  // Starts as the default, the data year. A float holds whole years of this size exactly, so the
  // later casts to int lose nothing.
  float currentYear = static_cast<float>(dataYear);
  if (const auto problem = given.readWholeYear("year", currentYear)) return usage(*problem);
  float ratePercent = 0.0F;
  if (const auto problem = given.readNumber("rate", ratePercent)) return usage(*problem);
  std::optional<std::array<int, 2>> livesTo;
  if (given.has("lives-to")) {
    livesTo = agesOfDeath(given.value("lives-to"));
    // The test of livesTo comes first so that text which could not be read is never dereferenced.
    // Without --lives-to this block is skipped and livesTo stays empty, which leaves out the
    // lifetime totals.
    const bool inRange = livesTo && std::ranges::all_of(*livesTo, [](int age) {
                           return age >= FIRST_AGE_OF_DEATH && age <= LAST_AGE_OF_DEATH;
                         });
    // The second value tells the two refusals apart: true for a pair that was read but is out of
    // range, as 90,130, and false for text that is not two ages, as 90 alone.
    if (!inRange)
      return refuseOption(
          self, {"--lives-to " + given.value("lives-to") + ": give two whole ages of death, " +
                     std::to_string(FIRST_AGE_OF_DEATH) + " to " + std::to_string(LAST_AGE_OF_DEATH) +
                     ", the first person's and the spouse's (90,95)",
                 livesTo.has_value()});
  }
  std::array<BornOption, 2> born;
  std::array<FutureEarnings, 2> future;
  std::array<std::optional<CalendarMonth>, 2> workUntil;
  // Index 0 is the first person and 1 the spouse, here and in people, household, livesTo and
  // report.people; the arrays are matched by this index alone.
  for (std::size_t k = 0; k < 2; ++k) {
    const PersonOptions o{k == 0 ? "" : "spouse-"};
    if (const auto problem = readBornOption(given, o.option("born"), born[k])) return usage(*problem);
    if (const auto problem = readWorkUntilOption(given, o.option("work-until"), workUntil[k]))
      return refuseOption(self, *problem);
    if (given.has(o.option("future-earnings")))
      if (const auto problem = readFutureEarningsOption(given, o.option("future-earnings"), future[k]))
        return refuseOption(self, *problem);
  }
  if (!inflationRateAccepted(ratePercent)) return fail("--rate must be greater than -100");
  {
    // Read once before any file, so that a value that cannot be read is said before a missing
    // wage file; the months of birth are checked again once the people are known.
    std::optional<CoupleValueOptions> early;
    // The real months, ageZeroMonth, come from couplePersonOf, which needs the wages. Until then
    // both people get January of the first table year, and what is read into early is dropped with
    // the block; only a refusal counts.
    constexpr CalendarMonth ANY_BIRTH{FIRST_TABLE_YEAR, 1};
    if (const auto problem =
            readCoupleValueOptions(given, static_cast<int>(currentYear), {ANY_BIRTH, ANY_BIRTH}, early))
      return refuseOption(self, *problem);
  }

  std::array<Person, 2> people;
  for (std::size_t k = 0; k < 2; ++k) {
    const PersonOptions o{k == 0 ? "" : "spouse-"};
    Person& p = people[k];
    p.lastName = typedCp437(given.value(o.option("last-name")));
    p.firstName = typedCp437(given.value(o.option("first-name")));
    p.bornText = given.value(o.option("born"));
    const bool pathGiven = given.has(o.option("wages"));
    // Without a path a last name was given, as checked above, so an empty one here means that the
    // conversion left nothing of it, and no wage file could be named.
    if (!pathGiven && p.lastName.empty())
      return fail("--" + o.option("last-name") + " has no character the program can hold");
    // The screen's entry needs a name; without one the wage file's path names the person.
    p.state = enterPersonalDataAtOnce(p.lastName.empty() ? "X" : p.lastName, p.firstName, born[k].year,
                                      currentYear, ratePercent, dataYear);
    // A reference into p.state, so the birth date and future earnings set below reach
    // computeBenefit. With a year of birth alone, birthDate stays as the entry made it.
    PersonalData& personal = p.state.personal;
    if (born[k].date) personal.birthDate = *born[k].date;
    personal.futureEarnings = future[k];
    if (!birthYearAccepted(personal))
      return fail("--" + o.option("born") + " " + p.bornText + ": " + birthYearRefusal(personal));
    if (!personalDataInRange(personal)) return fail(currentYearRefusal(given, dataYear));
    // The people are taken in turn, so a problem with the first one's wage file is told before a
    // refused birth year of the spouse.
    if (const auto problem = loadPersonWages(given, o.option("wages"), personal, p.wagesFile, p.wages))
      return fail(*problem);
  }
  // Can be asked only once both paths are known. Two spouses given by the same last name would end
  // up here, since the name alone leads to one file; going on would count one person's earnings
  // for both.
  if (files::sameFileAtPaths(people[0].wagesFile, people[1].wagesFile))
    return fail(people[0].wagesFile + " and " + people[1].wagesFile +
                " are one wage file: each spouse needs their own (benefits import writes one a statement)");

  for (Person& p : people) {
    const std::optional<BenefitComputation> computation =
        computeBenefit(p.state.personal, p.wages, p.state.tables);
    const EditionComputation* figures = computation ? wholeCentFigures(*computation) : nullptr;
    if (figures == nullptr) return fail("the program cannot compute a benefit for these years");
    // Dereferencing the computation is sound here, since figures is null whenever the computation
    // is empty, and that has already returned.
    if (const auto beyond = figuresBeyondTheirFields(*computation))
      return fail("--rate " + given.value("rate") + ": at this inflation rate, for " + shownFullName(p) +
                  ", " + *beyond + "; give a lower rate");
    // Copied, because the computation ends with this round of the loop while the figures are
    // needed for the report.
    p.figures = *figures;
  }
  // Every person's tables are the edition's at the rate: one set serves both.
  const EditionTables& tables = *wholeCentTables(people[0].state.tables);
  for (Person& p : people)
    p.worker = workerOf(birthDateOf(p.state.personal), p.wages, p.state.personal.futureEarnings, tables);
  // One empty file is allowed: that spouse has no benefit of their own but can get the spousal
  // part on the other's record. Only when both are empty is there nothing to figure.
  if (people[0].worker.lastYearInFile == 0 && people[1].worker.lastYearInFile == 0)
    return fail(
        "neither wage file holds wages yet (enter them on the WAGE DATA screens, or with benefits "
        "import)");

  // Used only for the two ageZeroMonth values in the second reading of the value options. The
  // expected values are computed from flatHousehold, and the report starts from the workers again.
  const std::array<CouplePerson, 2> household = {couplePersonOf(people[0].worker, tables, workUntil[0]),
                                                 couplePersonOf(people[1].worker, tables, workUntil[1])};
  std::optional<CoupleValueOptions> valueOptions;
  if (const auto problem =
          readCoupleValueOptions(given, static_cast<int>(people[0].state.personal.currentYear),
                                 {household[0].ageZeroMonth, household[1].ageZeroMonth}, valueOptions))
    return refuseOption(self, *problem);
  // Stays empty when no expected values were asked for; each form of output below tests it before
  // adding its part.
  std::optional<CoupleValues> values;
  if (valueOptions) {
    // Valued in today's dollars on tables whose increases stop at the data year.
    const EditionTables flat = projectedWithoutInflation(tables);
    const std::array<CouplePerson, 2> flatHousehold = {couplePersonOf(people[0].worker, flat, workUntil[0]),
                                                       couplePersonOf(people[1].worker, flat, workUntil[1])};
    values = computeCoupleValues(flatHousehold, tables,
                                 {valueOptions->sex, valueOptions->discountPercent, valueOptions->asOf,
                                  static_cast<int>(people[0].state.personal.currentYear)});
  }
  CoupleReport report;
  report.dataYear = dataYear;
  report.currentYear = static_cast<int>(people[0].state.personal.currentYear);
  report.people = {ownRecord(people[0]), ownRecord(people[1])};
  report.household = coupleInTodaysDollars({people[0].worker, people[1].worker}, tables, workUntil,
                                           report.currentYear, livesTo);

  // Sent to standard error so that JSON or CSV on the output stays readable by a program. A person
  // not insured is no failure: the exit status is still EXIT_OK.
  for (const CoupleOwnRecord& r : report.people)
    if (!r.insured)
      std::cerr << "benefits couple: note: " << cp437ForOutput(r.fullName) << " is " << spousalOnlyWords(r)
                << '\n';

  if (given.has("json")) {
    Json json = coupleJson(report);
    // Adds to the entries coupleJson has already made, relying on json["people"] having the same
    // order as people.
    for (std::size_t k = 0; k < 2; ++k) {
      const Person& p = people[k];
      Json& person = json["people"][k];
      // The names are held in CP437 and JSON text is UTF-8, so they are converted, in capitals as
      // in the report's full name. A name not given comes out as an empty string.
      person["last_name"] = codepage::utf8FromCp437(codepage::upperCased(p.lastName));
      person["first_name"] = codepage::utf8FromCp437(codepage::upperCased(p.firstName));
      person["future_earnings"] =
          futureEarningsJson(p.figures.futureEarnings.kind, p.figures.futureEarnings.cents);
      person["last_year_in_file"] = p.figures.lastYearInFile;
      const CoupleOwnRecord& record = report.people[k];
      if (!record.insured) person["not_insured"] = spousalOnlyWords(record);
    }
    json["inflation_rate_percent"] =
        commandline::jsonNumber(percentFromRate(people[0].state.personal.inflationRate));
    if (values) addCoupleValuesJson(json, report, *values);
    out << commandline::jsonText(json) << '\n';
  } else if (given.has("csv")) {
    // The lambda dereferences values, which may be empty; that is harmless only because the writer
    // gets a null pointer instead of these columns in that case. Keep the two conditions together.
    const CoupleCsvColumns more{coupleValuesCsvHeader(), [&](const CouplePair& p) {
                                  return coupleValuesCsvCells(p, report, *values);
                                }};
    writeCoupleCsv(out, report, values ? &more : nullptr);
  } else {
    // Passed in as a callback so that writeCoupleText decides where the section goes; without
    // values it writes nothing.
    writeCoupleText(out, report, [&](std::ostream& o) {
      if (values) writeCoupleValuesText(o, report, *values);
    });
  }
  return commandline::EXIT_OK;
}

}  // namespace benefits
