// Compiled against a tree that holds only the benefits core's headers and the numbers library's:
// an include of a screen, menu, console or terminal header fails to build here.
#include "benefits/core.hpp"
#include "benefits/number_rules.hpp"

namespace {

// Takes the computation's address, so that the check needs its declaration, not only the file.
[[maybe_unused]] const auto COMPUTE_BENEFIT = &benefits::computeBenefit;

}  // namespace
