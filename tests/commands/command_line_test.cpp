// The option reading both commands share: each option in full and once, the numbers in the words
// the commands print; the echo of outside text, the JSON numbers, and output that does not arrive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.hpp"
#include "commandline/command_line.hpp"
#include "commandline/json_output.hpp"
#include "commandline/standard_output.hpp"
#include "commandline/visible_text.hpp"

namespace {

using Options = std::map<std::string, std::string, std::less<>>;

// The names are chosen to test exact reading: "name" is the beginning of "name-two", so a reader
// that matched beginnings would confuse the two. The empty value word of "flag" marks an option
// that takes no value.
const commandline::Command SAMPLE{
    "try",
    "--name NAME [--flag] [FILE]",
    "tries the reader",
    {{"name", "NAME", "a name"}, {"flag", "", "a flag"}, {"name-two", "N", "another"}},
    {}};

// Keeps the two ways out apart: out is what went to the stream handed to the reader, err what
// reached the process's standard error.
struct Parsed {
  commandline::ParsedOptions parsed;
  std::string out, err;
};

Parsed parse(std::vector<std::string> args) {
  // The command's name takes the place of argv[0]. It has to go in before the pointers are
  // collected, because inserting moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "try");
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  // As in main, a null pointer follows the last argument; the count passed below is taken from
  // args and leaves it out.
  argv.push_back(nullptr);
  Parsed p;
  std::ostringstream out;
  // The reader is given a stream for its help but none for its problems, so these are caught at
  // the descriptor itself.
  test_support::CapturedStream err(STDERR_FILENO);
  p.parsed = commandline::parseOptions("prog", SAMPLE, out, static_cast<int>(args.size()), argv.data());
  // This also puts standard error back, so a failed expectation in the caller is printed where it
  // can be seen.
  p.err = err.finish();
  p.out = out.str();
  return p;
}

TEST(ParseOptions, TakesEachOptionInFullAndOnce) {
  struct Case {
    std::vector<std::string> args;
    Options options;
    std::vector<std::string> operands;
  };
  // An operand may stand between options, and a value may begin with a single dash, as -5 does. In
  // the last case "--name=" gives an empty value that still counts as given; "--" ends the options
  // without becoming an operand itself, so the --flag after it is an operand, and so is the lone
  // "-".
  const Case taken[] = {
      {{"--name", "Ann", "a.xml", "--flag"}, {{"name", "Ann"}, {"flag", ""}}, {"a.xml"}},
      {{"--name=Ann", "--name-two", "-5"}, {{"name", "Ann"}, {"name-two", "-5"}}, {}},
      {{"--name=--flag"}, {{"name", "--flag"}}, {}},  // a value that begins with "--", given so
      {{"--name=", "--", "--flag", "-"}, {{"name", ""}}, {"--flag", "-"}},
  };
  for (const Case& c : taken) {
    const Parsed p = parse(c.args);
    ASSERT_TRUE(p.parsed.ok) << p.err;
    EXPECT_EQ(p.parsed.options, c.options);
    EXPECT_EQ(p.parsed.operands, c.operands);
    EXPECT_EQ(p.err, "");
  }
  struct Refused {
    std::vector<std::string> args;
    const char* problem;
  };
  // A separate argument that begins with "--" is never taken as a value, not even "--" itself;
  // only the form with "=" can give one. --help must stand alone, and the message names the first
  // other argument wherever it stands: --flag in "--flag --help --name x". The last case shows
  // that an unknown option is echoed with its control byte written out as \x1b.
  const Refused refused[] = {
      {{"--name", "a", "--name", "b"}, "--name is given more than once"},
      {{"--flag", "--flag"}, "--flag is given more than once"},
      {{"--nam", "a"}, "unknown option --nam"},  // no abbreviation, though only one option starts so
      {{"--flag=yes"}, "--flag takes no value"},
      {{"--name"}, "option --name needs a value"},
      {{"--name", "--flag"}, "option --name needs a value"},  // the value forgotten, not --flag
      {{"a.xml", "--name", "--", "b"}, "option --name needs a value"},
      {{"--help", "a.xml"}, "--help takes no other argument (\"a.xml\")"},
      {{"a.xml", "--help"}, "--help takes no other argument (\"a.xml\")"},
      {{"--flag", "--help", "--name", "x"}, "--help takes no other argument (\"--flag\")"},
      {{"-n", "a"}, "unknown option -n"},
      {{"--help=1"}, "--help takes no value"},
      {{"--\x1b[2J"}, "unknown option --\\x1b[2J"},
  };
  for (const Refused& c : refused) {
    const Parsed p = parse(c.args);
    EXPECT_FALSE(p.parsed.ok) << c.problem;
    // The whole of standard error is compared, so a second problem or a repeated usage line would
    // fail too.
    EXPECT_EQ(p.err,
              "prog try: " + std::string(c.problem) + "\nusage: prog try --name NAME [--flag] [FILE]\n");
  }
}

TEST(ParseOptions, HelpListsEveryOptionOnALineOfItsOwn) {
  const Parsed p = parse({"--help"});
  ASSERT_TRUE(p.parsed.ok);
  EXPECT_TRUE(p.parsed.help);
  EXPECT_TRUE(
      p.out.starts_with("usage: prog try --name NAME [--flag] [FILE]\n\ntries the reader.\n\nOptions:\n"))
      << p.out;
  // The newlines on both sides make each option fill a line of its own, with the explanations
  // starting after 22 characters. --help is listed although SAMPLE does not declare it.
  for (const char* line : {"\n  --name NAME         a name\n", "\n  --flag              a flag\n",
                           "\n  --name-two N        another\n", "\n  --help              prints this help\n"})
    EXPECT_NE(p.out.find(line), std::string::npos) << line;
  EXPECT_NE(p.out.find("Exit status: 0 done; 1 refused data,"), std::string::npos);
}

TEST(GivenOptions, NamesTheFirstMissingOne) {
  const commandline::GivenOptions given(Options{{"born", "1950"}, {"json", ""}});
  EXPECT_EQ(given.value("born"), "1950");
  EXPECT_TRUE(given.has("json"));
  // An absent option reads as empty, just like one given without a value; only has() tells the two
  // apart.
  EXPECT_EQ(given.value("year"), "");
  // Both year and rate are missing. The answer follows the order of the question, not the sorted
  // order of the map, which would name rate first.
  EXPECT_EQ(given.missing({"born", "year", "rate"}), "--year is missing");
  EXPECT_EQ(given.missing({"born", "json"}), std::nullopt);
}

TEST(GivenOptions, ReadsNumbersAsTheScreensDoAndYearsWhole) {
  struct Case {
    const char* value;
    std::optional<std::string> number;  // the problem of readNumber
    std::optional<std::string> year;    // the problem of readWholeYear
    float read;                         // what `into` holds afterwards; it starts at -7
    float readYear;
  };
  // Floats near 1961 lie about 0.00012 apart, so 1961.00001 and 2026.00005 are stored as exactly
  // 1961 and 2026. A year check on the stored float would accept them, hence the check on the
  // digits as written. 1e39 is a well-formed number but lies above the largest float, about
  // 3.4e38, and so gets a message of its own.
  const Case cases[] = {
      {"1961", std::nullopt, std::nullopt, 1961.0F, 1961.0F},
      {"1961.0", std::nullopt, "--rate \"1961.0\" is not a whole year (digits alone, as 1961)", 1961.0F,
       -7.0F},
      {"1961.5", std::nullopt, "--rate \"1961.5\" is not a whole year (digits alone, as 1961)", 1961.5F,
       -7.0F},
      // Whole as floats, not as written.
      {"1961.00001", std::nullopt, "--rate \"1961.00001\" is not a whole year (digits alone, as 1961)",
       1961.0F, -7.0F},
      {"2026.00005", std::nullopt, "--rate \"2026.00005\" is not a whole year (digits alone, as 1961)",
       2026.0F, -7.0F},
      {"+2026", std::nullopt, "--rate \"+2026\" is not a whole year (digits alone, as 1961)", 2026.0F, -7.0F},
      {"2.5", std::nullopt, "--rate \"2.5\" is not a whole year (digits alone, as 1961)", 2.5F, -7.0F},
      {"5%", "--rate \"5%\" is not a number", "--rate \"5%\" is not a whole year (digits alone, as 1961)",
       -7.0F, -7.0F},
      {"", "--rate \"\" is not a number", "--rate \"\" is not a whole year (digits alone, as 1961)", -7.0F,
       -7.0F},
      {"1e39", "--rate \"1e39\" is beyond the range of a number",
       "--rate \"1e39\" is not a whole year (digits alone, as 1961)", -7.0F, -7.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const commandline::GivenOptions given(Options{{"rate", c.value}});
    // No case reads as -7, so finding -7 afterwards proves that a refused value left the caller's
    // variable alone.
    float into = -7.0F;
    EXPECT_EQ(given.readNumber("rate", into), c.number);
    EXPECT_EQ(into, c.read);
    float year = -7.0F;
    EXPECT_EQ(given.readWholeYear("rate", year), c.year);
    EXPECT_EQ(year, c.readYear);
  }
  // An option that was not given is no problem and changes nothing, so a default set beforehand
  // stands.
  float untouched = -7.0F;
  EXPECT_EQ(commandline::GivenOptions().readNumber("rate", untouched), std::nullopt);
  EXPECT_EQ(untouched, -7.0F);
}

TEST(Visible, ShowsControlsAndStrayBytesAsEscapes) {
  // With a null pointer setlocale only asks. The answer is copied into a string because a later
  // call may overwrite the storage it points to.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  struct Case {
    std::string text, shown;
  };
  // The text with a zero byte needs its length of 3, since a plain literal would end at the zero.
  // The literal with \x9b is split because the 6 after it would otherwise be read as a further hex
  // digit.
  const Case cases[] = {
      {"plain.xml", "plain.xml"},
      {"\x1b[2J\x1b]0;title\x07.xml", "\\x1b[2J\\x1b]0;title\\x07.xml"},
      {"DEL\x7f", "DEL\\x7f"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"line\nbreak\r", "line\\x0abreak\\x0d"},
      {"Müller 李", "Müller 李"},
      {"\xc2\x9b"
       "6n",
       "\\xc2\\x9b6n"},                  // U+009B, the one-byte CSI
      {"bad\xff\xc3", "bad\\xff\\xc3"},  // no UTF-8, and a sequence cut off
  };
  for (const Case& c : cases)
    EXPECT_EQ(commandline::visible(c.text), c.shown) << c.shown;
  // The locale belongs to the whole process, so it would otherwise carry over into tests that run
  // later.
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(JsonNumber, WholeValuesAsIntegersOthersAsTheShortestDecimal) {
  struct Case {
    float value;
    const char* text;
  };
  // Minus zero loses its sign. Whole values are written out in digits up to 1e18 here, while the
  // largest float, whole as well but far beyond 64 bits, takes an exponent. JSON has no infinity,
  // so null stands for it.
  const Case cases[] = {
      {1910.0F, "1910"},
      {1961.0F, "1961"},
      {-0.0F, "0"},
      {0.1F, "0.1"},
      {2.5F, "2.5"},
      {1.0001F, "1.0001"},
      {-3.75F, "-3.75"},
      {16777216.0F, "16777216"},
      {1e18F, "999999984306749440"},  // the float nearest 1e18 is this whole number
      {3.4028235e38F, "3.4028235e+38"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commandline::jsonNumber(c.value).dump(), c.text);
    // The shortest decimal must still read back as the very same float. Infinity is left out
    // because its null cannot be read as a number.
    if (std::isfinite(c.value) && c.value != 0.0F) {
      EXPECT_EQ(commandline::Json::parse(c.text).get<float>(), c.value) << c.text;
    }
  }
  // Whole cents: dollars alone as an integer, cents as a decimal, a loss too.
  EXPECT_EQ(commandline::jsonDollarsOfCents(182600).dump(), "1826");
  // The last zero of the cents goes: 260,980 cents are 2,609.80 dollars, written 2609.8.
  EXPECT_EQ(commandline::jsonDollarsOfCents(260980).dump(), "2609.8");
  EXPECT_EQ(commandline::jsonDollarsOfCents(5).dump(), "0.05");
  EXPECT_EQ(commandline::jsonDollarsOfCents(-150).dump(), "-1.5");
  EXPECT_EQ(commandline::jsonDollarsOfCents(0).dump(), "0");
  // Bytes that are no UTF-8 end the dump of nlohmann unless replaced.
  EXPECT_EQ(commandline::jsonText(commandline::Json("J\xe9")), "\"J\xef\xbf\xbd\"");
}

// Standard output that fails: a full device, a descriptor that is closed. What was written is lost,
// the reason is said; a closed pipe is not.
TEST(StandardOutput, SaysWhyTheOutputDidNotArrive) {
  struct Case {
    const char* device;  // what fd 1 is during the run; nullptr: closed
    const char* said;
  };
  // /dev/full can be opened, but writing to it fails for want of space. /dev/null is the
  // counterpart that takes everything, so nothing may be said there.
  const Case cases[] = {{"/dev/full", "prog cmd: write error: No space left on device\n"},
                        {nullptr, "prog cmd: write error: Bad file descriptor\n"},
                        {"/dev/null", ""}};
  for (const Case& c : cases) {
    // Test output still in the stdio buffer has to leave while fd 1 is the real output; later it
    // would go to the device under test.
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    test_support::CapturedStream captured(
        STDERR_FILENO);  // before fd 1 is closed, so that it lands elsewhere
    if (c.device != nullptr) {
      const int fd = open(c.device, O_WRONLY);
      ASSERT_GE(fd, 0);
      dup2(fd, STDOUT_FILENO);
      close(fd);
    } else {
      close(STDOUT_FILENO);
    }
    int status = -1;
    {
      // The block ends the buffer's life while fd 1 is still the device under test, so nothing it
      // might still hold can reach the restored output.
      commandline::StandardOutput output;
      std::ostream out(&output);
      out << "some text\n";
      status = commandline::finishOutput(output, "prog cmd", 0);
    }
    const std::string err = captured.finish();
    // This also opens fd 1 again in the case that closed it.
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(err, c.said);
    // The expected status follows from the message: the 0 passed in survives when nothing is said,
    // and a write error turns it into 1.
    EXPECT_EQ(status, *c.said == '\0' ? 0 : 1);
  }
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // With the only reading end closed, a write to the pipe has no reader and fails.
  close(pipeEnds[0]);
  fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  dup2(pipeEnds[1], STDOUT_FILENO);
  close(pipeEnds[1]);
  // By default SIGPIPE would end the test process at the first write. Ignored, it lets the write
  // return an error that finishOutput can act on, so this must come before any output.
  const auto previous = signal(SIGPIPE, SIG_IGN);
  test_support::CapturedStream captured(STDERR_FILENO);
  int status = -1;
  {
    commandline::StandardOutput output;
    std::ostream out(&output);
    out << "to nobody\n";
    status = commandline::finishOutput(output, "prog cmd", 0);
  }
  const std::string err = captured.finish();
  signal(SIGPIPE, previous);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  // The failure shows in the status alone, without a message.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "");
}

}  // namespace
