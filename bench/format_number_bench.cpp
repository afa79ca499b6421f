// The standard number form: the cost of one formatNumber call over values of every form.

#include <benchmark/benchmark.h>

#include <vector>

#include "numbers/number_format.hpp"

namespace {

const std::vector<float> kValues = {0.0F,        1992.0F,     -3.0F,       0.05F,    1234.56F,
                                    1.0F / 3.0F, 1234567.0F,  12345678.0F, 1e7F,     1e-7F,
                                    0.01234567F, -123456.25F, 3.4e38F,     1.2e-38F, 9999999.0F};

void BM_formatNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers::formatNumber(kValues[i]));
    i = i + 1 == kValues.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_formatNumber);

// The wage-table case: whole dollar amounts.
void BM_formatNumberWholeDollars(benchmark::State& state) {
  float x = 1000.0F;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers::formatNumber(x));
    x = x >= 99000.0F ? 1000.0F : x + 137.0F;
  }
}
BENCHMARK(BM_formatNumberWholeDollars);

}  // namespace

BENCHMARK_MAIN();
