#include "benefits/commands/expected_value_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "benefits/commands/year_month.hpp"
#include "benefits/core/law/rules.hpp"
#include "codepage/chart_line.hpp"
#include "numbers/round_step.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

using codepage::CORNER;
using codepage::FULL_BLOCK;
using codepage::HORIZONTAL;
using codepage::LOWER_HALF_BLOCK;
using codepage::TICK;
using codepage::UP_TRIANGLE;
using codepage::VERTICAL;

constexpr std::size_t CHART_WIDTH = 80;
constexpr std::size_t CHART_ROWS = 12;  // of bars, each in two halves
constexpr std::size_t ROWS_PER_LABEL = 3;
constexpr double STEPS = 4;  // values on the axis above its foot: CHART_ROWS / ROWS_PER_LABEL
static_assert(CHART_ROWS == ROWS_PER_LABEL * 4);
// Ten dollars at least between two values of the axis: whole dollars on it always.
constexpr double LEAST_STEP = 10;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wanted`.
double roundStep(double wanted) {
  return numbers::roundStepAtLeast(std::max(wanted, LEAST_STEP));
}

// The axis from a round value below the lowest bar to one at or above the highest: the values of
// the starts differ by a few per cent where they matter, which bars from 0 would not show.
struct Scale {
  double foot = 0;
  double step = 0;
  double top() const { return foot + step * STEPS; }
};
Scale scaleFor(double lowest, double highest) {
  Scale s;
  s.step = roundStep((highest - lowest) / STEPS);
  for (;;) {
    // Half a step below the lowest where the top still reaches the highest, so that its bar is seen.
    for (const double margin : {s.step / 2, 0.0}) {
      s.foot = std::max(0.0, std::floor((lowest - margin) / s.step) * s.step);
      if (s.top() >= highest) return s;
    }
    s.step = roundStep(s.step * 1.01);
  }
}

struct Column {
  bool valued = false;  // a start of it is neither past nor without a benefit
  double value = 0;     // the highest of its starts
  bool best = false;
  bool nearBest = false;
};

}  // namespace

std::vector<std::string> expectedValueChart(const WorkerClaimingValues& values, int currentYear) {
  std::vector<std::string> lines;
  if (!values.best) return lines;
  const std::vector<StartValue>& starts = values.starts;
  const double best = starts[*values.best].value;
  const std::size_t count = starts.size();

  double lowest = best;
  for (const StartValue& s : starts)
    if (!s.past && s.insured) lowest = std::min(lowest, s.value);
  const Scale scale = scaleFor(lowest, best);
  std::size_t widestValue = 1;
  for (std::size_t k = 0; k <= ROWS_PER_LABEL + 1; ++k)
    widestValue = std::max(
        widestValue,
        numbers::groupedThousands(std::llround(scale.foot + scale.step * static_cast<double>(k))).size());
  const std::size_t axisWidth = widestValue + 2;
  const std::size_t room = CHART_WIDTH - axisWidth;
  const std::size_t perColumn = (count + room - 1) / room;
  const std::size_t columnCount = (count + perColumn - 1) / perColumn;

  std::vector<Column> columns(columnCount);
  for (std::size_t i = 0; i < count; ++i) {
    const StartValue& s = starts[i];
    Column& c = columns[i / perColumn];
    if (s.past || !s.insured) continue;
    c.value = c.valued ? std::max(c.value, s.value) : s.value;
    c.valued = true;
    c.best = c.best || i == *values.best;
    c.nearBest = c.nearBest || s.value >= best * (1 - NEAR_THE_BEST);
  }

  lines.push_back("Expected value by starting month, in " + std::to_string(currentYear) + " dollars");
  lines.emplace_back();
  const double height = scale.top() - scale.foot;
  for (std::size_t r = 0; r < CHART_ROWS; ++r) {
    std::vector<std::uint8_t> line(axisWidth + columnCount, ' ');
    const std::size_t fromFoot = CHART_ROWS - r;
    if (fromFoot % ROWS_PER_LABEL == 0) {
      const std::string label = numbers::groupedThousands(
          std::llround(scale.foot + scale.step * static_cast<double>(fromFoot) / ROWS_PER_LABEL));
      codepage::putChartText(line, axisWidth - 2 - label.size(), label);
    }
    line[axisWidth - 1] = VERTICAL;
    const long long lower = 2 * static_cast<long long>(CHART_ROWS - 1 - r);
    for (std::size_t c = 0; c < columnCount; ++c) {
      if (!columns[c].valued) continue;
      const long long halves =
          std::llround((columns[c].value - scale.foot) / height * 2 * static_cast<double>(CHART_ROWS));
      std::uint8_t& cell = line[axisWidth + c];
      if (halves >= lower + 2)
        cell = FULL_BLOCK;
      else if (halves == lower + 1)
        cell = LOWER_HALF_BLOCK;
    }
    lines.push_back(codepage::chartLineText(line));
  }

  // The axis with its foot, a tick at each birthday from 62 to 70 and the age under it.
  std::vector<std::uint8_t> axis(axisWidth + columnCount, HORIZONTAL);
  std::fill(axis.begin(), axis.begin() + static_cast<std::ptrdiff_t>(axisWidth) - 1, ' ');
  const std::string foot = numbers::groupedThousands(std::llround(scale.foot));
  codepage::putChartText(axis, axisWidth - 2 - foot.size(), foot);
  axis[axisWidth - 1] = CORNER;
  std::vector<std::uint8_t> ages(axisWidth + columnCount + 2, ' ');
  std::size_t free = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (starts[i].ageMonths % MONTHS_PER_YEAR != 0 && i != 0) continue;
    const std::size_t at = axisWidth + i / perColumn;
    axis[at] = TICK;
    if (at >= free) {
      codepage::putChartText(ages, at, std::to_string(starts[i].ageMonths / MONTHS_PER_YEAR));
      free = at + 3;
    }
  }
  lines.push_back(codepage::chartLineText(axis));
  lines.push_back(codepage::chartLineText(ages));

  // The best start, and the months within 1 % of it: the top is flat.
  std::vector<std::uint8_t> marks(axisWidth + columnCount, ' ');
  CalendarMonth firstNear = starts[*values.best].start;
  CalendarMonth lastNear = firstNear;
  int near = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const StartValue& s = starts[i];
    if (s.past || !s.insured || s.value < best * (1 - NEAR_THE_BEST)) continue;
    if (near == 0) firstNear = s.start;
    lastNear = s.start;
    ++near;
  }
  for (std::size_t c = 0; c < columnCount; ++c)
    if (columns[c].nearBest) marks[axisWidth + c] = columns[c].best ? UP_TRIANGLE : HORIZONTAL;
  lines.push_back(codepage::chartLineText(marks));
  std::string legend =
      codepage::chartLineText({' ', UP_TRIANGLE}) + " the best, " + isoMonth(starts[*values.best].start) +
      "   " + codepage::chartLineText({HORIZONTAL, HORIZONTAL}) + " within 1 %: " + std::to_string(near) +
      " month" + (near == 1 ? "" : "s") + ", " + isoMonth(firstNear) + " to " + isoMonth(lastNear);
  lines.push_back(legend);
  std::string more;
  if (perColumn > 1) more = " A column: the higher of " + std::to_string(perColumn) + " months.";
  if (starts.front().past) more += " No bar: a start before " + isoMonth(values.asOf) + ", past.";
  if (!more.empty()) lines.push_back(more);
  return lines;
}

}  // namespace benefits
