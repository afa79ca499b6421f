// benefits import and report, each against the screens doing the same: the PERSONAL DATA screen
// loading the imported file, and CALCULATE with PRINT Report after the same answers.
#include <langinfo.h>
#include <algorithm>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/records/personal_data.hpp"
#include "benefits/core/records/wage_backup.hpp"
#include "command_run.hpp"
#include "commandline/visible_text.hpp"
#include "numbers/number_parse.hpp"
#include "tests/commands/benefits_command_run.hpp"

namespace benefits {
namespace {

using files::diskFileName;
using files::replaceFile;
using kit::charKey;
using test_support::CommandRun;
using test_support::InTemporaryDirectory;
using test_support::returnsBeforeScriptEnds;
using test_support::ScriptedRun;

// The statement most tests import. Its holder is ROSALIND T ABERNETHY, the text statementNamed
// replaces to get other names; expected outputs below rest on its name, its birth date of
// 1961-07-04 and its earnings from 1979 to 1991.
const std::string STATEMENT = std::string(FIXTURES) + "/statement.xml";

// Brings a file with CR LF line ends to the LF line ends of a command's output, so that the two
// can be compared byte for byte. A CR goes only when an LF follows directly: "A\r\nB\r" becomes
// "A\nB\r".
std::string withLf(std::string crlf) {
  std::string out;
  for (std::size_t i = 0; i < crlf.size(); ++i)
    if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n')) out += crlf[i];
  return out;
}

// The name entry of the PERSONAL DATA screen with these answers (the rate only when asked).
void enterOnScreen(ScriptedRun& r, const std::string& last, const std::string& first, const std::string& born,
                   const std::string& year, const std::string& rate) {
  // The answers are queued before the screen runs, in the order of its questions: last name, first
  // name, year of birth, current year.
  r.dev.line(last).line(first).line(born).line(year);
  // A current year of 1992 or earlier brings no question for a rate. A rate queued anyway would be
  // left in the script and be taken as the answer to a later question, so callers with such a year
  // pass "" and it is never queued.
  if (numbers::parseStrictNumber(year).value > 1992.0F) r.dev.line(rate);
  // ASSERT_TRUE needs a function that returns void, and a failure ends this helper, not the test
  // that called it.
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { enterPersonalData(r.program); }));
  r.dev.enter();  // RETURN TO MAIN MENU, after the menu has shown (and truncated) the years
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { showPersonalDataMenu(r.program); }));
}

// Import and report use file names relative to the working folder, so each test that makes files
// runs in a temporary one. Tests that touch no files are plain TESTs.
class BenefitsCommands : public InTemporaryDirectory {};

// Checks import from both sides: the bytes of the file it writes, and the wage table the name
// entry then loads from that file. The nine letters of ABERNETHY give an eight-letter file name,
// ABERNETH.WAG, while the messages and the suggested command keep the whole name.
TEST_F(BenefitsCommands, ImportWritesTheFileThePersonalDataScreenLoads) {
  const CommandRun run = benefitsCommand({"import", STATEMENT});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(
      run.out,
      "Wrote ABERNETH.WAG: 5 years of earnings, 1979 to 1991, and 1 year posted with no earnings.\n"
      "Not yet posted: 2025.\n"
      "Born in 1961: enter this year of birth on the PERSONAL DATA screen, with the last name ABERNETHY.\n"
      "Today's estimate: benefits report --last-name ABERNETHY --first-name ROSALIND --born 1961-07-04 "
      "--year "
      "2026 --data-year 2026\n"
      "It assumes no earnings after 1991 (--future-earnings DOLLARS assumes some).\n"
      "For a married couple, benefits couple adds the spousal and survivor benefits.\n");
  // The expected bytes come from the same statement by way of readStatementFile and
  // formatWageFile. This pins the command to those two functions; it does not check the wage
  // file's format by itself.
  const outcome::Result<Statement> read = readStatementFile(STATEMENT);
  EXPECT_EQ(fileBytes("ABERNETH.WAG"), formatWageFile(read.value().wages));

  ScriptedRun r;
  // Typed in small letters, the name must still lead to ABERNETH.WAG. With 1992 as the current
  // year no rate is asked.
  enterOnScreen(r, "abernethy", "rosalind", "1961", "1992", "");
  EXPECT_EQ(r.program.personal.wageFileName, "ABERNETH.WAG");
  EXPECT_EQ(r.program.wages, read.value().wages);
}

TEST_F(BenefitsCommands, ImportReplacesOnlyWhenAskedAndKeepsTheOldFile) {
  // A name given with --last-name takes the place of the statement's own, so this import makes
  // QUILL.WAG and not ABERNETH.WAG.
  ASSERT_EQ(benefitsCommand({"import", STATEMENT, "--last-name", "Quill"}).status, 0);
  const std::string older = "older bytes\r\n";
  // Bytes that no import would write, so that the checks below can tell the old file from a new
  // one, both in QUILL.WAG after the refusal and in QUILL.BAK after the replacement.
  ASSERT_TRUE(replaceFile("QUILL.WAG", older).ok());

  // "quill" and "Quill" name the same file. Without --replace the command must stop with status 1
  // and leave the file's bytes as they were.
  const CommandRun refused = benefitsCommand({"import", STATEMENT, "--last-name", "quill"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("QUILL.WAG already exists"), std::string::npos) << refused.err;
  EXPECT_EQ(fileBytes("QUILL.WAG"), older);

  // Also covers two other ways to write the arguments: an option before the statement file, and a
  // value joined to its option with "=".
  const CommandRun replaced = benefitsCommand({"import", "--replace", STATEMENT, "--last-name=quill"});
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_NE(replaced.out.find("Wrote QUILL.WAG (the old one is kept as QUILL.BAK)"), std::string::npos);
  EXPECT_EQ(fileBytes("QUILL.BAK"), older);
  EXPECT_EQ(fileBytes("QUILL.WAG"), formatWageFile(readStatementFile(STATEMENT).value().wages));
}

TEST_F(BenefitsCommands, ImportOfBadInputWritesNothing) {
  // A wage file under the name the fixture's statement would give. The first case passes
  // --replace, so a reader that accepted half a statement could overwrite this file, and the check
  // after the loop would show it.
  ASSERT_TRUE(replaceFile("ABERNETH.WAG", "kept\r\n").ok());
  const std::string whole = fileBytes(STATEMENT);
  // The first half of the fixture, which breaks off before its elements are closed. The line
  // number in the error depends on the fixture, so the expected text stops at "line ".
  ASSERT_TRUE(replaceFile("cut.xml", whole.substr(0, whole.size() / 2)).ok());
  // Well-formed and with earnings, but without a name: the only thing that stops this import is
  // that no file name can be made.
  ASSERT_TRUE(replaceFile("noname.xml",
                          "<s><EarningsRecord><Earnings startYear=\"1990\" endYear=\"1990\">"
                          "<FicaEarnings>5</FicaEarnings></Earnings></EarningsRecord></s>")
                  .ok());
  // Status 1 goes with a command that was understood but could not be carried out, status 2 with
  // arguments that are wrong in themselves. In the cases with status 2 a.xml and b.xml do not
  // exist, and the error is still about the arguments.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* error;
  };
  const Case cases[] = {
      {{"import", "cut.xml", "--replace"}, 1, "benefits import: cut.xml, line "},
      {{"import", "missing.xml"}, 1, "benefits import: missing.xml: No such file or directory"},
      {{"import", "noname.xml"}, 1, "noname.xml: the statement gives no name; give one with --last-name"},
      {{"import", "noname.xml", "--last-name", "\x01\x02"}, 1, "--last-name has no character"},
      {{"import"}, 2, "benefits import: no statement file given\nusage: benefits import STATEMENT.xml"},
      {{"import", "a.xml", "b.xml"}, 2, "only one statement file"},
      {{"import", "a.xml", "--last-name"}, 2, "option --last-name needs a value"},
      {{"import", "a.xml", "--frob"}, 2, "unknown option --frob"},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("benefits import: "), 0U) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  EXPECT_EQ(fileBytes("ABERNETH.WAG"), "kept\r\n");
  EXPECT_FALSE(std::filesystem::exists("NONAME.WAG"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("."))
    ++files;
  EXPECT_EQ(files, 3U);  // the three written above, no temporary file left
}

// For each case the same person goes through the screens and through the command. The text report
// must equal the printed file apart from line ends, and the JSON must hold the very floats of the
// screen's result.
TEST_F(BenefitsCommands, ReportIsWhatPrintReportWritesAfterTheSameAnswers) {
  ASSERT_EQ(benefitsCommand({"import", STATEMENT}).status, 0);
  // An empty rate means the screen does not ask for one; the command then gets no --rate either.
  struct Case {
    std::string born, year, rate;
  };
  // Whole years (the command takes no other); a current year raised to the data year; a rate
  // dropped in the data year; a negative rate; fractional rates.
  const Case cases[] = {{"1961", "2026", "3"},   {"1930", "1992", ""},   {"1930", "1995", "4"},
                        {"1950", "1990", ""},    {"1945", "1992", "5"},  {"1980", "2050", "-2"},
                        {"1918", "2000", "0.5"}, {"1959", "2020", "2.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born + " " + c.year + " " + c.rate);
    ScriptedRun r;
    enterOnScreen(r, "Abernethy", "Rosalind", c.born, c.year, c.rate);
    // The key is queued for calculateBenefit, which would otherwise find the script at its end.
    r.dev.key(charKey(' '));
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
    // Guards the comparison below: two reports without a benefit could agree and prove nothing.
    ASSERT_NE(r.program.result.monthlyBenefit, 0.0F);
    r.dev.line("Y");
    // Every case prints to the same file name. Removing the file first makes sure that the bytes
    // compared below were written by this case and are not left from the one before.
    std::filesystem::remove("ABERNETH.PRN");
    ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));

    // The data year is given as 1992 because the screens compute with that edition; without it the
    // command could choose another and the reports would differ.
    std::vector<std::string> args = {"report",   "--last-name", "Abernethy", "--first-name",
                                     "Rosalind", "--born",      c.born,      "--year",
                                     c.year,     "--data-year", "1992"};
    if (!c.rate.empty()) args.insert(args.end(), {"--rate", c.rate});
    const CommandRun text = benefitsCommand(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, withLf(fileBytes("ABERNETH.PRN")));

    // The same arguments with --json added, so the text and the JSON describe one and the same
    // calculation.
    args.emplace_back("--json");
    const CommandRun json = benefitsCommand(args);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    const BenefitResult& result = r.program.result;
    EXPECT_EQ(j["benefit"].get<float>(), result.monthlyBenefit);
    EXPECT_EQ(j["pia"].get<float>(), result.pia);
    EXPECT_EQ(j["aime"].get<float>(), result.aime);
    EXPECT_EQ(j["normal_retirement_age"].get<float>(), result.normalRetirementAge);
    EXPECT_EQ(j["personal_data"]["full_name"], "ROSALIND ABERNETHY");
    EXPECT_EQ(j["personal_data"]["birth_year"].get<float>(), r.program.personal.birthYear);
    EXPECT_EQ(j["personal_data"]["inflation_rate_percent"].get<float>(),
              percentFromRate(r.program.personal.inflationRate));
    // The series shown are the ones counted: the best years' indexed wages make up the AIME.
    // Added as the computation adds them, the largest first, the sum stored after each addition.
    std::vector<float> best;
    // Every year's wage must be the one in the table the screen loaded, found there by the year
    // itself. Only the indexed wages of the years marked as best are kept for the sum.
    for (const auto& y : j["years"]) {
      EXPECT_EQ(y["wage"].get<float>(), r.program.wages[y["year"].get<int>()]);
      if (y["among_best_years"].get<bool>()) best.push_back(y["indexed_wage"].get<float>());
    }
    // The order matters because each sum is rounded to float. Largest first, 16777216 + 1 + 1
    // stays 16777216, since each single 1 is lost; smallest first, 1 + 1 + 16777216 gives
    // 16777218. Another order could therefore miss the AIME, which is compared exactly.
    std::sort(best.begin(), best.end(), std::greater<>());
    float sum = 0.0F;
    for (float v : best)
      sum = static_cast<float>(static_cast<long double>(sum) + v);
    // The division is done in long double and rounded to float once, at the end; rounding at
    // another point could change the last bit and fail the exact comparison.
    EXPECT_EQ(static_cast<float>(static_cast<long double>(sum) / result.computationMonths), result.aime);
  }
}

// The environment's locale for the commands (which take LC_CTYPE from it) while a test runs.
class LocaleFromEnvironment {
 public:
  // `folder`: where a locale made by localedef lies (LOCPATH), when it is one.
  explicit LocaleFromEnvironment(const std::string& name, const std::string& folder = "") {
    // The value is copied, as the text getenv points to may not outlive the setenv below. If
    // LC_ALL was not set, previous_ stays empty, which is different from a variable set to "".
    if (const char* was = std::getenv("LC_ALL")) previous_ = was;
    ::setenv("LC_ALL", name.c_str(), 1);
    if (!folder.empty()) ::setenv("LOCPATH", folder.c_str(), 1);
  }
  // Not to be copied: each copy would put the environment back when destroyed, the first one while
  // the other is still in use.
  LocaleFromEnvironment(const LocaleFromEnvironment&) = delete;
  LocaleFromEnvironment& operator=(const LocaleFromEnvironment&) = delete;
  ~LocaleFromEnvironment() {
    // Puts LC_ALL back as it was found: set to its old value, or not set at all. The commands run
    // in this process, so the locale they took from the environment would otherwise stay on for
    // the next test; the process goes back to "C".
    if (previous_)
      ::setenv("LC_ALL", previous_->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
    ::unsetenv("LOCPATH");
    std::setlocale(LC_ALL, "C");
  }

 private:
  // The value LC_ALL had before, or nothing when it was not set.
  std::optional<std::string> previous_;
};

TEST_F(BenefitsCommands, PrintReportWritesTheNameInTheLocalesEncodingAsReportPrintsIt) {
  // Copied into a string at once, because a later setlocale call may overwrite the text the
  // pointer refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // The process needs the locale as well as the environment: the screen functions are called
  // directly and work with the locale in force, while the command sets its own from LC_ALL.
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  // The command takes its locale from the environment, as a shell would give it.
  const LocaleFromEnvironment environment("C.UTF-8");
  ASSERT_EQ(benefitsCommand({"import", STATEMENT, "--last-name", "Müller"}).status, 0);
  ScriptedRun r;
  enterOnScreen(r, "M\x81ller", "Jos\x82", "1961", "1992", "");  // typed on the PC: ü is 129, é 130
  r.dev.key(charKey(' '));
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { calculateBenefit(r.program); }));
  r.dev.line("Y");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { printBenefitReport(r.program); }));
  // The file name shows two rules at once: the PC's code 129 becomes the locale's ü on disk, and
  // capitals are made of the plain letters only, so ü stays small between M and LLER.
  const std::string printed = fileBytes("MüLLER.PRN");
  const CommandRun text = benefitsCommand({"report", "--last-name", "Müller", "--first-name", "José",
                                           "--born", "1961", "--year", "1992", "--data-year", "1992"});
  // Put back before the comparisons, so that a failing ASSERT below does not leave the process in
  // the UTF-8 locale.
  std::setlocale(LC_ALL, previous.c_str());
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(printed.find("Prepared for JOSé MüLLER\r\n"), std::string::npos);
  EXPECT_EQ(withLf(printed), text.out);
}

// A statement's name as the statement gives it, in a copy of the fixture.
std::string statementNamed(std::string bytes, const std::string& name) {
  // This text must stand in the fixture exactly so. If it were missing, find would give npos and
  // replace would throw std::out_of_range, so the test would fail instead of running with the old
  // name.
  const std::string from = "ROSALIND T ABERNETHY";
  bytes.replace(bytes.find(from), from.size(), name);
  return bytes;
}

// In the C locale ü has no character: the file and the message both have the stand-in, so that the
// name to type is the name the file was written under.
TEST_F(BenefitsCommands, ImportNamesTheLastNameAsTheFileWasWritten) {
  const LocaleFromEnvironment environment("C");
  ASSERT_TRUE(replaceFile("mueller.xml", statementNamed(fileBytes(STATEMENT), "Hans M\xc3\xbcller")).ok());
  const CommandRun run = benefitsCommand({"import", "mueller.xml"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists("M_LLER.WAG"));
  EXPECT_NE(run.out.find("Wrote M_LLER.WAG: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("with the last name M_LLER.\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('?'), std::string::npos) << run.out;
}

// A last name that begins with a full stop would write a hidden file, and one of blanks ".WAG":
// refused, each for its reason, nothing written.
TEST_F(BenefitsCommands, ImportRefusesANameThatMakesAHiddenFile) {
  // The last word of this name is a single full stop, so the file would be called "..WAG": the
  // stop and then the extension.
  ASSERT_TRUE(replaceFile("dot.xml", statementNamed(fileBytes(STATEMENT), "Jane .")).ok());
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"import", "dot.xml"},
       "benefits import: ..WAG would be a hidden file: the last name of the statement begins with a full "
       "stop; give another with --last-name\n"},
      {{"import", STATEMENT, "--last-name", ".x"},
       "benefits import: .X.WAG would be a hidden file: the last name given with --last-name begins with a "
       "full stop; give another with --last-name\n"},
      {{"import", STATEMENT, "--last-name", " "},
       "benefits import: the last name given with --last-name is blank: it has no character that makes a "
       "file name; give another with --last-name\n"},
      {{"import", STATEMENT, "--last-name=   "},
       "benefits import: the last name given with --last-name is blank: it has no character that makes a "
       "file name; give another with --last-name\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(c.args);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
  // The directory iterator leaves out only the entries "." and "..", so hidden files are seen here
  // too, and ends_with also catches a file called just ".WAG".
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".WAG")) << entry.path();
  // The same statement goes through once a usable name is given: only the name was refused, not
  // the file.
  EXPECT_EQ(benefitsCommand({"import", "dot.xml", "--last-name", "Doe"}).status, 0);
}

TEST_F(BenefitsCommands, ReportRefusesWhatCalculateRefuses) {
  ASSERT_EQ(benefitsCommand({"import", STATEMENT}).status, 0);
  // Two kinds of useless wage file: EMPTY.WAG is well formed but holds no wages, and BAD.WAG ends
  // after two lines. Each must be refused for its own reason.
  ASSERT_TRUE(saveWageFile("EMPTY.WAG", WageTable{}).ok());
  ASSERT_TRUE(replaceFile("BAD.WAG", "1\r\n2\r\n").ok());
  // CALCULATE's refusals are those of the interactive program's edition.
  const std::vector<std::string> person = {"report", "--last-name", "Abernethy", "--first-name",
                                           "R",      "--data-year", "1992"};
  // Each call works on a copy of the common arguments, so the cases do not affect one another. The
  // Nobody case is written out in full, because an option given twice is an error and its
  // --last-name would be the second.
  const auto with = [&person](std::vector<std::string> more) {
    std::vector<std::string> args = person;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* error;
  };
  // The years just outside the limits are tried: 1917 and 1981 for 1918 to 1980, and 2051 for
  // 2050. Whole years must be judged by their text: floats near 2000 lie about 0.00012 apart, so
  // 1961.00001 and 2026.00005 would round to 1961 and 2026 and pass as whole. A rate of exactly
  // -100 is already refused.
  const Case cases[] = {
      {with({"--born", "1917", "--year", "2000"}), 1,
       "benefits report: --born 1917: the program computes benefits for years of birth 1918 to 1980\n"},
      {with({"--born", "1981", "--year", "2000"}), 1, "--born 1981: the program computes benefits"},
      {with({"--born", "1950", "--year", "2051"}), 1,
       "benefits report: --year 2051: the current year must be 2050 or earlier (one before 1992 counts as "
       "1992)\n"},
      {with({"--born", "nineteen", "--year", "2000"}), 2, "--born \"nineteen\" is not a whole year"},
      {with({"--born", "1961.00001", "--year", "2000"}), 2, "--born \"1961.00001\" is not a whole year"},
      {with({"--born", "1961", "--year", "2026.00005"}), 2, "--year \"2026.00005\" is not a whole year"},
      {with({"--born", "1961", "--year", "+2026"}), 2, "--year \"+2026\" is not a whole year"},
      {with({"--born", "1950", "--year", "2000", "--rate", "5%"}), 2, "--rate \"5%\" is not a number"},
      {with({"--born", "1961.5", "--year", "2000"}), 2, "--born \"1961.5\" is not a whole year"},
      {with({"--born", "1961", "--year", "1995.5"}), 2, "--year \"1995.5\" is not a whole year"},
      {with({"--born", "1950", "--year", "2000", "--rate", "-100"}), 1,
       "benefits report: --rate must be greater than -100\n"},
      {with({"--born", "1950", "--year", "2000", "--rate", "-150"}), 1, "--rate must be greater than -100"},
      {with({"--born", "1950", "--year", "2000", "--wages", "EMPTY.WAG"}), 1,
       "EMPTY.WAG gives no benefit: it holds no wages yet"},
      {with({"--born", "1950", "--year", "2000", "--wages", "BAD.WAG"}), 1, "BAD.WAG, line 2: the file ends"},
      {{"report", "--last-name", "Nobody", "--first-name", "R", "--born", "1950", "--year", "2000"},
       1,
       "Could not read NOBODY.WAG"},
      {with({"--year", "2000"}), 2, "--born is missing"},
      {with({"--born", "1950", "--year", "2000", "extra"}), 2, "unexpected argument \"extra\""},
      {with({"--born", "1950", "--year", "2000", "--born", "1951"}), 2, "--born is given more than once"},
      {with({"--born", "1950", "--year", "2000", "--json", "--json"}), 2, "--json is given more than once"},
      {with({"--bor", "1950", "--year", "2000"}), 2, "unknown option --bor"},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(c.args);
    // A refused report prints nothing to standard output, so a caller that redirects it gets no
    // half-written report.
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
}

TEST(BenefitsCommandLine, HelpVersionAndUsage) {
  const CommandRun version = benefitsCommand({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "benefits " + std::string(commandline::projectVersion()) + "\n");
  const CommandRun help = benefitsCommand({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("benefits import STATEMENT.xml [--last-name NAME] [--wages FILE] [--replace]"),
            std::string::npos);
  EXPECT_NE(help.out.find("benefits report --last-name NAME"), std::string::npos);
  // Only the first list spells out its type; the loop takes the element type from it, and the
  // braced lists after it are converted. "-h" is no short form of --help, and --help and --version
  // accept nothing after them.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"frob"}, {"-h"}, {"--help", "extra"}, {"--"}, {"--version", "import"}}) {
    const CommandRun run = benefitsCommand(bad);
    EXPECT_EQ(run.status, 2) << bad.front();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: benefits"), std::string::npos);
  }
  // After a command --help is accepted, and import then does not ask for its statement file.
  EXPECT_EQ(benefitsCommand({"import", "--help"}).status, 0);
}

TEST(BenefitsNames, AsTheScreenHoldsThemTypedAndOnDisk) {
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // Together these names show how the file name is made: it ends at the first blank (VAN), holds
  // at most eight characters before the extension ("O'BRIEN-" is exactly eight), and has "_" for a
  // slash, so that "../x" cannot lead to another folder.
  EXPECT_EQ(screenWageFileName(typedCp437("Müller")), "M\x81LLER.WAG");  // ü is CP437 129, left as it is
  EXPECT_EQ(diskFileName("M\x81LLER.WAG"), "MüLLER.WAG");
  EXPECT_EQ(screenWageFileName(typedCp437("van der Berg")), "VAN.WAG");
  EXPECT_EQ(screenWageFileName(typedCp437("O'Brien-Łukasz")), "O'BRIEN-.WAG");  // Ł cannot be typed on the PC
  EXPECT_EQ(screenWageFileName(typedCp437("../x")), ".._X.WAG");
  EXPECT_EQ(cp437ForOutput("M\x81LLER"), "MüLLER");
  // The last name is the last word; blanks and line breaks after it do not count.
  EXPECT_EQ(lastName("JANE Q PUBLIC "), "PUBLIC");
  EXPECT_EQ(lastName("ANN LEE\nSMITH"), "SMITH");  // a line break in a statement's name parts names
  EXPECT_EQ(lastName("ANN LEE SMITH\r\n"), "SMITH");
  std::setlocale(LC_CTYPE, previous.c_str());
  EXPECT_EQ(backupFileName("SMITH.WAG"), "SMITH.BAK");
  EXPECT_EQ(backupFileName(".WAG"), ".BAK");
}

TEST_F(BenefitsCommands, NamesHoldWhatTheScreensLineStores) {
  // The keys the terminal gives for "A⌂☺é": the house is code 127, which a typed line keeps (and a
  // file name turns into "_"); the smiley is the glyph of code 1, a control a line never keeps.
  ScriptedRun r;
  // The codes are sent as keys, not as a line of text, to include one that the line must drop. Of
  // the four, 0x01 is lost and the others stay, giving "A\x7F\x82" as the last name.
  for (const std::uint8_t code :
       {std::uint8_t{'A'}, std::uint8_t{0x7F}, std::uint8_t{0x01}, std::uint8_t{0x82}})
    r.dev.key(kit::Key{code, 0});
  r.dev.enter().line("Ann").line("1950").line("1992");
  ASSERT_TRUE(returnsBeforeScriptEnds([&] { enterPersonalData(r.program); }));
  // The house becomes "_" in the file name only; the full name below keeps code 127.
  ASSERT_EQ(r.program.personal.wageFileName, "A_\x82.WAG");
  ASSERT_EQ(r.program.personal.fullName, "ANN A\x7F\x82");

  // Needed only from here on: the screen was given PC codes, but typedCp437 has to decode UTF-8
  // text by the locale.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const std::string typed = "A⌂☺é";
  EXPECT_EQ(typedCp437(typed), "A\x7F\x82");
  EXPECT_EQ(screenWageFileName(typedCp437(typed)), r.program.personal.wageFileName);
  // The entry made in one call must build the same full name as the screen did from its keys. The
  // rate is 0 because 1992 brings no question for one.
  EXPECT_EQ(enterPersonalDataAtOnce(typedCp437(typed), "Ann", 1950.0F, 1992.0F, 0.0F).personal.fullName,
            r.program.personal.fullName);
  // A DEL byte is the Backspace key to the terminal, not a character of the name.
  EXPECT_EQ(typedCp437("A\x7F"
                       "B"),
            "AB");
  std::setlocale(LC_CTYPE, previous.c_str());
}

// A name outside ASCII: the commands handle the file by the screen's name, as the screens do, so
// it lands on disk under the locale's spelling once (not converted twice) and the name entry and
// the report find it.
TEST_F(BenefitsCommands, ANameOutsideAsciiIsTheFileTheScreenFinds) {
  // The process locale is set for the screen entry at the end, which runs without a command; the
  // environment below serves the commands.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const LocaleFromEnvironment environment("C.UTF-8");
  const CommandRun first = benefitsCommand({"import", STATEMENT, "--last-name", "Müller"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(first.out.starts_with("Wrote MüLLER.WAG: ")) << first.out;
  // The second import must recognise the first one's file. If the name were converted differently
  // this time, no old file would be found and no .BAK would be made.
  const CommandRun again = benefitsCommand({"import", STATEMENT, "--last-name", "Müller", "--replace"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(again.out.starts_with("Wrote MüLLER.WAG (the old one is kept as MüLLER.BAK): ")) << again.out;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The whole folder is compared, so a file under a second spelling of the name would show up as
  // an extra entry.
  EXPECT_EQ(names, (std::vector<std::string>{"MüLLER.BAK", "MüLLER.WAG"}));

  const CommandRun report = benefitsCommand(
      {"report", "--last-name", "Müller", "--first-name", "Ann", "--born", "1961", "--year", "2000"});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("Prepared for ANN MüLLER"), std::string::npos) << report.out;

  ScriptedRun r;
  // The screen gets ü as the PC's code 129 and must load the file that the command wrote for a
  // UTF-8 "Müller".
  enterOnScreen(r, "M\x81ller", "Ann", "1961", "1992", "");
  EXPECT_EQ(r.program.wages, readStatementFile(STATEMENT).value().wages);
  std::setlocale(LC_CTYPE, previous.c_str());
}

// A Latin-1 locale: its name and, when it had to be made in the working folder, that folder.
// Nothing when none can be had.
std::optional<std::pair<std::string, std::string>> latin1Locale() {
  // A name without an encoding, such as de_DE, may stand for different ones on different systems,
  // so the encoding is asked of the locale itself. The process is back in "C" on every way out;
  // the caller selects the locale through the environment.
  for (const char* name : {"de_DE.ISO-8859-1", "en_US.ISO-8859-1", "de_DE", "en_US"})
    if (std::setlocale(LC_CTYPE, name) != nullptr && std::string(nl_langinfo(CODESET)) == "ISO-8859-1") {
      std::setlocale(LC_CTYPE, "C");
      return std::pair<std::string, std::string>{name, ""};
    }
  std::setlocale(LC_CTYPE, "C");
  const std::string here = std::filesystem::current_path().string();
  // An output path with a slash makes localedef write the locale to that folder and not to the
  // system's archive, so no special rights are needed. The folder above it is returned for
  // LOCPATH, where "latin1" is then found by name. If the command fails, there is no locale to
  // offer.
  const std::string command = "localedef -i de_DE -f ISO-8859-1 '" + here + "/latin1' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return std::pair<std::string, std::string>{"latin1", here};
}

// Numbers in the JSON text that are whole but written as floats ("1910.0").
std::size_t wholeNumbersWrittenAsFloats(const std::string& json) {
  std::size_t count = 0;
  // In "1910.0," the match is at 4, the first character that is not a zero is the comma at 6, and
  // the number counts. In "2.05" a 5 follows the zeros, so it does not. The digit required before
  // the point keeps out text such as "a.0".
  for (std::size_t at = json.find(".0"); at != std::string::npos; at = json.find(".0", at + 1)) {
    const std::size_t end = json.find_first_not_of('0', at + 1);
    if (at > 0 && std::isdigit(static_cast<unsigned char>(json[at - 1])) != 0 &&
        (end == std::string::npos || json[end] == ',' || json[end] == '\n' || json[end] == '}'))
      ++count;
  }
  return count;
}

TEST_F(BenefitsCommands, ReportJsonIsUtf8InEveryLocaleWithNumbersAsAReaderExpects) {
  // Without such a locale the test is skipped, not failed, since this depends on the machine.
  const auto latin1 = latin1Locale();
  if (!latin1) GTEST_SKIP() << "no Latin-1 locale can be had here";
  const LocaleFromEnvironment locale(latin1->first, latin1->second);
  // "Müller" and "Jé" as a Latin-1 terminal types them.
  ASSERT_EQ(benefitsCommand({"import", STATEMENT, "--last-name", "M\xfcller"}).status, 0);
  ASSERT_TRUE(std::filesystem::exists("M\xfcLLER.WAG"));
  // --json has to stay the last argument: the text report further down is run with the same list
  // less its last element.
  const std::vector<std::string> args = {"report", "--last-name", "M\xfcller", "--first-name", "J\xe9",
                                         "--born", "1961",        "--year",    "2026",         "--rate",
                                         "2.5",    "--data-year", "1992",      "--json"};
  const CommandRun json = benefitsCommand(args);
  ASSERT_EQ(json.status, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["personal_data"]["full_name"], "J\xc3\xa9 M\xc3\xbcLLER");
  EXPECT_EQ(j["personal_data"]["first_name"], "J\xc3\xa9");
  EXPECT_EQ(j["personal_data"]["wage_file"], "M\xc3\xbcLLER.WAG");
  // Whole values as integers, others as the shortest decimal.
  EXPECT_EQ(wholeNumbersWrittenAsFloats(json.out), 0U);
  EXPECT_NE(json.out.find("\"birth_year\": 1961,"), std::string::npos);
  EXPECT_NE(json.out.find("\"current_year\": 2026,"), std::string::npos);
  EXPECT_NE(json.out.find("\"inflation_rate_percent\": 2.5,"), std::string::npos);
  // The parsed types are checked as well as the text, since a reader may treat 5 and 5.0 as
  // different kinds of number.
  EXPECT_TRUE(j["benefit"].is_number_integer());
  EXPECT_TRUE(j["years"][0]["wage"].is_number_integer());
  // The text report stays in the locale's encoding.
  const CommandRun text = benefitsCommand(std::vector<std::string>(args.begin(), args.end() - 1));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Prepared for J\xe9 M\xfcLLER"), std::string::npos);
}

TEST_F(BenefitsCommands, AWagesPathThatIsNoTextIsReplacedInJson) {
  ASSERT_EQ(benefitsCommand({"import", STATEMENT}).status, 0);
  // The byte 0xFF occurs in no valid UTF-8 text, but Linux allows it in a file name. The file must
  // be opened by its exact bytes, while the JSON shows U+FFFD, the bytes EF BF BD, in that byte's
  // place.
  std::filesystem::copy_file("ABERNETH.WAG", "w\xff.WAG");
  for (const char* name : {"C", "C.UTF-8"}) {
    const LocaleFromEnvironment locale(name);
    const CommandRun run = benefitsCommand({"report", "--last-name", "A", "--first-name", "B", "--born",
                                            "1961", "--year", "2000", "--wages", "w\xff.WAG", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["personal_data"]["wage_file"], "w\xef\xbf\xbd.WAG") << name;
  }
}

TEST_F(BenefitsCommands, EchoesNoControlCharacters) {
  const LocaleFromEnvironment locale("C.UTF-8");
  ASSERT_TRUE(replaceFile("del.xml",
                          "<s><UserInformation><Name>ANN B\x7fX</Name><DateOfBirth>1961-01-01</DateOfBirth>"
                          "</UserInformation><EarningsRecord><Earnings startYear=\"1990\" endYear=\"1990\">"
                          "<FicaEarnings>5</FicaEarnings></Earnings></EarningsRecord></s>")
                  .ok());
  const CommandRun imported = benefitsCommand({"import", "del.xml"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // A DEL is the Backspace key to a typed line: the name holds none, nor does what is said of it.
  EXPECT_NE(imported.out.find("Wrote BX.WAG: "), std::string::npos) << commandline::visible(imported.out);
  EXPECT_EQ(imported.out.find('\x7f'), std::string::npos);
  struct Case {
    std::vector<std::string> args;
    const char* shown;
  };
  // Covers the escape character, the bell, and the control code 0x9B both as a single byte and as
  // its UTF-8 form C2 9B; each must appear as a readable \x code. The digit 1 is written \x31
  // because a plain 1 after \x9b would be read as part of that hex number.
  const Case cases[] = {
      {{"import", "\x1b[2J\x1b]0;owned\x07.xml"},
       "benefits import: \\x1b[2J\\x1b]0;owned\\x07.xml: No such file"},
      {{"import", "a.xml", "--\x1b[2J"}, "unknown option --\\x1b[2J"},
      {{"report", "--last-name", "A", "--first-name", "B", "--born", "19\x1b[2J", "--year", "2000"},
       "--born \"19\\x1b[2J\" is not a whole year"},
      {{"report", "--last-name", "A", "--first-name", "B", "--born", "1961", "--year", "2000", "--wages",
        "\x9b\x31J\xc2\x9b"},
       "\\x9b1J\\xc2\\x9b: "},
      {{"\x1b[2J"}, "benefits: unknown command \"\\x1b[2J\""},
  };
  for (const Case& c : cases) {
    const CommandRun run = benefitsCommand(c.args);
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
    // Only the line feeds that end the messages are let through. The cast is needed because
    // iscntrl is undefined for negative values, which bytes above 127 can have as char.
    EXPECT_EQ(std::count_if(
                  run.err.begin(), run.err.end(),
                  [](char ch) { return ch != '\n' && std::iscntrl(static_cast<unsigned char>(ch)) != 0; }),
              0)
        << run.err;
  }
}

TEST_F(BenefitsCommands, NamesTheFileAsItIsOnDisk) {
  const LocaleFromEnvironment locale("C");
  // A Latin-1 ü byte is the PC's ü to a typed line; the C locale cannot write it in a file name.
  const CommandRun run = benefitsCommand(
      {"report", "--last-name", "M\xfcller", "--first-name", "B", "--born", "1961", "--year", "2000"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Could not read M_LLER.WAG: "), std::string::npos) << run.err;
  // Import must create the very name that report gave in its message above, or that message would
  // point to a file the user never gets.
  ASSERT_EQ(benefitsCommand({"import", STATEMENT, "--last-name", "M\xfcller"}).status, 0);
  EXPECT_TRUE(std::filesystem::exists("M_LLER.WAG"));
  const CommandRun again = benefitsCommand({"import", STATEMENT, "--last-name", "M\xfcller"});
  EXPECT_NE(again.err.find("benefits import: M_LLER.WAG already exists: --replace would replace it and keep "
                           "the old one as M_LLER.BAK"),
            std::string::npos)
      << again.err;
}

TEST_F(BenefitsCommands, ImportSaysWhatTheProgramCanUse) {
  const LocaleFromEnvironment locale("C.UTF-8");
  // Only the year of birth varies. The fixed May 1 keeps clear of January 1, which counts as the
  // year before.
  const auto statement = [](const std::string& name, const std::string& born, const std::string& rows) {
    return "<s><UserInformation><Name>" + name + "</Name><DateOfBirth>" + born +
           "-05-01</DateOfBirth></UserInformation><EarningsRecord>" + rows + "</EarningsRecord></s>";
  };
  const auto row = [](int year, const char* amount) {
    return "<Earnings startYear=\"" + std::to_string(year) + "\" endYear=\"" + std::to_string(year) +
           "\"><FicaEarnings>" + amount + "</FicaEarnings></Earnings>";
  };
  // One year of each kind and one more: 1000 in 2010 is a year of earnings, the zeros of 2011 and
  // 2012 are years posted with none, and -1 marks 2013 as not yet posted. Hence "1 year of
  // earnings, 2010 to 2010, and 2 years posted with no earnings".
  const std::string someYears = row(2010, "1000") + row(2011, "0") + row(2012, "0") + row(2013, "-1");
  struct Case {
    std::string name, born, rows;
    int status;
    std::string said;  // found in the output, or in the message when refused
  };
  // Suffixes such as JR, Sr. and III are passed over in finding the last name, in capitals or
  // small letters, with or without a comma or full stop, but only when another word is left. A
  // year of birth outside the limits does not stop the import; it only changes what is said.
  const Case cases[] = {
      {"JOHN A SMITH JR", "1960", someYears, 0,
       "Wrote SMITH.WAG: 1 year of earnings, 2010 to 2010, and 2 years posted with no earnings.\n"
       "Not yet posted: 2013.\n"},
      {"JOHN A SMITH, Jr.", "1960", someYears, 0, "Wrote SMITH.WAG"},
      {"Mary Jones III", "1960", someYears, 0, "Wrote JONES.WAG"},
      {"ann lee sr.", "1960", someYears, 0, "Wrote LEE.WAG"},
      {"PAT IV", "1960", someYears, 0, "Wrote PAT.WAG"},
      {"JUNIOR", "1960", someYears, 0, "Wrote JUNIOR.WAG"},
      {"JR", "1960", someYears, 0, "Wrote JR.WAG"},  // a suffix alone is all the name there is
      {"ROSA DIAZ", "1990", row(2015, "20000"), 0,
       "Wrote DIAZ.WAG: 1 year of earnings, 2015 to 2015.\nNot yet posted: none.\n"
       "Born in 1990: the program computes benefits for years of birth 1918 to 1980, so a calculation for "
       "this year of birth is refused.\n"},
      {"OLD TIMER", "1917", row(1960, "3000"), 0, "Born in 1917: the program computes benefits for years"},
      {"NONE ZERO", "1960", row(1990, "0"), 0,
       "Wrote ZERO.WAG: no year of earnings, and 1 year posted with no earnings.\n"},
      {"李 小龍", "1960", someYears, 1,
       "the name cannot be written in the program's character set; give one with --last-name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(replaceFile("s.xml", statement(c.name, c.born, c.rows)).ok());
    // --replace is needed because several cases make the same file, such as the two for SMITH.
    const CommandRun run = benefitsCommand({"import", "s.xml", "--replace"});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.said), std::string::npos) << run.out << run.err;
  }
  // s.xml still holds the last case, the name that could not be written. With a name given, the
  // same statement is imported.
  EXPECT_EQ(benefitsCommand({"import", "s.xml", "--last-name", "Lee", "--replace"}).status, 0);
}

// The years of birth import accepts are those report computes: a birthday on January 1 counts as
// the year before (the day before the birthday), so January 1, 1918 is 1917, out of range, and
// January 1, 1981 is 1980, within it. A command import prints runs as printed.
TEST_F(BenefitsCommands, ImportAcceptsTheYearsOfBirthReportComputes) {
  const LocaleFromEnvironment locale("C.UTF-8");
  // `accepted` is asked of both commands: import prints a report command to run, and report
  // succeeds, for the same dates.
  struct Case {
    const char* born;
    bool accepted;
  };
  const Case cases[] = {{"1918-01-01", false},
                        {"1918-01-02", true},
                        {"1980-12-31", true},
                        {"1981-01-01", true},
                        {"1981-01-02", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born);
    const std::string statement =
        std::string("<s><UserInformation><Name>ROSA DIAZ</Name><DateOfBirth>") + c.born +
        "</DateOfBirth></UserInformation><EarningsRecord><Earnings startYear=\"2000\" endYear=\"2000\">"
        "<FicaEarnings>20000</FicaEarnings></Earnings></EarningsRecord></s>";
    ASSERT_TRUE(replaceFile("s.xml", statement).ok());
    const CommandRun imported = benefitsCommand({"import", "s.xml", "--replace"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string lead = "Today's estimate: benefits ";
    const std::size_t at = imported.out.find(lead);
    EXPECT_EQ(at != std::string::npos, c.accepted) << imported.out;
    EXPECT_EQ(imported.out.find("is refused") == std::string::npos, c.accepted) << imported.out;
    std::vector<std::string> printed;
    if (at != std::string::npos) {
      // Takes the rest of the line after the lead. With the lead of 27 characters found at 100 and
      // the line's end at 190, this is 190 - 100 - 27 = 63 characters from 127 on. The word
      // "benefits" is part of the lead because benefitsCommand adds it again.
      std::istringstream words(
          imported.out.substr(at + lead.size(), imported.out.find('\n', at) - at - lead.size()));
      for (std::string word; words >> word;)
        printed.push_back(word);
    } else {
      // Import prints no command for a refused date, so one is written here to see that report
      // refuses that date too. --born takes the full date, which lets report apply the January 1
      // rule itself.
      printed = {"report", "--last-name", "Diaz", "--first-name", "Rosa", "--born", c.born, "--year", "2026"};
    }
    const CommandRun report = benefitsCommand(printed);
    EXPECT_EQ(report.status, c.accepted ? 0 : 1) << report.err;
  }
}

}  // namespace
}  // namespace benefits
