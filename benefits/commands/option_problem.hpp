#pragma once
// Why an option's value is not taken, and the exit status that follows: a value outside its range
// is refused data (1), one that cannot be read at all leaves the command line unread (2).

#include <string>

#include "commandline/command_line.hpp"

namespace benefits {

struct OptionProblem {
  std::string words;        // the problem in command-line words, the option named
  bool outOfRange = false;  // well formed, but outside what the option takes
};

// Says the problem of a `benefits` command as its kind asks and returns the exit status.
inline int refuseOption(const commandline::Command& command, const OptionProblem& problem) {
  return problem.outOfRange ? commandline::failure("benefits", command, problem.words)
                            : commandline::usageError("benefits", command, problem.words);
}

}  // namespace benefits
