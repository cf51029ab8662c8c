// NormBallProj through the own host beside a projection that sorts the magnitudes, on
// 10^3 .. 10^7 Gaussian-like entries with the radius a tenth of the l1 norm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Both benchmarks draw their input here with the same second argument, so they differ in the
// algorithm and not in how the data is made.
std::vector<double> entries(std::size_t n) {
  std::vector<double> v = bench::random_values(n, 3);
  for (double& e : v) e = e * e * e;  // heavier tails than uniform
  return v;
}

// With a tenth of the l1 norm as radius, nonzero input lies outside the ball, so the projection
// has to shrink entries and the threshold is positive.
double radius(const std::vector<double>& v) {
  double s = 0;
  for (double e : v) s += std::fabs(e);
  return 0.1 * s;
}

// The textbook projection: sort the magnitudes, find the last place the running threshold
// stays below them, soft-threshold.
std::vector<double> sorted_projection(const std::vector<double>& v, double z) {
  // The magnitudes are sorted in a copy, as v is still needed below in its own order and with its
  // signs.
  std::vector<double> a(v.size());
  std::transform(v.begin(), v.end(), a.begin(), [](double e) { return std::fabs(e); });
  std::sort(a.begin(), a.end(), std::greater<double>());
  double sum = 0, theta = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    sum += a[k];
    const double t = (sum - z) / static_cast<double>(k + 1);
    // A later k overwrites theta, so the last place that passes wins. For v = {3, -2, 0.5} and z =
    // 3 the values of t are 0, 1 and 0.83; 2 > 1 passes and 0.5 > 0.83 does not, so theta is 1 and
    // x is {2, -1, 0}, whose l1 norm is 3.
    if (a[k] > t) theta = t;
  }
  std::vector<double> x(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    x[i] = v[i] > theta ? v[i] - theta : (v[i] < -theta ? v[i] + theta : 0.0);
  return x;
}

void BM_NormBallProj(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::vector<double> values = entries(n);
  host::Array v = host::make_column(values);
  host::Array count = host::make_scalar(static_cast<double>(n));
  host::Array z = host::make_scalar(radius(values));
  host::Array lambda0 = host::make_scalar(0);
  const host::Module& m = bench::module("NormBallProj");
  double passes = 0;
  for (auto _ : state) {
    host::CallResult r = m.call(3, {v.get(), count.get(), z.get(), lambda0.get()});
    // The third output is read as a scalar; each pass overwrites it, and the value of the last one
    // is reported as a counter.
    passes = *mxGetPr(r.outputs[2].get());
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.counters["passes"] = passes;
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}

void BM_SortedProjection(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::vector<double> values = entries(n);
  const double z = radius(values);
  for (auto _ : state) {
    std::vector<double> x = sorted_projection(values, z);
    benchmark::DoNotOptimize(x.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 100000, 10000000}) b->Arg(n);
  b->ArgNames({"n"})->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(BM_NormBallProj)->Apply(sizes);
BENCHMARK(BM_SortedProjection)->Apply(sizes);
