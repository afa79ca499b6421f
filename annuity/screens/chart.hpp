#pragma once
// The bar chart of a retirement plan shared by the title screen and its animation: savings rising
// to the retirement age, the falling withdrawal period, a small estate at the end.

#include "kit/ui.hpp"

namespace annuity {

inline constexpr std::uint8_t CHART_SHADE = 177;
inline constexpr int CHART_BASE_ROW = 22;  // every bar stands on this row

inline constexpr int SAVINGS_BARS = 15;  // columns 1, 5, ..., 57 with heights 1 to 15
inline constexpr int WITHDRAWAL_FIRST_COLUMN = 60;
inline constexpr int WITHDRAWAL_LAST_COLUMN = 72;  // heights 14 down to 2
inline constexpr int ESTATE_FIRST_COLUMN = 73;
inline constexpr int ESTATE_LAST_COLUMN = 80;
inline constexpr int ESTATE_HEIGHT = 2;

constexpr int savingsColumn(int bar) noexcept {
  return 4 * bar - 3;
}
constexpr int withdrawalHeight(int column) noexcept {
  return 14 - (column - WITHDRAWAL_FIRST_COLUMN);
}

// Fills rows 23 - height to 22 of the column with the shade, top cell first.
void drawBar(kit::Ui& ui, int column, int height);

}  // namespace annuity
