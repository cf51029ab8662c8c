// Wavelet transforms built on the periodic filter bank.
#ifndef SIGMEX_WAVELETS_H
#define SIGMEX_WAVELETS_H

#include <cstdint>

namespace sigmex {

// Doubles of scratch each transform below needs for signals (images: sides) of n values.
constexpr std::int64_t periodic_analysis_scratch_size(std::int64_t n) { return n; }
constexpr std::int64_t periodic_analysis_from_scratch_size(std::int64_t n) { return n - n / 4; }
constexpr std::int64_t periodic_synthesis_scratch_size(std::int64_t n) { return n < 2 ? 1 : n / 2; }
constexpr std::int64_t shift_analysis_scratch_size(std::int64_t n) { return n; }
constexpr std::int64_t shift_synthesis_scratch_size(std::int64_t n) { return 2 * n; }

// Forward periodized transform of one signal of n = 2^J values, in place, down to coarse
// level L (L <= 0 acts as 0, L >= J leaves q unchanged). Layout: 2^L coarse values,
// then the details of levels L..J-1. s: periodic_analysis_scratch_size(n) values of scratch. g =
// mirror_filter(h).
void periodic_analysis(double* q, int n, int J, int L, const double* h, const double* g, int taps,
                       double* s);

// The same transform of x (n = 2^J values) written to w, x unchanged: the first level reads x
// directly. w and x must not overlap. s: periodic_analysis_from_scratch_size(n) values.
void periodic_analysis_from(const double* x, double* w, int n, int J, int L, const double* h,
                            const double* g, int taps, double* s);

// Inverse of periodic_analysis for 0 <= L <= J: rebuilds x from the coefficients w.
// a: periodic_synthesis_scratch_size(2^J) values of scratch.
// w and x must not overlap.
void periodic_synthesis(const double* w, double* x, int J, int L, const double* h, const double* g,
                        int taps, double* a);

// The same transform and its inverse for `count` signals of n = 2^J values stored side by
// side, as the columns of a row-major array: value k of signal c at x[k * x_stride + c],
// x_stride >= count, and w alike with its own stride. Each signal gets the bits
// periodic_analysis_from and periodic_synthesis give it alone. Filters of at most
// kSideBySideTaps taps. Tuning constant: at most kSideBySideColumns signals go through the
// levels together. Wider is faster, as each row's stretch is longer for the prefetchers: 4096
// by 256 along axis 0 from Python, db4, took 24, 23 and 16 ms in tiles of 64, 128 and 256
// columns (gathering each signal instead: 30 ms); 1024 bounds the copy of a level's rows at
// n/2 rows of 8 KiB.
constexpr int kSideBySideColumns = 1024;
constexpr int kSideBySideTaps = 64;
constexpr std::int64_t periodic_side_by_side_scratch_size(std::int64_t n, std::int64_t count) {
  return (n / 2 + 2) * (count < kSideBySideColumns ? count : kSideBySideColumns);
}
void periodic_analysis_side_by_side(const double* x, std::int64_t x_stride, double* w,
                                    std::int64_t w_stride, int count, int n, int J, int L,
                                    const double* h, const double* g, int taps, double* s);
void periodic_synthesis_side_by_side(const double* w, std::int64_t w_stride, double* x,
                                     std::int64_t x_stride, int count, int J, int L,
                                     const double* h, const double* g, int taps, double* s);

// One level of those cascades, a range of its rows at a time, so that threads can share a
// level and each write rows of its own. periodic_split_rows: from the m rows at x (x_stride
// apart), coarse row i to coarse + i * c_stride and detail row i to detail + i * d_stride, for
// first <= i < last <= m / 2. periodic_join_rows: rows 2i and 2i + 1 of out, first <= i < last
// <= f, from the f coarse and f detail rows; rows: 2 * count values of scratch. Every value
// gets the bits of the whole cascade's level; count signals (any number), at most
// kSideBySideTaps taps.
void periodic_split_rows(const double* x, std::int64_t x_stride, double* coarse,
                         std::int64_t c_stride, double* detail, std::int64_t d_stride, int count,
                         std::int64_t m, std::int64_t first, std::int64_t last, const double* h,
                         const double* g, int taps);
void periodic_join_rows(const double* coarse, std::int64_t c_stride, const double* detail,
                        std::int64_t d_stride, double* out, std::int64_t o_stride, int count,
                        std::int64_t f, std::int64_t first, std::int64_t last, const double* h,
                        const double* g, int taps, double* rows);

// periodic_analysis_2d and periodic_synthesis_2d on an image stored by rows, value (i, j) at
// a[i * n + j], with the bits they give the image stored by columns. Filters of at most
// kSideBySideTaps taps; s: periodic_2d_by_rows_scratch_size(n) values.
constexpr std::int64_t periodic_2d_by_rows_scratch_size(std::int64_t n) {
  return (n + 2) * (n < kSideBySideColumns ? n : kSideBySideColumns);
}
void periodic_analysis_2d_by_rows(double* a, int n, int J, int L, const double* h, const double* g,
                                  int taps, double* s);
void periodic_synthesis_2d_by_rows(double* x, int n, int J, int L, const double* h, const double* g,
                                   int taps, double* s);

// Rows of an image gathered together into contiguous scratch by the two-dimensional
// transforms: one cache line of a column feeds a whole group of rows. Tuning constant: 8
// doubles are one 64-byte cache line, so a group reads every line of a column it touches
// whole. Swept 4, 8, 16 on the CircSplit2D and CircJoin2D rows of sigmex_bench (side 2^9 and
// 2^11, 2 and 8 taps), 2026-12-16, 2-core AVX-512 Xeon 2.0 GHz loaded by other builds, medians
// of 9 interleaved rounds: 4 up to 14% faster at 2^9 but 10 to 19% slower at 2^11, 16 2 to 14%
// slower throughout. No result bit depends on it; the scratch sizes below do.
constexpr int kRowGroup = 8;

constexpr std::int64_t periodic_analysis_2d_scratch_size(std::int64_t n) {
  return 2 * kRowGroup * n;
}
constexpr std::int64_t periodic_synthesis_2d_scratch_size(std::int64_t n) {
  return (2 * kRowGroup + 2) * n;
}

// Two-dimensional periodized transform of an n by n column-major image (n = 2^J), in place,
// pyramid layout: each level splits the columns, then the rows, of the top-left m by m block.
// L <= 0 acts as 0; L >= J leaves w unchanged. s: periodic_analysis_2d_scratch_size(n) values.
void periodic_analysis_2d(double* w, int n, int J, int L, const double* h, const double* g,
                          int taps, double* s);

// Inverse of periodic_analysis_2d for 0 <= L <= J, in place on x (rows first, then columns
// at each level). s: periodic_synthesis_2d_scratch_size(n) values of scratch.
void periodic_synthesis_2d(double* x, int n, int J, int L, const double* h, const double* g,
                           int taps, double* s);

// zd[0] = z[m - 1], zd[i] = z[i - 1]: a circular delay by one sample.
void circular_delay(const double* z, double* zd, int m);

// va[i] = v[(i + 1) mod m]: a circular advance by one sample, undoing circular_delay.
void circular_advance(const double* v, double* va, int m);

// The shift table of x (n = 2^J values, 0 <= D <= J stages): n by D + 1, column-major.
// Column 0 holds the 2^D coarse blocks of the last stage, column c the 2^c detail blocks of
// stage c - 1; children 2j (undelayed) and 2j + 1 (delayed by one) take the rows of their
// parent. s: shift_analysis_scratch_size(n) values of scratch. g = mirror_filter(h).
void shift_analysis(const double* x, double* T, int n, int D, const double* h, const double* g,
                    int taps, double* s);

// Inverse of shift_analysis: rebuilds y (n values) from a table of depth D, averaging the
// undelayed and the delayed reconstruction at every stage. s: shift_synthesis_scratch_size(n)
// values of scratch.
void shift_synthesis(const double* T, double* y, int n, int D, const double* h, const double* g,
                     int taps, double* s);

}  // namespace sigmex

#endif
