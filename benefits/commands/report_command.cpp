// benefits report: CALCULATE and PRINT Report from the shell, as text or as JSON.
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/program.hpp"
#include "benefits/wage_backup.hpp"
#include "numbers/number_parse.hpp"
#include "screen/page.hpp"

namespace benefits {
namespace {

using Json = nlohmann::ordered_json;

constexpr float FIRST_CURRENT_YEAR = static_cast<float>(DATA_YEAR);

// A float as JSON shows it: its shortest decimal form, not the longer one of the double it widens to.
double shortest(float x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  double value = 0;
  std::from_chars(text, written.ptr, value);
  return value;
}

int fail(const std::string& message) {
  std::cerr << "benefits report: " << message << '\n';
  return commandline::EXIT_FAILED;
}

Json reportJson(const ScreenState& state, const std::string& lastName, const std::string& firstName,
                const std::string& wagesFile, const WageTable& wages, const BenefitComputation& c) {
  const PersonalData& p = state.personal;
  const BenefitResult& r = c.result;
  Json json;
  json["benefit"] = shortest(r.monthlyBenefit);
  json["normal_retirement_age"] = shortest(r.normalRetirementAge);
  json["aime"] = shortest(r.aime);
  json["pia"] = shortest(r.pia);
  json["pia_before_truncation"] = shortest(c.piaBeforeTruncation);
  json["cost_of_living_factor"] = shortest(c.colaProduct);
  json["personal_data"] = {{"last_name", lastName},
                           {"first_name", firstName},
                           {"full_name", cp437ForOutput(p.fullName)},
                           {"birth_year", shortest(p.birthYear)},
                           {"current_year", shortest(p.currentYear)},
                           {"inflation_rate_percent",
                            shortest(static_cast<float>(static_cast<long double>(p.inflationRate) * 100.0L))},
                           {"wage_file", wagesFile}};
  json["data_year"] = DATA_YEAR;
  json["elapsed_years"] = shortest(r.elapsedYears);
  json["computation_years"] = shortest(r.computationYears);
  json["computation_months"] = shortest(r.computationMonths);
  json["first_year_after_retirement"] = shortest(c.firstYearAfterRetirement);
  json["eligibility_year"] = shortest(c.eligibilityYear);
  json["first_bend_point"] = shortest(c.firstBendPoint);
  json["second_bend_point"] =
      shortest(static_cast<float>(static_cast<long double>(c.firstBendPoint) + c.secondBandWidth));

  // The series as the computation counts them: capped at the ceiling, nothing from year Z on,
  // indexed to the year the earner turns 60.
  YearSeries indexed;
  Json years = Json::array();
  const auto z = static_cast<int>(c.firstYearAfterRetirement);
  for (int y = 1951; y <= LAST_TABLE_YEAR; ++y) {
    float capped = 0.0F;
    if (y < z) capped = wages[y] >= state.tables.ficaCeiling[y] ? state.tables.ficaCeiling[y] : wages[y];
    indexed[y] = static_cast<float>(static_cast<long double>(capped) * state.tables.indexFactor[y]);
  }
  const BestYears best = selectBestYears(indexed, r.computationYears);
  std::map<int, bool> counted;
  for (int i = 0; i < best.count; ++i)
    counted[best.years[static_cast<std::size_t>(i)]] = true;
  for (int y = 1951; y <= LAST_TABLE_YEAR; ++y) {
    float capped = 0.0F;
    if (y < z) capped = wages[y] >= state.tables.ficaCeiling[y] ? state.tables.ficaCeiling[y] : wages[y];
    years.push_back({{"year", y},
                     {"wage", shortest(wages[y])},
                     {"fica_ceiling", shortest(state.tables.ficaCeiling[y])},
                     {"capped_wage", shortest(capped)},
                     {"index_factor", shortest(state.tables.indexFactor[y])},
                     {"indexed_wage", shortest(indexed[y])},
                     {"among_best_years", counted.contains(y) && indexed[y] > 0.0F}});
  }
  json["years"] = std::move(years);
  return json;
}

}  // namespace

ScreenState personalDataAsScreen(const ReportRequest& request) {
  ScreenState s;
  PersonalData& p = s.personal;
  const std::string last = kit::upperCased(typedCp437(request.lastName));
  const std::string first = kit::upperCased(typedCp437(request.firstName));
  p.fullName = first + " " + last;
  p.wageFileName = makeWageFileName(last);
  p.birthYear = request.birthYear;
  p.currentYear = request.currentYear;
  if (p.currentYear < FIRST_CURRENT_YEAR) p.currentYear = FIRST_CURRENT_YEAR;
  // The rate is asked only for a current year after the data year, and dropped for one the screen
  // shows as the data year.
  if (p.currentYear > FIRST_CURRENT_YEAR)
    p.inflationRate = static_cast<float>(static_cast<long double>(request.ratePercent) / 100.0L);
  if (std::trunc(p.currentYear) == FIRST_CURRENT_YEAR) p.inflationRate = 0.0F;
  s.rateDropped = request.ratePercent != 0.0F && p.inflationRate == 0.0F;
  buildBenefitTables(s.tables, p);
  // The menu shown before CALCULATE truncates both years (the tables keep what was typed).
  p.currentYear = std::trunc(p.currentYear);
  p.birthYear = std::trunc(p.birthYear);
  return s;
}

int runReport(const commandline::Command& self, int argc, char** argv) {
  static constexpr commandline::OptionSpec specs[] = {
      {"last-name", true}, {"first-name", true}, {"born", true}, {"year", true},
      {"rate", true},      {"wages", true},      {"json", false}};
  const commandline::ParsedOptions parsed = commandline::parseOptions("benefits", self, argc, argv, specs);
  if (!parsed.ok) return commandline::EXIT_USAGE;
  if (parsed.help) return commandline::EXIT_OK;
  if (!parsed.operands.empty())
    return commandline::usageError("benefits", self,
                                   "unexpected argument \"" + parsed.operands.front() + "\"");
  std::map<std::string, std::string> given;
  for (const auto& [name, value] : parsed.options)
    given[name] = value;
  for (const char* required : {"last-name", "first-name", "born", "year"})
    if (!given.contains(required))
      return commandline::usageError("benefits", self, std::string("--") + required + " is missing");

  ReportRequest request;
  request.lastName = given["last-name"];
  request.firstName = given["first-name"];
  const auto number = [&given](const char* name, float& into) -> std::optional<std::string> {
    if (!given.contains(name)) return std::nullopt;
    const numbers::StrictNumber n = numbers::parseStrictNumber(given[name]);
    if (n.status == numbers::NumberStatus::Ok) {
      into = n.value;
      return std::nullopt;
    }
    return std::string("--") + name + " \"" + given[name] + "\" is " +
           (n.status == numbers::NumberStatus::Overflow ? "beyond the range of a number" : "not a number");
  };
  for (const auto& [name, into] : {std::pair<const char*, float*>{"born", &request.birthYear},
                                   {"year", &request.currentYear},
                                   {"rate", &request.ratePercent}})
    if (const auto problem = number(name, *into)) return fail(*problem);
  if (typedCp437(request.lastName).empty())
    return fail("the last name has no character the program can hold");

  ScreenState state = personalDataAsScreen(request);
  if (state.rateDropped)
    std::cerr << "benefits report: note: the current year is the data year " << DATA_YEAR
              << ", so the inflation rate is not used\n";
  if (!personalDataInRange(state.personal))
    return fail("You have entered data which is out of range: the year of birth must lie in " +
                std::to_string(MIN_BIRTH_YEAR) + "-" + std::to_string(MAX_BIRTH_YEAR) +
                ", the current year in " + std::to_string(DATA_YEAR) + "-" +
                std::to_string(MAX_CURRENT_YEAR) + ".");

  const std::string wagesFile =
      given.contains("wages") ? given["wages"] : diskFileName(state.personal.wageFileName);
  WageTable wages;
  if (const WageFileResult loaded = loadWageFile(wagesFile, wages); !loaded.ok) return fail(loaded.error);

  const std::optional<BenefitComputation> computation = computeBenefit(state.personal, wages, state.tables);
  if (!computation) return fail("You have entered data which is out of range.");
  if (computation->result.monthlyBenefit == 0.0F)
    return fail(wagesFile +
                " gives no benefit: You must enter your wages data before you can calculate your "
                "benefit payments.");

  if (given.contains("json")) {
    std::cout << reportJson(state, cp437ForOutput(kit::upperCased(typedCp437(request.lastName))),
                            cp437ForOutput(kit::upperCased(typedCp437(request.firstName))), wagesFile, wages,
                            *computation)
                     .dump(2)
              << '\n';
  } else {
    for (const std::string& line : benefitReportLines(state.personal, computation->result, wages))
      std::cout << cp437ForOutput(line) << '\n';
  }
  return std::cout.flush() ? commandline::EXIT_OK : commandline::EXIT_FAILED;
}

}  // namespace benefits
