#pragma once
#include "annuity/core/solver.hpp"
#include "kit/ui.hpp"

namespace annuity {

// The error notice of the CALCULATE screen on a cleared screen: the heading, two empty lines, the
// reason on row 15, then 3 seconds (a key ends them early and stays unread).
void showRefusal(kit::Ui& ui, Refusal refusal);

}  // namespace annuity
