// PacketSplit and PacketJoin through the own host: n = 2^10 .. 2^20 at full depth J,
// filters of 2, 8 and 20 taps.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

void BM_PacketSplit(benchmark::State& state) {
  const int J = static_cast<int>(state.range(0));
  const int n = 1 << J;
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  // The depth equals log2 n, the number of times n can be halved before it reaches 1.
  host::Array depth = host::make_scalar(J);
  host::Array h = host::make_column(bench::filter_of_length(static_cast<int>(state.range(1))));
  const host::Module& m = bench::module("PacketSplit");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get(), depth.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // Depth J gives J + 1 columns of n entries: J = 10 counts 1024 * 11 = 11264 items per call.
  state.SetItemsProcessed(state.iterations() * n * (J + 1));  // table entries
}

void BM_PacketJoin(benchmark::State& state) {
  const int J = static_cast<int>(state.range(0));
  const int n = 1 << J;
  const std::size_t columns = static_cast<std::size_t>(J) + 1;
  // The table is filled with random numbers rather than by PacketSplit, so this benchmark does not
  // depend on that module.
  host::Array T = host::make_double(static_cast<std::size_t>(n), columns,
                                    bench::random_values(static_cast<std::size_t>(n) * columns));
  host::Array h = host::make_column(bench::filter_of_length(static_cast<int>(state.range(1))));
  const host::Module& m = bench::module("PacketJoin");
  for (auto _ : state) {
    host::CallResult r = m.call(1, {T.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  // The same count as in the split, so the two rates compare.
  state.SetItemsProcessed(state.iterations() * n * (J + 1));
}

// Eighteen cases; the largest table has 2^20 rows by 21 columns, about 22 million doubles.
void sizes(benchmark::internal::Benchmark* b) {
  for (int taps : {2, 8, 20})
    for (int p = 10; p <= 20; p += 2) b->Args({p, taps});
  b->ArgNames({"log2n", "taps"})->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_PacketSplit)->Apply(sizes);
BENCHMARK(BM_PacketJoin)->Apply(sizes);
