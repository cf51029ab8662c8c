// Runs of complex butterflies on split arrays (real parts apart from imaginary parts), the
// form the DCT-IV keeps its half-size spectrum in. Butterfly t of a run takes a = (ar, ai)[t],
// b = (br, bi)[t] and the twiddle (wr, wi)[t]:
//   tr = wr*br - wi*bi, ti = wr*bi + wi*br; b = a - (tr, ti); a = a + (tr, ti),
// the operations of the complex FFT's butterfly in its order. Each vector lane is one butterfly.
#ifndef SIGMEX_TRIG_DCT4_RUNS_H
#define SIGMEX_TRIG_DCT4_RUNS_H

#include <cstdint>

#include "turn.h"

namespace sigmex::trig_detail {

// The butterfly above on one value (V = double) or one vector of them.
template <class V>
inline void split_butterfly(V& ar, V& ai, V& br, V& bi, V wr, V wi) {
  const V tr = wr * br - wi * bi;
  const V ti = wr * bi + wi * br;
  br = ar - tr;
  bi = ai - ti;
  ar = ar + tr;
  ai = ai + ti;
}

struct SplitRun {
  double* ar;
  double* ai;
  double* br;
  double* bi;
  const double* wr;
  const double* wi;
};

// A twiddle recurrence and the table it fills: step u advances w, writes (wr, wi) to re[u] and
// im[u * im_step], and advances w again, so the table holds the odd iterates; len steps.
struct TurnChain {
  Turn w;
  double* re;
  double* im;
  std::int64_t im_step;
  std::int64_t len;
};

struct SplitQuad {
  double* re[4];
  double* im[4];
  const double* wr[3];
  const double* wi[3];
};

// The loops at the width of the vector wrapper S (see simd/lanes.h); instantiated for each
// instruction set in its own file, dct4_runs_lanes.h holding the one definition.
template <class S>
struct SplitButterflies {
  // Butterflies t < count, as many as the vector width allows; returns the first t left.
  static std::int64_t run(const SplitRun& r, std::int64_t count);
  // Two passes over four rows a0..a3 of split values: butterflies (a0, a1) and (a2, a3) with
  // the twiddles w0, then (a0, a2) with w1 and (a1, a3) with w2, element t of each row at
  // once, the values kept in registers between the passes. Returns the first t left.
  static std::int64_t quad(const SplitQuad& q, std::int64_t count);
  // Passes h and 2h over re/im[0 .. len), block by block of 4h, as quad does them; the
  // twiddles of pass h at (w0r, w0i), of pass 2h at (w1r, w1i); h >= 4 and a power of two.
  static void pass_pair(double* re, double* im, std::int64_t len, std::int64_t h, const double* w0r,
                        const double* w0i, const double* w1r, const double* w1i);
  // One whole pass over re/im[0 .. len): butterflies (i + t, i + t + h), t < h, for every
  // block i of 2h, the twiddle of t at (wr, wi)[t]; h >= 4 and a power of two.
  static void pass(double* re, double* im, std::int64_t len, std::int64_t h, const double* wr,
                   const double* wi);
  // The recurrences of chains[0 .. count) side by side, one per lane, longest first; except
  // that chains[0] writes before its step's first advance (the even iterates). On return the
  // w of each chain as long as chains[0] is where its recurrence stopped.
  static void turns(TurnChain* chains, int count);
};

}  // namespace sigmex::trig_detail

#endif
