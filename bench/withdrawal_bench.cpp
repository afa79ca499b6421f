// The allowable-withdrawal search: the sample data (65 passes of 20 years) and two rates only
// 0.01 % apart (9.01 % interest against 9 % inflation), whose search makes hundreds of passes; and
// the history replay of 30 years beside a search for the same fund.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>

#include "annuity/core/history_replay.hpp"
#include "annuity/core/solver.hpp"

namespace {

void runSearch(benchmark::State& state, const annuity::AnnuityData& data) {
  annuity::WithdrawalSearch search;
  for (auto _ : state) {
    search = annuity::searchWithdrawal(data);
    benchmark::DoNotOptimize(search);
  }
  if (search.refusal != annuity::Refusal::None) {
    state.SkipWithError("the data were refused");
    return;
  }
  const auto passes = static_cast<benchmark::IterationCount>(search.passes.size());
  state.SetItemsProcessed(state.iterations() * passes);
  state.counters["passes"] = static_cast<double>(passes);
  state.counters["withdrawal"] = search.withdrawal;
}

void BM_searchWithdrawalSample(benchmark::State& state) {
  runSearch(state, annuity::AnnuityData{});
}
BENCHMARK(BM_searchWithdrawalSample);

void BM_searchWithdrawalCloseRates(benchmark::State& state) {
  annuity::AnnuityData data;
  data.interestPercent = 9.01F;
  data.inflationPercent = 9.0F;
  runSearch(state, data);
}
BENCHMARK(BM_searchWithdrawalCloseRates)->Unit(benchmark::kMillisecond);

// One trial pass of the sample's 20 years, the unit every search is made of.
void BM_projectBalance(benchmark::State& state) {
  const annuity::AnnuityData data;
  float trial = 3028.7346F;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial);
    benchmark::DoNotOptimize(annuity::projectBalance(data, trial));
  }
}
BENCHMARK(BM_projectBalance);

// A pass over nearly the longest period the ages allow, on rates so small that every year leaves
// the fund as it was: the pass ends after the first such year instead of running millions.
void BM_projectBalanceUnchangingYears(benchmark::State& state) {
  annuity::AnnuityData data;
  data.initialBalance = 1000;
  data.interestPercent = 1e-9F;
  data.inflationPercent = 1e-10F;
  data.retirementAge = 1;
  data.lifeExpectancyAge = 16777215;
  float trial = 1e-9F;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial);
    benchmark::DoNotOptimize(annuity::projectBalance(data, trial));
  }
}
BENCHMARK(BM_projectBalanceUnchangingYears);

// The history replay of 30 years from every start year (123): the exact bound, its check a cent
// apart, and the tested withdrawal's replay, against one search of the same fund at fixed rates.
void BM_history30Years(benchmark::State& state) {
  const annuity::HistoryPlan plan{1e6, 30, 60, 0};
  for (auto _ : state)
    benchmark::DoNotOptimize(annuity::runHistory(annuity::marketYears(), plan, std::nullopt));
}
BENCHMARK(BM_history30Years);

// The same 30 years with what a retiree asks of them: an indexed income from 67 and a pension
// from 70, the withdrawal that lasted in 95 % of the starts, withdrawals not raised. It stays
// within three times the plain replay.
void BM_history30YearsWithIncomesSuccessFixed(benchmark::State& state) {
  annuity::HistoryPlan plan{1e6, 30, 60, 0};
  plan.incomes = {{2500, 67, true}, {800, 70, false}};
  plan.retirementAge = 65;
  plan.fixed = true;
  for (auto _ : state)
    benchmark::DoNotOptimize(annuity::runHistory(annuity::marketYears(), plan, std::nullopt, 95.0));
}
BENCHMARK(BM_history30YearsWithIncomesSuccessFixed);

void BM_searchWithdrawal30Years(benchmark::State& state) {
  annuity::AnnuityData data;
  data.initialBalance = 1e6;
  data.interestPercent = 7.73F;
  data.inflationPercent = 2.11F;
  data.lifeExpectancyAge = 95;
  runSearch(state, data);
}
BENCHMARK(BM_searchWithdrawal30Years);

}  // namespace

BENCHMARK_MAIN();
