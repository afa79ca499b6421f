#include "annuity/solver.hpp"

#include <gtest/gtest.h>

namespace annuity {
namespace {

TEST(Solver, Placeholder) {
  EXPECT_EQ(searchWithdrawal(AnnuityData{}).passes.size(), 65U);
}

}  // namespace
}  // namespace annuity
