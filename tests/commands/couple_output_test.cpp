// benefits couple's text, CSV and JSON, from household figures set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "benefits/commands/couple_output.hpp"
#include "benefits/core/law/calendar_month.hpp"

namespace benefits {
namespace {

// The newline is dropped, and a newline at the very end adds no empty last line. A carriage return
// stays, which is why the CSV rows expected below end in \r.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Characters, not bytes: a UTF-8 continuation byte does not take a column.
std::size_t columns(const std::string& line) {
  // Continuation bytes have the form 10xxxxxx, so their top two bits give 0x80. The two bytes of
  // ü, C3 and BC, count as one: C3 gives 0xC0 and is counted, BC gives 0x80 and is not.
  return static_cast<std::size_t>(std::count_if(
      line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

CoupleOwnRecord record(const std::string& name, std::int64_t pia, bool insured) {
  CoupleOwnRecord p;
  p.fullName = name;
  p.born = "1966-07-19";
  p.wageFile = "SMITH.WAG";
  p.pia = pia;
  // Both PIAs are in cents: 260,980 with 10,050 added is 271,030, shown as $2,710.30. The monthly
  // benefits below are whole dollars.
  p.piaWithIncreases = pia + 10'050;
  // 804 months are 67 years, which from a birth in July 1966 leads to the July 2033 of the next
  // line.
  p.normalAgeMonths = 804;
  p.normalAgeMonth = CalendarMonth{2033, 7};
  p.insured = insured;
  p.credits = insured ? 40 : 20;
  p.creditsNeeded = 40;
  // Age 62 starts in August and the others in July, so the row of months shows whether each age
  // keeps its own month. Without insurance the benefit is 0, which the text prints as "none".
  for (int k = 0; k < CLAIMING_AGES; ++k)
    p.startingAges[static_cast<std::size_t>(k)] = {62 + k, CalendarMonth{2028 + k, k == 0 ? 8 : 7},
                                                   insured ? 1'826 + 100 * k : 0, insured};
  return p;
}

// Every pair's figures tell its ages: monthly 1000 + the first age and 500 + the spouse's, and so on;
// in today's dollars 100 less each.
CoupleReport report(bool withLifetime) {
  CoupleReport r;
  r.dataYear = 2026;
  r.currentYear = 2026;
  // The second person has the lower PIA, which decides whose survivor grid the text shows.
  r.people = {record("JOHN SMITH", 260'980, true), record("MARY SMITH", 0, false)};
  CoupleHousehold& h = r.household;
  for (int a = 62; a <= 70; ++a)
    for (int b = 62; b <= 70; ++b) {
      CouplePair& p = h.pairs[static_cast<std::size_t>(pairIndex(a, b))];
      p.ages = {a, b};
      // The later of the two starts counts: for 62 and 67 it is 2028 + 67 - 62, so August 2033.
      p.bothPaidFrom = CalendarMonth{2028 + std::max(a, b) - 62, 8};
      p.monthly = {1'000 + a, 500 + b};
      p.survivor = {1'500 + a, 2'000 + b};
      p.monthlyCurrentDollars = {900 + a, 400 + b};
      p.survivorCurrentDollars = {1'400 + a, 1'900 + b};
      // The steps keep every total different: 62 and 67 give 1,000,000 + 620,000 + 67,000 =
      // 1,687,000. The totals are filled in even without ages of death, so the writers must go by
      // withLifetime and not by the figures.
      p.lifetime = 1'000'000 + 10'000 * a + 1'000 * b;
    }
  h.withLifetime = withLifetime;
  if (withLifetime) {
    h.livesTo = {85, 90};
    // The best pair is set by hand, not searched for. By the formula above, 70 and 70 would lead
    // with 1,770,000, so the chosen pair is raised beyond that to be truly the largest.
    h.best = pairIndex(70, 67);
    h.pairs[static_cast<std::size_t>(h.best)].lifetime = 2'512'345;
  }
  return r;
}

std::string text(const CoupleReport& r) {
  std::ostringstream out;
  writeCoupleText(out, r);
  return out.str();
}

TEST(CoupleOutput, TextShowsTheRecordsAndTheGrids) {
  const std::vector<std::string> lines = linesOf(text(report(true)));
  // Whole lines are compared, so the padding and the width of the columns are tested along with
  // the figures.
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("JOHN SMITH, born 1966-07-19"));
  EXPECT_TRUE(has("  PIA $2,609.80, $2,710.30 with the increases to date; normal age 67"));
  EXPECT_TRUE(has("  in July 2033. Insured: 40 credits, 40 needed."));
  EXPECT_TRUE(has("  in July 2033. Not insured: 20 of the 40 credits needed;"));
  EXPECT_TRUE(has("   Age      62      63      64      65      66      67      68      69      70"));
  EXPECT_TRUE(has("  From 08/2028 07/2029 07/2030 07/2031 07/2032 07/2033 07/2034 07/2035 07/2036"));
  EXPECT_TRUE(has("     $   1,826   1,926   2,026   2,126   2,226   2,326   2,426   2,526   2,626"));
  EXPECT_TRUE(has("     $    none    none    none    none    none    none    none    none    none"));
  // The grids are in today's dollars, and say so. The combined grid: row 62 holds 962 + 400 + the
  // spouse's age.
  EXPECT_TRUE(has("2026 dollars (as paid January to November 2026), figured without"));
  EXPECT_TRUE(has("  62     1,424   1,425   1,426   1,427   1,428   1,429   1,430   1,431   1,432"));
  // The survivor grid is MARY's (the lower PIA): 1900 + her age, in every row.
  EXPECT_TRUE(has("  Rows: JOHN SMITH's starting age"));
  EXPECT_TRUE(has("  Columns: MARY SMITH's starting age"));
  EXPECT_TRUE(has("What MARY SMITH would keep as a survivor, were the spouse to die"));
  EXPECT_TRUE(has("  70     1,962   1,963   1,964   1,965   1,966   1,967   1,968   1,969   1,970"));
  // The totals in thousands, the largest marked once.
  EXPECT_TRUE(has("  70     1,762   1,763   1,764   1,765   1,766  *2,512   1,768   1,769   1,770"));
  // Below the grid the largest total is written to the dollar, where its cell has only the
  // thousands, 2,512.
  EXPECT_TRUE(has("The largest total: JOHN SMITH at 70,"));
  EXPECT_TRUE(has("the spouse at 67: $2,512,345 in 2026 dollars."));
  // This counts lines, not cells: a mark in any further row would make it 3.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find('*') != std::string::npos; }),
            2)
      << "the marked cell and the heading's key";
}

TEST(CoupleOutput, TextWithoutAgesOfDeathHasNoTotals) {
  // The report still carries totals here, but the word must not appear at all. That binds
  // COUPLE_NOT_MODELLED too, since its words are part of the text.
  const std::string t = text(report(false));
  EXPECT_EQ(t.find("lifetime"), std::string::npos);
  EXPECT_NE(t.find(std::string(COUPLE_NOT_MODELLED)), std::string::npos);
}

TEST(CoupleOutput, TextFitsEightyColumns) {
  CoupleReport r = report(true);
  // The longest name a line can hold, a long path, amounts far beyond any real one.
  r.people[0].fullName = std::string(255, 'W');
  // The path has no blanks to break at, and its ü takes two bytes but one column, so the widths
  // have to be measured as columns() does.
  r.people[1].wageFile =
      "/home/someone/" + std::string(200, 'x') + "/\xC3\xBC" + std::string(100, 'y') + ".WAG";
  // With its commas 999,999,999,999 takes 15 characters; nine such columns need 135, so a grid of
  // fixed layout could not stay within 80.
  for (CouplePair& p : r.household.pairs) {
    p.monthly = {999'999'999'999, 999'999'999'999};
    p.survivor = {123'456'789, 98'765'432'100};
    p.monthlyCurrentDollars = p.monthly;
    p.survivorCurrentDollars = p.survivor;
    p.lifetime = 999'999'999'999'999;
  }
  // One wide amount among ordinary ones: 12,345,678 takes 10 characters, while the columns of this
  // row are usually 8 wide.
  r.people[0].startingAges[3].monthlyBenefit = 12'345'678;
  r.people[0].pia = 99'999'999;
  r.people[0].piaWithIncreases = 99'999'999;
  r.people[0].normalAgeMonths = 802;  // 66 and 10 months
  for (const std::string& line : linesOf(text(r)))
    EXPECT_LE(columns(line), 80U) << line;
  // The survivor's heading names the spouse with the lower PIA, a long name with or without blanks.
  for (const std::string& spouse :
       {std::string("BARTHOLOMEW ALEXANDER MONTGOMERY-WORTHINGTON"), std::string(90, 'Z')}) {
    // The second person's PIA is 0, so the survivor heading takes this name. The 90 letters are
    // longer than a whole line and offer no blank to break at.
    r.people[1].fullName = spouse;
    for (const std::string& line : linesOf(text(r)))
      EXPECT_LE(columns(line), 80U) << line;
  }
  for (const std::string& line : linesOf(std::string(COUPLE_NOT_MODELLED)))
    EXPECT_LE(columns(line), 80U) << line;
}

TEST(CoupleOutput, WhatIsNotModelledIsSaid) {
  // The words as one line, whatever the wrapping.
  std::string words(COUPLE_NOT_MODELLED);
  // Each newline becomes exactly one blank, so a phrase split over two lines is found only if the
  // second line is not indented.
  std::replace(words.begin(), words.end(), '\n', ' ');
  for (const char* item : {"children", "family maximum", "divorced spouse", "earnings test",
                           "government pension offset", "restricted application", "January 2, 1954"})
    EXPECT_NE(words.find(item), std::string::npos) << item;
}

TEST(CoupleOutput, CsvHasOneRowAPairWithEveryFigure) {
  std::ostringstream out;
  writeCoupleCsv(out, report(true));
  const std::vector<std::string> lines = linesOf(out.str());
  // The heading and 9 x 9 pairs make 82 lines. The test stops here on any other count, because the
  // rows are then read by index.
  ASSERT_EQ(lines.size(), 82U);
  EXPECT_EQ(lines[0],
            "age_1,age_2,both_paid_from,monthly_1,monthly_2,monthly_total,survivor_1,survivor_2,"
            "monthly_current_dollars_1,monthly_current_dollars_2,survivor_current_dollars_1,"
            "survivor_current_dollars_2,lifetime_total\r");
  // The 1 steps over the heading. For 62 and 67 the monthly payments are 1,062 and 567, together
  // 1,629.
  EXPECT_EQ(lines[1 + pairIndex(62, 67)],
            "62,67,2033-08,1062,567,1629,1562,2067,962,467,1462,1967,1687000\r");
  EXPECT_EQ(lines[1 + pairIndex(70, 67)],
            "70,67,2036-08,1070,567,1637,1570,2067,970,467,1470,1967,2512345\r");
  // Without ages of death the last column is left out altogether: the row ends after the
  // survivors' amounts, with no trailing comma.
  std::ostringstream without;
  writeCoupleCsv(without, report(false));
  EXPECT_EQ(linesOf(without.str())[1], "62,62,2028-08,1062,562,1624,1562,2062,962,462,1462,1962\r");
}

TEST(CoupleOutput, JsonPairsAndPeople) {
  const commandline::Json json = coupleJson(report(true));
  ASSERT_EQ(json["pairs"].size(), 81U);
  EXPECT_EQ(
      json["pairs"][pairIndex(62, 67)],
      commandline::Json::parse(R"({"ages": [62, 67], "both_paid_from": "2033-08", "monthly": [1062, 567],
                                         "survivor": [1562, 2067], "monthly_current_dollars": [962, 467],
                                         "survivor_current_dollars": [1462, 1967], "lifetime": 1687000})"));
  // The best pair is given by its ages, not by its index in the list.
  EXPECT_EQ(json["best"], commandline::Json::parse(R"({"ages": [70, 67], "lifetime": 2512345})"));
  EXPECT_EQ(json["lives_to"], commandline::Json::parse("[85, 90]"));
  ASSERT_EQ(json["people"].size(), 2U);
  const commandline::Json& john = json["people"][0];
  EXPECT_EQ(john["full_name"], "JOHN SMITH");
  // The cents of the record come out as dollars, 260,980 as 2609.8.
  EXPECT_EQ(john["pia"], 2609.8);
  EXPECT_EQ(john["normal_retirement_month"], "2033-07");
  EXPECT_EQ(john["insured"], true);
  EXPECT_EQ(john["claiming_ages"][0], commandline::Json::parse(R"({"age": 62, "year": 2028, "month": 8,
                                                                    "insured": true, "monthly_benefit": 1826})"));
  EXPECT_EQ(json["people"][1]["insured"], false);
  EXPECT_EQ(json["people"][1]["credits"], 20);

  const commandline::Json without = coupleJson(report(false));
  // The keys are absent, not null, so a reader can ask for their presence.
  EXPECT_FALSE(without.contains("best"));
  EXPECT_FALSE(without.contains("lives_to"));
  EXPECT_FALSE(without["pairs"][0].contains("lifetime"));
}

}  // namespace
}  // namespace benefits
