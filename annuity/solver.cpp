#include "solver.hpp"

#include <cmath>

namespace annuity {
namespace {

using Wide = long double;

constexpr Wide HALF_YEAR_WITHDRAWALS = 6;
constexpr Wide PER_CENT = 100;
constexpr Wide FIRST_GUESS_DIVISOR = 1200;  // 12 months times 100 per cent

// A step of the trial that no longer changes it, or makes it infinite, can never end a phase.
bool stepUsable(float before, float after) noexcept {
  return after != before && std::isfinite(after);
}

// One phase's trial: the balance, or nothing when it left the finite range.
bool tryTrial(const AnnuityData& data, float trial, WithdrawalSearch& search, float& balance) {
  balance = projectBalance(data, trial);
  if (!std::isfinite(balance)) return false;
  search.passes.push_back(Pass{trial, balance});
  return true;
}

WithdrawalSearch refused(Refusal refusal) {
  WithdrawalSearch search;
  search.refusal = refusal;
  return search;
}

}  // namespace

YearEnd advanceYear(const AnnuityData& data, float balance, float withdrawal) noexcept {
  YearEnd year{};
  year.balance = static_cast<float>(Wide{balance} - HALF_YEAR_WITHDRAWALS * withdrawal);
  year.interest = static_cast<float>(Wide{year.balance} * data.interestPercent / PER_CENT);
  year.balance =
      static_cast<float>((Wide{year.interest} - HALF_YEAR_WITHDRAWALS * withdrawal) + year.balance);
  year.nextWithdrawal = static_cast<float>((data.inflationPercent / PER_CENT + 1) * Wide{withdrawal});
  return year;
}

float projectBalance(const AnnuityData& data, float trial) noexcept {
  float balance = data.initialBalance;
  float withdrawal = trial;
  const auto lastAge = static_cast<float>(Wide{data.lifeExpectancyAge} - 1);
  for (float age = data.retirementAge; age <= lastAge;) {
    const YearEnd year = advanceYear(data, balance, withdrawal);
    balance = year.balance;
    withdrawal = year.nextWithdrawal;
    if (!std::isfinite(balance)) break;
    const auto next = static_cast<float>(Wide{age} + 1);
    if (next == age) break;
    age = next;
  }
  return balance;
}

std::string_view refusalText(Refusal refusal) noexcept {
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::RatesInconsistent:
      return "       Your Interest Rate must be greater than your Inflation Rate.";
    case Refusal::NoYearToSimulate:
      return "       Your Life Expectancy Age must be greater than your Retirement Age.";
    case Refusal::AgeTooLarge:
      return "       Your ages are too large to count your retirement years one by one.";
    case Refusal::OutOfRange:
      return "       Your values lead to amounts too large or too small to calculate.";
  }
  return {};
}

Refusal checkData(const AnnuityData& data) noexcept {
  if (data.inflationPercent >= data.interestPercent) return Refusal::RatesInconsistent;
  const auto lastAge = static_cast<float>(Wide{data.lifeExpectancyAge} - 1);
  if (!(lastAge >= data.retirementAge)) return Refusal::NoYearToSimulate;
  if (lastAge >= LARGEST_COUNTABLE_AGE) return Refusal::AgeTooLarge;
  return Refusal::None;
}

WithdrawalSearch searchWithdrawal(const AnnuityData& data) {
  if (const Refusal refusal = checkData(data); refusal != Refusal::None) return refused(refusal);

  WithdrawalSearch search;
  float balance = data.initialBalance;
  auto trial = static_cast<float>((Wide{data.interestPercent} - data.inflationPercent) * balance /
                                  FIRST_GUESS_DIVISOR);

  // Coarse phase: up in steps of one per cent until a trial runs dry.
  while (balance >= 0) {
    const auto next = static_cast<float>(Wide{trial} * COARSE_STEP_FACTOR);
    if (!stepUsable(trial, next)) return refused(Refusal::OutOfRange);
    trial = next;
    if (!tryTrial(data, trial, search, balance)) return refused(Refusal::OutOfRange);
  }
  const bool firstTrialRanDry = search.passes.size() == 1;
  trial = static_cast<float>(Wide{trial} / COARSE_STEP_FACTOR);
  if (firstTrialRanDry) {
    // Stepping back lands on the untried first guess, which may run dry as well: keep going down
    // until a trial holds, so that the fine phase starts from a withdrawal the fund can pay.
    if (!tryTrial(data, trial, search, balance)) return refused(Refusal::OutOfRange);
    while (balance < 0) {
      const auto next = static_cast<float>(Wide{trial} / COARSE_STEP_FACTOR);
      if (!stepUsable(trial, next)) return refused(Refusal::OutOfRange);
      trial = next;
      if (!tryTrial(data, trial, search, balance)) return refused(Refusal::OutOfRange);
    }
  }
  search.coarsePasses = static_cast<int>(search.passes.size());

  // Fine phase: up in steps of one hundredth of a per cent until a trial runs dry again.
  balance = data.initialBalance;
  while (balance >= 0) {
    const auto next = static_cast<float>(Wide{trial} * FINE_STEP_FACTOR);
    if (!stepUsable(trial, next)) return refused(Refusal::OutOfRange);
    trial = next;
    if (!tryTrial(data, trial, search, balance)) return refused(Refusal::OutOfRange);
  }
  search.withdrawal = static_cast<float>(Wide{trial} / FINE_STEP_FACTOR);
  return search;
}

}  // namespace annuity
