// benefits report: CALCULATE and PRINT Report from the shell, as text or as JSON.
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "benefits/commands/commands.hpp"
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

Json reportJson(const EnteredPersonalData& state, const std::string& lastName, const std::string& firstName,
                const std::string& wagesFile, const WageTable& wages, const BenefitComputation& c) {
  const PersonalData& p = state.personal;
  const BenefitResult& r = c.result;
  Json json;
  json["benefit"] = commandline::jsonNumber(r.monthlyBenefit);
  json["normal_retirement_age"] = commandline::jsonNumber(r.normalRetirementAge);
  json["aime"] = commandline::jsonNumber(r.aime);
  json["pia"] = commandline::jsonNumber(r.pia);
  json["pia_before_truncation"] = commandline::jsonNumber(c.piaBeforeTruncation);
  json["cost_of_living_factor"] = commandline::jsonNumber(c.colaProduct);
  json["personal_data"] = {
      {"last_name", lastName},
      {"first_name", firstName},
      {"full_name", cp437ForOutput(p.fullName)},
      {"birth_year", commandline::jsonNumber(p.birthYear)},
      {"current_year", commandline::jsonNumber(p.currentYear)},
      {"inflation_rate_percent",
       commandline::jsonNumber(static_cast<float>(static_cast<long double>(p.inflationRate) * 100.0L))},
      {"wage_file", wagesFile}};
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
      {"last-name", true}, {"first-name", true}, {"born", true}, {"year", true},
      {"rate", true},      {"wages", true},      {"json", false}};
  const commandline::OptionsOnly read = commandline::readOptionsOnly("benefits", self, argc, argv, accepted);
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.missing({"last-name", "first-name", "born", "year"}))
    return commandline::usageError("benefits", self, *problem);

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
      enterPersonalDataAtOnce(lastName, firstName, birthYear, currentYear, ratePercent);
  if (state.rateDropped)
    std::cerr << "benefits report: note: the current year is the data year " << DATA_YEAR
              << ", so the inflation rate is not used\n";
  if (!personalDataInRange(state.personal))
    return fail("You have entered data which is out of range: the year of birth must lie in " +
                std::to_string(MIN_BIRTH_YEAR) + "-" + std::to_string(MAX_BIRTH_YEAR) +
                ", the current year in " + std::to_string(DATA_YEAR) + "-" +
                std::to_string(MAX_CURRENT_YEAR) + ".");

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
