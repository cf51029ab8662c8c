// The filter-bank kernels on their own, without the host: 8 taps, n = 2^10 .. 2^20.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "sigmex/filters.h"

namespace {
using Kernel = void (*)(const double*, double*, int, const double*, int);

// Argument 0 is log2 of the input length and argument 1 the number of taps, the order in which
// sizes() passes them.
void run(benchmark::State& state, Kernel kernel, bool expands) {
  const int n = 1 << state.range(0);
  const std::vector<double> x = sigmex::bench::random_values(static_cast<std::size_t>(n));
  const std::vector<double> h = sigmex::bench::filter_of_length(static_cast<int>(state.range(1)));
  // An expanding kernel writes two values per input and a decimating one writes half a value: n =
  // 65536 needs 131072 or 32768.
  std::vector<double> y(static_cast<std::size_t>(expands ? 2 * n : n / 2));
  for (auto _ : state) {
    kernel(x.data(), y.data(), n, h.data(), static_cast<int>(h.size()));
    benchmark::DoNotOptimize(y.data());
  }
  // Items are input samples for both kinds of kernel, so an expanding kernel's rate is not per
  // output.
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_decimate_coarse(benchmark::State& s) { run(s, sigmex::decimate_coarse, false); }
void BM_decimate_detail(benchmark::State& s) { run(s, sigmex::decimate_detail, false); }
void BM_expand_coarse(benchmark::State& s) { run(s, sigmex::expand_coarse, true); }
void BM_expand_detail(benchmark::State& s) { run(s, sigmex::expand_detail, true); }

void sizes(benchmark::internal::Benchmark* b) {
  // Varies the taps at one length; the next line then varies the length at 8 taps.
  for (int taps : {2, 8, 20}) b->Args({16, taps});
  b->Args({20, 8})->ArgNames({"log2n", "taps"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_decimate_coarse)->Apply(sizes);
BENCHMARK(BM_decimate_detail)->Apply(sizes);
BENCHMARK(BM_expand_coarse)->Apply(sizes);
BENCHMARK(BM_expand_detail)->Apply(sizes);
