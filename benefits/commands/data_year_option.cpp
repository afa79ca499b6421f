/*
 * Works out from the raw argument vector whether the interactive program was asked for with a
 * chosen edition. The value comes from one of two spellings and is then resolved to a year. A
 * refusal is printed to standard error and returned as an exit status, and a command line that
 * does not begin with the option comes back with both fields empty.
 */
#include "benefits/commands/data_year_option.hpp"

#include <iostream>

#include "benefits/core/records/records.hpp"
#include "commandline/command_line.hpp"
#include "commandline/visible_text.hpp"
#include "numbers/number_parse.hpp"

namespace benefits {
namespace {

constexpr std::string_view OPTION = "--data-year";

}  // namespace

std::optional<int> editionNamed(std::string_view text) noexcept {
  const std::optional<int> year = numbers::parseWholeYear(text);
  if (!year || !editionExists(*year)) return std::nullopt;
  return year;
}

OptionProblem editionProblem(std::string_view text) {
  // Meant for text that editionNamed has refused: if it still parses as a whole year, only the
  // range can have been the reason, so the second member becomes true.
  return {"--data-year \"" + std::string(text) + "\" is not an edition: the data years run from " +
              std::to_string(DATA_YEAR) + " to " + std::to_string(LAST_DATA_YEAR),
          numbers::parseWholeYear(text).has_value()};
}

InteractiveStart readInteractiveStart(int argc, char** argv) {
  InteractiveStart start;
  if (argc < 2) return start;
  const std::string_view first = argv[1];
  std::optional<std::string_view> value;
  if (first == OPTION && argc == 3) value = argv[2];
  // The + 1 steps over the equals sign, so --data-year=2030 leaves 2030.
  if (first.starts_with(std::string(OPTION) + "=") && argc == 2) value = first.substr(OPTION.size() + 1);
  if (!value) {
    if (first == OPTION || first.starts_with(std::string(OPTION) + "=")) {
      std::cerr << "benefits: " << OPTION
                << " YEAR starts the interactive program and takes nothing else (see benefits --help)\n";
      start.exitStatus = commandline::EXIT_USAGE;
    }
    return start;
  }
  start.dataYear = editionNamed(*value);
  if (!start.dataYear) {
    // As every message that may quote the command line: its control characters made visible.
    const OptionProblem problem = editionProblem(*value);
    std::cerr << "benefits: " << commandline::visible(problem.words) << " (see benefits --help)\n";
    start.exitStatus = problem.outOfRange ? commandline::EXIT_FAILED : commandline::EXIT_USAGE;
  }
  return start;
}

}  // namespace benefits
