#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "annuity/core/cash_flow_table.hpp"
#include "annuity/screens/program.hpp"
#include "annuity/screens/refusal_notice.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace annuity {
namespace {

constexpr int FIRST_TABLE_ROW = 7;
constexpr int PAUSE_ROW = 23;
constexpr int LAST_TABLE_ROW = PAUSE_ROW - 1;

constexpr std::string_view WARNING[] = {
    "If the balance is significantly less than zero you have probably re-entered ",
    "data since your last calculation.  Go back and Calculate; then redo CASH FLOW.",
};
constexpr int WARNING_ROWS = 2;
// A page that more pages follow says so beside its pause line, after the pause text: written
// first, since the pause waits for its key as soon as its own text stands.
constexpr std::string_view MORE_FOLLOWS = "   (more on the next page)";
constexpr int MORE_FOLLOWS_COLUMN = 26;

// A row's four figures in the number form: age, interest, monthly withdrawal, year-end balance.
using Figures = std::array<std::string, 4>;

Figures figures(const CashFlowRow& row) {
  return {numbers::formatNumber(row.age), numbers::formatNumber(std::trunc(row.interest)),
          numbers::formatNumber(std::trunc(row.monthlyWithdrawal)),
          numbers::formatNumber(std::trunc(row.yearEndBalance))};
}

struct Half {
  std::array<int, 4> start;  // column of each figure
  int end;                   // first column after the half
  int ageHeading;            // column of "AGE"
  int years;                 // rows per page
};
constexpr Half LEFT_HALF{{1, 5, 15, 27}, 40, 1, 15};
constexpr Half RIGHT_HALF{{40, 45, 55, 67}, 81, 41, 16};
constexpr int TWO_HALVES_YEARS = LEFT_HALF.years + RIGHT_HALF.years;

// A figure fits when its trailing blank is still its own: the next figure (which may begin with a
// minus sign) starts after it.
bool fits(const Half& half, const Figures& row) noexcept {
  for (std::size_t f = 0; f < row.size(); ++f) {
    const int next = f + 1 < row.size() ? half.start[f + 1] : half.end;
    if (static_cast<int>(row[f].size()) > next - half.start[f]) return false;
  }
  return true;
}

// Columns sized to their figures keep at least the room their headings have in the left half.
constexpr std::array<int, 4> HEADING_WIDTHS{4, 10, 12, 9};

Half sized(std::array<int, 4> widths, int column, int ageHeadingOffset, int years) {
  Half half{{column, 0, 0, 0}, 0, column + ageHeadingOffset, years};
  widths[0] = std::max(widths[0], HEADING_WIDTHS[0] + ageHeadingOffset);  // "AGE" stands apart
  for (std::size_t f = 0; f < widths.size(); ++f) {
    widths[f] = std::max(widths[f], HEADING_WIDTHS[f]);
    if (f + 1 < widths.size()) half.start[f + 1] = half.start[f] + widths[f];
  }
  half.end = half.start[3] + widths[3];
  return half;
}

// Every figure stands in full, in its column, on its year's row: the original two halves while
// every figure fits its column there; else two halves whose columns are as wide as their widest
// figure, while both fit the 80 columns; else one table a page (four figures of the number form take
// at most 56 columns).
std::vector<Half> chooseLayout(const std::vector<Figures>& rows) {
  bool originalFits = true;
  std::array<int, 4> left{}, right{}, all{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Figures& row = rows[i];
    const bool inLeft = static_cast<int>(i % TWO_HALVES_YEARS) < LEFT_HALF.years;
    originalFits = originalFits && fits(inLeft ? LEFT_HALF : RIGHT_HALF, row);
    for (std::size_t f = 0; f < row.size(); ++f) {
      const int width = static_cast<int>(row[f].size());
      auto& half = inLeft ? left : right;
      half[f] = std::max(half[f], width);
      all[f] = std::max(all[f], width);
    }
  }
  if (originalFits) return {LEFT_HALF, RIGHT_HALF};
  const Half sizedLeft = sized(left, 1, 0, LEFT_HALF.years);
  const Half sizedRight = sized(right, sizedLeft.end, 1, RIGHT_HALF.years);
  if (sizedRight.end <= kit::COLUMNS + 1) return {sizedLeft, sizedRight};
  return {sized(all, 1, 0, LAST_TABLE_ROW - FIRST_TABLE_ROW + 1)};
}

void writeTitle(kit::Ui& ui, const AnnuityData& data) {
  ui.clear();
  ui.writeLine("             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT");
  ui.write("                 Initial Retirement Balance = ");
  ui.writeNumber(data.initialBalance);
  ui.writeLine();
}

void writeHeadings(kit::Ui& ui, const std::vector<Half>& halves) {
  for (const Half& half : halves) {
    ui.writeAt(4, half.start[1] + 1, "ANNUAL");
    ui.writeAt(4, half.start[2] + 1, "MONTHLY");
    ui.writeAt(4, half.start[3], "YEAR END");
    ui.writeAt(5, half.ageHeading, "AGE");
    ui.writeAt(5, half.start[1], "INTEREST");
    ui.writeAt(5, half.start[2], "WITHDRAWAL");
    ui.writeAt(5, half.start[3], "BALANCE");
  }
}

// Writes one page of rows from `next` on; returns the lowest row written (the row above the table
// when none).
int writePage(kit::Ui& ui, const std::vector<Half>& halves, const std::vector<Figures>& rows,
              std::size_t& next) {
  int lowest = FIRST_TABLE_ROW - 1;
  for (const Half& half : halves) {
    for (int k = 0; k < half.years && next < rows.size(); ++k, ++next) {
      const int row = FIRST_TABLE_ROW + k;
      const Figures& text = rows[next];
      for (std::size_t f = 0; f < text.size(); ++f)
        ui.writeAt(row, half.start[f], text[f]);
      lowest = std::max(lowest, row);
    }
  }
  return lowest;
}

// From `row` on, without line ends, so that nothing scrolls.
void writeWarning(kit::Ui& ui, int row) {
  for (const std::string_view line : WARNING)
    ui.writeAt(row++, 1, line);
}

}  // namespace

Next showCashFlow(kit::Ui& ui, Program& program) {
  if (!program.calculationDone) return calculateWithdrawal(ui, program);

  ui.normal();
  const AnnuityData& data = program.data;
  const CashFlowTable table = cashFlowTable(data);
  if (table.refusal != Refusal::None) {
    // As after a refused calculation: the next SHOW CASH FLOW goes through CALCULATE.
    program.calculationDone = false;
    ui.clear();
    showRefusal(ui, table.refusal);
    return Next::DataMenu;
  }

  // Each figure is formatted once: the layout is chosen from all of them, then they are written.
  std::vector<Figures> rows;
  rows.reserve(table.rows.size());
  for (const CashFlowRow& row : table.rows)
    rows.push_back(figures(row));
  const std::vector<Half> layout = chooseLayout(rows);
  // The warning stands below the last page's rows where two rows are free above the pause line;
  // otherwise it follows on a page of its own rather than cover a row.
  bool warningDue = table.stale;
  std::size_t next = 0;
  while (next < rows.size()) {
    writeTitle(ui, data);
    writeHeadings(ui, layout);
    const int lowest = writePage(ui, layout, rows, next);
    if (next == rows.size() && warningDue && lowest + WARNING_ROWS <= LAST_TABLE_ROW) {
      writeWarning(ui, lowest + 1);
      warningDue = false;
    }
    if (next == rows.size() && !warningDue) break;
    ui.writeAt(PAUSE_ROW, MORE_FOLLOWS_COLUMN, MORE_FOLLOWS);
    kit::pressAnyKey(ui);
  }
  if (warningDue) {
    writeTitle(ui, data);
    writeWarning(ui, FIRST_TABLE_ROW);
  }
  kit::pressAnyKey(ui);
  return Next::MainMenu;
}

}  // namespace annuity
