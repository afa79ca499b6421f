// The readers of the commands' option values under libFuzzer, each on any text: the date of birth
// (readBirthDate and --born), the future earnings, the edition, a number and a whole year as the
// options read them. The first byte chooses the reader, the rest is the value. Besides "no crash,
// no undefined behaviour", what a reader takes holds:
// - a date is read exactly where a model of the forms the reader documents finds one (YYYY, as
//   January 2; YYYY-MM-DD; M/D/YYYY with one or two digits each for the month and the day; a
//   calendar date, nothing around it), and as that model reads it;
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
#include "benefits/core/law/birth_date.hpp"
#include "benefits/core/records/records.hpp"
#include "commandline/command_line.hpp"
#include "fuzz/command_line_words.hpp"
#include "numbers/number_parse.hpp"

namespace {

using fuzz_support::check;

commandline::GivenOptions givenAs(const std::string& name, std::string_view value) {
  return commandline::GivenOptions({{name, std::string(value)}});
}

// The date the documented forms give, read here digit by digit; nothing where they give none.
std::optional<benefits::BirthDate> modelDate(std::string_view text) {
  const auto digits = [](std::string_view part, std::size_t least, std::size_t most) -> std::optional<int> {
    if (part.size() < least || part.size() > most) return std::nullopt;
    int value = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  std::optional<benefits::BirthDate> date;
  if (const auto year = digits(text, 4, 4)) {
    date = benefits::BirthDate{*year, 1, 2};
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const auto y = digits(text.substr(0, 4), 4, 4);
    const auto m = digits(text.substr(5, 2), 2, 2);
    const auto d = digits(text.substr(8, 2), 2, 2);
    if (y && m && d) date = benefits::BirthDate{*y, *m, *d};
  } else if (const std::size_t first = text.find('/'), second = text.find('/', first + 1);
             first != std::string_view::npos && second != std::string_view::npos) {
    const auto m = digits(text.substr(0, first), 1, 2);
    const auto d = digits(text.substr(first + 1, second - first - 1), 1, 2);
    const auto y = digits(text.substr(second + 1), 4, 4);
    if (m && d && y) date = benefits::BirthDate{*y, *m, *d};
  }
  if (!date || date->year < 1 || date->month < 1 || date->month > 12 || date->day < 1) return std::nullopt;
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (date->year % 4 == 0 && date->year % 100 != 0) || date->year % 400 == 0;
  if (date->day > DAYS[date->month - 1] + (date->month == 2 && leap ? 1 : 0)) return std::nullopt;
  return date;
}

void birthDate(std::string_view text) {
  const std::optional<benefits::BirthDate> date = benefits::readBirthDate(text);
  const std::optional<benefits::BirthDate> model = modelDate(text);
  check(date.has_value() == model.has_value(), "a date read where the documented forms give one");
  if (date) check(*date == *model, "the date as the documented forms give it");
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
  const std::optional<benefits::OptionProblem> problem =
      benefits::readFutureEarningsOption(givenAs("future-earnings", text), "future-earnings", assumed);
  if (problem) {
    check(problem->words.find("--future-earnings") != std::string::npos,
          "the problem names --future-earnings");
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
    check(!benefits::editionProblem(text).words.empty(), "a refused edition has a problem to say");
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
