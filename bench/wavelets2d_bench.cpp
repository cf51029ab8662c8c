// CircSplit2D and CircJoin2D through the own host: images of side 2^7 .. 2^11 (up to
// 2048 by 2048), full depth (L = 0), filters of 2, 8 and 20 taps.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Split and join take the same three arguments with an n by n array first, so one body serves
// both; the join reads random numbers as coefficients.
void run_module(benchmark::State& state, const char* name) {
  // n is a size_t so that n * n is formed in that type.
  const auto n = std::size_t{1} << state.range(0);
  const int taps = static_cast<int>(state.range(1));
  host::Array x = host::make_double(n, n, bench::random_values(n * n));
  host::Array level = host::make_scalar(0);
  host::Array h = host::make_column(bench::filter_of_length(taps));
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get(), level.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // Items are pixels: side 2048 counts 4194304 per call.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n * n));
}

void BM_CircSplit2D(benchmark::State& state) { run_module(state, "CircSplit2D"); }
void BM_CircJoin2D(benchmark::State& state) { run_module(state, "CircJoin2D"); }

void sizes(benchmark::internal::Benchmark* b) {
  // Three filters by five sides give 15 cases, each side having four times the pixels of the one
  // before.
  for (int taps : {2, 8, 20})
    for (int p = 7; p <= 11; ++p) b->Args({p, taps});
  b->ArgNames({"log2side", "taps"})->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(BM_CircSplit2D)->Apply(sizes);
BENCHMARK(BM_CircJoin2D)->Apply(sizes);
