// The readers of the commands' option values under libFuzzer, each on any text: the date of birth
// (readBirthDate and --born), the future earnings, the edition, a number and a whole year as the
// options read them. The first byte chooses the reader, the rest is the value. Besides "no crash,
// no undefined behaviour", what a reader takes holds:
// - a date read is a calendar date, and written as YYYY-MM-DD it reads back as the same date;
// - --born taken with a date has the date's year, and taken as a year alone a whole year;
// - future earnings taken as dollars are not negative, and "last" is the last year's amount;
// - an edition named is a data year the program has, written in digits alone as given;
// - a whole year taken is the one numbers::parseWholeYear reads, and a number taken is the one
//   the screens' reader gives;
// - what a reader refuses comes with a problem to say, naming the option.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/person_options.hpp"
#include "benefits/core/birth_date.hpp"
#include "benefits/core/records.hpp"
#include "commandline/command_line.hpp"
#include "fuzz/command_line_words.hpp"
#include "numbers/number_parse.hpp"

namespace {

using fuzz_support::check;

commandline::GivenOptions givenAs(const std::string& name, std::string_view value) {
  return commandline::GivenOptions({{name, std::string(value)}});
}

void birthDate(std::string_view text) {
  const std::optional<benefits::BirthDate> date = benefits::readBirthDate(text);
  if (!date) return;
  check(benefits::isCalendarDate(*date), "a date read is a calendar date");
  char written[32];
  std::snprintf(written, sizeof written, "%04d-%02d-%02d", date->year, date->month, date->day);
  if (date->year >= 1000 && date->year <= 9999) {
    const std::optional<benefits::BirthDate> again = benefits::readBirthDate(written);
    check(again && *again == *date, "a date written as YYYY-MM-DD reads back");
  }
}

void born(std::string_view text) {
  benefits::BornOption option;
  const std::optional<std::string> problem = benefits::readBornOption(givenAs("born", text), "born", option);
  if (problem) {
    check(problem->find("--born") != std::string::npos, "the problem names --born");
    return;
  }
  if (option.date) {
    check(benefits::isCalendarDate(*option.date), "--born's date is a calendar date");
    check(option.year == static_cast<float>(option.date->year), "--born's year is the date's");
  } else {
    check(std::trunc(option.year) == option.year, "--born's year alone is whole");
  }
}

void futureEarnings(std::string_view text) {
  benefits::FutureEarnings assumed;
  const std::optional<std::string> problem =
      benefits::readFutureEarningsOption(givenAs("future-earnings", text), "future-earnings", assumed);
  if (problem) {
    check(problem->find("--future-earnings") != std::string::npos, "the problem names --future-earnings");
    return;
  }
  if (text == "last")
    check(assumed.kind == benefits::FutureEarnings::Kind::LAST_YEAR, "last is the last year's amount");
  else
    check(assumed.kind == benefits::FutureEarnings::Kind::AMOUNT && assumed.cents >= 0,
          "dollars taken are not negative");
}

void edition(std::string_view text) {
  const std::optional<int> year = benefits::editionNamed(text);
  if (!year) {
    check(!benefits::editionProblem(text).empty(), "a refused edition has a problem to say");
    return;
  }
  check(benefits::editionExists(*year), "an edition named exists");
  check(std::to_string(*year) == text, "an edition is named in digits alone");
}

void number(std::string_view text) {
  float value = -1.0F;
  const std::optional<std::string> problem = givenAs("rate", text).readNumber("rate", value);
  if (problem) {
    check(problem->find("--rate") != std::string::npos, "the problem names --rate");
    return;
  }
  const float screens = numbers::parseNumber(text);
  check(value == screens || (std::isnan(value) && std::isnan(screens)), "a number as the screens read it");
}

void wholeYear(std::string_view text) {
  float value = -1.0F;
  const std::optional<std::string> problem = givenAs("year", text).readWholeYear("year", value);
  const std::optional<int> year = numbers::parseWholeYear(text);
  check(problem.has_value() == !year.has_value(), "a whole year taken where parseWholeYear reads one");
  if (year) check(value == static_cast<float>(*year), "the whole year as parseWholeYear reads it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      birthDate(text);
      break;
    case 1:
      born(text);
      break;
    case 2:
      futureEarnings(text);
      break;
    case 3:
      edition(text);
      break;
    case 4:
      number(text);
      break;
    default:
      wholeYear(text);
      break;
  }
  return 0;
}
