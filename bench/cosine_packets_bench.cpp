// cos_four, LocalCosSplit and LocalCosJoin through the own host, n = 2^6 .. 2^20.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// The module is looked up and the input built before the loop, so the timing covers the call and
// the release of its result, as r dies at the end of each pass.
void BM_cos_four(benchmark::State& state) {
  const int n = 1 << state.range(0);
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  const host::Module& m = bench::module("cos_four");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Depth D: D + 1 levels of folds and block transforms.
void BM_LocalCosSplit(benchmark::State& state) {
  const int n = 1 << state.range(0);
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  host::Array depth = host::make_scalar(static_cast<double>(state.range(1)));
  const host::Module& m = bench::module("LocalCosSplit");
  for (auto _ : state) {
    // The one depth scalar fills both the second and the third argument.
    host::CallResult r = m.call(1, {x.get(), depth.get(), depth.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // Counts signal values, not table entries, so at D = 4 one item stands for five levels of work.
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_LocalCosJoin(benchmark::State& state) {
  const int n = 1 << state.range(0);
  // A table for depth D has D + 1 columns, so D = 4 at n = 64 gives 64 by 5, or 320 random values.
  const int columns = static_cast<int>(state.range(1)) + 1;
  host::Array T = host::make_double(static_cast<std::size_t>(n), static_cast<std::size_t>(columns),
                                    bench::random_values(static_cast<std::size_t>(n) * columns));
  const host::Module& m = bench::module("LocalCosJoin");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {T.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void lengths(benchmark::internal::Benchmark* b) {
  for (int p = 6; p <= 20; p += 2) b->Args({p});
  b->ArgNames({"log2n"})->Unit(benchmark::kMicrosecond);
}

void lengths_and_depths(benchmark::internal::Benchmark* b) {
  for (int p = 6; p <= 20; p += 2)
    for (int depth : {0, 4}) b->Args({p, depth});
  // Adds one case with D equal to log2 n, where the join reads 1024 rows by 11 columns; with the
  // 16 above it makes 17.
  b->Args({10, 10});
  b->ArgNames({"log2n", "D"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_cos_four)->Apply(lengths);
BENCHMARK(BM_LocalCosSplit)->Apply(lengths_and_depths);
BENCHMARK(BM_LocalCosJoin)->Apply(lengths_and_depths);
