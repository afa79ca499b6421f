// benefits report: CALCULATE and PRINT Report from the shell, as text or as JSON.
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/core/core.hpp"
#include "codepage/cp437.hpp"

namespace benefits {
namespace {

using Json = nlohmann::ordered_json;

int fail(const std::string& message) {
  std::cerr << "benefits report: " << message << '\n';
  return commandline::EXIT_FAILED;
}

// Whole cents as dollars: an integer when there are no cents.
Json dollars(std::int64_t cents) {
  if (cents % 100 == 0) return cents / 100;
  return static_cast<double>(cents) / 100.0;
}

Json personalDataJson(const PersonalData& p, const std::string& lastName, const std::string& firstName,
                      const std::string& wagesFile) {
  return {{"last_name", lastName},
          {"first_name", firstName},
          {"full_name", cp437ForOutput(p.fullName)},
          {"birth_year", commandline::jsonNumber(p.birthYear)},
          {"current_year", commandline::jsonNumber(p.currentYear)},
          {"inflation_rate_percent",
           commandline::jsonNumber(static_cast<float>(static_cast<long double>(p.inflationRate) * 100.0L))},
          {"wage_file", wagesFile}};
}

// An edition after 1992: its figures in whole units, the increases step by step, the starting ages.
Json editionJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                 const std::string& wagesFile, const WageTable& wages,
                 const BenefitComputation& computation) {
  const EditionComputation& c = *computation.edition;
  const EditionTables& t = state.tables.edition;
  Json json;
  json["benefit"] = c.monthlyBenefit;
  json["normal_retirement_age"] = commandline::jsonNumber(computation.result.normalRetirementAge);
  json["aime"] = c.aime;
  json["pia"] = dollars(c.pia);
  json["pia_before_truncation"] = dollars(c.formulaAmount);
  json["pia_with_increases"] = dollars(c.increasedPia);
  Json increases = Json::array();
  for (int i = 0; i < c.increaseCount; ++i) {
    const Increase& step = c.increases[static_cast<std::size_t>(i)];
    // Millionths as a per cent with its decimals: 28000 is 2.8.
    increases.push_back({{"year", step.year},
                         {"percent", static_cast<double>(step.millionths) / 10'000.0},
                         {"pia", dollars(step.amount)}});
  }
  json["cost_of_living_increases"] = std::move(increases);
  json["personal_data"] = personalDataJson(state.personal, lastName, firstName, wagesFile);
  json["data_year"] = state.personal.dataYear;
  json["elapsed_years"] = c.elapsedYears;
  json["computation_years"] = c.computationYears;
  json["computation_months"] = c.computationYears * 12;
  json["first_year_after_retirement"] = c.firstYearAfterRetirement;
  json["eligibility_year"] = c.eligibilityYear;
  json["indexing_year"] = c.indexingYear;
  json["first_bend_point"] = c.firstBendPoint;
  json["second_bend_point"] = c.secondBendPoint;
  Json ages = Json::array();
  for (int i = 0; i < c.claimingAges.count; ++i) {
    const ClaimingAge& a = c.claimingAges.ages[static_cast<std::size_t>(i)];
    ages.push_back({{"age", a.age},
                    {"year", a.year},
                    {"months_from_normal_age", a.monthsFromNormalAge},
                    {"monthly_benefit", a.monthlyBenefit}});
  }
  json["claiming_ages"] = std::move(ages);
  std::map<int, bool> counted;
  for (int i = 0; i < c.computationYears; ++i)
    counted[c.bestYears[static_cast<std::size_t>(i)]] = true;
  Json years = Json::array();
  for (int y = 1951; y <= LAST_TABLE_YEAR; ++y) {
    years.push_back({{"year", y},
                     {"wage", commandline::jsonNumber(wages[y])},
                     {"fica_ceiling", t.taxableMaximum[y]},
                     {"capped_wage", dollars(c.cappedWages[y])},
                     {"average_wage_index", dollars(t.averageWageIndex[y])},
                     {"indexed_wage", dollars(c.indexedWages[y])},
                     {"among_best_years", counted.contains(y) && c.indexedWages[y] > 0}});
  }
  json["years"] = std::move(years);
  return json;
}

Json reportJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                const std::string& wagesFile, const WageTable& wages, const BenefitComputation& c) {
  if (c.edition) return editionJson(state, lastName, firstName, wagesFile, wages, c);
  const BenefitResult& r = c.result;
  Json json;
  json["benefit"] = commandline::jsonNumber(r.monthlyBenefit);
  json["normal_retirement_age"] = commandline::jsonNumber(r.normalRetirementAge);
  json["aime"] = commandline::jsonNumber(r.aime);
  json["pia"] = commandline::jsonNumber(r.pia);
  json["pia_before_truncation"] = commandline::jsonNumber(c.piaBeforeTruncation);
  json["cost_of_living_factor"] = commandline::jsonNumber(c.colaProduct);
  json["personal_data"] = personalDataJson(state.personal, lastName, firstName, wagesFile);
  json["data_year"] = DATA_YEAR;
  json["elapsed_years"] = commandline::jsonNumber(r.elapsedYears);
  json["computation_years"] = commandline::jsonNumber(r.computationYears);
  json["computation_months"] = commandline::jsonNumber(r.computationMonths);
  json["first_year_after_retirement"] = commandline::jsonNumber(c.firstYearAfterRetirement);
  json["eligibility_year"] = commandline::jsonNumber(c.eligibilityYear);
  json["first_bend_point"] = commandline::jsonNumber(c.firstBendPoint);
  json["second_bend_point"] = commandline::jsonNumber(
      static_cast<float>(static_cast<long double>(c.firstBendPoint) + c.secondBandWidth));

  // The series as the computation counted them.
  std::map<int, bool> counted;
  for (int i = 0; i < c.bestYears.count; ++i)
    counted[c.bestYears.years[static_cast<std::size_t>(i)]] = true;
  Json years = Json::array();
  for (int y = 1951; y <= LAST_TABLE_YEAR; ++y) {
    years.push_back({{"year", y},
                     {"wage", commandline::jsonNumber(wages[y])},
                     {"fica_ceiling", commandline::jsonNumber(state.tables.ficaCeiling[y])},
                     {"capped_wage", commandline::jsonNumber(c.cappedWages[y])},
                     {"index_factor", commandline::jsonNumber(state.tables.indexFactor[y])},
                     {"indexed_wage", commandline::jsonNumber(c.indexedWages[y])},
                     {"among_best_years", counted.contains(y) && c.indexedWages[y] > 0.0F}});
  }
  json["years"] = std::move(years);
  return json;
}

}  // namespace

int runReport(const commandline::Command& self, int argc, char** argv) {
  static constexpr commandline::AcceptedOption accepted[] = {
      {"last-name", true}, {"first-name", true}, {"born", true},  {"year", true},
      {"rate", true},      {"wages", true},      {"json", false}, {"data-year", true}};
  const commandline::OptionsOnly read = commandline::readOptionsOnly("benefits", self, argc, argv, accepted);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.missing({"last-name", "first-name", "born", "year"}))
    return commandline::usageError("benefits", self, *problem);

  int dataYear = DATA_YEAR;
  if (given.has("data-year")) {
    const std::optional<int> edition = editionNamed(given.value("data-year"));
    if (!edition) return commandline::usageError("benefits", self, editionProblem(given.value("data-year")));
    dataYear = *edition;
  }

  float birthYear = 0.0F;
  float currentYear = 0.0F;
  float ratePercent = 0.0F;
  for (const auto& [name, into] :
       {std::pair<const char*, float*>{"born", &birthYear}, {"year", &currentYear}, {"rate", &ratePercent}})
    if (const auto problem = given.readNumber(name, *into)) return fail(*problem);
  // The names as the screen's lines would hold them typed.
  const std::string lastName = typedCp437(given.value("last-name"));
  const std::string firstName = typedCp437(given.value("first-name"));
  if (lastName.empty()) return fail("the last name has no character the program can hold");

  // As the screen refuses it; the screen then keeps the rate stored before, which a command has not.
  if (!inflationRateAccepted(ratePercent))
    return fail("The inflation rate must be greater than -100 percent.");

  // The answers as the name entry of the PERSONAL DATA screen takes them, the rate as the answer to
  // its question.
  EnteredPersonalData state =
      enterPersonalDataAtOnce(lastName, firstName, birthYear, currentYear, ratePercent, dataYear);
  if (state.rateDropped)
    std::cerr << "benefits report: note: the current year is the data year " << dataYear
              << ", so the inflation rate is not used\n";
  if (!personalDataInRange(state.personal))
    return fail("You have entered data which is out of range: the year of birth must lie in " +
                std::to_string(MIN_BIRTH_YEAR) + "-" + std::to_string(MAX_BIRTH_YEAR) +
                ", the current year in " + std::to_string(dataYear) + "-" + std::to_string(MAX_CURRENT_YEAR) +
                ".");

  // A path given with --wages is the system's own; the one the last name names is a screen name
  // (and its messages are in the screen's code page).
  const bool pathGiven = given.has("wages");
  const std::string wagesFile =
      pathGiven ? given.value("wages") : files::diskFileName(state.personal.wageFileName);
  WageTable wages;
  const WageFileResult loaded =
      pathGiven ? loadWageFileAtPath(wagesFile, wages) : loadWageFile(state.personal.wageFileName, wages);
  if (!loaded.ok) return fail(pathGiven ? loaded.error : cp437ForOutput(loaded.error));

  const std::optional<BenefitComputation> computation = computeBenefit(state.personal, wages, state.tables);
  if (!computation) return fail("You have entered data which is out of range.");
  if (computation->result.monthlyBenefit == 0.0F)
    return fail(wagesFile +
                " gives no benefit: You must enter your wages data before you can calculate your "
                "benefit payments.");

  if (given.has("json")) {
    std::cout << reportJson(state, cp437ForOutput(kit::upperCased(lastName)),
                            cp437ForOutput(kit::upperCased(firstName)), wagesFile, wages, *computation)
                     .dump(2)
              << '\n';
  } else {
    for (const std::string& line : benefitReportLines(state.personal, computation->result, wages))
      std::cout << cp437ForOutput(line) << '\n';
  }
  return std::cout.flush() ? commandline::EXIT_OK : commandline::EXIT_FAILED;
}

}  // namespace benefits
