#pragma once
// --data-year YEAR: the edition the interactive program and `benefits report` compute with.

#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/option_problem.hpp"

namespace benefits {

// The edition a --data-year value names: a whole year from DATA_YEAR to LAST_DATA_YEAR written in
// digits alone; nothing for anything else.
std::optional<int> editionNamed(std::string_view text) noexcept;
// The problem of a value editionNamed refuses; it names the range. A whole year outside it is out of
// range; anything else cannot be read.
OptionProblem editionProblem(std::string_view text);

// `benefits --data-year YEAR` (or --data-year=YEAR) alone: the interactive program in an edition.
// `dataYear` is set for such a command line; `exitStatus` when it names no edition (the problem
// already printed); neither for any other command line, which the commands read.
struct InteractiveStart {
  std::optional<int> dataYear;
  std::optional<int> exitStatus;
};
InteractiveStart readInteractiveStart(int argc, char** argv);

}  // namespace benefits
