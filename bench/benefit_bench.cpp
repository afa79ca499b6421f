// The benefit computation: one full calculation for the worked example of an earner born 1930,
// calculating in 1992, with every wage from 1952 to 1991 at that year's FICA ceiling; and the
// rebuild of the statutory series that every accepted change of the personal data makes.

#include <benchmark/benchmark.h>

#include <optional>

#include "benefits/core/editions/chosen_edition.hpp"

namespace {

struct Earner {
  benefits::PersonalData personal;
  benefits::WageTable wages;
  benefits::BenefitTables tables;
};

Earner earnerAtTheCeiling() {
  Earner e;
  e.personal.fullName = "JOHN SMITH";
  e.personal.birthYear = 1930.0F;
  e.personal.currentYear = 1992.0F;
  e.personal.inflationRate = 0.0F;
  benefits::buildBenefitTables(e.tables, e.personal);
  for (int y = 1952; y <= 1991; ++y)
    e.wages[y] = benefits::ficaCeilingShown(e.tables, y);
  return e;
}

void BM_computeBenefit(benchmark::State& state) {
  Earner e = earnerAtTheCeiling();
  std::optional<benefits::BenefitComputation> c;
  for (auto _ : state) {
    c = benefits::computeBenefit(e.personal, e.wages, e.tables);
    // The whole record, not one float of it: with g++ 12 at -O2, this library's DoNotOptimize of a
    // lone float leaves that float 0 after the loop.
    benchmark::DoNotOptimize(c);
  }
  if (!c) {
    state.SkipWithError("the worked example was refused");
    return;
  }
  // Shown beside the timing so that a run on a broken build is seen at once (1067 expected).
  state.counters["monthlyBenefit"] = c->result.monthlyBenefit;
}
BENCHMARK(BM_computeBenefit);

void BM_buildBenefitTables(benchmark::State& state) {
  Earner e = earnerAtTheCeiling();
  for (auto _ : state) {
    benefits::buildBenefitTables(e.tables, e.personal);
    benchmark::DoNotOptimize(e.tables);
  }
}
BENCHMARK(BM_buildBenefitTables);

// The 2026 edition: SSA's Case B (born 1959, the taxable maximum 1986-2025, current year 2026),
// the result screen's amount and the nine starting ages in whole cents.
Earner caseB2026() {
  Earner e;
  e.personal.fullName = "JANE PUBLIC";
  e.personal.dataYear = 2026;
  e.personal.birthYear = 1959.0F;
  e.personal.currentYear = 2026.0F;
  benefits::buildBenefitTables(e.tables, e.personal);
  for (int y = 1986; y <= 2025; ++y)
    e.wages[y] = benefits::ficaCeilingShown(e.tables, y);
  return e;
}

void BM_computeBenefit2026(benchmark::State& state) {
  Earner e = caseB2026();
  std::optional<benefits::BenefitComputation> c;
  for (auto _ : state) {
    c = benefits::computeBenefit(e.personal, e.wages, e.tables);
    benchmark::DoNotOptimize(c);
  }
  if (!c) {
    state.SkipWithError("Case B was refused");
    return;
  }
  state.counters["monthlyBenefit"] = c->result.monthlyBenefit;  // 4152 expected
}
BENCHMARK(BM_computeBenefit2026);

// The rebuild of an edition's tables on a change of the personal data; the published series
// themselves are a constant array, read in place.
void BM_buildBenefitTables2026(benchmark::State& state) {
  Earner e = caseB2026();
  for (auto _ : state) {
    benefits::buildBenefitTables(e.tables, e.personal);
    benchmark::DoNotOptimize(e.tables);
  }
}
BENCHMARK(BM_buildBenefitTables2026);

}  // namespace

BENCHMARK_MAIN();
