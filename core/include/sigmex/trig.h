// Orthonormal fast Hartley transform and the DCT-II/III and DST-II/III built on it.
//
// All kernels share one caller-owned table of doubles (the trig table):
//   entry 0                  the length n the table was last filled for (the cache tag);
//   entries 1 .. n/2 - 4     the Hartley twiddles, four runs of f = n/8 - 1 entries:
//                            cos(k e), sin(k e), cos(3 k e), sin(3 k e), k = 1..f, e = 2 pi / n;
//   entries n/2 .. n - 1     R_k = (cos(a_k) - sin(a_k)) * h2, a_k = k pi / (2n), k < n/2;
//   entries n .. 3n/2 - 1    S_k = (sin(a_k) + cos(a_k)) * h2.
// Entry 0 tags what the table holds: n once fast_hartley has filled the twiddles of n, and
// n + 0.5 once a DCT core has filled the rotations of n too. The engine trusts any table
// whose tag truncates to n; the DCT cores trust only the n + 0.5 mark and otherwise fill what
// is missing. So a table kept between calls of the same length is reused, a zero-filled
// table is filled on first use, a table tagged with another length is refilled, and a table
// fast_hartley filled gets its rotations before a DCT core uses it. Lengths are n = 2^m,
// m <= 30; nothing is checked here.
#ifndef SIGMEX_TRIG_H
#define SIGMEX_TRIG_H

#include <cstddef>
#include <cstdint>

namespace sigmex {

// Entries a trig table needs for n = 2^m: 3n/2, at least 1.
inline std::size_t trig_table_size(std::uint32_t m) {
  const std::size_t n = std::size_t{1} << m;
  return n < 2 ? 1 : 3 * n / 2;
}

// One array holding a DCT core's work (n doubles) followed by its trig table, for n = 2^m:
// what a caller of the in-place cores that keeps no table between calls hands over.
inline std::size_t trig_scratch_size(std::uint32_t m) {
  return (std::size_t{1} << m) + trig_table_size(m);
}

// Scratch the *_transform forms need for n = 2^m: 2n doubles. They keep no table, and place
// the twiddles in y until the results overwrite them.
inline std::size_t trig_transform_scratch_size(std::uint32_t m) { return std::size_t{2} << m; }

// In place: x[k] = n^(-1/2) sum_j x[j] (cos(2 pi j k / n) + sin(2 pi j k / n)), n = 2^m.
// Its own inverse. For n >= 8 the table needs n/2 - 3 entries; for n <= 4 it is not touched.
void fast_hartley(double* x, std::uint32_t m, double* table);

// In place orthonormal DCT-II of x[0..n-1]; work holds n doubles, table 3n/2 entries.
void dct2_core(double* x, std::uint32_t m, double* work, double* table);

// In place orthonormal DST-II: DCT-II of the sign-alternated signal, reversed.
void dst2_core(double* x, std::uint32_t m, double* work, double* table);

// In place orthonormal DCT-III, the inverse of dct2_core.
void dct3_core(double* x, std::uint32_t m, double* work, double* table);

// In place orthonormal DST-III, the inverse of dst2_core.
void dst3_core(double* x, std::uint32_t m, double* work, double* table);

// The same four transforms from x into y, for callers that keep no table: the bits of the
// cores above, with twiddles and rotations computed afresh. x, y and scratch
// (trig_transform_scratch_size(m) doubles, contents irrelevant) do not overlap.
void dct2_transform(const double* x, double* y, std::uint32_t m, double* scratch);
void dst2_transform(const double* x, double* y, std::uint32_t m, double* scratch);
void dct3_transform(const double* x, double* y, std::uint32_t m, double* scratch);
void dst3_transform(const double* x, double* y, std::uint32_t m, double* scratch);

}  // namespace sigmex

#endif
