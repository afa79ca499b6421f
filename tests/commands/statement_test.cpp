// The statement reader: what comes in, what is skipped, and every kind of file it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "benefits/commands/statement.hpp"

namespace benefits {
namespace {

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A statement around the given earnings rows (prefix osss).
std::string withRows(const std::string& rows) {
  return "<?xml version=\"1.0\"?>\n"
         "<osss:OnlineSocialSecurityStatementData xmlns:osss=\"http://ssa.gov/osss/schemas/2.0\">\n"
         "<osss:UserInformation><osss:Name>IDA MORROW</osss:Name></osss:UserInformation>\n"
         "<osss:EarningsRecord>\n" +
         rows + "</osss:EarningsRecord>\n</osss:OnlineSocialSecurityStatementData>\n";
}

std::string row(const std::string& start, const std::string& end, const std::string& fica) {
  return "<osss:Earnings startYear=\"" + start + "\" endYear=\"" + end + "\"><osss:FicaEarnings>" + fica +
         "</osss:FicaEarnings></osss:Earnings>\n";
}

TEST(Statement, ReadsTheSingleYearRowsOfTheEarningsRecord) {
  const outcome::Result<Statement> read = readStatement(fixture("statement.xml"));
  ASSERT_TRUE(read.ok()) << read.reason();
  const Statement& s = read.value();
  EXPECT_EQ(s.name, "ROSALIND T ABERNETHY");
  EXPECT_EQ(s.birthYear, 1961);
  EXPECT_EQ(s.years, (std::vector<int>{1979, 1980, 1985, 1990, 1991, 2024}));
  EXPECT_EQ(s.notPosted, std::vector<int>{2025});
  WageTable expected;
  expected[1979] = 1200;
  expected[1980] = 3650;
  expected[1985] = 18250;
  expected[1990] = 23400;
  expected[1991] = 53400;  // the FICA amount, not the Medicare one
  // 1937-1950 is skipped, 2025 is not yet posted, and the Earnings of the estimates are not the record.
  EXPECT_EQ(s.wages, expected);
}

TEST(Statement, MendsAnUnquotedNamespaceAndMatchesAnyPrefix) {
  const outcome::Result<Statement> read = readStatement(fixture("unquoted_namespace.xml"));
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().name, "Émile Dœ Müller");
  EXPECT_EQ(read.value().birthYear, 1958);
  EXPECT_EQ(read.value().wages[1976], 4100.0F);
  EXPECT_EQ(read.value().wages[1977], 5350.0F);  // whole dollars, as the wage entry keeps them
  EXPECT_EQ(read.value().years, (std::vector<int>{1976, 1977}));  // 2051 lies beyond the table
}

TEST(Statement, SkipsOrRefusesRowsOfSeveralYears) {
  struct Case {
    std::string rows;
    bool ok;
    const char* error;  // part of the message when refused
  };
  const Case cases[] = {
      {row("1937", "1950", "500") + row("1960", "1960", "4800"), true, ""},
      {row("2051", "2060", "500") + row("1960", "1960", "4800"), true, ""},
      {row("1937", "1951", "500"), false, "cannot be split"},
      {row("2049", "2055", "500"), false, "cannot be split"},
      {row("1950", "1950", "77") + row("1960", "1960", "4800"), true, ""},
      {row("1960", "1959", "1"), false, "startYear comes after its endYear"},
  };
  for (const Case& c : cases) {
    const outcome::Result<Statement> read = readStatement(withRows(c.rows));
    EXPECT_EQ(read.ok(), c.ok) << c.rows << read.reason();
    if (c.ok) {
      EXPECT_EQ(read.value().wages[1960], 4800.0F) << c.rows;
    } else {
      EXPECT_NE(read.reason().find(c.error), std::string::npos) << read.reason();
    }
  }
  EXPECT_EQ(readStatement(withRows(row("1950", "1950", "77"))).value().wages[1950], 77.0F);
}

TEST(Statement, KeepsWholeDollarsOfAnAmountExactly) {
  struct Case {
    std::string text;
    float wage;  // -1: not yet posted
  };
  const Case cases[] = {
      {"5.99", 5.0F},
      {"5." + std::string(100000, '9'), 5.0F},  // a long double would round it to 6
      {"16777215.9999999999", 16777215.0F},
      {"0.999999999999999999999999", 0.0F},
      {".5", 0.0F},
      {"7.", 7.0F},
      {"000123", 123.0F},
      {"-1", -1.0F},
      {"-1.000", -1.0F},
      {"-0", 0.0F},
  };
  for (const Case& c : cases) {
    const outcome::Result<Statement> read = readStatement(withRows(row("1990", "1990", c.text)));
    ASSERT_TRUE(read.ok()) << c.text.substr(0, 30) << ": " << read.reason();
    if (c.wage < 0) {
      EXPECT_EQ(read.value().notPosted, std::vector<int>{1990}) << c.text.substr(0, 30);
    } else {
      EXPECT_EQ(read.value().wages[1990], c.wage) << c.text.substr(0, 30);
      EXPECT_TRUE(read.value().notPosted.empty());
    }
  }
}

TEST(Statement, RefusesWhatIsNotAnEarningsRecordWithTheLine) {
  struct Case {
    std::string bytes;
    int line;  // 0: no line to name
    const char* error;
  };
  const Case cases[] = {
      {"", 0, "empty"},
      {"Year,Wage\n1990,23400\n", 1, "not a readable XML file"},
      {"<?xml version=\"1.0\"?>\n<a><b></a>\n", 2, "not a readable XML file"},
      {"<?xml version=\"1.0\"?>\n<Statement><Name>X</Name></Statement>\n", 0, "no EarningsRecord"},
      {withRows(""), 4, "holds no Earnings"},
      {withRows(row("1990", "1990", "12a")), 5, "(\"12a\") is not an amount"},
      {withRows(row("1990", "1990", "1,200")), 5, "is not an amount"},
      {withRows(row("1990", "1990", "-250")), 5, "is not an amount"},
      {withRows(row("1990", "1990", "-1.9")), 5, "(\"-1.9\") is not an amount"},
      {withRows(row("1990", "1990", "-0.5")), 5, "is not an amount"},
      {withRows(row("1990", "1990", "-")), 5, "is not an amount"},
      {withRows(row("1990", "1990", ".")), 5, "is not an amount"},
      {withRows(row("1990", "1990", "1e40")), 5, "is not an amount"},
      {withRows(row("1990", "1990", "")), 5, "is not an amount"},
      {withRows(row("199O", "1990", "5")), 5, "whole years"},
      {withRows(row("1990", "1990", "5") + row("1990", "1990", "6")), 6, "comes twice"},
      {withRows("<osss:Earnings startYear=\"1990\" endYear=\"1990\"/>\n"), 5, "has no FicaEarnings"},
  };
  for (const Case& c : cases) {
    const outcome::Result<Statement> read = readStatement(c.bytes);
    ASSERT_FALSE(read.ok()) << c.bytes;
    EXPECT_NE(read.reason().find(c.error), std::string::npos) << c.bytes << "\n" << read.reason();
    if (c.line != 0) {
      EXPECT_EQ(read.failure().line, c.line) << c.bytes << "\n" << read.reason();
    }
  }
}

TEST(Statement, RefusesEveryTruncationOfAStatement) {
  const std::string whole = fixture("statement.xml");
  const std::size_t end = whole.rfind('>') + 1;  // after it only the final line end
  for (std::size_t length = 0; length < end; ++length)
    ASSERT_FALSE(readStatement(whole.substr(0, length)).ok()) << "cut after " << length << " bytes";
  EXPECT_TRUE(readStatement(whole.substr(0, end)).ok());
}

TEST(Statement, LoadsNoEntityAndNoDocumentType) {
  // An external entity would read a local file; an internal one would put text where an amount
  // belongs. Neither is followed: the document type alone refuses the file.
  for (const std::string entity : {"SYSTEM \"file:///etc/hostname\"", "\"23400\""}) {
    const std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY x " + entity +
                              ">]>\n<s><EarningsRecord><Earnings startYear=\"1990\" endYear=\"1990\">"
                              "<FicaEarnings>&x;</FicaEarnings></Earnings></EarningsRecord></s>\n";
    const outcome::Result<Statement> read = readStatement(bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.reason().find("document type"), std::string::npos) << read.reason();
  }
}

// The given opening, then as many copies of what `item` makes of 0, 1, ... as fit beside the
// closing into `size` bytes.
std::string filled(const std::string& opening, const std::function<std::string(int)>& item,
                   const std::string& closing, std::size_t size) {
  std::string bytes = opening;
  for (int i = 0;; ++i) {
    const std::string next = item(i);
    if (bytes.size() + next.size() + closing.size() > size) break;
    bytes += next;
  }
  return bytes + closing;
}

std::string hex(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", i);
  return text;
}

TEST(Statement, AnswersHostileStatementsOfAnySize) {
  // Shapes that once cost seconds to minutes and hundreds of MiB in a parser, each as large as a
  // statement may be; and the first byte beyond that. Each is answered at once; the bound on the
  // time only catches a parse that grows faster than the input.
  constexpr std::size_t LIMIT = 1U << 20U;
  const std::string row =
      "<Earnings startYear=\"1990\" endYear=\"1990\"><FicaEarnings>5</FicaEarnings></Earnings>";
  const std::string record = "<EarningsRecord>" + row + "</EarningsRecord>";
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // nullptr: read
  };
  const Case cases[] = {
      {"attributes on one element",
       filled(
           "<s><EarningsRecord><Earnings startYear=\"1990\" endYear=\"1990\"",
           [](int i) { return " a" + hex(i) + "=\"\""; },
           "><FicaEarnings>5</FicaEarnings></Earnings></EarningsRecord></s>", LIMIT),
       nullptr},
      {"distinct element names",
       filled(
           "<s>", [](int i) { return "<n" + hex(i) + "/>"; }, record + "</s>", LIMIT),
       nullptr},
      {"distinct attribute names",
       filled(
           "<s>", [](int i) { return "<n a" + hex(i) + "=\"\"/>"; }, record + "</s>", LIMIT),
       nullptr},
      {"rows",
       filled(
           "<s><EarningsRecord>", [&row](int) { return row; }, "</EarningsRecord></s>", LIMIT),
       "comes twice"},
      {"a Name",
       "<s><UserInformation><Name>" + std::string(LIMIT - 200, 'A') + "</Name></UserInformation>" + record +
           "</s>",
       nullptr},
      {"nesting",
       filled(
           "", [](int) { return "<a>"; }, "", LIMIT),
       "nested more than 256 deep"},
      {"a byte beyond the limit",
       filled(
           "<s>" + record, [](int) { return " "; }, "</s>", LIMIT) +
           " ",
       "larger than 1 MiB"},
      {"the limit",
       filled(
           "<s>" + record, [](int) { return " "; }, "</s>", LIMIT),
       nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_LE(c.bytes.size(), LIMIT + 1) << c.what;
    const auto start = std::chrono::steady_clock::now();
    const outcome::Result<Statement> read = readStatement(c.bytes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 10.0) << c.what;
    if (c.error == nullptr) {
      EXPECT_TRUE(read.ok()) << c.what << ": " << read.reason();
      EXPECT_EQ(read.value().wages[1990], 5.0F) << c.what;
    } else {
      EXPECT_FALSE(read.ok()) << c.what;
      EXPECT_NE(read.reason().find(c.error), std::string::npos) << c.what << ": " << read.reason();
    }
  }
  // As deep as a statement may nest (the record is three deep), it is read.
  std::string deep = record;
  for (int i = 0; i < 256 - 3; ++i)
    deep = "<a>" + deep + "</a>";
  EXPECT_TRUE(readStatement(deep).ok());
}

TEST(Statement, NamesTheFileInEveryError) {
  const outcome::Result<Statement> missing = readStatementFile("no-such-statement.xml");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.reason(), "no-such-statement.xml: No such file or directory");
  const outcome::Result<Statement> split = readStatementFile(std::string(FIXTURES) + "/split_years.xml");
  EXPECT_FALSE(split.ok());
  EXPECT_NE(split.reason().find("split_years.xml, line 6: the Earnings row 1950-1952"), std::string::npos)
      << split.reason();
  EXPECT_FALSE(readStatementFile(FIXTURES).ok());  // a directory
}

}  // namespace
}  // namespace benefits
