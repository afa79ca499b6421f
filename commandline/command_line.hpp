#pragma once
// What both programs do with a command line before (or instead of) starting the screens: the
// command words, --help and --version, and the usage errors. Options are read with getopt_long.

#include <getopt.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// Exit statuses of the commands.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // bad input or refused data
inline constexpr int EXIT_USAGE = 2;   // a command line that cannot be read

// A float as a JSON number shows it: its shortest decimal form (0.1F as 0.1), not the longer one of
// the double it widens to (0.10000000149011612).
double jsonNumber(float x) noexcept;

// The version of both programs, set by the build from the project's version.
std::string_view projectVersion() noexcept;

struct Command {
  std::string_view word;      // "import"
  std::string_view synopsis;  // "STATEMENT.xml [--last-name NAME] [--replace]"
  std::string_view summary;   // one line for the command list
  // Runs with argv[0] being the command word; returns the exit status.
  std::function<int(int argc, char** argv)> run;
};

struct Program {
  std::string_view name;     // "benefits"
  std::string_view summary;  // what the interactive program does
  std::vector<Command> commands;
  std::string_view interactiveOptions = {};  // "[--data-year YEAR]": what the interactive program takes
  std::string_view details = {};             // paragraphs --help adds after the commands
};

// The text of --help: the usage lines of the interactive program and of each command.
std::string helpText(const Program& program);

// Handles a command line with at least one argument: --help, --version, or a command word with its
// own arguments. Anything else is a usage error (status 2) with the usage on standard error. SIGXFSZ
// is ignored from here on, so that a file-size limit makes a write fail instead of killing the program.
int runCommandLine(const Program& program, int argc, char** argv);

// A usage error of one command: "PROGRAM COMMAND: PROBLEM", then the command's usage line, on
// standard error. Returns EXIT_USAGE.
int usageError(std::string_view program, const Command& command, std::string_view problem);

// The long options of one command, read with getopt_long from argv[1] on ("+" stops at the first
// operand, ":" reports a missing value): each option given with its value (empty when it takes
// none), in the order given, and the operands. `ok` is false after the usage error was printed.
struct AcceptedOption {
  const char* name;
  bool takesValue;
};
struct ParsedOptions {
  bool ok = false;
  bool help = false;
  std::vector<std::pair<std::string, std::string>> options;  // in the order given
  std::vector<std::string> operands;
};
ParsedOptions parseOptions(std::string_view program, const Command& command, int argc, char** argv,
                           std::span<const AcceptedOption> accepted);

// The options of a command by name, the last of a repeated one counting.
class GivenOptions {
 public:
  GivenOptions() = default;
  explicit GivenOptions(const std::vector<std::pair<std::string, std::string>>& options);
  [[nodiscard]] bool has(std::string_view name) const;
  // The value given; empty when the option was not given or takes none.
  [[nodiscard]] std::string value(std::string_view name) const;
  // The problem "--NAME is missing" for the first of `names` not given; nothing when all are.
  [[nodiscard]] std::optional<std::string> missing(std::initializer_list<std::string_view> names) const;
  // The option's value read as the screens read a typed number, into `into` (left as it is when
  // the option was not given). The problem "--NAME "VALUE" is not a number" (or "is beyond the range
  // of a number") when the value does not read; nothing when it does.
  [[nodiscard]] std::optional<std::string> readNumber(std::string_view name, float& into) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// parseOptions for a command that takes options only. `exitStatus` is set when the command is done
// before it starts: a usage error already printed (an operand among them), or --help shown.
struct OptionsOnly {
  std::optional<int> exitStatus;
  GivenOptions given;
};
OptionsOnly readOptionsOnly(std::string_view program, const Command& command, int argc, char** argv,
                            std::span<const AcceptedOption> accepted);

}  // namespace commandline
