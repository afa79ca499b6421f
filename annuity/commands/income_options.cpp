#include "annuity/commands/income_options.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "numbers/number_parse.hpp"

namespace annuity {
namespace {

// A number in the syntax of the screens' prompts, then read again in double precision, as a float
// cannot hold every cent.
std::optional<double> readValue(std::string_view text) {
  const numbers::StrictNumber n = numbers::parseStrictNumber(text);
  if (n.status != numbers::NumberStatus::Ok) return std::nullopt;
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double exact = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), exact);
  return read.ec == std::errc() && read.ptr == text.data() + text.size() ? exact : double{n.value};
}

std::string shortest(double x) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x + 0.0);
  return {text, written.ptr};
}

struct GivenIncome {
  std::string words;  // "--income 2000@70", as given
  double amount, age;
  bool indexed;
};

// Every item of the option in turn; false with the usage problem set where one does not read.
bool readOption(const commandline::GivenOptions& given, std::string_view name, bool indexed,
                std::vector<GivenIncome>& into, IncomeOptions& read) {
  if (!given.has(name)) return true;
  const std::string value = given.value(name);
  const std::string option = "--" + std::string(name);
  std::string_view rest = value;
  for (;;) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const std::size_t at = item.find('@');
    const bool parted = at != std::string_view::npos;
    const std::optional<double> amount = parted ? readValue(item.substr(0, at)) : std::nullopt;
    const std::optional<double> age = parted ? readValue(item.substr(at + 1)) : std::nullopt;
    if (!amount || !age) {
      read.usage = option + " \"" + std::string(item) +
                   "\" is not DOLLARS@AGE (a monthly amount and the age it starts at, as 2000@67; "
                   "several apart by commas)";
      return false;
    }
    into.push_back(GivenIncome{option + " " + std::string(item), *amount, *age, indexed});
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace

IncomeOptions readIncomeOptions(const commandline::GivenOptions& given, double retirementAge,
                                double lifeExpectancyAge) {
  IncomeOptions read;
  std::vector<GivenIncome> items;
  // Every value read before any is checked: one that does not read is a usage error wherever it
  // stands.
  if (!readOption(given, "income", true, items, read) || !readOption(given, "pension", false, items, read))
    return read;
  for (const GivenIncome& item : items) {
    const std::string quoted = item.words + ": ";
    // Amounts count to the cent, as the history replays them and every output prints them.
    const double monthly = std::round(item.amount * 100) / 100;
    if (!(item.amount > 0))
      read.refusal = quoted + "the amount must be greater than 0";
    else if (!(monthly > 0))
      read.refusal = quoted + "the amount must be at least a cent, 0.01";
    else if (!(item.age >= retirementAge))
      read.refusal =
          quoted + "the age " + shortest(item.age) + " is before --retire " + shortest(retirementAge);
    else if (!(item.age < lifeExpectancyAge))
      read.refusal =
          quoted + "the age " + shortest(item.age) + " is not before --life " + shortest(lifeExpectancyAge);
    if (read.refusal) {
      read.incomes.clear();
      return read;
    }
    read.incomes.push_back(Income{monthly, item.age, item.indexed});
  }
  return read;
}

std::string incomeWords(const Income& income, const std::string& amount) {
  return amount + " a month from " + shortest(income.age) +
         (income.indexed ? ", raised by inflation" : ", fixed in dollars");
}

}  // namespace annuity

namespace annuity {

namespace {

// A whole value as an integer, as every command writes them.
commandline::Json jsonValue(double x) {
  constexpr double EXACT_WHOLE = 1e15;
  if (std::trunc(x) == x && std::abs(x) < EXACT_WHOLE) return static_cast<long long>(x);
  return x + 0.0;
}

}  // namespace

commandline::Json incomesJson(const Incomes& incomes) {
  commandline::Json list = commandline::Json::array();
  for (const Income& income : incomes)
    list.push_back({{"monthly", jsonValue(income.monthly)},
                    {"age", jsonValue(income.age)},
                    {"indexed", income.indexed}});
  return list;
}

}  // namespace annuity
