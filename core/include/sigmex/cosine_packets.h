// Local cosine (cosine packet) analysis and synthesis: blocks folded into their neighbours
// with a sine bell, then given their own DCT-IV; synthesis applies the transposes.
#ifndef SIGMEX_COSINE_PACKETS_H
#define SIGMEX_COSINE_PACKETS_H

#include <cstdint>

#include "sigmex/dct4.h"

namespace sigmex {

// Bell halves over b points, t_i = (i + 0.5) / b: bp[i] = sin(pi/4 (1 + t_i)) rising,
// bm[i] = sqrt(1 - bp[i]^2) falling. Nothing for b <= 0.
void sine_bell(double* bp, double* bm, int b);

// One block of g values folded with its neighbours over b samples at each end (g >= 2b).
// xl and xr are read at g positions: the left neighbour's last b, the right's first b.
void fold_block(const double* xc, const double* xl, const double* xr, double* y, int g, int b,
                const double* bp, const double* bm);

// Edge extensions for the outer blocks, so that fold_block leaves the signal's ends as
// they are. mode 1 writes e[g-b..g-1] from the first b samples of xc (a left neighbour);
// mode 2 writes e[0..b-1] from the last b samples (a right neighbour).
void fold_edge(const double* xc, double* e, int g, int b, int mode, const double* bp,
               const double* bm);

// Transpose of fold_block: the block's own share into xc[0..g-1], its spill into the left
// neighbour's xl[g-b..g-1] and into the right neighbour's xr[0..b-1].
void unfold_block(const double* y, double* xc, double* xl, double* xr, int g, int b,
                  const double* bp, const double* bm);

// In place on the g accumulated samples at p of an outer block: undoes the bell on the
// first b (mode 1) or last b (mode 2), which receive no spill.
void unfold_edge(double* p, int g, int b, int mode, const double* bp);

// Half-width of the bell for n = 2^J values and finest level D: half the finest block.
constexpr int local_cos_bell_size(int n, int D) { return D >= 0 && D < 31 ? (n >> D) / 2 : 0; }

// Doubles of scratch local_cos_analysis needs: the DCT-IV work of the longest block, which
// also holds the edge extension while a block is folded, and the two bell halves.
constexpr std::int64_t local_cos_analysis_scratch_size(int n, int D) {
  return dct4_scratch_size(n) + 2 * std::int64_t{local_cos_bell_size(n, D)};
}

// Doubles of scratch local_cos_synthesis needs: the DCT-IV work of the longest block, which
// also holds the block's unfolded share and spills, the inverse DCT-IV of a block, the level
// accumulator and the two bell halves.
constexpr std::int64_t local_cos_synthesis_scratch_size(int n, int D) {
  return dct4_scratch_size(n) + 2 * std::int64_t{n} + 2 * std::int64_t{local_cos_bell_size(n, D)};
}

// Cosine packet table of x (n = 2^J) for levels 0..D, 0 <= D <= J: column d of T
// (n rows, column-major) holds the DCT-IVs of the 2^d folded blocks of length n / 2^d.
// scratch: local_cos_analysis_scratch_size(n, D) doubles. x, T and scratch do not overlap.
void local_cos_analysis(const double* x, double* T, int n, int D, double* scratch);

// Sum over the columns d = 0..D of T of their syntheses, into all n values of x.
// scratch: local_cos_synthesis_scratch_size(n, D) doubles. T, x and scratch do not overlap.
void local_cos_synthesis(const double* T, double* x, int n, int D, double* scratch);

}  // namespace sigmex

#endif
