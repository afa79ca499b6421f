#include "benefits/commands/person_options.hpp"

#include "benefits/core/whole_units.hpp"

namespace benefits {
namespace {

constexpr std::size_t YEAR_DIGITS = 4;

}  // namespace

std::optional<std::string> readBornOption(const commandline::GivenOptions& given, std::string_view name,
                                          BornOption& into) {
  const std::string text = given.value(name);
  const std::optional<BirthDate> date = readBirthDate(text);
  if (date && text.size() > YEAR_DIGITS) {
    into.year = static_cast<float>(date->year);
    into.date = date;
    return std::nullopt;
  }
  // Something meant as a date that the calendar lacks is not read as a number.
  if (text.find_first_of("-/") != std::string::npos && text.size() > 1)
    return "--" + std::string(name) + " " + text +
           ": give the year of birth (1966) or a calendar date (1966-07-19)";
  into.date.reset();
  return given.readWholeYear(name, into.year);
}

std::optional<OptionProblem> readFutureEarningsOption(const commandline::GivenOptions& given,
                                                      std::string_view name, FutureEarnings& into) {
  const std::string assumed = given.value(name);
  if (assumed == "last") {
    into = {FutureEarnings::Kind::LAST_YEAR, 0};
    return std::nullopt;
  }
  float amount = 0.0F;
  const bool read = !given.readNumber(name, amount) && amount == amount;
  if (!read || amount < 0.0F)
    return OptionProblem{"--" + std::string(name) + " " + assumed +
                             (read ? ": the dollars a year cannot be below 0"
                                   : ": give dollars a year (60000), or last for the last year's amount"),
                         read};
  into = {FutureEarnings::Kind::AMOUNT, centsOf(amount)};
  return std::nullopt;
}

commandline::Json futureEarningsJson(FutureEarnings::Kind kind, std::int64_t cents) {
  const commandline::Json yearly = cents % 100 == 0 ? commandline::Json(cents / 100)
                                                    : commandline::Json(static_cast<double>(cents) / 100.0);
  switch (kind) {
    case FutureEarnings::Kind::AMOUNT:
      return {{"assumed", "amount"}, {"yearly", yearly}};
    case FutureEarnings::Kind::LAST_YEAR:
      return {{"assumed", "last"}, {"yearly", yearly}};
    case FutureEarnings::Kind::NONE:
      break;
  }
  return {{"assumed", "none"}};
}

}  // namespace benefits
