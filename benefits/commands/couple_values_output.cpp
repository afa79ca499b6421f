/*
 * Adds the expected values to the couple's text, CSV and JSON. The forms share pairValue, which
 * turns a pair of ages into two starting months and looks up their value; an empty result is shown
 * as past. Two optima exist side by side: the best of the pairs of ages, starred in the grid, and
 * the best of the pairs of months, held in CoupleValues. The JSON is added to a document that must
 * already hold the household's pairs.
 */
#include "benefits/commands/couple_values_output.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "benefits/commands/couple_value_options.hpp"
#include "benefits/commands/names.hpp"
#include "numbers/month_names.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

using commandline::Json;

constexpr int COLUMN = 8;
constexpr int ROW_LABEL = 6;
constexpr std::size_t NAME_SHOWN = 30;
// The lines of the three plain choices: "  both at the full age   2030-03, 2032-11   $1,010,749   5.7 %".
constexpr std::size_t LABEL_WIDTH = 24;
constexpr int VALUE_WIDTH = 14;
constexpr int LESS_WIDTH = 9;

std::string rightAligned(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width)
             ? text
             : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string grouped(double value) {
  // Rounds to the nearest whole number and shows a negative value as 0: 1010748.6 gives
  // "1,010,749".
  return numbers::groupedThousands(static_cast<long long>(std::llround(std::max(value, 0.0))));
}

std::string isoMonth(CalendarMonth m) {
  return std::to_string(m.year) + (m.month < 10 ? "-0" : "-") + std::to_string(m.month);
}

std::string monthInWords(CalendarMonth m) {
  return std::string(numbers::monthName(m.month)) + " " + std::to_string(m.year);
}

std::string shownName(const std::string& cp437) {
  return cp437ForOutput(cp437.size() > NAME_SHOWN ? cp437.substr(0, NAME_SHOWN - 3) + "..." : cp437);
}

// Counts whole months from the person's ageZero month to the start and splits them into years and
// a rest: 812 months give "67 and 8 months". `who` is 0 for the first person and 1 for the spouse.
std::string ageAt(const CoupleValues& v, std::size_t who, CalendarMonth start) {
  const int months = monthsBetween(v.ageZero[who], start);
  const int rest = months % MONTHS_PER_YEAR;
  std::string text = std::to_string(months / MONTHS_PER_YEAR);
  if (rest != 0) {
    text += " and ";
    text += std::to_string(rest);
    text += rest == 1 ? " month" : " months";
  }
  return text;
}

std::string percentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", percent);
  return text;
}

// The start months of one of the three plain choices: both at 62, both at the full age, both at 70.
struct PlainChoice {
  std::string_view words;
  // The member's name in the JSON, while `words` is the label in the text.
  std::string_view key;
  std::array<CalendarMonth, 2> months;
};

// front() and back() stand for 62 and 70, which holds only while startingAges is in ascending
// order of age.
std::array<PlainChoice, 3> plainChoices(const CoupleReport& report) {
  const auto& a = report.people[0];
  const auto& b = report.people[1];
  return {{{"both at 62", "both_at_62", {a.startingAges.front().month, b.startingAges.front().month}},
           {"both at the full age", "both_at_full_age", {a.normalAgeMonth, b.normalAgeMonth}},
           {"both at 70", "both_at_70", {a.startingAges.back().month, b.startingAges.back().month}}}};
}

// An age becomes a position by subtracting the first claiming age, so with 62 as the first, 65 is
// element 3. The two people's months differ even at equal ages, hence a table for each.
std::optional<double> pairValue(const CouplePair& p, const CoupleReport& report, const CoupleValues& values) {
  return values.valueOf(
      report.people[0].startingAges[static_cast<std::size_t>(p.ages[0] - FIRST_CLAIMING_AGE)].month,
      report.people[1].startingAges[static_cast<std::size_t>(p.ages[1] - FIRST_CLAIMING_AGE)].month);
}

// The pair of ages of the highest value among the 81, none when every one is past.
const CouplePair* bestPairOfAges(const CoupleReport& report, const CoupleValues& values) {
  // The null pointer means that no value has been seen yet, so the first one is taken even if it
  // is zero or less. The strict comparison keeps the earlier pair on a tie. The pointer leads into
  // the report's own array and holds only as long as the report does.
  const CouplePair* best = nullptr;
  double top = 0.0;
  for (const CouplePair& p : report.household.pairs)
    if (const auto v = pairValue(p, report, values); v && (best == nullptr || *v > top)) {
      best = &p;
      top = *v;
    }
  return best;
}

// Rounds to two decimals, halves away from zero: 1234.567 gives 1234.57.
double cents(double dollars) {
  return std::round(dollars * 100.0) / 100.0;
}

// values.best must be set, since it is dereferenced without a test. Its first and second are
// positions in the two lists of starts, not months.
std::array<CalendarMonth, 2> bestMonths(const CoupleValues& v) {
  return {v.starts[0][static_cast<std::size_t>(v.best->first)],
          v.starts[1][static_cast<std::size_t>(v.best->second)]};
}

}  // namespace

void writeCoupleValuesText(std::ostream& out, const CoupleReport& report, const CoupleValues& values) {
  const CoupleValueAssumptions& a = values.assumptions;
  const std::string first = shownName(report.people[0].fullName);
  const std::string second = shownName(report.people[1].fullName);
  out << "Expected values in thousands of " << a.currentYear << " dollars, as of " << monthInWords(a.asOf)
      << ": each\n"
         "month's payment weighted by the chance that its payee lives through it, by SSA's\n"
         "2023 period life table (not one's own health; "
      << sexWord(a.sex[0]) << " and " << sexWord(a.sex[1])
      << ", independent\n"
         "lives), discounted at "
      << percentText(a.discountPercent)
      << " % a year above inflation, figured without projected\n"
         "increases and before taxes. A survivor takes the survivor benefit as early as it\n"
         "can be. Starts before the as-of month are past (* the best pair of ages):\n";
  out << "  Rows: " << first << "'s starting age\n";
  out << "  Columns: " << second << "'s starting age\n";
  out << rightAligned("", ROW_LABEL);
  for (int b = FIRST_CLAIMING_AGE; b <= LAST_CLAIMING_AGE; ++b)
    out << rightAligned(std::to_string(b), COLUMN);
  out << "\n";
  // Found once before the grid, since each cell compares its address with it. The star may mark
  // less than the best value printed below, which is chosen among months and not only among whole
  // ages.
  const CouplePair* bestOfAges = bestPairOfAges(report, values);
  for (int row = FIRST_CLAIMING_AGE; row <= LAST_CLAIMING_AGE; ++row) {
    out << rightAligned(std::to_string(row), ROW_LABEL - 2) << "  ";
    for (int col = FIRST_CLAIMING_AGE; col <= LAST_CLAIMING_AGE; ++col) {
      const CouplePair& p = report.household.pairs[static_cast<std::size_t>(pairIndex(row, col))];
      const auto v = pairValue(p, report, values);
      std::string cell = "past";
      if (v) {
        cell = &p == bestOfAges ? "*" : "";
        // Shown in thousands: 1,010,749 / 1,000 rounds to 1,011.
        cell += grouped(std::round(*v / 1000.0));
      }
      out << rightAligned(cell, COLUMN);
    }
    out << "\n";
  }
  out << "\n";
  // With no best pair there is nothing to compare the plain choices with, so the text ends here,
  // without them and the life expectancies.
  if (!values.best) {
    out << "Every pair of starting months is past: no choice is left to value.\n\n";
    return;
  }
  const auto months = bestMonths(values);
  out << "The best pair of months, $" << grouped(values.best->value) << ":\n"
      << "  " << first << " from " << monthInWords(months[0]) << ", at " << ageAt(values, 0, months[0])
      << "\n"
      << "  " << second << " from " << monthInWords(months[1]) << ", at " << ageAt(values, 1, months[1])
      << "\n";
  std::string header = "Against it:";
  header.resize(LABEL_WIDTH, ' ');
  // "starts" is padded to 16 characters, the width of "2030-03, 2032-11". The last heading is two
  // short of its column so that it ends above the digits and not above the " %".
  out << header << "starts          " << rightAligned("value", VALUE_WIDTH)
      << rightAligned("less", LESS_WIDTH - 2) << "\n";
  for (const PlainChoice& c : plainChoices(report)) {
    const auto v = values.valueOf(c.months[0], c.months[1]);
    std::string label = "  " + std::string(c.words);
    // resize pads the label with spaces but would also cut a longer one; the longest, "  both at
    // the full age", has 22 characters of the 24.
    label.resize(LABEL_WIDTH, ' ');
    std::string line = label + isoMonth(c.months[0]) + ", " + isoMonth(c.months[1]);
    if (!v) {
      line += rightAligned("past", VALUE_WIDTH);
    } else {
      line += rightAligned("$" + grouped(*v), VALUE_WIDTH);
      char share[32];
      // The loss is a share of the best value, not of the choice's own: 943,000 against 1,000,000
      // gives "5.7 %".
      std::snprintf(share, sizeof share, "%.1f %%", 100.0 * (values.best->value - *v) / values.best->value);
      line += rightAligned(share, LESS_WIDTH);
    }
    out << line << "\n";
  }
  out << "Life expectancy at " << isoMonth(a.asOf) << ": " << first << " ";
  char years[64];
  std::snprintf(years, sizeof years, "%.1f", values.lifeExpectancy[0]);
  out << years << " years, " << second << " ";
  std::snprintf(years, sizeof years, "%.1f", values.lifeExpectancy[1]);
  out << years << ".\n\n";
}

// Call this after coupleJson has filled the document from the same report.
void addCoupleValuesJson(Json& json, const CoupleReport& report, const CoupleValues& values) {
  const CoupleValueAssumptions& a = values.assumptions;
  std::size_t i = 0;
  for (const CouplePair& p : report.household.pairs) {
    // Matched by position alone: the JSON array and the household's pairs must be in the same
    // order and of the same length.
    Json& pair = json["pairs"][i++];
    if (const auto v = pairValue(p, report, values))
      pair["expected_value"] = cents(*v);
    else
      pair["past"] = true;
  }
  if (values.best) {
    const auto months = bestMonths(values);
    json["best_pair"] = {isoMonth(months[0]), isoMonth(months[1])};
  } else {
    // "best_pair" is present either way, null when every start is past; "best_value" is left out
    // in that case.
    json["best_pair"] = nullptr;
  }
  Json ev;
  ev["sex"] = {std::string(sexWord(a.sex[0])), std::string(sexWord(a.sex[1]))};
  ev["discount_percent"] = commandline::jsonNumber(static_cast<float>(a.discountPercent));
  ev["as_of"] = isoMonth(a.asOf);
  ev["dollars_of"] = a.currentYear;
  ev["life_table"] = "SSA 2023 period life table";
  ev["life_expectancy"] = {std::round(values.lifeExpectancy[0] * 100) / 100,
                           std::round(values.lifeExpectancy[1] * 100) / 100};
  if (values.best) ev["best_value"] = cents(values.best->value);
  for (const PlainChoice& c : plainChoices(report)) {
    Json choice = {{"months", {isoMonth(c.months[0]), isoMonth(c.months[1])}}};
    if (const auto v = values.valueOf(c.months[0], c.months[1]))
      choice["expected_value"] = cents(*v);
    else
      choice["past"] = true;
    ev[std::string(c.key)] = std::move(choice);
  }
  // Every pair of months, row by row: the first person's start, then each of the spouse's.
  Json firstStarts = Json::array();
  Json secondStarts = Json::array();
  for (const CalendarMonth m : values.starts[0])
    firstStarts.push_back(isoMonth(m));
  for (const CalendarMonth m : values.starts[1])
    secondStarts.push_back(isoMonth(m));
  Json rows = Json::array();
  // The values lie in one flat array, row after row, so the row number is multiplied by the count
  // of the spouse's starts: with 97 of them, row 2 and column 5 is element 2 * 97 + 5 = 199. The
  // nested arrays written here line up with "first_starts" and "second_starts".
  for (std::size_t r = 0; r < values.starts[0].size(); ++r) {
    Json row = Json::array();
    for (std::size_t c = 0; c < values.starts[1].size(); ++c)
      row.push_back(cents(values.values[r * values.starts[1].size() + c]));
    rows.push_back(std::move(row));
  }
  ev["first_starts"] = std::move(firstStarts);
  ev["second_starts"] = std::move(secondStarts);
  ev["values"] = std::move(rows);
  json["expected_values"] = std::move(ev);
}

// The order must match that of coupleValuesCsvCells, which returns two cells in both of its cases.
std::vector<std::string> coupleValuesCsvHeader() {
  return {"expected_value", "past"};
}

std::vector<std::string> coupleValuesCsvCells(const CouplePair& pair, const CoupleReport& report,
                                              const CoupleValues& values) {
  const auto v = pairValue(pair, report, values);
  // A past pair leaves the value empty, so that it cannot be mistaken for a value of zero.
  if (!v) return {"", "true"};
  char text[48];
  // Two decimals are kept even when they are zeros: 1010749.5 is written as "1010749.50".
  std::snprintf(text, sizeof text, "%.2f", cents(*v));
  return {text, "false"};
}

}  // namespace benefits
