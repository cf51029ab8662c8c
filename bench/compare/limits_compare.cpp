// hadamard, the total-variation kernels and NormBallProj against limits written here: the
// memcpy floor of the bytes each must move, the plain radix-2 Hadamard loop, and two exact
// l1-ball projections (sorting, and Condat's linear-time simplex projection).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "bench_support.h"
#include "sigmex/hadamard.h"
#include "sigmex/projection.h"
#include "sigmex/tv.h"

namespace {
using namespace sigmex;

// The reference from bench::module is fetched before the loop, so loading the module and looking
// it up stay out of the timing. Each pass makes its own CallResult and destroys it at the end of
// the pass, so whatever it costs to create and release the outputs is part of the figure.
void call_module(benchmark::State& state, const char* name, int nlhs,
                 const std::vector<const mxArray*>& in) {
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(nlhs, in);
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
}

// memcpy of `doubles` values: reads and writes 2 * doubles * 8 bytes.
void memcpy_floor(benchmark::State& state, std::size_t doubles) {
  // Filling a with values and b with zeros writes to both buffers before the clock starts, so the
  // loop pays for copying and not for first touches of new pages.
  std::vector<double> a = bench::random_values(doubles), b(doubles);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), doubles * sizeof(double));
    benchmark::DoNotOptimize(b.data());
    // Tells the compiler that b's memory may be read here; otherwise it could treat the copy as a
    // dead store and drop it.
    benchmark::ClobberMemory();
  }
}

// The module called as a program calls it in a loop (one step of an iteration each time):
// one untimed call first, so the timed calls see the host's memory as it is after a call,
// not the fresh pages the process's first call of this size must fault in.
void call_module_warm(benchmark::State& state, const char* name, int nlhs,
                      const std::vector<const mxArray*>& in) {
  bench::module(name).call(nlhs, in);
  call_module(state, name, nlhs, in);
}

// ---- hadamard
void sigmex_hadamard(benchmark::State& state) {
  // The benchmark argument is the exponent, not the length: 20 means 2^20 = 1048576 values.
  host::Array x = host::make_column(bench::random_values(std::size_t{1} << state.range(0)));
  call_module_warm(state, "hadamard", 1, {x.get()});
}
// Unnormalised transform by in-place butterflies: log2(n) passes of n / 2 sums and differences.
// For n = 4 and (1, 2, 3, 4), the pass with h = 1 gives (3, -1, 7, -1) and the pass with h = 2
// gives (10, -2, -4, 0). The length must be a power of two, which the shift guarantees.
void plain_radix2_hadamard(benchmark::State& state) {
  const std::size_t n = std::size_t{1} << state.range(0);
  const std::vector<double> input = bench::random_values(n);
  std::vector<double> y(n);
  for (auto _ : state) {
    // The butterflies overwrite y, so each iteration starts again from the input. Without the copy
    // the transform would be applied to its own result, and since two applications multiply by n,
    // the values would soon overflow. The copy is timed with the rest.
    std::memcpy(y.data(), input.data(), n * sizeof(double));
    for (std::size_t h = 1; h < n; h *= 2)
      for (std::size_t i = 0; i < n; i += 2 * h)
        for (std::size_t j = i; j < i + h; ++j) {
          const double a = y[j], b = y[j + h];
          y[j] = a + b;
          y[j + h] = a - b;
        }
    benchmark::DoNotOptimize(y.data());
  }
}
// The kernel alone into an output it wrote before: what the module costs less the host's
// fresh, zero-filled output pages.
void kernel_hadamard(benchmark::State& state) {
  const std::size_t n = std::size_t{1} << state.range(0);
  const std::vector<double> x = bench::random_values(n);
  std::vector<double> y(n);
  for (auto _ : state) {
    // Reads x and writes y, so no copy back is needed between iterations. The cast to int holds
    // for the registered sizes, at most 2^22.
    walsh_hadamard(x.data(), y.data(), static_cast<int>(n));
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
}
void memcpy_hadamard(benchmark::State& state) {
  memcpy_floor(state, std::size_t{1} << state.range(0));
}

// ---- total variation, 4096 by 4096 planes
constexpr std::size_t kSide = 4096;
// One plane is 4096 * 4096 * 8 bytes = 128 MiB. The seed alone decides the contents, so seeds 1 to
// 4 give the module benchmarks the same values that KernelPlanes holds.
host::Array plane(unsigned seed) {
  return host::make_double(kSide, kSide, bench::random_values(kSide * kSide, seed));
}
void sigmex_form_gradient(benchmark::State& state) {
  host::Array u = plane(1);
  call_module_warm(state, "Form_Gradient", 2, {u.get()});
}
void sigmex_form_divergence(benchmark::State& state) {
  // The argument list holds bare pointers from get(), so these arrays must stay alive until
  // call_module_warm returns; as locals of this function they do.
  host::Array a = plane(1), b = plane(2), c = plane(3), d = plane(4), s = host::make_scalar(0.5);
  call_module_warm(state, "Form_Divergence", 1, {a.get(), b.get(), c.get(), d.get(), s.get()});
}
void sigmex_form_shrinkage(benchmark::State& state) {
  host::Array a = plane(1), b = plane(2), c = plane(3), d = plane(4), s = host::make_scalar(0.5);
  call_module_warm(state, "Form_Shrinkage", 2, {a.get(), b.get(), c.get(), d.get(), s.get()});
}
void sigmex_form_magnitude(benchmark::State& state) {
  host::Array a = plane(1), b = plane(2), c = plane(3), d = plane(4);
  call_module_warm(state, "Form_Magnitude", 1, {a.get(), b.get(), c.get(), d.get()});
}
// The kernels alone, outputs written before (see kernel_hadamard).
struct KernelPlanes {
  // Six planes, 768 MiB in all. The outputs o1 and o2 are zero-filled on construction, which maps
  // their pages before any kernel is timed.
  std::vector<double> a = bench::random_values(kSide * kSide, 1),
                      b = bench::random_values(kSide * kSide, 2),
                      c = bench::random_values(kSide * kSide, 3),
                      d = bench::random_values(kSide * kSide, 4),
                      o1 = std::vector<double>(kSide * kSide),
                      o2 = std::vector<double>(kSide * kSide);
  // Gives out pointers into the vectors, valid only while this object lives and its vectors keep
  // their size.
  FieldPlanes fields() const { return {a.data(), b.data(), c.data(), d.data()}; }
};
constexpr int kSideInt = static_cast<int>(kSide);
void kernel_form_gradient(benchmark::State& state) {
  KernelPlanes p;
  for (auto _ : state) {
    periodic_gradient(p.a.data(), p.o1.data(), p.o2.data(), kSideInt, kSideInt);
    benchmark::ClobberMemory();
  }
}
void kernel_form_divergence(benchmark::State& state) {
  KernelPlanes p;
  for (auto _ : state) {
    periodic_divergence(p.a.data(), p.b.data(), p.c.data(), p.d.data(), p.o1.data(), kSideInt,
                        kSideInt, 0.5);
    benchmark::ClobberMemory();
  }
}
void kernel_form_shrinkage(benchmark::State& state) {
  KernelPlanes p;
  for (auto _ : state) {
    // This kernel and pair_magnitude take one count of values instead of a height and a width:
    // 4096 * 4096 = 16777216, which fits in an int.
    isotropic_shrink(p.fields(), nullptr, p.o1.data(), p.o2.data(), nullptr, nullptr,
                     kSideInt * kSideInt, 0.5);
    benchmark::ClobberMemory();
  }
}
void kernel_form_magnitude(benchmark::State& state) {
  KernelPlanes p;
  for (auto _ : state) {
    pair_magnitude(p.fields(), nullptr, p.o1.data(), kSideInt * kSideInt);
    benchmark::ClobberMemory();
  }
}
// Planes read plus planes written, halved: the memcpy moving the same bytes.
void memcpy_planes(benchmark::State& state) {
  // Multiplying before halving keeps odd plane counts exact: 3 planes become 25165824 doubles
  // copied, which read and write 3 * 2^24 doubles together.
  memcpy_floor(state, static_cast<std::size_t>(state.range(0)) * kSide * kSide / 2);
}

// What the host's zero-filled outputs cost at least: a memset of that many planes, into
// memory already mapped.
void memset_planes(benchmark::State& state) {
  const std::size_t doubles = static_cast<std::size_t>(state.range(0)) * kSide * kSide;
  // The random fill is there to write every page once before timing; the values themselves are
  // overwritten by the first memset.
  std::vector<double> out = bench::random_values(doubles);
  for (auto _ : state) {
    std::memset(out.data(), 0, doubles * sizeof(double));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// ---- l1-ball projection, n = 10^6, radius 1
std::vector<double> projection_input(bool gaussian) {
  // The fixed seed gives all the projection benchmarks the same vector for the same argument. A
  // million values of this spread have an l1 norm of several hundred thousand, far outside the
  // unit ball, so the threshold is always positive.
  std::mt19937_64 rng(5);
  std::vector<double> v(1000000);
  std::normal_distribution<double> g(0.0, 1.0);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (double& x : v) x = gaussian ? g(rng) : u(rng);
  return v;
}

void sigmex_norm_ball(benchmark::State& state) {
  host::Array v = host::make_column(projection_input(state.range(0) != 0));
  host::Array n = host::make_scalar(1000000), z = host::make_scalar(1.0),
              l0 = host::make_scalar(0.0);
  // Goes straight to call_module, so no untimed call comes first, unlike the hadamard and
  // total-variation modules.
  call_module(state, "NormBallProj", 1, {v.get(), n.get(), z.get(), l0.get()});
}

void kernel_norm_ball(benchmark::State& state) {
  const std::vector<double> v = projection_input(state.range(0) != 0);
  std::vector<double> x(v.size());
  for (auto _ : state) {
    // Declared inside the loop, so every projection is handed fresh zeros and nothing carries over
    // from the one before.
    double lambda = 0.0;
    int passes = 0;
    project_l1_ball(v.data(), x.data(), &lambda, &passes, static_cast<int>(v.size()), 1.0, 0.0);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
}

// Moves each value towards zero by tau and keeps its sign: with tau = 0.5, -0.75 becomes -0.25 and
// 0.25 becomes 0. x must already have v's length. Both written-out projections end here and differ
// only in how they find tau.
void soft_threshold(const std::vector<double>& v, double tau, std::vector<double>& x) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double a = std::fabs(v[i]) - tau;
    x[i] = a > 0 ? std::copysign(a, v[i]) : 0.0;
  }
}

void sort_projection(benchmark::State& state) {
  const std::vector<double> v = projection_input(state.range(0) != 0);
  std::vector<double> mag(v.size()), x(v.size());
  for (auto _ : state) {
    // The sort reorders mag, so it is refilled from v each time; v keeps its order for
    // soft_threshold.
    for (std::size_t i = 0; i < v.size(); ++i) mag[i] = std::fabs(v[i]);
    std::sort(mag.begin(), mag.end(), std::greater<double>());
    double sum = 0.0, tau = 0.0;
    // Finds the threshold that leaves an l1 norm of 1. For magnitudes 0.9, 0.7, 0.1 the trial
    // values t are -0.1, 0.3 and 0.233; the last one below its own magnitude is 0.3, so tau = 0.3
    // and the result has magnitudes 0.6, 0.4, 0.
    for (std::size_t k = 0; k < mag.size(); ++k) {
      sum += mag[k];
      const double t = (sum - 1.0) / static_cast<double>(k + 1);
      if (mag[k] > t) tau = t;
    }
    soft_threshold(v, tau, x);
    benchmark::DoNotOptimize(x.data());
  }
}

// Condat, "Fast projection onto the simplex and the l1 ball", Math. Programming 158 (2016):
// one pass building a candidate set with a running threshold, then Michelot-style filtering.
void condat_projection(benchmark::State& state) {
  const std::vector<double> v = projection_input(state.range(0) != 0);
  const double a = 1.0;
  std::vector<double> y(v.size()), cand, waiting, x(v.size());
  // Reserved to full length once, so the push_back calls in the timed loop never reallocate.
  cand.reserve(v.size());
  waiting.reserve(v.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < v.size(); ++i) y[i] = std::fabs(v[i]);
    cand.clear();
    waiting.clear();
    cand.push_back(y[0]);
    // Throughout, rho stands for (sum of cand - a) / cand.size(); with a single candidate that is
    // y[0] - a.
    double rho = y[0] - a;
    for (std::size_t i = 1; i < y.size(); ++i) {
      if (y[i] > rho) {
        // Updates that mean without summing again: from 0.9 alone rho is -0.1, and adding 0.7
        // gives -0.1 + 0.8 / 2 = 0.3.
        rho += (y[i] - rho) / static_cast<double>(cand.size() + 1);
        if (rho > y[i] - a) {
          cand.push_back(y[i]);
        } else {
          // The new value alone gives a threshold at least as high, so the set restarts from it.
          // With 0.5 and then 3, rho would be 1.25, but 3 alone gives 2. The old candidates are
          // parked, not dropped, because the pass below may still need them.
          waiting.insert(waiting.end(), cand.begin(), cand.end());
          cand.assign(1, y[i]);
          rho = y[i] - a;
        }
      }
    }
    for (double w : waiting) {
      if (w > rho) {
        cand.push_back(w);
        // w is already in cand here, so the divisor is size() without the + 1 used in the first
        // pass.
        rho += (w - rho) / static_cast<double>(cand.size());
      }
    }
    // Removing a candidate raises rho, which can sink one kept earlier, so passes repeat until one
    // removes nothing.
    for (bool changed = true; changed;) {
      changed = false;
      std::size_t keep = 0;
      for (std::size_t k = 0; k < cand.size(); ++k) {
        if (cand[k] > rho) {
          cand[keep++] = cand[k];
        } else {
          changed = true;
          // The divisor is the number left without this one: those kept so far plus those not yet
          // looked at. For candidates 0.1, 0.9, 0.7 rho starts at 0.233; dropping 0.1 adds 0.133 /
          // 2 and gives 0.3, the value the sort finds. The largest candidate lies above rho, so
          // the set does not run empty.
          rho += (rho - cand[k]) / static_cast<double>(cand.size() - k - 1 + keep);
        }
      }
      cand.resize(keep);
    }
    soft_threshold(v, rho, x);
    benchmark::DoNotOptimize(x.data());
  }
}
}  // namespace

// Exponents 10, 12, ... 20 and then 22. The three transform benchmarks share these sizes so that
// their rows can be compared directly.
BENCHMARK(sigmex_hadamard)->DenseRange(10, 20, 2)->Arg(22)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_radix2_hadamard)->DenseRange(10, 20, 2)->Arg(22)->Unit(benchmark::kMicrosecond);
BENCHMARK(kernel_hadamard)->DenseRange(10, 20, 2)->Arg(22)->Unit(benchmark::kMicrosecond);
BENCHMARK(memcpy_hadamard)->Arg(22)->Unit(benchmark::kMicrosecond);
BENCHMARK(kernel_form_gradient)->Unit(benchmark::kMillisecond);
BENCHMARK(kernel_form_divergence)->Unit(benchmark::kMillisecond);
BENCHMARK(kernel_form_shrinkage)->Unit(benchmark::kMillisecond);
BENCHMARK(kernel_form_magnitude)->Unit(benchmark::kMillisecond);
BENCHMARK(sigmex_form_gradient)->Unit(benchmark::kMillisecond);
BENCHMARK(sigmex_form_divergence)->Unit(benchmark::kMillisecond);
BENCHMARK(sigmex_form_shrinkage)->Unit(benchmark::kMillisecond);
BENCHMARK(sigmex_form_magnitude)->Unit(benchmark::kMillisecond);
// Planes moved: gradient 1 + 2, divergence 4 + 1, shrinkage 4 + 2, magnitude 4 + 1.
BENCHMARK(memcpy_planes)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
// One plane matches the output of divergence and magnitude, two that of gradient and shrinkage.
BENCHMARK(memset_planes)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Argument 0 is the uniform input, 1 the Gaussian one, here and in the three lines below.
BENCHMARK(sigmex_norm_ball)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(kernel_norm_ball)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(sort_projection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(condat_projection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
