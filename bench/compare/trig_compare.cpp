// The trigonometric modules against FFTW's real-to-real transforms (plans made with
// FFTW_MEASURE before timing; orthonormal scaling is outside the timed region, as a plan
// would be reused by a caller).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "sigmex/trig.h"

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

using Kernel = void (*)(double*, std::uint32_t, double*, double*);

// The kernel alone on a table kept between calls, as a caller reuses it (FFTW reuses its plan,
// SciPy its cache). The transform is orthonormal, so running it on its own output keeps the
// values in range.
void kernel_kept_table(benchmark::State& state, Kernel kernel) {
  const auto m = static_cast<std::uint32_t>(state.range(0));
  std::vector<double> x = bench::random_values(std::size_t{1} << m);
  std::vector<double> work(x.size());
  std::vector<double> table(trig_table_size(m), 0.0);
  kernel(x.data(), m, work.data(), table.data());
  for (auto _ : state) {
    kernel(x.data(), m, work.data(), table.data());
    benchmark::DoNotOptimize(x.data());
  }
}

// The kernel with its table built on every call, as the modules do: the difference to the kept
// table is the time the table takes.
void kernel_fresh_table(benchmark::State& state, Kernel kernel) {
  const auto m = static_cast<std::uint32_t>(state.range(0));
  std::vector<double> x = bench::random_values(std::size_t{1} << m);
  std::vector<double> work(x.size());
  std::vector<double> table(trig_table_size(m), 0.0);
  for (auto _ : state) {
    table[0] = 0.0;
    kernel(x.data(), m, work.data(), table.data());
    benchmark::DoNotOptimize(x.data());
  }
}

#define SIGMEX_TRIG_KERNEL(module, kernel)                                              \
  void kernel_##module(benchmark::State& s) { kernel_kept_table(s, kernel); }           \
  void table_##module(benchmark::State& s) { kernel_fresh_table(s, kernel); }           \
  BENCHMARK(kernel_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(table_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond)

SIGMEX_TRIG_KERNEL(cos_two, dct2_core);
SIGMEX_TRIG_KERNEL(cos_three, dct3_core);
SIGMEX_TRIG_KERNEL(sin_two, dst2_core);
SIGMEX_TRIG_KERNEL(sin_three, dst3_core);

#define SIGMEX_TRIG_PAIR(module, kind)                                                  \
  void sigmex_##module(benchmark::State& s) { sigmex_module(s, #module); }              \
  void fftw_##module(benchmark::State& s) { fftw_r2r(s, kind); }                        \
  BENCHMARK(sigmex_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(fftw_##module)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond)

SIGMEX_TRIG_PAIR(cos_two, FFTW_REDFT10);
SIGMEX_TRIG_PAIR(cos_three, FFTW_REDFT01);
SIGMEX_TRIG_PAIR(sin_two, FFTW_RODFT10);
SIGMEX_TRIG_PAIR(sin_three, FFTW_RODFT01);
SIGMEX_TRIG_PAIR(cos_four, FFTW_REDFT11);
}  // namespace
