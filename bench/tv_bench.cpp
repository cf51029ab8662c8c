// The four total-variation modules through the own host on square images of 256, 1024
// and 4096 sides, real and complex.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {
using namespace sigmex;

// Four square images and one scalar, enough for the longest argument list below; run passes only
// as many as the module takes.
struct Images {
  host::Array a[4];
  host::Array s = host::make_scalar(0.5);
  Images(std::size_t side, bool complex) {
    const std::size_t count = side * side;
    for (unsigned k = 0; k < 4; ++k) {
      // The second arguments are 1 to 4 for the real parts and 11 to 14 for the imaginary ones, so
      // no two arrays are drawn with the same one.
      std::vector<double> re = bench::random_values(count, k + 1);
      a[k] = complex ? host::make_double(side, side, re, bench::random_values(count, k + 11))
                     : host::make_double(side, side, re);
    }
  }
};

void run(benchmark::State& state, const char* name, int inputs, int outputs) {
  const std::size_t side = static_cast<std::size_t>(state.range(0));
  const Images images(side, state.range(1) != 0);
  std::vector<const mxArray*> in;
  // With inputs = 5 the four images are followed by the scalar; 1 and 4 pass images only. The
  // pointers are borrowed, so images has to outlive the loop.
  for (int k = 0; k < std::min(inputs, 4); ++k) in.push_back(images.a[k].get());
  if (inputs == 5) in.push_back(images.s.get());
  const host::Module& m = bench::module(name);
  for (auto _ : state) {
    host::CallResult r = m.call(outputs, in);
    benchmark::DoNotOptimize(r.outputs[0].get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(side * side));
}

void BM_Form_Gradient(benchmark::State& state) { run(state, "Form_Gradient", 1, 2); }
void BM_Form_Divergence(benchmark::State& state) { run(state, "Form_Divergence", 5, 1); }
void BM_Form_Shrinkage(benchmark::State& state) { run(state, "Form_Shrinkage", 5, 2); }
void BM_Form_Magnitude(benchmark::State& state) { run(state, "Form_Magnitude", 4, 1); }

void sizes(benchmark::internal::Benchmark* b) {
  // At side 4096 an image has 16777216 values, 128 MiB when real and twice that when complex, so
  // four complex ones take 1 GiB.
  for (int complex : {0, 1})
    for (int side : {256, 1024, 4096}) b->Args({side, complex});
  b->ArgNames({"side", "complex"})->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(BM_Form_Gradient)->Apply(sizes);
BENCHMARK(BM_Form_Divergence)->Apply(sizes);
BENCHMARK(BM_Form_Shrinkage)->Apply(sizes);
BENCHMARK(BM_Form_Magnitude)->Apply(sizes);
