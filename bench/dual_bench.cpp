// DualSplit and DualJoin through the own host, down to level 0: n = 2^10 .. 2^20, filter
// pairs of (5, 3), (9, 7) and an even (8, 8).
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Both modules take the same four arguments, so one body serves both; for DualJoin the n random
// values stand in as coefficients.
void run_module(benchmark::State& state, const char* name) {
  const int n = 1 << state.range(0);
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  host::Array level = host::make_scalar(0);
  host::Array f1 = host::make_column(bench::filter_of_length(static_cast<int>(state.range(1))));
  host::Array f2 = host::make_column(bench::filter_of_length(static_cast<int>(state.range(2))));
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    // f1 goes before f2, in the order of range arguments 1 and 2.
    host::CallResult r = m.call(1, {x.get(), level.get(), f1.get(), f2.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_DualSplit(benchmark::State& state) { run_module(state, "DualSplit"); }
void BM_DualJoin(benchmark::State& state) { run_module(state, "DualJoin"); }

void sizes(benchmark::internal::Benchmark* b) {
  // Only the first pair spells out its type; the loop deduces it from there and the other braces
  // convert to it. Three pairs by six lengths give 18 cases.
  for (auto pair : {std::pair<int, int>{5, 3}, {9, 7}, {8, 8}})
    for (int p = 10; p <= 20; p += 2) b->Args({p, pair.first, pair.second});
  b->ArgNames({"log2n", "f1", "f2"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_DualSplit)->Apply(sizes);
BENCHMARK(BM_DualJoin)->Apply(sizes);
