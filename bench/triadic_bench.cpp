// The five triadic modules through the own host, n = 3^5 .. 3^13: the two refinement steps
// on n values (3n out), the pyramids from level 1 in modes 0 and 2.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

int power3(int k) { return k == 0 ? 1 : 3 * power3(k - 1); }

void run(benchmark::State& state, const char* name, std::vector<const mxArray*> inputs, int n) {
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, inputs);
    if (r.failed) {
      state.SkipWithError(r.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void refine_step(benchmark::State& state, const char* name) {
  const int n = power3(static_cast<int>(state.range(0)));
  host::Array x = host::make_row(bench::random_values(static_cast<std::size_t>(n)));
  host::Array mode = host::make_scalar(static_cast<double>(state.range(1)));
  run(state, name, {x.get(), mode.get()}, n);
}

// The joins read a pyramid vector of 2n values; its contents do not change the work done.
void pyramid(benchmark::State& state, const char* name, bool split) {
  const int n = power3(static_cast<int>(state.range(0)));
  host::Array x = host::make_row(bench::random_values(static_cast<std::size_t>(split ? n : 2 * n)));
  host::Array level = host::make_scalar(1),
              mode = host::make_scalar(static_cast<double>(state.range(1)));
  run(state, name, {x.get(), level.get(), mode.get()}, n);
}

void BM_TriRankStep(benchmark::State& s) { refine_step(s, "TriRankStep"); }
void BM_TriPolyStep(benchmark::State& s) { refine_step(s, "TriPolyStep"); }
void BM_MeanTernarySplit(benchmark::State& s) { pyramid(s, "MeanTernarySplit", true); }
void BM_MeanTernaryJoin(benchmark::State& s) { pyramid(s, "MeanTernaryJoin", false); }
void BM_MedianTernaryJoin(benchmark::State& s) { pyramid(s, "MedianTernaryJoin", false); }

void sizes(benchmark::internal::Benchmark* b) {
  for (int mode : {0, 2})
    for (int k = 5; k <= 13; k += 2) b->Args({k, mode});
  b->ArgNames({"log3n", "mode"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_TriRankStep)->Apply(sizes);
BENCHMARK(BM_TriPolyStep)->Apply(sizes);
BENCHMARK(BM_MeanTernarySplit)->Apply(sizes);
BENCHMARK(BM_MeanTernaryJoin)->Apply(sizes);
BENCHMARK(BM_MedianTernaryJoin)->Apply(sizes);
