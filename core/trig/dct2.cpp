// DCT-II through the Hartley engine: even-odd reordering, Hartley, pairwise rotations.
#include <cstddef>
#include <type_traits>

#include "../contracts.h"
#include "../simd/lanes.h"
#include "dct2_rotations.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace trig_detail {
namespace {

// The AVX-512 schedule, m >= 6. The DST-II's sign alternation is taken as the samples are
// reordered and its reversal as the permutation writes the Hartley coefficients mirrored, so
// the rotations finish in place in out: out of place, the permutation moves whole runs.
template <class S>
void dct2_wide(const CoreArrays& a, std::uint32_t m, bool sine) {
  using Loops = HartleyLoops<S>;
  const std::size_t n = std::size_t{1} << m;
  Loops::fold(a.in, a.hartley, n, sine);
  hartley_unpermuted(a.hartley, m, a.twiddles, a.engine);
  Loops::bit_reverse_copy(a.hartley, a.out, m, sine);
  if (sine)
    Loops::rotate_pairs_mirrored(a.out, a.out, n, a.rotations, true);
  else
    rotate_pairs(a.out, a.out, n, a.rotations);
}

// Every other path and length.
void dct2_plain(const CoreArrays& a, std::uint32_t m, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  double* h = a.hartley;
  if (n == 1) {
    h[0] = a.in[0];
  } else {
    // The DST-II's alternation negates the odd samples, the second half here.
    const std::size_t half = n / 2;
    for (std::size_t k = 0; k < half; ++k) h[k] = a.in[2 * k];
    if (sine)
      for (std::size_t k = 0; k < half; ++k) h[half + k] = -a.in[n - 1 - 2 * k];
    else
      for (std::size_t k = 0; k < half; ++k) h[half + k] = a.in[n - 1 - 2 * k];
  }
  hartley_engine(h, m, a.twiddles, a.engine);
  rotate_pairs(h, a.out, n, a.rotations);
  if (sine) {
    for (std::size_t k = 0; k < n / 2; ++k) {
      const double t = a.out[k];
      a.out[k] = a.out[n - 1 - k];
      a.out[n - 1 - k] = t;
    }
  }
}

}  // namespace

void dct2_steps(const CoreArrays& a, std::uint32_t m, bool sine) {
  prepare_tables(a, std::size_t{1} << m);
  simd::select([&](auto use) {
    using S = typename decltype(use)::type;
    if constexpr (std::is_same_v<S, simd::Avx512>)
      if (m >= 6) return dct2_wide<S>(a, m, sine);
    dct2_plain(a, m, sine);
  });
}

}  // namespace trig_detail

// x is free once reordered into work: the engine's scratch until the rotations write it.
void dct2_core(double* x, std::uint32_t m, double* work, double* table) {
  trig_detail::dct2_steps({x, x, work, table, table, x, false}, m, false);
}

void dst2_core(double* x, std::uint32_t m, double* work, double* table) {
  trig_detail::dct2_steps({x, x, work, table, table, x, false}, m, true);
}

// The engine's values in scratch[0, n), the rotations in scratch[n, 2n) (entries n/2 on of a
// table at scratch + n/2); the twiddles in y[0, n/2) and the engine's copies of them in
// y[n/2, n), until the results overwrite them.
void dct2_transform(const double* x, double* y, std::uint32_t m, double* scratch) {
  const std::size_t n = std::size_t{1} << m;
  assert(trig_detail::transform_arrays_apart(x, y, m, scratch));
  trig_detail::dct2_steps({x, y, scratch, y, scratch + n / 2, y + n / 2, true}, m, false);
}

void dst2_transform(const double* x, double* y, std::uint32_t m, double* scratch) {
  const std::size_t n = std::size_t{1} << m;
  assert(trig_detail::transform_arrays_apart(x, y, m, scratch));
  trig_detail::dct2_steps({x, y, scratch, y, scratch + n / 2, y + n / 2, true}, m, true);
}

}  // namespace sigmex
