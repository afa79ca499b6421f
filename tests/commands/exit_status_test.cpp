// One exit-status scheme for both programs: 0 done, 1 refused data or a failure, 2 a command line
// that cannot be read (a malformed value included); and the help of each command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annuity/commands/solve_command.hpp"
#include "benefits/commands/commands.hpp"
#include "command_run.hpp"

namespace {

using test_support::CommandRun;

// The first word of the arguments picks the program: "benefits" runs the benefits command line,
// and anything else goes to the annuity one. The whole list is passed on, that word included. The
// list must not be empty, since front() is read before anything else.
CommandRun run(const std::vector<std::string>& args) {
  const bool benefits = args.front() == "benefits";
  return test_support::runCommand(
      benefits ? benefits::runBenefitsCommandLine : annuity::runAnnuityCommandLine, args);
}

// The start of every report case, with a name but no --born, --year or --wages. The row that gives
// only the two dates expects NOBODY.WAG to be the file that could not be read, so changing the
// last name here changes that message.
const std::vector<std::string> PERSON = {"benefits", "report", "--last-name", "Nobody", "--first-name", "A"};
// Appends to a copy of PERSON, so the cases do not affect one another. The extra words come last:
// report({"--help"}) therefore has --last-name ahead of --help, and that is the argument its
// refusal quotes.
std::vector<std::string> report(std::vector<std::string> more) {
  std::vector<std::string> args = PERSON;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}
// A couple command with both wage files and both years of birth given, so that a refusal comes
// from the words added. No test here writes A.WAG or B.WAG, and every row built on this expects a
// message about an option: the options have to be judged before the files are read.
std::vector<std::string> couple(std::vector<std::string> more) {
  std::vector<std::string> args = {"benefits", "couple",         "--wages", "A.WAG",         "--born",
                                   "1961",     "--spouse-wages", "B.WAG",   "--spouse-born", "1963"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}
// Leaves out --inflation and --life, which each case supplies. The interest of 9 matters to the
// rows: inflation of 5 is below it and solves, while inflation of 9 equals it and is refused,
// because the interest must be greater.
std::vector<std::string> solve(std::vector<std::string> more) {
  std::vector<std::string> args = {"annuity",    "solve", "--balance", "500000",
                                   "--interest", "9",     "--retire",  "65"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Runs in whatever directory the tests are started from, with no temporary one of its own. The
// rows that expect a file to be absent (NOBODY.WAG, a.xml, missing.xml) hold only while nothing by
// those names is there.
TEST(ExitStatus, OneSchemeForBothPrograms) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* starts;  // the start of standard error (empty: nothing on it)
  };
  // What parts 2 from 1 is whether the value can be read at all. In "85,9O" the last character is
  // a letter, so there are no two whole numbers and the status is 2; "85,1000" reads well but is
  // out of range, so it is 1. Likewise --data-year "20x6" gives 2 and "1991" gives 1. A single
  // dash may begin a value, as in --life -85, which is read and then refused for its range; two
  // dashes begin the next option and leave the value missing.
  const Case cases[] = {
      // 0: done.
      {{"benefits", "--version"}, 0, ""},
      {{"annuity", "--help"}, 0, ""},
      {{"benefits", "report", "--help"}, 0, ""},
      {solve({"--inflation", "5", "--life", "85"}), 0, ""},
      // 2: the command line cannot be read, a malformed value included.
      {{"benefits", "frob"}, 2, "benefits: unknown command \"frob\""},
      {{"annuity", "--version", "extra"}, 2, "annuity: --version takes no argument (\"extra\")"},
      {{"benefits", "--help", "import"}, 2, "benefits: --help takes no argument (\"import\")"},
      {{"benefits", "--verbose"}, 2, "benefits: unknown option --verbose"},
      // A command's --help is its only argument, as the program's is.
      {{"benefits", "import", "--help", "x"}, 2, "benefits import: --help takes no other argument (\"x\")"},
      {report({"--help"}), 2, "benefits report: --help takes no other argument (\"--last-name\")"},
      {{"benefits", "report", "--help", "extra"}, 2, "benefits report: --help takes no other argument"},
      {{"annuity", "solve", "--help", "extra"}, 2, "annuity solve: --help takes no other argument"},
      // A value forgotten before the next option is missing, not the option's name.
      {{"benefits", "import", "ok.xml", "--last-name", "--replace"},
       2,
       "benefits import: option --last-name needs a value"},
      {{"benefits", "import"}, 2, "benefits import: no statement file given"},
      {{"benefits", "import", "a.xml", "--replace", "--replace"},
       2,
       "benefits import: --replace is given more"},
      {{"benefits", "import", "a.xml", "--last", "X"}, 2, "benefits import: unknown option --last"},
      {report({"--born", "1961"}), 2, "benefits report: --year is missing"},
      {report({"--born", "nineteen", "--year", "2000"}), 2,
       "benefits report: --born \"nineteen\" is not a whole year"},
      {report({"--born", "1961.5", "--year", "2000"}), 2,
       "benefits report: --born \"1961.5\" is not a whole year"},
      {report({"--born", "1961", "--year", "2000", "--rate", "1e39"}), 2,
       "benefits report: --rate \"1e39\" is beyond"},
      {solve({"--inflation", "five", "--life", "85"}), 2,
       "annuity solve: --inflation \"five\" is not a number"},
      {solve({"--inflation", "5", "--life", "85", "--csv=yes"}), 2, "annuity solve: --csv takes no value"},
      {solve({"--inflation", "5", "--life", "85", "--life", "90"}), 2, "annuity solve: --life is given more"},
      {report({"--born", "1961", "--year", "2000", "--data-year", "2026", "--future-earnings", "lots"}), 2,
       "benefits report: --future-earnings lots: give dollars a year"},
      {report({"--born", "1961", "--year", "2000", "--data-year", "20x6"}), 2,
       "benefits report: --data-year \"20x6\" is not an edition"},
      {couple({"--lives-to", "85"}), 2, "benefits couple: --lives-to 85: give two whole ages"},
      {couple({"--lives-to", "85,9O"}), 2, "benefits couple: --lives-to 85,9O: give two whole ages"},
      // 1: refused data, a value out of its range included, or a failure.
      {report({"--born", "1961", "--year", "2000", "--data-year", "2026", "--future-earnings", "-1"}), 1,
       "benefits report: --future-earnings -1: the dollars a year cannot be below 0"},
      {report({"--born", "1961", "--year", "2000", "--data-year", "1991"}), 1,
       "benefits report: --data-year \"1991\" is not an edition: the data years run from 1992 to 2026"},
      {report({"--born", "1961", "--year", "2000", "--data-year", "1992", "--future-earnings", "last"}), 1,
       "benefits report: --future-earnings counts in the editions after 1992"},
      {report({"--born", "1961", "--year", "2051"}), 1,
       "benefits report: --year 2051: the current year must"},
      {report({"--born", "1961", "--year", "2000", "--wages", ""}), 1, "benefits report: --wages is empty"},
      {couple({"--lives-to", "121,90"}), 1,
       "benefits couple: --lives-to 121,90: give two whole ages of death, 50"},
      {couple({"--lives-to", "85,1000"}), 1, "benefits couple: --lives-to 85,1000: give two whole ages"},
      {couple({"--spouse-future-earnings", "-0.5"}), 1,
       "benefits couple: --spouse-future-earnings -0.5: the"},
      {couple({"--data-year", "1992"}), 1, "benefits couple: --data-year 1992: the couple's benefits"},
      {couple({"--data-year", "2030"}), 1, "benefits couple: --data-year \"2030\" is not an edition"},
      {{"benefits", "couple", "--wages=", "--born", "1961", "--spouse-wages", "B.WAG", "--spouse-born",
        "1963"},
       1,
       "benefits couple: --wages is empty"},
      {{"benefits", "import", "a.xml", "--wages", ""}, 1, "benefits import: a.xml: No such file"},
      {report({"--born", "1990", "--year", "2000", "--data-year", "1992"}), 1,
       "benefits report: --born 1990: the program computes"},
      {report({"--born", "1961", "--year", "2000", "--rate", "-100"}), 1, "benefits report: --rate must be"},
      {report({"--born", "1961", "--year", "2000"}), 1, "benefits report: Could not read NOBODY.WAG"},
      {{"benefits", "import", "missing.xml"}, 1, "benefits import: missing.xml: No such file"},
      {solve({"--inflation", "5", "--life", "-85"}), 1, "annuity solve: --life must be greater than 0"},
      {solve({"--inflation", "9", "--life", "85"}), 1, "annuity solve: Your Interest Rate must be greater"},
  };
  for (const Case& c : cases) {
    const CommandRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    // Only the start of the message is compared, so a row may stop partway through a sentence, and
    // wording after that point can change freely.
    EXPECT_TRUE(r.err.starts_with(c.starts)) << r.err;
    // Every string starts with the empty one, so the check above says nothing for these rows;
    // standard error has to be compared in full.
    if (*c.starts == '\0') {
      EXPECT_EQ(r.err, "");
    }
    // A refused command must leave standard output empty, so that a redirected file or a pipe
    // receives no partial result. What a successful command prints is not looked at here.
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    }
  }
}

TEST(CommandHelp, ListsEveryOptionOnALineOfItsOwn) {
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> lines;
  };
  // Each entry keeps its two leading blanks and a trailing one. With the line break put before it
  // in the search, it matches only at the start of a line and only the whole option name and its
  // placeholder. An option is checked only if it is listed here, so a new one needs its own entry.
  const Case cases[] = {
      {{"benefits", "import", "--help"}, {"  --last-name NAME ", "  --replace ", "  --help "}},
      {{"benefits", "report", "--help"},
       {"  --last-name NAME ", "  --first-name NAME ", "  --born DATE ", "  --year YEAR ",
        "  --rate PERCENT ", "  --wages FILE ", "  --future-earnings DOLLARS ", "  --json ", "  --help "}},
      {{"annuity", "solve", "--help"},
       {"  --balance B ", "  --interest PCT ", "  --inflation PCT ", "  --retire AGE ", "  --life AGE ",
        "  --csv ", "  --json ", "  --help "}},
      {{"annuity", "history", "--help"},
       {"  --balance B ", "  --retire AGE ", "  --life AGE ", "  --stocks PCT ", "  --fees PCT ",
        "  --withdrawal W ", "  --csv ", "  --json ", "  --help "}},
  };
  for (const Case& c : cases) {
    const CommandRun r = run(c.args);
    // Help that was asked for is a success: it goes to standard output, with nothing on standard
    // error.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* line : c.lines)
      EXPECT_NE(r.out.find(std::string("\n") + line), std::string::npos) << line << "\n" << r.out;
    EXPECT_NE(r.out.find("\nExit status: 0 done; 1 refused data"), std::string::npos) << r.out;
  }
  // The programs' own help is held to less than a command's: the match ends at "done;", before the
  // wording for refused data.
  EXPECT_NE(run({"benefits", "--help"}).out.find("\nExit status: 0 done;"), std::string::npos);
}

// Help is read in a terminal of 80 columns: every line but a usage line (a synopsis, as long as the
// command's options make it) fits, and the import's help says what becomes of the files.
TEST(CommandHelp, FitsEightyColumns) {
  // The first list names its type because the element type of the braced list is deduced from it;
  // the plain braces after it are then converted to the same type.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"benefits", "--help"},
                                               {"benefits", "import", "--help"},
                                               {"benefits", "report", "--help"},
                                               {"annuity", "--help"},
                                               {"annuity", "solve", "--help"},
                                               {"annuity", "history", "--help"}}) {
    const std::string out = run(args).out;
    std::size_t start = 0;
    while (start < out.size()) {
      std::size_t end = out.find('\n', start);
      // The last line may lack a line break. Without this, end would stay npos, end + 1 would wrap
      // to 0, and the loop would start over from the first line without end.
      if (end == std::string::npos) end = out.size();
      const std::string line = out.substr(start, end - start);
      // Seven blanks are the width of "usage: ", so a synopsis carried on to further lines under
      // its first word is exempt too. Lines indented by less are measured.
      const bool usage = line.starts_with("usage: ") || line.starts_with("       ");
      if (!usage) {
        EXPECT_LE(line.size(), 80U) << line;
      }
      // Steps over the line break. For "ab\ncd" the lines are taken at 0 and 3, and start then
      // becomes 6, past the size of 5, which ends the loop.
      start = end + 1;
    }
  }
  const std::string import = run({"benefits", "import", "--help"}).out;
  EXPECT_NE(import.find("above 1 MiB"), std::string::npos) << import;
  // The phrase includes the line break of the printed help, so wrapping that paragraph differently
  // fails this check even when the words stay the same.
  EXPECT_NE(import.find("symbolic link is written through\nonly when it belongs to you"), std::string::npos)
      << import;
}

}  // namespace
