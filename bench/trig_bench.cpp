// cos_two, sin_two, cos_three and sin_three through the own host: n = 2^6 .. 2^20. Every call
// builds its tables afresh, as the modules do.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// The four modules share this body, since each is called with one column for one output. The
// module and the input are prepared outside the loop, so only the call and the release of r are
// timed.
void run_module(benchmark::State& state, const char* name) {
  const int n = 1 << state.range(0);
  host::Array x = host::make_column(bench::random_values(static_cast<std::size_t>(n)));
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_cos_two(benchmark::State& state) { run_module(state, "cos_two"); }
void BM_sin_two(benchmark::State& state) { run_module(state, "sin_two"); }
void BM_cos_three(benchmark::State& state) { run_module(state, "cos_three"); }
void BM_sin_three(benchmark::State& state) { run_module(state, "sin_three"); }

// Eight lengths, each four times the one before, from 64 to 1048576; the single Arg is the
// range(0) that run_module reads.
void sizes(benchmark::internal::Benchmark* b) {
  for (int p = 6; p <= 20; p += 2) b->Arg(p);
  b->ArgName("log2n")->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_cos_two)->Apply(sizes);
BENCHMARK(BM_sin_two)->Apply(sizes);
BENCHMARK(BM_cos_three)->Apply(sizes);
BENCHMARK(BM_sin_three)->Apply(sizes);
