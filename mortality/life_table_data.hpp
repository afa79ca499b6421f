#pragma once
// The life table as the build carries it: q(x) of men and women for each age of the table, from
// mortality/data/life-table-2023.tsv (the period table of calendar year 2023).

#include <array>

namespace mortality {

// The ages of the table, 0 to 119: every life is taken to have ended at 120.
inline constexpr int TABLE_AGES = 120;

// The probability that a person at exact age x dies before x + 1.
struct DeathProbabilities {
  double male = 0.0;
  double female = 0.0;
};

extern const std::array<DeathProbabilities, TABLE_AGES> LifeTable2023;

}  // namespace mortality
