/*
 * Renders one computed CoupleReport as terminal text, CSV rows or JSON, without changing it. The
 * text goes from each person's own record to grids over both starting ages; writeGrid lays out the
 * grids, and a callback picks and formats the figure of each cell. CSV and JSON walk the
 * household's pairs in their stored order and give plain numbers. Everything about lifetime
 * totals, the index of the best pair included, is read only when the household's withLifetime is
 * set. Callers add their own matter through beforeNotes in the text and through extra columns in
 * the CSV.
 */
#include "benefits/commands/couple_output.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "benefits/commands/names.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "codepage/utf8_text.hpp"
#include "commandline/csv_output.hpp"
#include "numbers/month_names.hpp"
#include "numbers/thousands.hpp"

namespace benefits {
namespace {

using commandline::Json;

constexpr int COLUMN = 8;               // a grid's column: "  12,345"
constexpr int ROW_LABEL = 6;            // "  62  "
constexpr std::size_t NAME_SHOWN = 30;  // a name in a heading, at most
constexpr std::size_t LINE = 80;

// A whole amount (never negative) with a comma between thousands.
std::string grouped(std::int64_t value) {
  // The clamp shows a negative value as 0 instead of with a sign.
  return numbers::groupedThousands(static_cast<long long>(std::max<std::int64_t>(value, 0)));
}

// Two digits, a leading zero.
std::string twoDigits(int value) {
  // Only the last two digits are kept: 7 gives "07" and 123 gives "23". The value must not be
  // negative, or the sums with '0' would leave the digits.
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// Text already as wide as the column comes back whole, never cut, so an overlong cell pushes the
// rest of its row to the right. The same test keeps the unsigned subtraction from wrapping round.
std::string rightAligned(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width)
             ? text
             : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Whole dollars in at most `width` characters: grouped, else in thousands ("k") or millions ("M"),
// so that a projection at an absurd rate cannot widen a grid past 80 columns.
std::string compactDollars(std::int64_t dollars, int width) {
  std::string text = grouped(dollars);
  if (text.size() <= static_cast<std::size_t>(width)) return text;
  // Adding half the divisor makes the truncating division round to the nearest. At width 7,
  // 1,234,567 has nine characters, so it becomes 1,235,067 / 1,000 = 1,235 and is shown as
  // "1,235k".
  text = grouped((dollars + 500) / 1'000) + "k";
  if (text.size() <= static_cast<std::size_t>(width)) return text;
  text = grouped((dollars + 500'000) / 1'000'000) + "M";
  if (text.size() <= static_cast<std::size_t>(width)) return text;
  // Not even millions fit: at width 7, "12,345M" still does but "123,456M" does not. Asterisks
  // fill the cell so that no shortened number can be taken for the real one.
  return std::string(static_cast<std::size_t>(width), '*');
}

// Splits the cents by division and remainder: 123405 gives 1,234 and 5, and the padded remainder
// makes it "$1,234.05".
std::string centsText(std::int64_t cents) {
  std::string text = "$";
  text += grouped(cents / 100);
  text += '.';
  text += twoDigits(static_cast<int>(cents % 100));
  return text;
}

// With a four-digit year this is seven characters ("03/2030"), which leaves one space in a grid
// column.
std::string monthSlashYear(CalendarMonth month) {
  return twoDigits(month.month) + "/" + std::to_string(month.year);
}

std::string monthInWords(CalendarMonth month) {
  return std::string(numbers::monthName(month.month)) + " " + std::to_string(month.year);
}

std::string isoMonth(CalendarMonth month) {
  return std::to_string(month.year) + "-" + twoDigits(month.month);
}

// The months are left out when the age is a whole number of years: 804 gives "67", 793 gives "66
// and 1 month" and 802 gives "66 and 10 months".
std::string ageText(int months) {
  const int years = months / 12;
  const int rest = months % 12;
  return std::to_string(years) +
         (rest == 0 ? "" : " and " + std::to_string(rest) + (rest == 1 ? " month" : " months"));
}

// A name for a terminal, cut to `limit` characters (CP437 holds one a byte).
std::string shownName(const std::string& cp437, std::size_t limit = NAME_SHOWN) {
  // The cut comes before the conversion, while a byte is still one character. The three dots count
  // towards the limit, so a 40-character name at limit 30 keeps 27 of its own; the limit must be
  // at least 3.
  return cp437ForOutput(cp437.size() > limit ? cp437.substr(0, limit - 3) + "..." : cp437);
}

// A path for a terminal within `limit` bytes: its end, after "...", cut at a character's start.
std::string shownPath(const std::string& path, std::size_t limit) {
  if (path.size() <= limit) return path;
  // Three bytes of the limit are kept for the dots: at limit 68, the last 65 bytes of the path
  // remain. The end is kept because it holds the file's name.
  std::size_t from = path.size() - (limit - 3);
  // A byte of the form 10xxxxxx continues a UTF-8 character. Moving forward past such bytes can
  // only shorten the result, so the limit still holds.
  while (from < path.size() && (static_cast<unsigned char>(path[from]) & 0xC0U) == 0x80U)
    ++from;
  std::string shown = "...";
  shown += path.substr(from);
  return shown;
}

void writeOwnRecord(std::ostream& out, const CoupleOwnRecord& p) {
  // At most 60 characters of name, 7 of ", born " and 10 of a full date make 77, within the line.
  out << shownName(p.fullName, LINE - 20) << ", born " << p.born << "\n";
  // The label takes 12 characters, which leaves the path the other 68.
  out << "  Wage file " << shownPath(p.wageFile, LINE - 12) << "\n";
  // Both parts are built as strings first, since their joint length decides where the line breaks.
  const std::string pia =
      "  PIA " + centsText(p.pia) + ", " + centsText(p.piaWithIncreases) + " with the increases to date;";
  const std::string normalAge = "normal age " + ageText(p.normalAgeMonths);
  // Large amounts and a normal age in months take the line past 80 columns: the age goes below.
  if (pia.size() + 1 + normalAge.size() <= LINE)
    out << pia << " " << normalAge << "\n";
  else
    out << pia << "\n  " << normalAge << "\n";
  out << "  in " << monthInWords(p.normalAgeMonth) << ". ";
  if (p.insured)
    out << "Insured: " << p.credits << " credits, " << p.creditsNeeded << " needed.\n";
  else
    out << "Not insured: " << p.credits << " of the " << p.creditsNeeded << " credits needed;\n"
        << "  no retirement benefit of their own, the spousal part only.\n";
  // The three rows of this table walk the same array with the same column width, which is what
  // keeps each month and amount under its age.
  out << rightAligned("Age", ROW_LABEL);
  for (const CoupleStartingAge& a : p.startingAges)
    out << rightAligned(std::to_string(a.age), COLUMN);
  out << "\n" << rightAligned("From", ROW_LABEL);
  for (const CoupleStartingAge& a : p.startingAges)
    out << rightAligned(monthSlashYear(a.month), COLUMN);
  out << "\n" << rightAligned("$", ROW_LABEL);
  // The flag of the single start decides here, not the person's: someone insured only from a later
  // start gets "none" in the earlier columns and amounts after them. Formatting to COLUMN - 1
  // keeps a space between neighbours.
  for (const CoupleStartingAge& a : p.startingAges)
    out << rightAligned(a.insured ? compactDollars(a.monthlyBenefit, COLUMN - 1) : "none", COLUMN);
  out << "\n\n";
}

// The callback turns a CouplePair into the text of its cell, which should be shorter than COLUMN
// so that columns stay apart. With the nine ages from 62 to 70, a row is 6 + 9 * 8 = 78
// characters.
template <typename Cell>
void writeGrid(std::ostream& out, const CoupleReport& report, Cell cell) {
  out << "  Rows: " << shownName(report.people[0].fullName) << "'s starting age\n";
  out << "  Columns: " << shownName(report.people[1].fullName) << "'s starting age\n";
  out << rightAligned("", ROW_LABEL);
  for (int b = FIRST_CLAIMING_AGE; b <= LAST_CLAIMING_AGE; ++b)
    out << rightAligned(std::to_string(b), COLUMN);
  out << "\n";
  for (int a = FIRST_CLAIMING_AGE; a <= LAST_CLAIMING_AGE; ++a) {
    // The label is aligned two short and followed by two spaces, so it fills the same ROW_LABEL
    // characters as the blank corner above it.
    out << rightAligned(std::to_string(a), ROW_LABEL - 2) << "  ";
    for (int b = FIRST_CLAIMING_AGE; b <= LAST_CLAIMING_AGE; ++b)
      out << rightAligned(cell(report.household.pairs[static_cast<std::size_t>(pairIndex(a, b))]), COLUMN);
    out << "\n";
  }
  out << "\n";
}

Json personJson(const CoupleOwnRecord& p) {
  Json ages = Json::array();
  for (const CoupleStartingAge& a : p.startingAges)
    ages.push_back({{"age", a.age},
                    {"year", a.month.year},
                    {"month", a.month.month},
                    {"insured", a.insured},
                    {"monthly_benefit", a.monthlyBenefit}});
  // Whole dollars become a JSON integer and the rest a fraction: 250000 cents give 2500, 250050
  // give 2500.5. The stated return type is needed because the two branches return different types.
  const auto dollars = [](std::int64_t cents) -> Json {
    if (cents % 100 == 0) return cents / 100;
    return static_cast<double>(cents) / 100.0;
  };
  // JSON text is UTF-8, and the two strings start from different encodings: the name from CP437,
  // the path from the locale's.
  return {{"full_name", codepage::utf8FromCp437(p.fullName)},
          {"born", p.born},
          {"wage_file", codepage::utf8FromLocale(p.wageFile)},
          {"pia", dollars(p.pia)},
          {"pia_with_increases", dollars(p.piaWithIncreases)},
          {"normal_retirement_age_months", p.normalAgeMonths},
          {"normal_retirement_month", isoMonth(p.normalAgeMonth)},
          {"insured", p.insured},
          {"credits", p.credits},
          {"credits_needed", p.creditsNeeded},
          {"claiming_ages", std::move(ages)}};
}

}  // namespace

// The result also indexes a pair's survivor amounts, so the heading's name and the grid's figures
// stay with the same person.
int lowerPiaPerson(const CoupleReport& report) noexcept {
  return report.people[0].piaWithIncreases < report.people[1].piaWithIncreases ? 0 : 1;
}

void writeCoupleText(std::ostream& out, const CoupleReport& report,
                     const std::function<void(std::ostream&)>& beforeNotes) {
  const CoupleHousehold& h = report.household;
  const std::string year = std::to_string(report.currentYear);
  out << "Benefits of a married couple, " << report.dataYear << " edition, current year " << year
      << ".\nEach own record is in the dollars of the month paid; the grids and totals in\n"
      << year << " dollars (as paid January to November " << year
      << "), figured without\nprojected increases.\n\n";
  for (const CoupleOwnRecord& p : report.people)
    writeOwnRecord(out, p);

  out << "The household's monthly payment, own benefits and spousal parts, in the first\n"
         "month both are paid, in "
      << year << " dollars:\n";
  // The two amounts are added before they are shortened, so rounding happens once, on the sum.
  writeGrid(out, report, [](const CouplePair& p) {
    return compactDollars(p.monthlyCurrentDollars[0] + p.monthlyCurrentDollars[1], COLUMN - 1);
  });

  const int lower = lowerPiaPerson(report);
  // A long name takes the heading's first line past the terminal's width: it is wrapped then.
  std::string heading = "What " + shownName(report.people[static_cast<std::size_t>(lower)].fullName) +
                        " would keep as a survivor, were the spouse to die";
  const std::string REST =
      "in that month, taken at or after the survivor's full age, in " + year + " dollars:";
  // The fixed words take 54 characters, so a name of up to 26 keeps the heading on its own line
  // and one of 27 to 30 has it wrapped. The size is in bytes, so a name with multibyte characters
  // may wrap sooner.
  if (heading.size() <= LINE) {
    out << heading << "\n" << REST << "\n";
  } else {
    heading += ' ';
    heading += REST;
    for (const std::string& line : wrappedWords(heading, LINE))
      out << line << "\n";
  }
  writeGrid(out, report, [lower](const CouplePair& p) {
    return compactDollars(p.survivorCurrentDollars[static_cast<std::size_t>(lower)], COLUMN - 1);
  });

  if (h.withLifetime) {
    out << "The household's lifetime total in thousands of " << year
        << " dollars, the first person\npaid to the end of age " << h.livesTo[0]
        << " and the spouse to the end of age " << h.livesTo[1] << " (* the largest):\n";
    writeGrid(out, report, [&h](const CouplePair& p) {
      // The best pair is recognised by its address, not its total, so an equal total elsewhere
      // gets no star. This works because writeGrid passes a reference to the element of this same
      // array, not a copy.
      const bool best = &p == &h.pairs[static_cast<std::size_t>(h.best)];
      std::string cell = best ? "*" : "";
      // The total is rounded to thousands first: 1,010,749 is shown as 1,011. Width COLUMN - 2
      // leaves room for the star and a space.
      cell += compactDollars((p.lifetime + 500) / 1'000, COLUMN - 2);
      return cell;
    });
    const CouplePair& best = h.pairs[static_cast<std::size_t>(h.best)];
    out << "The largest total: " << shownName(report.people[0].fullName) << " at " << best.ages[0]
        << ",\nthe spouse at " << best.ages[1] << ": $" << grouped(best.lifetime) << " in " << year
        << " dollars.\n\n";
  }
  // An empty std::function tests false; calling it would throw std::bad_function_call.
  if (beforeNotes) beforeNotes(out);
  out << COUPLE_NOT_MODELLED;
}

// Header and rows are built separately and must keep the same order of columns. The caller's
// columns come last; nothing here checks that its cells are as many as its headings.
void writeCoupleCsv(std::ostream& out, const CoupleReport& report, const CoupleCsvColumns* more) {
  const bool lifetime = report.household.withLifetime;
  // Plain digits without thousands commas, so that programs can read the numbers back.
  const auto text = [](std::int64_t n) { return std::to_string(n); };
  std::vector<std::string> header = {"age_1",
                                     "age_2",
                                     "both_paid_from",
                                     "monthly_1",
                                     "monthly_2",
                                     "monthly_total",
                                     "survivor_1",
                                     "survivor_2",
                                     "monthly_current_dollars_1",
                                     "monthly_current_dollars_2",
                                     "survivor_current_dollars_1",
                                     "survivor_current_dollars_2"};
  if (lifetime) header.emplace_back("lifetime_total");
  if (more != nullptr) header.insert(header.end(), more->header.begin(), more->header.end());
  commandline::writeCsvRow(out, header);
  for (const CouplePair& p : report.household.pairs) {
    std::vector<std::string> row = {text(p.ages[0]),
                                    text(p.ages[1]),
                                    isoMonth(p.bothPaidFrom),
                                    text(p.monthly[0]),
                                    text(p.monthly[1]),
                                    text(p.monthly[0] + p.monthly[1]),
                                    text(p.survivor[0]),
                                    text(p.survivor[1]),
                                    text(p.monthlyCurrentDollars[0]),
                                    text(p.monthlyCurrentDollars[1]),
                                    text(p.survivorCurrentDollars[0]),
                                    text(p.survivorCurrentDollars[1])};
    if (lifetime) row.push_back(text(p.lifetime));
    // The vector returned by cells lives until the loop ends, so its strings can be moved into the
    // row.
    if (more != nullptr)
      for (std::string& cell : more->cells(p))
        row.push_back(std::move(cell));
    commandline::writeCsvRow(out, row);
  }
}

// The pairs array keeps the household's order, on which addCoupleValuesJson relies when it adds to
// the pairs by position. Without lifetime totals, "lives_to", "lifetime" and "best" are absent
// rather than null.
Json coupleJson(const CoupleReport& report) {
  const CoupleHousehold& h = report.household;
  Json json;
  json["data_year"] = report.dataYear;
  json["current_year"] = report.currentYear;
  json["people"] = Json::array({personJson(report.people[0]), personJson(report.people[1])});
  if (h.withLifetime) json["lives_to"] = {h.livesTo[0], h.livesTo[1]};
  Json pairs = Json::array();
  for (const CouplePair& p : h.pairs) {
    Json pair = {{"ages", {p.ages[0], p.ages[1]}},
                 {"both_paid_from", isoMonth(p.bothPaidFrom)},
                 {"monthly", {p.monthly[0], p.monthly[1]}},
                 {"survivor", {p.survivor[0], p.survivor[1]}},
                 {"monthly_current_dollars", {p.monthlyCurrentDollars[0], p.monthlyCurrentDollars[1]}},
                 {"survivor_current_dollars", {p.survivorCurrentDollars[0], p.survivorCurrentDollars[1]}}};
    if (h.withLifetime) pair["lifetime"] = p.lifetime;
    pairs.push_back(std::move(pair));
  }
  json["pairs"] = std::move(pairs);
  if (h.withLifetime) {
    const CouplePair& best = h.pairs[static_cast<std::size_t>(h.best)];
    json["best"] = {{"ages", {best.ages[0], best.ages[1]}}, {"lifetime", best.lifetime}};
  }
  return json;
}

}  // namespace benefits
