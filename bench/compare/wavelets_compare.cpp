// Periodized wavelet transforms, sigmex against the GSL periodic Daubechies DWT (8 taps, full
// depth), plus the sigmex rows the Python peers are compared with.
#include <benchmark/benchmark.h>
#include <gsl/gsl_wavelet.h>

#include <cstring>
#include <vector>

#include "bench_support.h"
#include "daubechies8.h"
#include "sigmex/filters.h"
#include "sigmex/wavelets.h"

namespace {
using namespace sigmex;

// Builds the arguments once, outside the timed loop; x, l and h own the arrays while the calls use
// their raw pointers. Each result is destroyed at the end of its iteration, so releasing the
// output is timed along with the call.
void run_module(benchmark::State& state, const char* name, host::Array x, double level,
                const std::vector<double>& taps) {
  host::Array l = host::make_scalar(level);
  host::Array h = host::make_row(taps);
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get(), l.get(), h.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
}

host::Array column(int n) {
  return host::make_column(bench::random_values(static_cast<std::size_t>(n)));
}

void sigmex_circ_split(benchmark::State& state) {
  // Level 0 is the coarsest, so argument 16 (65536 values) goes through 16 levels.
  run_module(state, "CircSplit", column(1 << state.range(0)), 0, bench::kDaubechies8);
}
void sigmex_circ_join(benchmark::State& state) {
  // Random values serve as the coefficients, so no split has to run first.
  run_module(state, "CircJoin", column(1 << state.range(0)), 0, bench::kDaubechies8);
}
// The cascade alone into an output and scratch it wrote before: the module less the host's
// fresh, zero-filled output pages.
void kernel_circ_join(benchmark::State& state) {
  const int J = static_cast<int>(state.range(0)), n = 1 << J;
  const std::vector<double> w = bench::random_values(static_cast<std::size_t>(n));
  const std::vector<double>& h = bench::kDaubechies8;
  const int Lh = static_cast<int>(h.size());
  // The scratch s is half the line: 32768 values for J = 16.
  std::vector<double> g(h.size()), x(static_cast<std::size_t>(n)),
      s(static_cast<std::size_t>(n / 2));
  // The mirror filter is derived before the loop, which keeps its cost out of the timing.
  mirror_filter(h.data(), g.data(), Lh);
  for (auto _ : state) {
    periodic_synthesis(w.data(), x.data(), J, 0, h.data(), g.data(), Lh, s.data());
    benchmark::DoNotOptimize(x.data());
    // Makes the stores to x count as observed; otherwise repeated identical calls could be
    // optimised away.
    benchmark::ClobberMemory();
  }
}
// A 4096 by 256 matrix, every column transformed to full depth.
void sigmex_circ_split_matrix(benchmark::State& state) {
  run_module(state, "CircSplit", host::make_double(4096, 256, bench::random_values(4096 * 256)), 0,
             bench::kDaubechies8);
}
void sigmex_circ_join_matrix(benchmark::State& state) {
  run_module(state, "CircJoin", host::make_double(4096, 256, bench::random_values(4096 * 256)), 0,
             bench::kDaubechies8);
}
// 2^19 values, 11 levels.
void sigmex_shift_split(benchmark::State& state) {
  // The level argument is where the transform stops, not how many levels it runs: 11 levels down
  // from log2(n) = 19 is level 8.
  run_module(state, "ShiftSplit", column(1 << 19), 19 - 11, bench::kSymlet8);
}
// 1024 by 1024, 5 levels.
void sigmex_circ_split_2d(benchmark::State& state) {
  run_module(state, "CircSplit2D", host::make_double(1024, 1024, bench::random_values(1024 * 1024)),
             10 - 5, bench::kDaubechies8);
}

void gsl_dwt(benchmark::State& state, bool forward) {
  const auto n = static_cast<std::size_t>(1) << state.range(0);
  const std::vector<double> input = bench::random_values(n);
  std::vector<double> data(n);
  // GSL's 8 counts coefficients, not vanishing moments, so it corresponds to the 8 taps used on
  // the sigmex side.
  gsl_wavelet* w = gsl_wavelet_alloc(gsl_wavelet_daubechies, 8);
  // The workspace is sized for n and reused by each iteration, so its allocation is not timed.
  gsl_wavelet_workspace* work = gsl_wavelet_workspace_alloc(n);
  for (auto _ : state) {
    // The copy stands for the output array the module creates.
    std::memcpy(data.data(), input.data(), n * sizeof(double));
    // GSL transforms in place. Without the copy above, each iteration would work on the previous
    // one's output instead of the same input.
    if (forward)
      gsl_wavelet_transform_forward(w, data.data(), 1, n, work);
    else
      gsl_wavelet_transform_inverse(w, data.data(), 1, n, work);
    benchmark::DoNotOptimize(data.data());
  }
  gsl_wavelet_workspace_free(work);
  gsl_wavelet_free(w);
}
void gsl_forward(benchmark::State& state) { gsl_dwt(state, true); }
void gsl_inverse(benchmark::State& state) { gsl_dwt(state, false); }
}  // namespace

BENCHMARK(sigmex_circ_split)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(gsl_forward)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(sigmex_circ_join)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(kernel_circ_join)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(gsl_inverse)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);
// The matrix rows take no argument because their sizes are fixed in the functions. 4096 * 256 is
// 2^20 values, as many as the single column at argument 20, but with 12 levels per column instead
// of 20.
BENCHMARK(sigmex_circ_split_matrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(sigmex_circ_join_matrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(sigmex_shift_split)->Unit(benchmark::kMicrosecond);
BENCHMARK(sigmex_circ_split_2d)->Unit(benchmark::kMicrosecond);
