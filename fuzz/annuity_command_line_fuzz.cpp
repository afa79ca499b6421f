// Whole command lines of annuity under libFuzzer: solve and history, with their options and values
// in any order and form. Besides "no crash, no undefined behaviour, no leak", every run ends with
// one of the three exit statuses.

#include <cstdint>

#include "annuity/commands/solve_command.hpp"
#include "fuzz/command_line_words.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static fuzz_support::Folder folder("annuity-command-line-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::CommandLine line("annuity", data, size);
  if (!line.runnable()) return 0;
  const int status = annuity::runAnnuityCommandLine(line.argc(), line.argv());
  fuzz_support::check(status == 0 || status == 1 || status == 2, "an exit status of the scheme");
  return 0;
}
