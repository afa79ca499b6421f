// benefits report and the interactive program in an edition after 1992: --data-year, the report
// equal to PRINT Report's file, and the starting ages in the JSON.
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/core/editions/published_series.hpp"
#include "command_run.hpp"
#include "tests/commands/benefits_command_run.hpp"
#include "tests/support/ssa_case_a.hpp"

namespace benefits {
namespace {

using test_support::InTemporaryDirectory;
using test_support::returnsBeforeScriptEnds;
using test_support::ScriptedRun;

using kit::charKey;
using test_support::CommandRun;

// Drops a CR only when an LF follows, so "a\r\nb" becomes "a\nb" while a lone CR, or one at the
// end of the text, stays and still shows up as a difference. The bound i + 1 < size keeps the
// look-ahead inside the string.
std::string withLf(const std::string& crlf) {
  std::string out;
  for (std::size_t i = 0; i < crlf.size(); ++i)
    if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n')) out += crlf[i];
  return out;
}

// SSA's 2026 Case A: born 1964, these earnings 1986-2025.
void saveCaseA() {
  WageTable wages;
  testing::addCaseAEarnings(wages);
  // ASSERT_TRUE leaves only this helper when it fails: the failure is recorded, but the calling
  // test runs on without its wages. The tests that use the file name it, or pass the last name
  // Public, so the two have to stay in step.
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
}

// Ends in a bare --data-year, so a caller must append the year before anything else, or cut the
// last element off. Tests also overwrite element 6, the value of --born; adding an option ahead of
// it would shift that index.
const std::vector<std::string> CASE_A = {"report", "--last-name", "Public", "--first-name", "Jane",
                                         "--born", "1964",        "--year", "2026",         "--data-year"};

// Adds nothing to its base; it gives the suite its name and its working directory. The tests write
// PUBLIC.WAG and PUBLIC.PRN by bare name, so they depend on that directory.
class BenefitsEditions : public InTemporaryDirectory {};

TEST_F(BenefitsEditions, CaseAInJsonGivesSsasFiguresAndTheStartingAges) {
  // The figures can be followed by hand: 90 % of 1286 is 1157.40, 32 % of the 4539 between 1286
  // and 5825 is 1452.48, together 2609.88. Cut to the dime that is the PIA 2609.8, and cut to the
  // dollar the benefit 2609.
  saveCaseA();
  std::vector<std::string> args = CASE_A;
  args.insert(args.end(), {"2026", "--json"});
  const CommandRun run = benefitsCommand(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["data_year"], 2026);
  EXPECT_EQ(j["aime"], 5825);
  EXPECT_EQ(j["pia"], 2609.8);
  EXPECT_EQ(j["benefit"], 2609);
  EXPECT_EQ(j["first_bend_point"], 1286);
  EXPECT_EQ(j["second_bend_point"], 7749);
  const auto& ages = j["claiming_ages"];
  ASSERT_EQ(ages.size(), 9U);
  // The row is compared as a whole object, so a key added, dropped or renamed fails here too.
  // Sixty months early takes 30 % off: 2609.8 * 0.70 = 1826.86, paid as 1826. The 160 credits are
  // 40 years of wages at four a year.
  EXPECT_EQ(ages[0],
            nlohmann::json::parse(
                R"({"age": 62, "year": 2026, "month": 1, "months_from_normal_age": -60, "insured": true,
                    "credits": 160, "credits_needed": 40, "monthly_benefit": 1826,
                    "monthly_benefit_current_dollars": 1826, "monthly_benefit_from_january": null,
                    "monthly_benefit_from_january_current_dollars": null, "works_after_start": false,
                    "withheld_first_year": null, "monthly_benefit_at_full_age": null,
                    "monthly_benefit_at_full_age_current_dollars": null})"));
  // Row i is the start at age 62 + i, so the nine rows run from 62 (-60 months) through 67 (0) to
  // 70 (+36). The index is cast to int before the arithmetic; in size_t, -60 would wrap to a huge
  // number.
  for (std::size_t i = 0; i < ages.size(); ++i) {
    EXPECT_EQ(ages[i]["age"], 62 + static_cast<int>(i));
    EXPECT_EQ(ages[i]["year"], 2026 + static_cast<int>(i));
    EXPECT_EQ(ages[i]["months_from_normal_age"], -60 + 12 * static_cast<int>(i));
  }
  // At the normal age (67, 2031) the PIA itself: no increase at the rate 0, no wage after 2025.
  EXPECT_EQ(ages[5]["monthly_benefit"], 2609);
}

// Runs the same person through the screens and through the command line, then compares the two:
// the text byte for byte once line ends are equal, then the JSON with the result the screens left
// in memory.
TEST_F(BenefitsEditions, ReportIsWhatPrintReportWritesInEveryKindOfEdition) {
  saveCaseA();
  struct Case {
    int edition;
    // Held as the text that is typed or passed. An empty rate types 0 on the screen but leaves
    // --rate off the command line, so such a case also proves that the omitted option means 0.
    std::string born, year, rate;
    // The dated cases need it because --born gets 1964-01-15 where the screen is given 1/15/1964.
    // Left empty, the screen gets born itself.
    std::string typedBorn;  // as PERSONAL DATA takes it, when not the same
  };
  // The table varies the edition, a current year equal to or later than it, and rates that are
  // absent, positive, fractional and negative. A birth on January 1, 1960 also puts the day before
  // the birthday in another year than the birthday.
  const Case cases[] = {{2026, "1964", "2026", "", ""},
                        {2026, "1960", "2031", "3", ""},
                        {2010, "1950", "2012", "2.5", ""},
                        // Born 1931: insured by the wages of 1986-1995, before the normal age in 1996.
                        {1993, "1931", "1993", "", ""},
                        {2000, "1980", "2050", "-2", ""},
                        {2026, "1964-01-15", "2026", "3", "1/15/1964"},
                        {2026, "1966-07-19", "2027", "", "7/19/1966"},
                        {2026, "1960-01-01", "2026", "2", "1/1/1960"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + " " + c.born + " " + c.year + " " + c.rate);
    ScriptedRun r;
    // Set before the questions are asked, because the edition decides whether the rate is among
    // them; the scripted lines below would otherwise be out of step.
    r.program.personal.dataYear = c.edition;
    // The script is consumed in the order the screen asks: last name, first name, birth, current
    // year, then the rate.
    r.dev.line("Public").line("Jane").line(c.typedBorn.empty() ? c.born : c.typedBorn).line(c.year);
    r.dev.line(c.rate.empty() ? "0" : c.rate);  // asked in every edition after 1992
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { enterPersonalData(r.program); }));
    r.dev.enter();
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
    // The result, then the pages of the table of starting ages: as many keys as CALCULATE waits for.
    int keys = 1;
    // Finds the number of keys by trial, from 1 to 7, since it depends on how many pages a case
    // fills. If none of these is enough the loop ends with keys at 8, and the assertion on the
    // real run below decides.
    for (; keys < 8; ++keys) {
      // Each trial has a fresh program holding copies of the inputs, so a run that breaks off for
      // want of keys leaves r as it was.
      ScriptedRun probe;
      probe.program.personal = r.program.personal;
      probe.program.wages = r.program.wages;
      probe.program.tables = r.program.tables;
      for (int k = 0; k < keys; ++k)
        probe.dev.key(charKey(' '));
      if (returnsBeforeScriptEnds([&] { calculateBenefit(probe.program); })) break;
    }
    // Exactly the number found goes to the real run. A surplus key would stay in the script and be
    // taken by the print question that follows.
    for (int k = 0; k < keys; ++k)
      r.dev.key(charKey(' '));
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
    // Rules out two paths agreeing on nothing. It also guards the JSON check below: a benefit of
    // null, as an uninsured worker gets, would make get<float>() throw.
    ASSERT_NE(r.program.result.monthlyBenefit, 0.0F);
    r.dev.line("Y");
    // The cases share one file name, so the report of the case before has to go first; otherwise a
    // print that wrote nothing would be compared with old text.
    std::filesystem::remove("PUBLIC.PRN");
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));

    std::vector<std::string> args = {
        "report", "--last-name", "Public",      "--first-name",           "Jane", "--born", c.born,
        "--year", c.year,        "--data-year", std::to_string(c.edition)};
    if (!c.rate.empty()) args.insert(args.end(), {"--rate", c.rate});
    const CommandRun text = benefitsCommand(args);
    ASSERT_EQ(text.status, 0) << text.err;
    // The printed file ends its lines with CR LF and the command with LF alone; that is the one
    // difference allowed between them.
    EXPECT_EQ(text.out, withLf(fileBytes("PUBLIC.PRN")));
    EXPECT_NE(text.out.find("This report uses the program version dated  " + std::to_string(c.edition) + " "),
              std::string::npos);

    args.emplace_back("--json");
    const auto j = nlohmann::json::parse(benefitsCommand(args).out);
    // Read back as float because the result is held as float; the JSON number is a double, and a
    // fraction that float rounds would not compare equal to it.
    EXPECT_EQ(j["benefit"].get<float>(), r.program.result.monthlyBenefit);
    const ClaimingAges& ages = r.program.result.claimingAges;
    // An ASSERT, not an EXPECT, because the loop below indexes the JSON rows by the screen's
    // count.
    ASSERT_EQ(j["claiming_ages"].size(), static_cast<std::size_t>(ages.count));
    for (int i = 0; i < ages.count; ++i) {
      const ClaimingAge& a = ages.ages[static_cast<std::size_t>(i)];
      const auto& row = j["claiming_ages"][static_cast<std::size_t>(i)];
      EXPECT_EQ(row["insured"], a.insured);
      EXPECT_EQ(row["month"], a.month);
      // An uninsured start has a row of its own with null as its amount, so a reader of the JSON
      // can't mistake it for a benefit of 0.
      if (a.insured)
        EXPECT_EQ(row["monthly_benefit"], a.monthlyBenefit);
      else
        EXPECT_TRUE(row["monthly_benefit"].is_null());
    }
  }
}

// Five years at $60,000 are 20 of the 40 credits: the report and the JSON say so in words, with
// no amount; future earnings at the last year's amount make the worker insured from some start.
// The range 1918-1980 is checked on the year that counts, that of the day before the birthday:
// January 1, 1981 is born in 1980, January 1, 1918 in 1917; report and couple alike.
TEST_F(BenefitsEditions, TheYearOfBirthThatCountsIsTheOneChecked) {
  saveCaseA();
  struct Case {
    std::string born;
    int status;
    // Without the command's name: report and couple each put their own prefix before the same
    // sentence, and the checks below add it.
    const char* error;
  };
  const Case cases[] = {
      {"1981-01-01", 0, ""},
      {"1918-01-02", 0, ""},
      {"1918-01-01", 1,
       "--born 1918-01-01: counts as born in 1917 (the day before the birthday); the program computes "
       "benefits for years of birth 1918 to 1980\n"},
      {"1981-01-02", 1, "--born 1981-01-02: the program computes benefits for years of birth 1918 to 1980\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born);
    const CommandRun report = benefitsCommand({"report", "--last-name", "Public", "--first-name", "Jane",
                                               "--born", c.born, "--year", "2026", "--data-year", "2026"});
    EXPECT_EQ(report.status, c.status) << report.err;
    // This test never writes OTHER.WAG. For a refused birth the expected error is still the one
    // about --born and nothing else, so the year must be checked before that file can matter. For
    // an accepted birth the result of couple is not looked at.
    const CommandRun couple =
        benefitsCommand({"couple", "--wages", "PUBLIC.WAG", "--born", c.born, "--spouse-wages", "OTHER.WAG",
                         "--spouse-born", "1964", "--data-year", "2026"});
    if (c.status == 0) {
      EXPECT_EQ(report.err, "");
      continue;
    }
    EXPECT_EQ(report.err, "benefits report: " + std::string(c.error));
    EXPECT_EQ(couple.status, c.status);
    EXPECT_EQ(couple.err, "benefits couple: " + std::string(c.error));
  }
}

// The README's example (born July 4, 1961, 2.5 %, the last year's earnings assumed) for a worker
// at the taxable maximum 1983-2023: by hand the row at 67 (July 2028) is $4,206 of its month and
// $4,206 / 1.025^2 = $4,003 of 2026, and the headline is that figure, said to be it; the PIA with
// the increases to 2025 alone ($4,004.00) was the headline before, a dollar off its own table.
TEST_F(BenefitsEditions, TheHeadlineIsTheNormalAgeRowInTheCurrentYearsDollars) {
  // The wages stop at 2023 while the current year is 2026, so --future-earnings last fills the
  // years that follow with the 2023 amount. Without it the figures expected below would not come
  // out.
  WageTable wages;
  for (int y = 1983; y <= 2023; ++y)
    wages[y] = static_cast<float>(publishedYear(y).taxableMaximum);
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
  const std::vector<std::string> args = {
      "report", "--last-name", "Public",      "--first-name", "Jane",   "--born", "1961-07-04",
      "--year", "2026",        "--data-year", "2026",         "--rate", "2.5",    "--future-earnings",
      "last"};
  const CommandRun text = benefitsCommand(args);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Social Security Monthly Benefit Payment for insured = $ 4003 \n"
                          "(the start at the normal age, 67, in 2026 dollars: the row at 67 below)\n"),
            std::string::npos)
      << text.out;
  // The first amount is in dollars of the starting year, the second in dollars of 2026, two years
  // of 2.5 % apart. The second has to equal the headline above it.
  EXPECT_NE(text.out.find("Starting at age 67 in July 2028 (at the normal age):      $    4206   $    4003"),
            std::string::npos)
      << text.out;
  std::vector<std::string> json = args;
  json.emplace_back("--json");
  // The JSON is checked against the same figure three ways: the headline, the words and month that
  // say which start it is, and row 5, which is 62 + 5 = 67.
  const auto j = nlohmann::json::parse(benefitsCommand(json).out);
  EXPECT_EQ(j["benefit"], 4003);
  EXPECT_EQ(j["benefit_is"], "the start in the normal retirement month, in the current year's dollars");
  EXPECT_EQ(j["benefit_start"], (nlohmann::json{{"year", 2028}, {"month", 7}}));
  EXPECT_EQ(j["claiming_ages"][5]["monthly_benefit_current_dollars"], 4003);
}

TEST_F(BenefitsEditions, AWorkerWhoIsNotInsuredGetsWordsNotAnAmount) {
  // Five years at four credits each give 20, half of the 40 needed, and no wages follow 2004.
  WageTable wages;
  for (int y = 2000; y <= 2004; ++y)
    wages[y] = 60'000.0F;
  ASSERT_TRUE(saveWageFile("PUBLIC.WAG", wages).ok());
  const std::vector<std::string> args = {"report", "--last-name", "Public",     "--first-name",
                                         "Jane",   "--born",      "1966-07-19", "--year",
                                         "2026",   "--data-year", "2026"};
  const CommandRun text = benefitsCommand(args);
  ASSERT_EQ(text.status, 0) << text.err;
  // Born on July 19, the worker is 62 for a whole month first in August 2028, hence month 8 in the
  // JSON below. From there to July 2033, the month of turning 67, are 59 months, not 60.
  EXPECT_NE(text.out.find("Starting at age 62 in August 2028 (59 months early):      not insured"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("not insured: 20 of the 40 credits needed; Social Security"), std::string::npos);
  EXPECT_EQ(text.out.find("$"), text.out.find("$ ")) << "no amount but the wage table's";
  std::vector<std::string> json = args;
  json.emplace_back("--json");
  const auto j = nlohmann::json::parse(benefitsCommand(json).out);
  // The benefit is null, not 0, and the reason stands under its own key in the same words as the
  // text report.
  EXPECT_TRUE(j["benefit"].is_null());
  EXPECT_EQ(
      j["not_insured"],
      "not insured: 20 of the 40 credits needed; Social Security pays no retirement benefit on this record");
  EXPECT_EQ(j["credits"], 20);
  EXPECT_EQ(j["credits_needed"], 40);
  EXPECT_EQ(j["future_earnings"]["assumed"], "none");
  EXPECT_EQ(j["claiming_ages"][0]["month"], 8);
  EXPECT_FALSE(j["claiming_ages"][0]["insured"]);
  json.insert(json.end(), {"--future-earnings", "last"});
  const auto assumed = nlohmann::json::parse(benefitsCommand(json).out);
  EXPECT_EQ(assumed["future_earnings"]["yearly"], 60000);
  // Twenty more credits take five more years. The years 2026 to 2028 alone could add 12 at most,
  // so the assumed earnings must also fill years between 2004 and the current one.
  EXPECT_TRUE(assumed["claiming_ages"][0]["insured"]);
}

TEST_F(BenefitsEditions, FutureEarningsAndDatesAreReadOrRefused) {
  saveCaseA();
  std::vector<std::string> args = CASE_A;
  args.emplace_back("2026");
  // A word is no number (2); dollars below 0 are a number out of range (1).
  for (const auto& [bad, status] :
       {std::pair<std::vector<std::string>, int>{{"--future-earnings", "lots"}, 2},
        {{"--future-earnings", "-5"}, 1}}) {
    std::vector<std::string> with = args;
    with.insert(with.end(), bad.begin(), bad.end());
    const CommandRun run = benefitsCommand(with);
    EXPECT_EQ(run.status, status) << bad[1];
    EXPECT_NE(run.err.find("--future-earnings"), std::string::npos) << run.err;
  }
  // February 30 has the right form but is no day of the calendar. It counts as unreadable (2), not
  // as out of range (1).
  std::vector<std::string> dated = args;
  dated[6] = "1964-02-30";
  const CommandRun run = benefitsCommand(dated);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("a calendar date"), std::string::npos) << run.err;
  // The 1992 edition takes neither a date of birth nor future earnings, and says so.
  std::vector<std::string> in1992 = CASE_A;
  // Built again from CASE_A, because args already carries 2026 as its data year.
  in1992.emplace_back("1992");
  std::vector<std::string> withFuture = in1992;
  withFuture.insert(withFuture.end(), {"--future-earnings", "last"});
  std::vector<std::string> withDate = in1992;
  withDate[6] = "1964-01-15";
  // std::pair deduces const char* from both literals although their lengths differ, which lets the
  // two pairs share one list.
  for (const auto& [refused, reason] :
       {std::pair{withFuture, "--future-earnings counts in the editions after 1992"},
        std::pair{withDate, "--born 1964-01-15: a date of birth counts in the editions after 1992"}}) {
    const CommandRun r = benefitsCommand(refused);
    EXPECT_EQ(r.status, 1);  // well formed, but not taken by this edition
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
  }
  // The amount is now the last element, which is why the cases below replace it through
  // args.back().
  args.insert(args.end(), {"--future-earnings", "60000"});
  const CommandRun text = benefitsCommand(args);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Earnings after 2025, the last year in the file: $60,000 a year assumed"),
            std::string::npos)
      << text.out;
  // Cents are counted, and said in the text as the JSON gives them.
  args.back() = "1000.5";
  const CommandRun cents = benefitsCommand(args);
  EXPECT_NE(cents.out.find("in the file: $1,000.50 a year assumed"), std::string::npos) << cents.out;
  // The zero before the 5 must survive: 1000.05 has to read $1,000.05, where 1000.5 reads
  // $1,000.50.
  args.back() = "1000.05";
  EXPECT_NE(benefitsCommand(args).out.find("in the file: $1,000.05 a year assumed"), std::string::npos);
  args.emplace_back("--json");
  // With --json appended the amount is no longer last but second from the end.
  args[args.size() - 2] = "1000.5";
  EXPECT_EQ(nlohmann::json::parse(benefitsCommand(args).out)["future_earnings"]["yearly"], 1000.5);
}

// The screens' M/D/YYYY is the month first, as --help says: 04/07/1964 is April 7, as 1964-04-07.
TEST_F(BenefitsEditions, BornTakesTheScreensDateWithTheMonthFirst) {
  saveCaseA();
  std::vector<std::string> args = CASE_A;
  args.insert(args.end(), {"2026", "--json"});
  args[6] = "04/07/1964";
  const CommandRun run = benefitsCommand(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["born"],
            nlohmann::json({{"year", 1964}, {"month", 4}, {"day", 7}}));
  // The same day in the other form must give the same output to the byte, not just the same birth
  // date.
  args[6] = "1964-04-07";
  EXPECT_EQ(benefitsCommand(args).out, run.out);
  EXPECT_NE(benefitsCommand({"report", "--help"}).out.find("YYYY-MM-DD or M/D/YYYY"), std::string::npos);
}

TEST_F(BenefitsEditions, TheDefaultIsTheNewestEditionAnd1992IsTheOriginal) {
  saveCaseA();
  // CASE_A without its trailing --data-year, so the first run below names no edition at all.
  const std::vector<std::string> plain(CASE_A.begin(), CASE_A.end() - 1);
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    std::vector<std::string> args = plain;
    if (json) args.emplace_back("--json");
    std::vector<std::string> newest = args;
    newest.insert(newest.end(), {"--data-year", "2026"});
    const CommandRun byDefault = benefitsCommand(args);
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    // The default is pinned by comparing whole outputs with an explicit 2026. A change of the
    // default edition has to change the year here and in the JSON check below.
    EXPECT_EQ(byDefault.out, benefitsCommand(newest).out);
    std::vector<std::string> original = args;
    original.insert(original.end(), {"--data-year", "1992"});
    const CommandRun in1992 = benefitsCommand(original);
    ASSERT_EQ(in1992.status, 0) << in1992.err;
    // The starting ages tell the editions apart: they are in the default output in both forms and
    // absent from 1992 in both.
    if (json) {
      EXPECT_EQ(nlohmann::json::parse(byDefault.out)["data_year"], 2026);
      EXPECT_TRUE(nlohmann::json::parse(byDefault.out).contains("claiming_ages"));
      EXPECT_FALSE(nlohmann::json::parse(in1992.out).contains("claiming_ages"));
    } else {
      EXPECT_NE(byDefault.out.find("Starting at age"), std::string::npos);
      EXPECT_EQ(in1992.out.find("Starting at age"), std::string::npos);
      EXPECT_NE(in1992.out.find("program version dated  1992"), std::string::npos);
    }
  }
}

TEST_F(BenefitsEditions, ADataYearOutsideTheEditionsIsRefusedNamingTheRange) {
  saveCaseA();
  // A year outside the editions is out of range (1); what is no year cannot be read (2).
  for (const auto& [bad, status] : {std::pair<const char*, int>{"1991", 1},
                                    {"2027", 1},
                                    {"nineteen", 2},
                                    {"2026.0", 2},
                                    {"", 2},
                                    {"+2026", 2},
                                    {"02026", 2}}) {
    SCOPED_TRACE(bad);
    std::vector<std::string> args = CASE_A;
    args.emplace_back(bad);
    const CommandRun run = benefitsCommand(args);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("the data years run from 1992 to 2026"), std::string::npos) << run.err;
  }
  // The current year runs from the edition.
  std::vector<std::string> early = {"report", "--last-name", "Public", "--first-name", "Jane", "--born",
                                    "1964",   "--year",      "2025",   "--data-year",  "2026"};
  const CommandRun run = benefitsCommand(early);
  // A year before the edition is raised to it, as the screen raises it.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("The current year is                         2026 "), std::string::npos) << run.out;
}

// Uses plain TEST because it neither reads nor writes wage files. It calls the argument reader
// directly, so no interactive program has to be run.
TEST(BenefitsEditionOption, StartsTheInteractiveProgramOnlyAlone) {
  struct Case {
    std::vector<std::string> args;
    // At most one of the two optionals is set in a case: a year to start the program with, or a
    // status to leave with. Both empty means the arguments are not for the interactive start, as
    // when report or --help comes first.
    std::optional<int> dataYear;
    std::optional<int> exitStatus;
  };
  const Case cases[] = {
      {{"--data-year", "2026"}, 2026, std::nullopt},
      {{"--data-year=1999"}, 1999, std::nullopt},
      {{"--data-year", "1992"}, 1992, std::nullopt},
      {{"--data-year", "2027"}, std::nullopt, 1},
      {{"--data-year", "20x7"}, std::nullopt, 2},
      {{"--data-year"}, std::nullopt, 2},
      {{"--data-year", "2026", "report"}, std::nullopt, 2},
      {{"report", "--data-year", "2026"}, std::nullopt, std::nullopt},
      {{"--help"}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // readInteractiveStart takes arguments as main does, so the program's name goes in front and
    // the case's own begin at args[1].
    args.insert(args.begin(), "benefits");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change between here and the
    // call. The closing nullptr is not counted, and args.size() is passed as the count.
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    const InteractiveStart start = readInteractiveStart(static_cast<int>(args.size()), argv.data());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.dataYear, c.dataYear) << args[1];
    EXPECT_EQ(start.exitStatus, c.exitStatus) << args[1];
    // A message is expected exactly when there is an exit status; a valid year and arguments left
    // to the commands must both stay silent.
    EXPECT_EQ(err.empty(), !c.exitStatus) << err;
  }
  // The value echoed as every message echoes the command line: no escape sequence reaches the
  // terminal.
  for (std::string arg : {std::string("--data-year=\x1b]0;x\x07"), std::string("--data-year")}) {
    std::string value = "\x1b]0;x\x07";
    std::vector<char*> argv = {const_cast<char*>("benefits"), arg.data()};
    if (arg == "--data-year") argv.push_back(value.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    // One less than the vector's size, for the nullptr: 2 with the joined form, 3 with the
    // separate one.
    const InteractiveStart start = readInteractiveStart(static_cast<int>(argv.size()) - 1, argv.data());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.exitStatus, 2);
    // The control bytes 1b and 07 come back as the visible text \x1b and \x07, and both spellings
    // yield the same message to the letter.
    EXPECT_EQ(err,
              "benefits: --data-year \"\\x1b]0;x\\x07\" is not an edition: the data years run from 1992 to "
              "2026 (see benefits --help)\n");
  }
  const CommandRun help = benefitsCommand({"--help"});
  EXPECT_NE(help.out.find("usage: benefits [--data-year YEAR]"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("[--data-year YEAR] [--json]"), std::string::npos);
}

}  // namespace
}  // namespace benefits
