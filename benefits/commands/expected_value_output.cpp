/*
 * Turns the values of the starting months into text and JSON. expectedValueReportOf runs the
 * valuation once and keeps the options beside it; the two writers then only read that report. Both
 * go through the same landmark starts and the same pairs of them, so the text and the JSON tell
 * the same comparisons. The text stops early when there is no best start, while the JSON writes
 * null in its place.
 */
#include "benefits/commands/expected_value_output.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "benefits/commands/expected_value_chart.hpp"
#include "benefits/commands/year_month.hpp"
#include "benefits/core/law/rules.hpp"
#include "numbers/month_names.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

using commandline::Json;

constexpr std::size_t LINE_WIDTH = 79;
constexpr double CENTS = 100;
constexpr double PER_CENT = 100;
constexpr double THOUSAND = 1000;
// The grid's cells hold a thousand dollars to the hundred up to this; beyond, whole thousands.
constexpr double LARGEST_WITH_HUNDREDS = 999'950;
constexpr std::size_t GRID_CELL = 6;

std::string dollars(double value) {
  std::string text = "$";
  return text += numbers::groupedThousands(std::llround(value));
}

// to_chars ignores the locale, so the decimal mark is a point whatever the user's settings: 4 with
// two decimals gives 4.00.
std::string fixed(double value, int decimals) {
  std::array<char, 64> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  return {text.data(), written.ptr};
}

// A per cent as given: 2, 2.5, -0.25.
std::string shortest(double value) {
  std::array<char, 64> text{};
  // Without a format to_chars writes the fewest digits that read back as the same double, so 2.0
  // becomes 2 and 2.5 stays 2.5.
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

std::string monthWords(CalendarMonth m) {
  return std::string(numbers::monthName(m.month)) + " " + std::to_string(m.year);
}

// An age in whole months: "67", "66 and 10 months", "62 and 1 month".
std::string ageWords(int months) {
  const int rest = months % MONTHS_PER_YEAR;
  std::string words = std::to_string(months / MONTHS_PER_YEAR);
  if (rest != 0) words += " and " + std::to_string(rest) + (rest == 1 ? " month" : " months");
  return words;
}

Json ageJson(int months) {
  return {{"years", months / MONTHS_PER_YEAR}, {"months", months % MONTHS_PER_YEAR}};
}

// Rounds to the cent first and then drops an empty fraction: 1234.001 becomes 123400 cents and the
// integer 1234, while 1234.5 stays a number with a fraction.
Json moneyJson(double value) {
  const double cents = std::round(value * CENTS);
  if (std::fmod(cents, CENTS) == 0) return static_cast<long long>(cents / CENTS);
  return cents / CENTS;
}

// Words broken into lines of at most LINE_WIDTH characters, at blanks.
void writeWrapped(std::ostream& out, const std::string& words) {
  std::string line;
  std::size_t at = 0;
  while (at < words.size()) {
    const std::size_t blank = words.find(' ', at);
    const std::string word = words.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
    at = blank == std::string::npos ? words.size() : blank + 1;
    // The + 1 counts the blank that would join the word to the line. The test for an empty line
    // lets a word longer than the limit stand on a line of its own instead of writing a blank line
    // before it.
    if (!line.empty() && line.size() + 1 + word.size() > LINE_WIDTH) {
      out << line << '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out << line << '\n';
}

std::string survivalWords(mortality::Sex sex) {
  switch (sex) {
    case mortality::Sex::male:
      return "a man's survival";
    case mortality::Sex::female:
      return "a woman's survival";
    case mortality::Sex::unisex:
      break;
  }
  return "survival at the mean of men's and women's death rates";
}

// The three starts the best is set against, as the text and the JSON name them.
struct Landmark {
  const char* key;
  std::string words;
  std::string age;
  CalendarMonth start;
};
std::array<Landmark, 3> landmarksOf(const WorkerClaimingValues& v) {
  // The age is counted from the first start instead of being assumed to begin at exactly 62. If
  // the first start is at 745 months (62 and 1 month) and the normal retirement month is 59 months
  // later, the sum is 804, which reads as 67.
  const int normalAge = monthsBetween(v.at62, v.normalRetirement) + v.starts.front().ageMonths;
  return {{{"at_62", "62", "62", v.at62},
           {"full_retirement_age", "the full retirement age, " + ageWords(normalAge), ageWords(normalAge),
            v.normalRetirement},
           {"at_70", "70", "70", v.at70}}};
}

// Each pair of the three landmark starts, the earlier first, both among the values and apart: the
// pairs whose break-even age is told.
template <typename Each>
void forEachLandmarkPair(const WorkerClaimingValues& v, Each each) {
  // landmarksOf lists the starts by rising age, so i < j puts the earlier one first: 62 with full
  // retirement age, 62 with 70, then full retirement age with 70. A pair is skipped when either
  // start is not among the values or both fall in the same month, as there is nothing to compare
  // then.
  const std::array<Landmark, 3> marks = landmarksOf(v);
  for (std::size_t i = 0; i < marks.size(); ++i)
    for (std::size_t j = i + 1; j < marks.size(); ++j) {
      const StartValue* a = v.of(marks[i].start);
      const StartValue* b = v.of(marks[j].start);
      if (a != nullptr && b != nullptr && a->start != b->start) each(marks[i], marks[j], *a, *b);
    }
}

// The start a row of the report's JSON is of: "month": "YYYY-MM", or "year" and "month" numbers.
std::optional<CalendarMonth> startOfRow(const Json& row) {
  const auto month = row.find("month");
  if (month == row.end()) return std::nullopt;
  if (month->is_string()) return yearMonthNamed(month->get<std::string>());
  const auto year = row.find("year");
  // A month number means nothing without its year, so such a row yields no start and
  // addExpectedValuesJson leaves it as it was.
  if (!month->is_number_integer() || year == row.end() || !year->is_number_integer()) return std::nullopt;
  return CalendarMonth{year->get<int>(), month->get<int>()};
}

void writeGrid(std::ostream& out, const ExpectedValueReport& report) {
  const WorkerClaimingValues& v = report.values;
  double largest = 0;
  for (const StartValue& s : v.starts)
    largest = std::max(largest, s.value);
  // One format serves the whole grid, chosen by its largest value. 999,949 prints as 999.9, five
  // characters, which leaves a blank in a cell of six; rounding a slightly larger value would give
  // 1000.0, which fills the cell and would run into its neighbour.
  const bool hundreds = largest < LARGEST_WITH_HUNDREDS;
  const StartValue& first = v.starts.front();
  // Goes back from the first start to the month in which its row begins. With a first age of 745
  // months the remainder is 1, so the row of 62 begins one month before the first start.
  const CalendarMonth row62 = first.start.plusMonths(-(first.ageMonths % MONTHS_PER_YEAR));
  writeWrapped(out, std::string("Each start's value in thousands of ") + std::to_string(report.currentYear) +
                        " dollars" + (hundreds ? "" : ", to the thousand") +
                        "; a row begins in the month its age is attained (62: " + monthWords(row62) + ").");
  std::string heading = " age";
  for (int m = 0; m < MONTHS_PER_YEAR; ++m) {
    std::string label = "+";
    label += std::to_string(m);
    heading += std::string(GRID_CELL - label.size(), ' ') + label;
  }
  out << heading << '\n';
  std::string line;
  for (const StartValue& s : v.starts) {
    const int column = s.ageMonths % MONTHS_PER_YEAR;
    // A new row begins at each whole year of age, and also at the very first start, which need not
    // be in column 0.
    if (line.empty() || column == 0) {
      if (!line.empty()) out << line << '\n';
      line = "  " + std::to_string(s.ageMonths / MONTHS_PER_YEAR);
      // Fills the columns before the row's first start, so that a first start at 62 and 1 month
      // stands under +1 and not under +0.
      line += std::string(static_cast<std::size_t>(column) * GRID_CELL, ' ');
    }
    const std::string cell = s.past     ? "past"
                             : hundreds ? fixed(s.value / THOUSAND, 1)
                                        : numbers::groupedThousands(std::llround(s.value / THOUSAND));
    // The min keeps at least one blank before the cell and stops the unsigned subtraction from
    // wrapping: 912.4 gets one blank, past gets two, and a cell of six characters or more still
    // gets one, pushing the rest of its row to the right.
    line += std::string(GRID_CELL - std::min(cell.size(), GRID_CELL - 1), ' ') + cell;
  }
  if (!line.empty()) out << line << '\n';
}

std::string startWords(const StartValue& s) {
  return monthWords(s.start) + ", at " + ageWords(s.ageMonths);
}

void writeComparison(std::ostream& out, const WorkerClaimingValues& v) {
  // Needs v.best to be set; writeExpectedValues returns before this call when it is not.
  const StartValue& best = v.starts[*v.best];
  out << "The best start: " << startWords(best) << ", " << dollars(best.value) << ".\n";
  for (const Landmark& l : landmarksOf(v)) {
    const StartValue* s = v.of(l.start);
    if (s == nullptr) continue;
    std::string words = "  At " + l.words + ", " + monthWords(l.start) + ": ";
    // Past is tested first because a past start is given no amount and no difference. The
    // shortfall is a share of the best value, not of this start's: 480,000 against a best of
    // 500,000 is $20,000, or 4.00 %, less.
    if (s->past)
      words += "past.";
    else if (s->start == best.start)
      words += "the best.";
    else {
      const double less = best.value - s->value;
      words += dollars(s->value) + ", " + dollars(less) + " (" + fixed(less / best.value * PER_CENT, 2) +
               " %) less.";
    }
    out << words << '\n';
  }
  out << "Break-even ages of death, at which the later start's total, undiscounted, has\n"
         "caught up with the earlier one's:\n";
  forEachLandmarkPair(
      v, [&](const Landmark& first, const Landmark& second, const StartValue& a, const StartValue& b) {
        std::string words = "  " + first.age + " against " + second.age + ": ";
        // The break-even is worked out only when both starts can still be chosen. An empty result
        // then means that the later start does not catch up before age 120, which is told apart
        // from a past pair.
        if (a.past || b.past) {
          words += "past.";
        } else if (const std::optional<BreakEven> even = breakEvenOf(v, a.start, b.start)) {
          words += ageWords(even->ageMonths) + " (a death in " + monthWords(even->deathMonth) + ").";
        } else {
          words += "not before 120.";
        }
        out << words << '\n';
      });
}

}  // namespace

// The rate is typed as a per cent and handed on as a fraction, so 2.5 becomes 0.025. Whether an
// end of work was given is kept as a flag because the writers only choose their wording by it.
ExpectedValueReport expectedValueReportOf(const ExpectedValueOptions& options, int currentYear,
                                          std::optional<CalendarMonth> workUntil, const Worker& worker,
                                          const EditionTables& tables) {
  ExpectedValueReport report;
  report.options = options;
  report.currentYear = currentYear;
  report.workUntilGiven = workUntil.has_value();
  const ClaimingValuation valuation{options.sex, options.asOf, options.discountPercent / PER_CENT,
                                    currentYear, workUntil};
  report.values = workerClaimingValues(worker, tables, valuation);
  return report;
}

void writeExpectedValues(std::ostream& out, const ExpectedValueReport& report) {
  const WorkerClaimingValues& v = report.values;
  const ExpectedValueOptions& o = report.options;
  out << '\n';
  writeWrapped(out, "WHEN TO START: the expected value of each starting month from 62 to 70, as of " +
                        monthWords(v.asOf) + ", at " + ageWords(v.life.ageMonths) + ".");
  std::string assumed =
      "Each month's payment counts only for a month lived to its end, received the next "
      "month, weighted by " +
      survivalWords(o.sex) +
      " from SSA's 2023 period life table (the average of the population, not one's own "
      "health), in " +
      std::to_string(report.currentYear) + " dollars without projected increases, and discounted at " +
      shortest(o.discountPercent) + " % a year above inflation" + (o.discountGiven ? "" : " (the default)") +
      "; --discount 0 gives the expected lifetime total. ";
  // The sentence follows the valuation: with an end of work given, work may go on after a start
  // and the earnings test matters; without one, each start ends the work.
  assumed += report.workUntilGiven ? "What the earnings test withholds of work after the start is counted. "
                                   : "Work stops with each start. ";
  assumed += "Taxes are not modelled.";
  writeWrapped(out, assumed);
  out << '\n';
  if (!v.best) {
    // Tells apart the two reasons for having no best start. If even one start is not past, the
    // message gives the lack of insurance as the reason, also when the other starts are past.
    const bool allPast =
        std::all_of(v.starts.begin(), v.starts.end(), [](const StartValue& s) { return s.past; });
    writeWrapped(out, allPast ? "Every start month from 62 to 70 is before " + monthWords(v.asOf) + ": past."
                              : std::string("No start month from 62 to 70 pays a benefit: not insured."));
    return;
  }
  for (const std::string& line : expectedValueChart(v, report.currentYear))
    out << line << '\n';
  out << '\n';
  writeGrid(out, report);
  out << '\n';
  writeComparison(out, v);
}

// A start that is not among the values leaves the row untouched. A past one gets a null value
// together with the past flag, so a reader of the JSON can tell it from a value of zero.
void addExpectedValue(Json& row, const WorkerClaimingValues& values, CalendarMonth start) {
  const StartValue* s = values.of(start);
  if (s == nullptr) return;
  if (s->past) {
    row["past"] = true;
    row["expected_value"] = nullptr;
  } else {
    row["expected_value"] = moneyJson(s->value);
  }
}

// Stands in for the report's own monthly rows when it has none, with a row for every start, past
// and uninsured ones included.
Json claimingMonthsJson(const WorkerClaimingValues& values) {
  Json months = Json::array();
  for (const StartValue& s : values.starts) {
    Json row = {{"month", isoMonth(s.start)}, {"age", ageJson(s.ageMonths)}, {"insured", s.insured}};
    addExpectedValue(row, values, s.start);
    months.push_back(std::move(row));
  }
  return months;
}

void addExpectedValuesJson(Json& json, const ExpectedValueReport& report) {
  const WorkerClaimingValues& v = report.values;
  // The rows the report has already, of a start each: the value joins the rest of the row.
  for (const char* rows : {"claiming_ages", "claiming_months"}) {
    if (!json.contains(rows)) continue;
    for (Json& row : json[rows])
      if (const std::optional<CalendarMonth> start = startOfRow(row)) addExpectedValue(row, v, *start);
  }
  json["best_month"] = v.best ? Json(isoMonth(v.starts[*v.best].start)) : Json(nullptr);
  if (!json.contains("claiming_months")) json["claiming_months"] = claimingMonthsJson(v);

  Json e;
  e["sex"] = std::string(sexWord(report.options.sex));
  e["life_table"] = "SSA 2023 period life table";
  e["as_of"] = isoMonth(v.asOf);
  e["age_at_as_of"] = ageJson(v.life.ageMonths);
  const double discount = report.options.discountPercent;
  // A whole rate is written as an integer, 2 and not 2.0; a rate such as 2.5 keeps its fraction.
  e["discount_percent"] =
      std::trunc(discount) == discount ? Json(static_cast<long long>(discount)) : Json(discount);
  e["dollars_of"] = report.currentYear;
  e["work_after_start"] = report.workUntilGiven ? "until --work-until, less what the earnings test withholds"
                                                : "none: work stops with each start";
  e["best"] = v.best ? Json{{"month", isoMonth(v.starts[*v.best].start)},
                            {"age", ageJson(v.starts[*v.best].ageMonths)},
                            {"expected_value", moneyJson(v.starts[*v.best].value)}}
                     : Json(nullptr);
  // Made an object at the start, so that it is written as {} and not as null if no landmark is
  // among the values.
  Json against = Json::object();
  for (const Landmark& l : landmarksOf(v)) {
    const StartValue* s = v.of(l.start);
    if (s == nullptr) continue;
    Json row = {{"month", isoMonth(s->start)}, {"age", ageJson(s->ageMonths)}};
    addExpectedValue(row, v, s->start);
    // Left out for a past start or when there is no best; the best start itself gets 0.
    if (!s->past && v.best) row["less_than_best"] = moneyJson(v.starts[*v.best].value - s->value);
    against[l.key] = std::move(row);
  }
  e["against"] = std::move(against);
  Json evens = Json::array();
  // A null death_month has two meanings, which the past flag separates: with it the pair can no
  // longer be chosen, without it the later start never catches up. The age is present only beside
  // a real month.
  forEachLandmarkPair(v, [&](const Landmark&, const Landmark&, const StartValue& a, const StartValue& b) {
    Json row = {{"earlier", isoMonth(a.start)}, {"later", isoMonth(b.start)}};
    if (a.past || b.past) {
      row["past"] = true;
      row["death_month"] = nullptr;
    } else if (const std::optional<BreakEven> even = breakEvenOf(v, a.start, b.start)) {
      row["death_month"] = isoMonth(even->deathMonth);
      row["age"] = ageJson(even->ageMonths);
    } else {
      row["death_month"] = nullptr;  // the later start never catches up before 120
    }
    evens.push_back(std::move(row));
  });
  e["break_even"] = std::move(evens);
  json["expected_values"] = std::move(e);
}

}  // namespace benefits
