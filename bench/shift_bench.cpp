// ShiftSplit and ShiftJoin through the own host: n = 2^10 .. 2^20, filters of 2, 8 and 20
// taps, four stages or the full depth D = J (a table of J + 1 columns).
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Stands for D = J in the case list, since J differs from case to case; being negative, it cannot
// clash with a real depth.
constexpr int kFullDepth = -1;

// Turns the third range argument into a number of stages: with J = 12 it gives 12 for kFullDepth
// and 4 for 4.
int depth_of(const benchmark::State& state) {
  const int J = static_cast<int>(state.range(0));
  return state.range(2) == kFullDepth ? J : static_cast<int>(state.range(2));
}

void BM_ShiftSplit(benchmark::State& state) {
  const int J = static_cast<int>(state.range(0));
  const auto n = std::size_t{1} << J;
  host::Array x = host::make_column(bench::random_values(n));
  // The module takes a level rather than a number of stages: J = 10 with four stages gives level
  // 6, and full depth gives level 0.
  host::Array level = host::make_scalar(J - depth_of(state));
  host::Array h = host::make_column(bench::filter_of_length(static_cast<int>(state.range(1))));
  const host::Module& m = bench::module("ShiftSplit");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get(), level.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

void BM_ShiftJoin(benchmark::State& state) {
  const int J = static_cast<int>(state.range(0));
  const auto n = std::size_t{1} << J;
  // One column more than there are stages, so at J = 20 the full depth needs 21 columns and four
  // stages need 5.
  const auto columns = static_cast<std::size_t>(depth_of(state) + 1);
  host::Array T = host::make_double(n, columns, bench::random_values(n * columns));
  host::Array h = host::make_column(bench::filter_of_length(static_cast<int>(state.range(1))));
  const host::Module& m = bench::module("ShiftJoin");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {T.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

void sizes(benchmark::internal::Benchmark* b) {
  // Two depths, three filters and six lengths make 36 cases; full depth appears as -1 in the
  // labels.
  for (int depth : {4, kFullDepth})
    for (int taps : {2, 8, 20})
      for (int p = 10; p <= 20; p += 2) b->Args({p, taps, depth});
  b->ArgNames({"log2n", "taps", "depth"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_ShiftSplit)->Apply(sizes);
BENCHMARK(BM_ShiftJoin)->Apply(sizes);
