#pragma once
// The allowable-withdrawal search: a yearly step of the fund, a whole retirement pass for one trial
// withdrawal, and the two-speed march of trials. Pure functions of the record; the CALCULATE and
// SHOW CASH FLOW screens only show what these give.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "annuity/core/annuity_data.hpp"
#include "annuity/core/fund_year.hpp"
#include "annuity/core/incomes.hpp"

namespace annuity {

// Held as floats on purpose: with the exact decimal factors the sample's fine passes end one dollar
// off (657/377/97/-182 instead of 659/379/98/-181).
inline constexpr float COARSE_STEP_FACTOR = 1.01F;
inline constexpr float FINE_STEP_FACTOR = 1.0001F;

// From this age on, adding one year to a float age no longer changes it.
inline constexpr float LARGEST_COUNTABLE_AGE = 16777216.0F;

struct YearEnd {
  float interest;        // credited this year
  float balance;         // at the end of the year
  float nextWithdrawal;  // monthly withdrawal of the next year
};

// The ages of the simulated years: retirementAge, +1, ... while at most lifeExpectancyAge - 1. The
// search and the cash-flow table both count their years with it, so that the table replays exactly
// the years of the search. The count also ends once adding a year no longer changes the age.
class RetirementYears {
 public:
  explicit RetirementYears(const AnnuityData& data) noexcept;

  [[nodiscard]] bool running() const noexcept { return running_; }
  [[nodiscard]] float age() const noexcept { return age_; }
  [[nodiscard]] float lastAge() const noexcept { return lastAge_; }
  void advance() noexcept;

 private:
  float age_;
  float lastAge_;
  bool running_;
};

// The years RetirementYears counts, the years of the search and of the cash-flow table, counted up
// to `atMost` at most: atMost + 1 stands for any count above it, so that no age is too large to count.
[[nodiscard]] long long countRetirementYears(const AnnuityData& data, long long atMost) noexcept;

// One year of the fund: six withdrawals, the yearly interest credit, six more withdrawals, then the
// inflation raise of the withdrawal.
[[nodiscard]] YearEnd advanceYear(const AnnuityData& data, float balance, float withdrawal,
                                  HalfYearIncome<float> income = {}) noexcept;

// The incomes of the years in turn, in the search's number form: the raise of an indexed income
// per dollar is a float raised each year by the formula that raises the withdrawal.
class IncomeYears {
 public:
  IncomeYears(const Incomes& incomes, const AnnuityData& data) noexcept;

  [[nodiscard]] HalfYearIncome<float> halves() const noexcept { return halves_; }
  // The income of the year's last month, in that year's dollars.
  [[nodiscard]] float lastMonth() const noexcept { return lastMonth_; }
  // An indexed income's raise this year per dollar of the first year's.
  [[nodiscard]] float raise() const noexcept { return raise_; }
  // Every income pays all year and the raise no longer changes: each later year pays the same.
  [[nodiscard]] bool settled() const noexcept;
  void advance() noexcept;

 private:
  void take() noexcept;

  const Incomes& incomes_;
  float retirementAge_;
  float inflationPercent_;
  long long year_ = 0;
  float raise_ = 1.0F;
  HalfYearIncome<float> halves_;
  float lastMonth_ = 0.0F;
};

// The balance at the end of the last simulated year (ages retirementAge, +1, ... while at most
// lifeExpectancyAge - 1) for a first-year monthly withdrawal `trial`. Stops early once the balance is
// no longer a finite number or the age counter no longer advances, since nothing after that can
// bring a usable figure back, and once a year changes nothing, since the later years cannot either.
[[nodiscard]] float projectBalance(const AnnuityData& data, float trial) noexcept;

// Why a data set cannot be searched.
enum class Refusal {
  None,
  RatesInconsistent,  // inflation at or above interest
  NoYearToSimulate,   // lifeExpectancyAge - 1 below retirementAge
  AgeTooLarge,        // the years could not be counted one by one
  OutOfRange,         // a trial or its balance left the finite range of a float
};

// The error line shown for a refusal (empty for Refusal::None).
[[nodiscard]] std::string_view refusalText(Refusal refusal) noexcept;

// The checks that need no trial: the rates, then the ages.
[[nodiscard]] Refusal checkData(const AnnuityData& data) noexcept;
// The checks of the ages alone: at least one year, and years that can be counted one by one.
[[nodiscard]] Refusal checkAges(const AnnuityData& data) noexcept;

struct Pass {
  float trial;    // the first-year monthly withdrawal tried
  float balance;  // its final balance
};

struct WithdrawalSearch {
  Refusal refusal = Refusal::None;
  std::vector<Pass> passes;  // every trial in the order made, coarse phase first
  int coarsePasses = 0;      // how many of them belong to the coarse phase
  float withdrawal = 0.0F;   // the result; meaningful only without a refusal
};

using PassObserver = std::function<void(const Pass&)>;

// With incomes a pass ends at the first year-end balance below 0 and gives it as its balance: a
// fund cannot borrow, and a large late income could otherwise carry a debt to a positive end.
// Without incomes every search is the one the screens make.

// The whole search; each pass is also handed to `onPass` as soon as it is made. When the very first
// coarse trial already runs dry, the coarse phase goes on downward (dividing by COARSE_STEP_FACTOR
// while a trial runs dry) so that the result never leaves a negative final balance; every other
// data set follows the plain march up.
[[nodiscard]] WithdrawalSearch searchWithdrawal(const AnnuityData& data, const PassObserver& onPass = {});

// The same search, given up (nullopt) once it has simulated more than `yearSteps` years in all: a
// screen can learn quickly whether the data are refused, and show a long search as it runs.
[[nodiscard]] std::optional<WithdrawalSearch> searchWithinBudget(const AnnuityData& data,
                                                                 long long yearSteps);

// The same search, given up (nullopt) before it simulates more than `years` years in all, each pass
// counting the years it simulates (a pass that ends early counts only those): a command bounds its
// time with it and gives the same result as the screens whenever the search ends within it.
[[nodiscard]] std::optional<WithdrawalSearch> searchWithinSimulatedYears(const AnnuityData& data,
                                                                         long long years,
                                                                         const Incomes& incomes = {});

}  // namespace annuity
