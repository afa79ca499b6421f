// The chart of the values by starting month, drawn in ASCII (the C locale has no block glyphs): 97
// starts shaped as a peak, 500,000 - 40 (i - 60)^2 dollars for the i-th, the first three past.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "benefits/commands/expected_value_chart.hpp"

namespace benefits {
namespace {

class InTheCLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
  }
  void TearDown() override { std::setlocale(LC_CTYPE, previous_.c_str()); }

 private:
  std::string previous_;
};

WorkerClaimingValues peak() {
  WorkerClaimingValues v;
  v.asOf = {2026, 4};
  for (int i = 0; i < 97; ++i) {
    StartValue s;
    s.start = CalendarMonth{2026, 1}.plusMonths(i);
    s.ageMonths = 62 * 12 + i;
    s.insured = true;
    s.past = i < 3;
    s.value = s.past ? 0.0 : 500'000.0 - 40.0 * (i - 60) * (i - 60);
    v.starts.push_back(s);
  }
  v.best = 60;
  return v;
}

using ExpectedValueChart = InTheCLocale;

// The axis runs from 300,000 to 500,000 in steps of 50,000 ("500,000 |": nine columns before the
// bars), two months a column. Within 1 % of the best are the starts 49 to 71 (40 (i - 60)^2 at most
// 5,000): 23 months, February 2030 to December 2031.
TEST_F(ExpectedValueChart, MarksTheBestAndTheMonthsNearItWithin80Columns) {
  const std::vector<std::string> lines = expectedValueChart(peak(), 2026);
  ASSERT_EQ(lines.size(), 2U + 12U + 2U + 3U);
  EXPECT_EQ(lines[0], "Expected value by starting month, in 2026 dollars");
  for (const std::string& line : lines)
    EXPECT_LE(line.size(), 80U) << line;
  constexpr std::size_t AXIS = 9;
  constexpr std::size_t BEST = AXIS + 60 / 2;
  EXPECT_EQ(lines[2].substr(0, AXIS), "500,000 |");
  EXPECT_EQ(lines[14].substr(0, AXIS), "300,000 +");
  // The best's column reaches the top row; the first column (two past months) has no bar at all.
  ASSERT_GT(lines[2].size(), BEST);
  EXPECT_EQ(lines[2][BEST], '#');
  for (std::size_t r = 2; r < 14; ++r)
    EXPECT_TRUE(lines[r].size() <= AXIS || lines[r][AXIS] == ' ') << lines[r];
  EXPECT_EQ(lines[13][AXIS + 1], '#') << "the second column holds a valued start";
  // The ages under the ticks: 62 at the first column, 63 six columns on.
  EXPECT_EQ(lines[15].substr(AXIS, 8), "62    63");
  const std::string& marks = lines[16];
  ASSERT_EQ(marks.size(), AXIS + 71 / 2 + 1);
  for (std::size_t c = AXIS; c < marks.size(); ++c) {
    const char expected = c == BEST ? '^' : c >= AXIS + 49 / 2 ? '-' : ' ';
    EXPECT_EQ(marks[c], expected) << c;
  }
  EXPECT_EQ(lines[17], " ^ the best, 2031-01   -- within 1 %: 23 months, 2030-02 to 2031-12");
  EXPECT_EQ(lines[18], " A column: the higher of 2 months. No bar: a start before 2026-04, past.");
}

TEST_F(ExpectedValueChart, NoStartWithAValueDrawsNothing) {
  WorkerClaimingValues v = peak();
  v.best.reset();
  EXPECT_TRUE(expectedValueChart(v, 2026).empty());
}

}  // namespace
}  // namespace benefits
