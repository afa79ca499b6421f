#pragma once
// Runs `benefits ARGS...` in this process, as the command tests of the program each do.

#include <string>
#include <utility>
#include <vector>

#include "benefits/commands/commands.hpp"
#include "tests/commands/command_run.hpp"

namespace benefits {

inline test_support::CommandRun benefitsCommand(std::vector<std::string> args) {
  args.insert(args.begin(), "benefits");
  return test_support::runCommand(runBenefitsCommandLine, std::move(args));
}

}  // namespace benefits
