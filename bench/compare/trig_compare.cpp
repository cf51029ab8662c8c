// The trigonometric modules against FFTW's real-to-real transforms (plans made with
// FFTW_MEASURE before timing; orthonormal scaling is outside the timed region, as a plan
// would be reused by a caller).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstring>
#include <vector>

#include "bench_support.h"

namespace {
using namespace sigmex;

void sigmex_module(benchmark::State& state, const char* name) {
  host::Array x = host::make_column(bench::random_values(std::size_t{1} << state.range(0)));
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(1, {x.get()});
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
}

void fftw_r2r(benchmark::State& state, fftw_r2r_kind kind) {
  const int n = 1 << state.range(0);
  double* in = fftw_alloc_real(static_cast<std::size_t>(n));
  double* out = fftw_alloc_real(static_cast<std::size_t>(n));
  fftw_plan plan = fftw_plan_r2r_1d(n, in, out, kind, FFTW_MEASURE);
  const std::vector<double> x = bench::random_values(static_cast<std::size_t>(n));
  std::memcpy(in, x.data(), x.size() * sizeof(double));
  for (auto _ : state) {
    fftw_execute(plan);
    benchmark::DoNotOptimize(out);
  }
  fftw_destroy_plan(plan);
  fftw_free(in);
  fftw_free(out);
}

#define SIGMEX_TRIG_PAIR(module, kind)                                           \
  void sigmex_##module(benchmark::State& s) { sigmex_module(s, #module); }      \
  void fftw_##module(benchmark::State& s) { fftw_r2r(s, kind); }                \
  BENCHMARK(sigmex_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(fftw_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond)

SIGMEX_TRIG_PAIR(cos_two, FFTW_REDFT10);
SIGMEX_TRIG_PAIR(cos_three, FFTW_REDFT01);
SIGMEX_TRIG_PAIR(sin_two, FFTW_RODFT10);
SIGMEX_TRIG_PAIR(sin_three, FFTW_RODFT01);
SIGMEX_TRIG_PAIR(cos_four, FFTW_REDFT11);
}  // namespace
