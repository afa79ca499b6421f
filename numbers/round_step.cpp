/*
 * Climbs from the power of ten at or below the wanted value: for 70, 10 to 50 fall short, so the
 * next decade gives 100.
 */
#include "numbers/round_step.hpp"

#include <cmath>
#include <initializer_list>

namespace numbers {

double roundStepAtLeast(double wanted) noexcept {
  double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (;; power *= 10)
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
      if (factor * power >= wanted) return factor * power;
}

}  // namespace numbers
