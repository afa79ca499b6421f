#include "benefits/commands/data_year_option.hpp"

#include <charconv>
#include <iostream>

#include "benefits/core/records.hpp"
#include "commandline/command_line.hpp"

namespace benefits {
namespace {

constexpr std::string_view OPTION = "--data-year";

}  // namespace

std::optional<int> editionNamed(std::string_view text) noexcept {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int year = 0;
  std::from_chars(text.data(), text.data() + text.size(), year);
  if (!editionExists(year)) return std::nullopt;
  return year;
}

std::string editionProblem(std::string_view text) {
  return "--data-year \"" + std::string(text) + "\" is not an edition: the data years run from " +
         std::to_string(DATA_YEAR) + " to " + std::to_string(LAST_DATA_YEAR);
}

InteractiveStart readInteractiveStart(int argc, char** argv) {
  InteractiveStart start;
  if (argc < 2) return start;
  const std::string_view first = argv[1];
  std::optional<std::string_view> value;
  if (first == OPTION && argc == 3) value = argv[2];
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
    std::cerr << "benefits: " << editionProblem(*value) << " (see benefits --help)\n";
    start.exitStatus = commandline::EXIT_USAGE;
  }
  return start;
}

}  // namespace benefits
