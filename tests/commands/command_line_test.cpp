// The option reading both commands share: what a repeated or missing option gives, and the number
// problems in the words the commands print.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commandline/command_line.hpp"

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

TEST(GivenOptions, TheLastOfARepeatedOptionCountsAndTheFirstMissingIsNamed) {
  const commandline::GivenOptions given(Options{{"born", "1950"}, {"json", ""}, {"born", "1951"}});
  EXPECT_EQ(given.value("born"), "1951");
  EXPECT_TRUE(given.has("json"));
  EXPECT_EQ(given.value("year"), "");
  EXPECT_EQ(given.missing({"born", "year", "rate"}), "--year is missing");
  EXPECT_EQ(given.missing({"born", "json"}), std::nullopt);
}

TEST(GivenOptions, ReadsNumbersAsTheScreensDo) {
  struct Case {
    const char* value;
    std::optional<std::string> problem;
    float read;  // what `into` holds afterwards; it starts at -7
  };
  const Case cases[] = {
      {"1961", std::nullopt, 1961.0F},
      {"2.5", std::nullopt, 2.5F},
      {"5%", "--rate \"5%\" is not a number", -7.0F},
      {"", "--rate \"\" is not a number", -7.0F},
      {"1e39", "--rate \"1e39\" is beyond the range of a number", -7.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    float into = -7.0F;
    EXPECT_EQ(commandline::GivenOptions(Options{{"rate", c.value}}).readNumber("rate", into), c.problem);
    EXPECT_EQ(into, c.read);
  }
  float untouched = -7.0F;
  EXPECT_EQ(commandline::GivenOptions().readNumber("rate", untouched), std::nullopt);
  EXPECT_EQ(untouched, -7.0F);
}

}  // namespace
