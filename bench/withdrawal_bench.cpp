// The allowable-withdrawal search: the sample data (65 passes of 20 years) and two rates only
// 0.01 % apart (9.01 % interest against 9 % inflation), whose search makes hundreds of passes.

#include <benchmark/benchmark.h>

#include <cstddef>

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

}  // namespace

BENCHMARK_MAIN();
