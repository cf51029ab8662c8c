// hadamard through the own host: one column of 2^10 .. 2^22 rows, and 2^12 rows by 64
// columns.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

void BM_hadamard(benchmark::State& state) {
  const std::size_t rows = std::size_t{1} << state.range(0);
  const std::size_t cols = static_cast<std::size_t>(state.range(1));
  host::Array x = host::make_double(rows, cols, bench::random_values(rows * cols));
  const host::Module& m = bench::module("hadamard");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // Each matrix entry counts as one item, so the rates of one long column and of many short ones
  // compare directly.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(rows * cols));
}
}  // namespace

// The case of 4096 rows by 64 columns holds 262144 values, as many as the single column of 2^18,
// so those two differ only in shape.
BENCHMARK(BM_hadamard)
    ->ArgNames({"log2rows", "cols"})
    ->Args({10, 1})
    ->Args({14, 1})
    ->Args({18, 1})
    ->Args({20, 1})
    ->Args({22, 1})
    ->Args({12, 64})
    ->Unit(benchmark::kMicrosecond);
