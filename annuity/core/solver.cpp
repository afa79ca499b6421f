#include "annuity/core/solver.hpp"

#include <cmath>

namespace annuity {
namespace {

using Wide = long double;

constexpr Wide FIRST_GUESS_DIVISOR = 1200;  // 12 months times 100 per cent
const Incomes NO_INCOMES;

// A step of the trial that no longer changes it, or makes it infinite, can never end a phase.
bool stepUsable(float before, float after) noexcept {
  return after != before && std::isfinite(after);
}

WithdrawalSearch refused(Refusal refusal) {
  WithdrawalSearch search;
  search.refusal = refusal;
  return search;
}

// The pass of projectBalance; with `yearsLeft`, each year simulated is counted against it, and the
// pass is given up (false) before the year that would go beyond it.
bool project(const AnnuityData& data, float trial, float& balance, long long* yearsLeft,
             const Incomes& incomes) noexcept {
  balance = data.initialBalance;
  float withdrawal = trial;
  const bool withIncome = !incomes.empty();
  IncomeYears income(incomes, data);
  for (RetirementYears years(data); years.running(); years.advance()) {
    if (yearsLeft != nullptr && (*yearsLeft)-- <= 0) return false;
    const YearEnd year = advanceYear(data, balance, withdrawal, income.halves());
    // A year depends only on the balance and the withdrawal it starts with (and the income, once
    // it no longer changes): once a year leaves both as they were (rates so small that they round
    // away), every later year does the same, and a pass over millions of such years ends here
    // instead of after seconds.
    if (year.balance == balance && year.nextWithdrawal == withdrawal && (!withIncome || income.settled()))
      break;
    balance = year.balance;
    withdrawal = year.nextWithdrawal;
    if (!std::isfinite(balance)) break;
    if (withIncome && balance < 0) break;
    income.advance();
  }
  return true;
}

// How a limit on the years is counted: each pass as long as the period before it is made, or the
// years the passes simulate (fewer where a pass ends early).
enum class YearCount { Planned, Simulated };

// The march of trials, with an optional limit on the years simulated.
class Search {
 public:
  Search(const AnnuityData& data, const PassObserver& onPass, std::optional<long long> yearSteps,
         YearCount count = YearCount::Planned, const Incomes& incomes = NO_INCOMES)
      : data_(data), onPass_(onPass), budget_(yearSteps), count_(count), incomes_(incomes) {}

  std::optional<WithdrawalSearch> run();

 private:
  enum class Trial { Made, OutOfRange, OverBudget };

  Trial tryTrial(float trial, float& balance);

  const AnnuityData& data_;
  const PassObserver& onPass_;
  std::optional<long long> budget_;
  YearCount count_;
  const Incomes& incomes_;
  WithdrawalSearch search_;
};

Search::Trial Search::tryTrial(float trial, float& balance) {
  if (budget_ && count_ == YearCount::Simulated) {
    if (!project(data_, trial, balance, &*budget_, incomes_)) return Trial::OverBudget;
  } else if (budget_) {
    // Whole years of the trial, counted as the pass will count them.
    const Wide years = std::floor(Wide{RetirementYears(data_).lastAge()} - data_.retirementAge) + 1;
    if (years > *budget_) return Trial::OverBudget;
    *budget_ -= static_cast<long long>(years);
    project(data_, trial, balance, nullptr, incomes_);
  } else {
    project(data_, trial, balance, nullptr, incomes_);
  }
  if (!std::isfinite(balance)) return Trial::OutOfRange;
  search_.passes.push_back(Pass{trial, balance});
  if (onPass_) onPass_(search_.passes.back());
  return Trial::Made;
}

std::optional<WithdrawalSearch> Search::run() {
  if (const Refusal refusal = checkData(data_); refusal != Refusal::None) return refused(refusal);

  // Steps the trial by `factor` (up) or by its inverse (down) and tries it; gives the reason to stop,
  // or nothing when the trial was made.
  const auto step = [this](float& trial, float& balance, float factor, bool up) -> std::optional<Trial> {
    const auto next = static_cast<float>(up ? Wide{trial} * factor : Wide{trial} / factor);
    if (!stepUsable(trial, next)) return Trial::OutOfRange;
    trial = next;
    const Trial made = tryTrial(trial, balance);
    if (made != Trial::Made) return made;
    return std::nullopt;
  };
  const auto stopped = [](Trial t) -> std::optional<WithdrawalSearch> {
    if (t == Trial::OverBudget) return std::nullopt;
    return refused(Refusal::OutOfRange);
  };

  float balance = data_.initialBalance;
  auto trial = static_cast<float>((Wide{data_.interestPercent} - data_.inflationPercent) * balance /
                                  FIRST_GUESS_DIVISOR);

  // Coarse phase: up in steps of one per cent until a trial runs dry.
  while (balance >= 0)
    if (const auto t = step(trial, balance, COARSE_STEP_FACTOR, true)) return stopped(*t);
  const bool firstTrialRanDry = search_.passes.size() == 1;
  trial = static_cast<float>(Wide{trial} / COARSE_STEP_FACTOR);
  if (firstTrialRanDry) {
    // Stepping back lands on the untried first guess, which may run dry as well: keep going down
    // until a trial holds, so that the fine phase starts from a withdrawal the fund can pay.
    if (const Trial t = tryTrial(trial, balance); t != Trial::Made) return stopped(t);
    while (balance < 0)
      if (const auto t = step(trial, balance, COARSE_STEP_FACTOR, false)) return stopped(*t);
  }
  search_.coarsePasses = static_cast<int>(search_.passes.size());

  // Fine phase: up in steps of one hundredth of a per cent until a trial runs dry again.
  balance = data_.initialBalance;
  while (balance >= 0)
    if (const auto t = step(trial, balance, FINE_STEP_FACTOR, true)) return stopped(*t);
  search_.withdrawal = static_cast<float>(Wide{trial} / FINE_STEP_FACTOR);
  return std::move(search_);
}

}  // namespace

RetirementYears::RetirementYears(const AnnuityData& data) noexcept
    : age_(data.retirementAge),
      lastAge_(static_cast<float>(Wide{data.lifeExpectancyAge} - 1)),
      running_(age_ <= lastAge_) {}

void RetirementYears::advance() noexcept {
  const auto next = static_cast<float>(Wide{age_} + 1);
  running_ = next != age_ && next <= lastAge_;
  age_ = next;
}

long long countRetirementYears(const AnnuityData& data, long long atMost) noexcept {
  long long count = 0;
  for (RetirementYears years(data); years.running() && count <= atMost; years.advance())
    ++count;
  return count;
}

YearEnd advanceYear(const AnnuityData& data, float balance, float withdrawal,
                    HalfYearIncome<float> income) noexcept {
  const FundYear<float> year =
      fundYear<float, Wide>(balance, withdrawal, data.interestPercent, data.inflationPercent, income);
  return YearEnd{year.interest, year.balance, year.nextWithdrawal};
}

IncomeYears::IncomeYears(const Incomes& incomes, const AnnuityData& data) noexcept
    : incomes_(incomes), retirementAge_(data.retirementAge), inflationPercent_(data.inflationPercent) {
  take();
}

void IncomeYears::take() noexcept {
  if (incomes_.empty()) return;
  const YearIncome year = yearIncome(incomes_, retirementAge_, year_);
  halves_.first = static_cast<float>(Wide{year.indexed[0]} * raise_ + Wide{year.fixed[0]});
  halves_.second = static_cast<float>(Wide{year.indexed[1]} * raise_ + Wide{year.fixed[1]});
  lastMonth_ = static_cast<float>(Wide{year.indexedLastMonth} * raise_ + Wide{year.fixedLastMonth});
}

bool IncomeYears::settled() const noexcept {
  constexpr Wide PER_CENT = 100;
  const auto next = static_cast<float>((Wide{inflationPercent_} / PER_CENT + 1) * Wide{raise_});
  return next == raise_ && allIncomesPaying(incomes_, retirementAge_, year_);
}

void IncomeYears::advance() noexcept {
  if (incomes_.empty()) return;
  constexpr Wide PER_CENT = 100;
  raise_ = static_cast<float>((Wide{inflationPercent_} / PER_CENT + 1) * Wide{raise_});
  ++year_;
  take();
}

float projectBalance(const AnnuityData& data, float trial) noexcept {
  float balance = 0.0F;
  project(data, trial, balance, nullptr, NO_INCOMES);
  return balance;
}

std::string_view refusalText(Refusal refusal) noexcept {
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::RatesInconsistent:
      return "       Your Interest Rate must be greater than your Inflation Rate.";
    case Refusal::NoYearToSimulate:
      return "       Your Life Expectancy Age must be at least one year greater than your Retirement Age.";
    case Refusal::AgeTooLarge:
      return "       Your ages are too large to count your retirement years one by one.";
    case Refusal::OutOfRange:
      return "       Your values lead to amounts too large or too small to calculate.";
  }
  return {};
}

Refusal checkData(const AnnuityData& data) noexcept {
  if (data.inflationPercent >= data.interestPercent) return Refusal::RatesInconsistent;
  return checkAges(data);
}

Refusal checkAges(const AnnuityData& data) noexcept {
  const RetirementYears years(data);
  if (!years.running()) return Refusal::NoYearToSimulate;
  if (years.lastAge() >= LARGEST_COUNTABLE_AGE) return Refusal::AgeTooLarge;
  return Refusal::None;
}

WithdrawalSearch searchWithdrawal(const AnnuityData& data, const PassObserver& onPass) {
  return *Search(data, onPass, std::nullopt).run();
}

std::optional<WithdrawalSearch> searchWithinBudget(const AnnuityData& data, long long yearSteps) {
  const PassObserver none;
  return Search(data, none, yearSteps).run();
}

std::optional<WithdrawalSearch> searchWithinSimulatedYears(const AnnuityData& data, long long years,
                                                           const Incomes& incomes) {
  const PassObserver none;
  return Search(data, none, years, YearCount::Simulated, incomes).run();
}

}  // namespace annuity
