/*
 * Takes a command line from the shell to one command's run function and back to an exit status.
 * runCommandLine guards runCommandLineOrThrow against failed allocation; the latter answers --help
 * and --version itself, or finds the command word and hands its run the arguments from that word
 * on. The option readers further down, parseOptions and readOptionsOnly, take that same shifted
 * argument list and a Command to check it against. Results go to the stream `out`, which
 * finishOutput settles once the command has returned, while problems go to standard error.
 */
#include "commandline/command_line.hpp"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <iostream>
#include <new>

#include "commandline/out_of_memory.hpp"
#include "commandline/standard_output.hpp"
#include "commandline/visible_text.hpp"
#include "numbers/number_parse.hpp"

#ifndef RP_PROJECT_VERSION
#error "the build defines RP_PROJECT_VERSION"
#endif

namespace commandline {
namespace {

// Closes both helpText and commandHelpText, so its numbers have to agree with EXIT_OK, EXIT_FAILED
// and EXIT_USAGE.
constexpr std::string_view EXIT_STATUS_TEXT =
    "Exit status: 0 done; 1 refused data, a file that cannot be read or\n"
    "written, or output that did not reach standard output; 2 a command line\n"
    "that cannot be read (an unknown, repeated or missing option, a malformed\n"
    "value).\n";

// Ends without a newline; commandHelpText and usageError each add what they need after it.
std::string usageLine(std::string_view program, const Command& command) {
  std::string line = "usage: ";
  line += program;
  line += ' ';
  line += command.word;
  if (!command.synopsis.empty()) {
    line += ' ';
    line += command.synopsis;
  }
  return line;
}

std::string programUsage(const Interface& program) {
  std::string text = "usage: ";
  text += program.name;
  if (program.interactiveOptions.empty()) {
    text.append(17, ' ');
  } else {
    text += ' ';
    text += program.interactiveOptions;
    text.append(2, ' ');
  }
  text += "(the interactive program)\n";
  // The seven blanks are as wide as "usage: ", so the program's name stands in the same column on
  // each line.
  for (const Command& c : program.commands)
    text += "       " + std::string(program.name) + " " + std::string(c.word) + " " +
            std::string(c.synopsis) + "\n";
  text += "       " + std::string(program.name) + " --help | --version\n";
  return text;
}

// For problems met before a command is known, hence the usage of the whole program; usageError
// shows the one command's line instead.
int programUsageError(const Interface& program, std::string_view problem) {
  std::cerr << program.name << ": " << visible(problem) << '\n' << programUsage(program);
  return EXIT_USAGE;
}

// At least one blank follows even a text that fills the column: with width 10, "import" gets four
// blanks and a word of ten or more characters gets one.
std::string padded(std::string text, std::size_t width) {
  text.append(text.size() < width ? width - text.size() : 1, ' ');
  return text;
}

// Matches the whole name, so a shortened option is not found. The pointer leads into
// command.options and is good only while that vector stays unchanged.
const CommandOption* findOption(const Command& command, std::string_view name) noexcept {
  for (const CommandOption& option : command.options)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

std::string_view projectVersion() noexcept {
  return RP_PROJECT_VERSION;
}

namespace {

// A paragraph broken between words into lines of at most 78 characters, each ended by a newline.
std::string wrapped(std::string_view paragraph) {
  constexpr std::size_t WIDTH = 78;
  std::string text;
  std::size_t lineStart = 0;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    // The 1 counts the blank before the word: a line of 70 characters still takes a word of 7 (78
    // in all), but one of 8 starts a new line. An empty line takes its word whatever the length,
    // so a word longer than WIDTH stands unbroken on a line of its own.
    if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > WIDTH) {
      text += '\n';
      lineStart = text.size();
    } else if (text.size() > lineStart) {
      text += ' ';
    }
    text += word;
    start = end + 1;
  }
  return text + "\n";
}

}  // namespace

std::string helpText(const Interface& program) {
  std::string text = programUsage(program);
  text += "\n" +
          wrapped("Without arguments " + std::string(program.name) + " " + std::string(program.summary) +
                  " on a terminal of at least 80x24 characters.") +
          "\nCommands:\n";
  for (const Command& c : program.commands)
    text += "  " + padded(std::string(c.word), 10) + std::string(c.summary) + "\n";
  if (!program.details.empty()) {
    text += '\n';
    text += program.details;
  }
  text += "\n'" + std::string(program.name) + " COMMAND --help' lists the options of one command.\n\n";
  text += EXIT_STATUS_TEXT;
  return text;
}

std::string commandHelpText(std::string_view program, const Command& command) {
  std::string text = usageLine(program, command);
  text += "\n\n";
  text += command.summary;
  text += ".\n\nOptions:\n";
  constexpr std::size_t WIDTH = 20;
  for (const CommandOption& option : command.options) {
    std::string form = "--";
    form += option.name;
    if (!option.valueName.empty()) {
      form += ' ';
      form += option.valueName;
    }
    text += "  " + padded(form, WIDTH) + std::string(option.help) + "\n";
  }
  text += "  " + padded("--help", WIDTH) + "prints this help\n\n";
  if (!command.details.empty()) {
    text += command.details;
    text += "\n";
  }
  text += EXIT_STATUS_TEXT;
  return text;
}

int usageError(std::string_view program, const Command& command, std::string_view problem) {
  std::cerr << program << ' ' << command.word << ": " << visible(problem) << '\n'
            << usageLine(program, command) << '\n';
  return EXIT_USAGE;
}

int failure(std::string_view program, const Command& command, std::string_view problem) {
  std::cerr << program << ' ' << command.word << ": " << visible(problem) << '\n';
  return EXIT_FAILED;
}

namespace {

// Sets `command` as soon as the word is recognised, so that the caller can still name it after an
// exception.
int runCommandLineOrThrow(const Interface& program, int argc, char** argv, std::string_view& command);

}  // namespace

int runCommandLine(const Interface& program, int argc, char** argv) {
  // Any allocation that fails, wherever it is, ends the command with one message and status 1: a
  // file being replaced is as before (the replacement removes its temporary files as it unwinds).
  std::string_view command;
  // The command is still empty here; the call is repeated once the word has been recognised.
  nameForOutOfMemory(program.name, command);
  try {
    return runCommandLineOrThrow(program, argc, argv, command);
  } catch (const std::bad_alloc&) {
    // `command` is declared outside the try block and views a word held by `program`, so it is
    // still valid after the stack has unwound.
    sayOutOfMemory(program.name, command);
    return EXIT_FAILED;
  }
}

namespace {

int runCommandLineOrThrow(const Interface& program, int argc, char** argv, std::string_view& command) {
  // As on the screens: a write beyond a file-size limit (ulimit -f) fails with "File too large",
  // which the command reports and cleans up after, instead of SIGXFSZ killing it half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  // The buffer is declared before the stream that writes through it, so it is destroyed after it.
  // The usage errors below return without finishOutput because nothing has been written to `out`
  // by then.
  StandardOutput output;
  std::ostream out(&output);
  if (argc < 2) return programUsageError(program, "no command given");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "--version") {
    if (argc > 2)
      return programUsageError(program, std::string(first) + " takes no argument (\"" + argv[2] + "\")");
    if (first == "--help")
      out << helpText(program);
    else
      out << program.name << ' ' << projectVersion() << '\n';
    return finishOutput(output, program.name, EXIT_OK);
  }
  // Tested before the commands are searched, so that a mistyped option is reported as an option
  // and not as an unknown command.
  if (first.starts_with('-')) return programUsageError(program, "unknown option " + std::string(first));
  for (const Command& c : program.commands)
    if (c.word == first) {
      command = c.word;
      nameForOutOfMemory(program.name, command);
      // Shifted by one so that the word becomes argv[0]: three arguments "benefits import a.xml"
      // reach the command as two, "import" and "a.xml".
      const int status = c.run(out, argc - 1, argv + 1);
      return finishOutput(output, std::string(program.name) + " " + std::string(c.word), status);
    }
  return programUsageError(program, "unknown command \"" + std::string(first) + "\"");
}

}  // namespace

ParsedOptions parseOptions(std::string_view program, const Command& command, std::ostream& out, int argc,
                           char** argv) {
  ParsedOptions parsed;
  // Returns `parsed` with ok still false, since only the end of parseOptions sets it; options read
  // before the problem may already be in the result.
  const auto refuse = [&](const std::string& problem) {
    usageError(program, command, problem);
    return parsed;
  };
  bool operandsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Once "--" has been seen everything is an operand, a second "--" or "--replace" included. A
    // lone "-" is an operand anywhere.
    if (operandsOnly || arg == "-" || !arg.starts_with('-')) {
      parsed.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      operandsOnly = true;
      continue;
    }
    if (!arg.starts_with("--")) return refuse("unknown option " + std::string(arg));
    const std::size_t equals = arg.find('=');
    // `equals` counts from the start of the argument, so the two dashes are taken off: in
    // "--born=1961" it is 6 and the name has 4 characters.
    const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
    const std::string shown = "--" + std::string(name);
    // Handled before the command's own options are searched, so --help need not be listed among
    // them. The refusal below quotes argv[2] when --help came first, otherwise argv[1].
    if (name == "help") {
      if (equals != std::string_view::npos) return refuse("--help takes no value");
      // As PROGRAM --help: the help alone, so that a command line meant to run is not taken for
      // a request for help that runs nothing (and ends with status 0).
      if (argc > 2)
        return refuse("--help takes no other argument (\"" + std::string(argv[i == 1 ? 2 : 1]) + "\")");
      parsed.help = true;
      continue;
    }
    const CommandOption* option = findOption(command, name);
    if (option == nullptr) return refuse("unknown option " + shown);
    // Without this test the second value would be lost silently, as emplace keeps the entry
    // already there.
    if (parsed.options.contains(name)) return refuse(shown + " is given more than once");
    std::string value;
    // An option without a value is stored with an empty string, so has() tells whether it was
    // given and value() cannot.
    if (option->valueName.empty()) {
      if (equals != std::string_view::npos) return refuse(shown + " takes no value");
    } else if (equals != std::string_view::npos) {
      // Split at the first "=", so the value may hold more of them ("--last-name=a=b" gives "a=b")
      // or be empty.
      value = arg.substr(equals + 1);
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      // Advancing i keeps the value from being read again as an operand. A single dash is
      // accepted, so "--born -5" gives the value "-5".
      value = argv[++i];
    } else {
      // A value that would begin with "--" is the next option, the value forgotten before it
      // (--last-name --replace); a value that truly begins so is given as --last-name=--x.
      return refuse("option " + shown + " needs a value");
    }
    parsed.options.emplace(name, std::move(value));
  }
  // ok becomes true for --help as well, so a caller has to look at help before it runs the
  // command.
  if (parsed.help) out << commandHelpText(program, command);
  parsed.ok = true;
  return parsed;
}

GivenOptions::GivenOptions(std::map<std::string, std::string, std::less<>> options)
    : values_(std::move(options)) {}

bool GivenOptions::has(std::string_view name) const {
  return values_.contains(name);
}

std::string GivenOptions::value(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

// Names are tried in the order listed, so the caller's order decides which missing option is
// reported.
std::optional<std::string> GivenOptions::missing(std::initializer_list<std::string_view> names) const {
  for (std::string_view name : names)
    if (!has(name)) return "--" + std::string(name) + " is missing";
  return std::nullopt;
}

// An option not given counts as no problem, so the caller can put a default into `into`
// beforehand; one that is required has to be checked with missing().
std::optional<std::string> GivenOptions::readNumber(std::string_view name, float& into) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  const numbers::StrictNumber n = numbers::parseStrictNumber(found->second);
  // `into` is written only here, so a value that is refused leaves it unchanged.
  if (n.status == numbers::NumberStatus::Ok) {
    into = n.value;
    return std::nullopt;
  }
  return "--" + std::string(name) + " \"" + found->second + "\" is " +
         (n.status == numbers::NumberStatus::Overflow ? "beyond the range of a number" : "not a number");
}

std::optional<std::string> GivenOptions::csvWithJson() const {
  if (has("csv") && has("json")) return "--csv and --json exclude each other";
  return std::nullopt;
}

std::optional<std::string> GivenOptions::readWholeYear(std::string_view name, float& into) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  const std::optional<int> year = numbers::parseWholeYear(found->second);
  if (!year)
    return "--" + std::string(name) + " \"" + found->second +
           "\" is not a whole year (digits alone, as 1961)";
  // A float holds whole numbers exactly up to 16777216, so a year such as 1961 is unchanged.
  into = static_cast<float>(*year);
  return std::nullopt;
}

// The caller has to return exitStatus when it is set, and use `given` only when it is not: `given`
// is filled in the last branch alone. ok is tested first because a failed parse also leaves help
// false and may hold some options.
OptionsOnly readOptionsOnly(std::string_view program, const Command& command, std::ostream& out, int argc,
                            char** argv) {
  OptionsOnly read;
  ParsedOptions parsed = parseOptions(program, command, out, argc, argv);
  if (!parsed.ok)
    read.exitStatus = EXIT_USAGE;
  else if (parsed.help)
    read.exitStatus = EXIT_OK;
  else if (!parsed.operands.empty())
    read.exitStatus = usageError(program, command, "unexpected argument \"" + parsed.operands.front() + "\"");
  else
    read.given = GivenOptions(std::move(parsed.options));
  return read;
}

}  // namespace commandline
