// DCT-II through the Hartley engine: even-odd reordering, Hartley, pairwise rotations.
#include <cstddef>

#include "../simd/lanes.h"
#include "dct2_rotations.h"
#include "hartley_engine.h"
#include "hartley_loops.h"
#include "sigmex/trig.h"

namespace sigmex {
namespace {

// The AVX-512 form of the DCT-II (of the DST-II with `sine`), m >= 6. The DST-II's sign
// alternation is taken as the samples are reordered and its reversal as the permutation writes
// the Hartley coefficients mirrored, so the rotations finish in place in x: out of place, the
// permutation moves whole runs. x is free until then.
void dct2_avx512(double* x, double* work, std::uint32_t m, double* table, bool sine) {
  const std::size_t n = std::size_t{1} << m;
  trig_detail::prepare_rotations(table, n);
  if constexpr (detail::x86_simd) {
    trig_detail::fold_avx512(x, work, n, sine);
    trig_detail::hartley_unpermuted(work, m, table, x);
    trig_detail::bit_reverse_copy_avx512(work, x, m, sine);
    if (sine)
      trig_detail::rotate_pairs_mirrored_avx512(x, x, n, table, true);
    else
      trig_detail::rotate_pairs(x, x, n, table);
  }
}

}  // namespace

void dct2_core(double* x, double* work, std::uint32_t m, double* table) {
  if (detail::x86_simd && m >= 6 && simd::on_path<simd::Avx512>()) {
    dct2_avx512(x, work, m, table, false);
    return;
  }
  const std::size_t n = std::size_t{1} << m;
  trig_detail::prepare_rotations(table, n);
  if (n == 1) {
    work[0] = x[0];
  } else {
    const std::size_t half = n / 2;
    for (std::size_t k = 0; k < half; ++k) {
      work[k] = x[2 * k];
      work[half + k] = x[n - 1 - 2 * k];
    }
  }
  // x is free until the rotations write it.
  trig_detail::hartley_engine(work, m, table, x);
  trig_detail::rotate_pairs(work, x, n, table);
}

void dst2_kernel(double* x, double* work, std::uint32_t m, double* table) {
  if (detail::x86_simd && m >= 6 && simd::on_path<simd::Avx512>()) {
    dct2_avx512(x, work, m, table, true);
    return;
  }
  const std::size_t n = std::size_t{1} << m;
  for (std::size_t j = 1; j < n; j += 2) x[j] = -x[j];
  dct2_core(x, work, m, table);
  for (std::size_t k = 0; k < n / 2; ++k) {
    const double t = x[k];
    x[k] = x[n - 1 - k];
    x[n - 1 - k] = t;
  }
}

}  // namespace sigmex
