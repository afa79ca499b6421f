/*
 * Finds the first value that breaks the rule, as a pointer to member.
 */
#include "annuity/core/value_rule.hpp"

namespace annuity {

float AnnuityData::*firstValueNotAboveZero(const AnnuityData& data) noexcept {
  // Written as a negated comparison so that NaN, which compares false, fails too.
  for (float AnnuityData::*value : RULED_VALUES)
    if (!(data.*value > 0.0F)) return value;
  return nullptr;
}

}  // namespace annuity
