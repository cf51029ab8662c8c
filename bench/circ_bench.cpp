// CircSplit and CircJoin through the own host: n = 2^10 .. 2^20, filters of 2, 8 and 20 taps.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Inputs and the module are prepared before the loop, so the timed part is the call itself plus
// the destruction of its result at the end of each iteration.
void run_module(benchmark::State& state, const char* name) {
  const int n = 1 << state.range(0);
  const int taps = static_cast<int>(state.range(1));
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  host::Array level = host::make_scalar(0);
  host::Array h = host::make_column(bench::filter_of_length(taps));
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get(), level.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // Counts input values, so rates compare across lengths.
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_CircSplit(benchmark::State& state) { run_module(state, "CircSplit"); }
void BM_CircJoin(benchmark::State& state) { run_module(state, "CircJoin"); }

void sizes(benchmark::internal::Benchmark* b) {
  // The argument order must match range(0) and range(1) in run_module. Six lengths for each of
  // three filters give 18 runs per module.
  for (int taps : {2, 8, 20})
    for (int p = 10; p <= 20; p += 2) b->Args({p, taps});
  b->ArgNames({"log2n", "taps"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_CircSplit)->Apply(sizes);
BENCHMARK(BM_CircJoin)->Apply(sizes);
