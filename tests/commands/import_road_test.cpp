// The road from a couple's two statements to their reports: the second spouse of one last name
// imported beside the first, and the estimate line that carries what SSA's statement assumes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../benefits/screen_support.hpp"
#include "benefits/commands/commands.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "command_run.hpp"
#include "files/file_access.hpp"
#include "tests/commands/benefits_command_run.hpp"

namespace benefits {
namespace {

using test_support::CommandRun;
using test_support::InTemporaryDirectory;

const std::string HIGH_EARNER = std::string(EXAMPLES) + "/daniel-statement.xml";
const std::string CAREER_GAP = std::string(EXAMPLES) + "/margaret-statement.xml";

// The line of the output that begins with `start`, without it; empty when there is none.
std::string lineAfter(const std::string& text, const std::string& start) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) return line.substr(start.size());
  return {};
}

// The printed command run as the shell would run it: its words are plain, parted by blanks.
CommandRun runPrinted(const std::string& command) {
  std::istringstream words(command);
  std::vector<std::string> args;
  for (std::string word; words >> word;)
    args.push_back(word == "''" ? std::string() : word);
  EXPECT_EQ(args.at(0), "benefits");
  args.erase(args.begin());
  return benefitsCommand(args);
}

class ImportRoad : public InTemporaryDirectory {};

TEST_F(ImportRoad, TheSecondSpouseOfOneLastNameGoesToTheFileGiven) {
  ASSERT_EQ(benefitsCommand({"import", HIGH_EARNER}).status, 0);
  const std::string first = fileBytes("HOLLOWAY.WAG");

  // The collision says both ways on, and changes nothing.
  const CommandRun refused = benefitsCommand({"import", CAREER_GAP});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "benefits import: HOLLOWAY.WAG already exists: --replace would replace it and keep the old one "
            "as HOLLOWAY.BAK; --wages FILE writes another file instead (a spouse's of the same last name)\n");
  EXPECT_EQ(fileBytes("HOLLOWAY.WAG"), first);

  const CommandRun spouse = benefitsCommand({"import", CAREER_GAP, "--wages", "HOLLOWAY-M.WAG"});
  ASSERT_EQ(spouse.status, 0) << spouse.err;
  EXPECT_EQ(fileBytes("HOLLOWAY.WAG"), first);
  EXPECT_EQ(fileBytes("HOLLOWAY-M.WAG"), formatWageFile(readStatementFile(CAREER_GAP).value().wages));
  EXPECT_FALSE(files::filePresent("HOLLOWAY.BAK"));
  const std::string estimate = lineAfter(spouse.out, "Today's estimate: ");
  EXPECT_EQ(estimate,
            "benefits report --wages HOLLOWAY-M.WAG --last-name HOLLOWAY --first-name MARGARET --born "
            "1965-11-02 --year 2026 --data-year 2026 --future-earnings last");
  const CommandRun report = runPrinted(estimate);
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_NE(report.out.find("Prepared for MARGARET HOLLOWAY\n"), std::string::npos) << report.out;

  // A file given that exists is refused as the last name's is, and --replace keeps the older one.
  const CommandRun again = benefitsCommand({"import", CAREER_GAP, "--wages", "HOLLOWAY-M.WAG"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err,
            "benefits import: HOLLOWAY-M.WAG already exists: --replace would replace it and keep the old one "
            "as HOLLOWAY-M.BAK\n");
  const CommandRun replaced =
      benefitsCommand({"import", CAREER_GAP, "--wages", "HOLLOWAY-M.WAG", "--replace"});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(files::filePresent("HOLLOWAY-M.BAK"));

  const CommandRun empty = benefitsCommand({"import", CAREER_GAP, "--wages", ""});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "benefits import: --wages is empty: give the path of the wage file to write\n");
}

// A small statement: its name, date of birth and the years with their amounts.
std::string statement(const std::string& name, const std::string& born,
                      const std::vector<std::pair<int, const char*>>& years) {
  std::string rows;
  for (const auto& [year, amount] : years)
    rows += "<Earnings startYear=\"" + std::to_string(year) + "\" endYear=\"" + std::to_string(year) +
            "\"><FicaEarnings>" + amount + "</FicaEarnings></Earnings>";
  return "<s><UserInformation><Name>" + name + "</Name><DateOfBirth>" + born +
         "</DateOfBirth></UserInformation><EarningsRecord>" + rows + "</EarningsRecord></s>";
}

// The estimate line takes from the statement only what it says: the names it has, the date it
// gives, and the earnings going on only for a record earned up to the year before the data year.
TEST_F(ImportRoad, TheEstimateLineSaysWhatItTookAndAssumes) {
  struct Case {
    std::string name, born;
    std::vector<std::pair<int, const char*>> years;
    std::string estimate;  // the command after "Today's estimate: "
    std::string said;      // a line the summary holds
  };
  const std::vector<Case> cases = {
      {"ANN LEE SMITH",
       "1962-05-01",
       {{2020, "50000"}, {2025, "61000"}},
       "benefits report --last-name SMITH --first-name ANN --born 1962-05-01 --year 2026 --data-year 2026 "
       "--future-earnings last",
       "It assumes 2025's earnings every year until you start, as SSA's statement does."},
      // Earned to 2024, two years before the data year: the record may have ended.
      {"ANN SMITH",
       "1962-05-01",
       {{2020, "50000"}, {2024, "61000"}},
       "benefits report --last-name SMITH --first-name ANN --born 1962-05-01 --year 2026 --data-year 2026",
       "It assumes no earnings after 2024 (--future-earnings DOLLARS assumes some)."},
      // 2025 posted with nothing is a record that ended in 2020.
      {"ANN SMITH",
       "1962-05-01",
       {{2020, "50000"}, {2025, "0"}},
       "benefits report --last-name SMITH --first-name ANN --born 1962-05-01 --year 2026 --data-year 2026",
       "It assumes no earnings after 2020 (--future-earnings DOLLARS assumes some)."},
      {"ANN SMITH",
       "1962-05-01",
       {{2025, "-1"}, {2024, "100"}},
       "benefits report --last-name SMITH --first-name ANN --born 1962-05-01 --year 2026 --data-year 2026",
       "Not yet posted: 2025."},
      // One word, or one and a suffix, gives no first name: none is invented.
      {"SMITH",
       "1962-05-01",
       {{2025, "100"}},
       "benefits report --last-name SMITH --first-name '' --born 1962-05-01 --year 2026 --data-year 2026 "
       "--future-earnings last",
       "For a married couple, benefits couple adds the spousal and survivor benefits."},
      {"SMITH JR",
       "1962-05-01",
       {{2025, "100"}},
       "benefits report --last-name SMITH --first-name '' --born 1962-05-01 --year 2026 --data-year 2026 "
       "--future-earnings last",
       "Born in 1962: enter this year of birth on the PERSONAL DATA screen, with the last name SMITH."},
      // A date written with its time is taken as the date, and said to be.
      {"ANN SMITH",
       "1961-07-04T00:00:00",
       {{2025, "100"}},
       "benefits report --last-name SMITH --first-name ANN --born 1961-07-04 --year 2026 --data-year 2026 "
       "--future-earnings last",
       "The statement's date of birth \"1961-07-04T00:00:00\" is taken as 1961-07-04."},
      // A day the calendar lacks leaves the year alone, and says so.
      {"ANN SMITH",
       "1961-02-29",
       {{2025, "100"}},
       "benefits report --last-name SMITH --first-name ANN --born 1961 --year 2026 --data-year 2026 "
       "--future-earnings last",
       "The statement's date of birth \"1961-02-29\" is no calendar date: only its year, 1961, is taken (as "
       "born on January 2); give --born YYYY-MM-DD for the day."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.born);
    ASSERT_TRUE(files::replaceFile("s.xml", statement(c.name, c.born, c.years)).ok());
    const CommandRun run = benefitsCommand({"import", "s.xml", "--replace"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lineAfter(run.out, "Today's estimate: "), c.estimate) << run.out;
    EXPECT_NE(("\n" + run.out).find("\n" + c.said + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(lineAfter(run.out, "The statement's date of birth").empty(),
              c.said.find("date of birth") == std::string::npos)
        << run.out;
    const CommandRun report = runPrinted(c.estimate);
    EXPECT_EQ(report.status, 0) << report.err;
  }
}

}  // namespace
}  // namespace benefits
