#pragma once
// Runs a command line in this process and keeps what it printed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace commands_testing {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CommandRun runCommand(const std::function<int(int, char**)>& commandLine,
                             std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  CommandRun run;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  run.status = commandLine(static_cast<int>(args.size()), argv.data());
  run.out = ::testing::internal::GetCapturedStdout();
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace commands_testing
