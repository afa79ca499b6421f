#pragma once
// --income and --pension of solve and history: DOLLARS@AGE[,DOLLARS@AGE...], monthly amounts in
// the dollars of the first withdrawal; --income raised by inflation as the withdrawal is,
// --pension fixed in dollars.

#include <optional>
#include <string>

#include "annuity/core/incomes.hpp"
#include "commandline/command_line.hpp"
#include "commandline/json_output.hpp"

namespace annuity {

struct IncomeOptions {
  Incomes incomes;                     // --income first, then --pension, each in the order given
  std::optional<std::string> usage;    // a value that does not read: status 2
  std::optional<std::string> refusal;  // a value that reads but cannot be used: status 1
};

// Both options read and checked against the ages: an income starts at or after --retire and
// before --life, and pays more than 0.
[[nodiscard]] IncomeOptions readIncomeOptions(const commandline::GivenOptions& given, double retirementAge,
                                              double lifeExpectancyAge);

// The help lines of the two options.
inline constexpr commandline::CommandOption INCOME_OPTION = {
    "income", "D@AGE,...", "monthly from AGE, raised by inflation (Social Security)"};
inline constexpr commandline::CommandOption PENSION_OPTION = {
    "pension", "D@AGE,...", "monthly from AGE, fixed in dollars (a pension)"};

// "2000.00 a month from 70, raised by inflation": an income as given, for the text outputs, its
// amount written as the output writes money.
[[nodiscard]] std::string incomeWords(const Income& income, const std::string& amount);
// [{"monthly": 2000, "age": 70, "indexed": true}, ...]
[[nodiscard]] commandline::Json incomesJson(const Incomes& incomes);

}  // namespace annuity
