#pragma once
// What both programs do with a command line before (or instead of) starting the screens: the
// command words, --help and --version, the options of each command and the usage errors.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// Exit statuses of the commands, the same in both programs.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // refused data, a file that cannot be read or written, output lost
inline constexpr int EXIT_USAGE = 2;   // a command line that cannot be read, a malformed value included

// The version of both programs, set by the build from the project's version.
std::string_view projectVersion() noexcept;

// One option of a command, as --help lists it and the reader takes it.
struct CommandOption {
  std::string_view name;       // "last-name", given as --last-name
  std::string_view valueName;  // "NAME"; empty for an option that takes no value
  std::string_view help;       // one line for --help
};

struct Command {
  std::string_view word;      // "import"
  std::string_view synopsis;  // "STATEMENT.xml [--last-name NAME] [--replace]"
  std::string_view summary;   // one line for the command list
  std::vector<CommandOption> options;
  // Runs with argv[0] being the command word, printing its result on `out`; returns the exit status.
  std::function<int(std::ostream& out, int argc, char** argv)> run;
  std::string_view details = {};  // a paragraph COMMAND --help adds after the options
};

// A program as the shell sees it: its name, what it does, and the commands beside its screens.
struct Interface {
  std::string_view name;     // "benefits"
  std::string_view summary;  // what the interactive program does
  std::vector<Command> commands;
  std::string_view interactiveOptions = {};  // "[--data-year YEAR]": what the interactive program takes
  std::string_view details = {};             // paragraphs --help adds after the commands
};

// The text of --help: the usage lines of the interactive program and of each command, the exit
// statuses.
std::string helpText(const Interface& program);
// The text of COMMAND --help: its usage line, what it does, a line for each option.
std::string commandHelpText(std::string_view program, const Command& command);

// Handles a command line with at least one argument: --help, --version, or a command word with its
// own arguments. Anything else is a usage error (status 2) with the usage on standard error. SIGXFSZ
// is ignored from here on, so that a file-size limit makes a write fail instead of killing the program.
// What is printed on standard output is checked to have reached it: a write error is said on standard
// error ("benefits report: write error: No space left on device") and ends with status 1.
int runCommandLine(const Interface& program, int argc, char** argv);

// A usage error of one command: "PROGRAM COMMAND: PROBLEM", then the command's usage line, on
// standard error, the problem with its control characters made visible (commandline::visible), so
// that it may quote the command line. Returns EXIT_USAGE.
int usageError(std::string_view program, const Command& command, std::string_view problem);
// A failure of one command: "PROGRAM COMMAND: PROBLEM" on standard error, made visible as above.
// Returns EXIT_FAILED.
int failure(std::string_view program, const Command& command, std::string_view problem);

// The options and operands of one command, read from argv[1] on. Each option is given in full
// (--last-name, not --last), at most once, with its value as the next argument or after "=" (a
// next argument that begins with "--" is no value: the value is missing; --name=--x gives one);
// "--" ends the options. `ok` is false after the usage error was printed; --help, the command's
// only argument, prints the command's help on `out`.
struct ParsedOptions {
  bool ok = false;
  bool help = false;
  std::map<std::string, std::string, std::less<>> options;  // each given one, with its value
  std::vector<std::string> operands;
};
ParsedOptions parseOptions(std::string_view program, const Command& command, std::ostream& out, int argc,
                           char** argv);

// The options of a command by name.
class GivenOptions {
 public:
  GivenOptions() = default;
  explicit GivenOptions(std::map<std::string, std::string, std::less<>> options);
  [[nodiscard]] bool has(std::string_view name) const;
  // The value given; empty when the option was not given or takes none.
  [[nodiscard]] std::string value(std::string_view name) const;
  // The problem "--NAME is missing" for the first of `names` not given; nothing when all are.
  [[nodiscard]] std::optional<std::string> missing(std::initializer_list<std::string_view> names) const;
  // The option's value read as the screens read a typed number, into `into` (left as it is when
  // the option was not given). The problem "--NAME "VALUE" is not a number" (or "is beyond the range
  // of a number") when the value does not read; nothing when it does.
  [[nodiscard]] std::optional<std::string> readNumber(std::string_view name, float& into) const;
  // A value that must be a whole year, read by numbers::parseWholeYear (digits alone, exact):
  // "--born "1961.5" is not a whole year (digits alone, as 1961)".
  [[nodiscard]] std::optional<std::string> readWholeYear(std::string_view name, float& into) const;
  // The problem of --csv given with --json, the same for every command that prints both.
  [[nodiscard]] std::optional<std::string> csvWithJson() const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// parseOptions for a command that takes options only. `exitStatus` is set when the command is done
// before it starts: a usage error already printed (an operand among them), or --help shown on `out`.
struct OptionsOnly {
  std::optional<int> exitStatus;
  GivenOptions given;
};
OptionsOnly readOptionsOnly(std::string_view program, const Command& command, std::ostream& out, int argc,
                            char** argv);

}  // namespace commandline
