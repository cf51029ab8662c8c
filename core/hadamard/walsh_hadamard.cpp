#include "sigmex/hadamard.h"

#include <type_traits>

#include "../simd/lanes.h"
#include "walsh_hadamard_loops.h"

namespace sigmex {

namespace {

// Stages are taken two at a time (bits a and 2a) so each value is loaded and stored once
// per pair; every butterfly still adds and subtracts exactly the values the one-stage-at-a-
// time order would, so the results are the same bit for bit.
inline void stage_pair(double* y, int a, int begin, int end) {
  for (int b = begin; b < end; b += 4 * a) {
    double* p0 = y + b;
    double* p1 = p0 + a;
    double* p2 = p1 + a;
    double* p3 = p2 + a;
    for (int i = 0; i < a; ++i) {
      const double t0 = p0[i] + p1[i], t1 = p0[i] - p1[i];
      const double t2 = p2[i] + p3[i], t3 = p2[i] - p3[i];
      p0[i] = t0 + t2;
      p2[i] = t0 - t2;
      p1[i] = t1 + t3;
      p3[i] = t1 - t3;
    }
  }
}

inline void stage(double* y, int a, int begin, int end) {
  for (int b = begin; b < end; b += 2 * a) {
    double* p0 = y + b;
    double* p1 = p0 + a;
    for (int i = 0; i < a; ++i) {
      const double t = p0[i], u = p1[i];
      p0[i] = t + u;
      p1[i] = t - u;
    }
  }
}

// Stages a = from, 2 from, ... below `to` over y[begin..end).
inline void stages(double* y, int from, int to, int begin, int end) {
  int a = from;
  for (; 4 * a <= to; a *= 4) stage_pair(y, a, begin, end);
  if (a < to) stage(y, a, begin, end);
}

// Blocks of this many values stay in the first-level cache while their low stages run.
// Tuning constant: 2048 doubles are 16 KiB, half the 32 KiB first-level cache of the machines
// it was tuned on, leaving room for the output stream. Sized for that cache, not recorded as
// swept: retune with the walsh_hadamard kernel rows of scripts/bench (n = 2^16 .. 2^22).
constexpr int kBlock = 2048;

}  // namespace

void walsh_hadamard(const double* x, double* y, int n) {
  const bool vector_done = simd::widest(false, [&](auto use) {
    using S = typename decltype(use)::type;
    if (n >= detail::HadamardFirst<S>) {
      detail::HadamardLoops<S>::transform(y, x, n);
      return true;
    }
    // Too short for AVX-512's first block, not for AVX2's.
    if constexpr (std::is_same_v<S, simd::Avx512>) {
      if (n >= detail::HadamardFirst<simd::Avx2>) {
        detail::HadamardLoops<simd::Avx2>::transform(y, x, n);
        return true;
      }
    }
    return false;
  });
  if (vector_done) return;
  for (int j = 0; j < n; j += 2) {
    y[j] = x[j] + x[j + 1];
    y[j + 1] = x[j] - x[j + 1];
  }
  if (n <= kBlock) {
    stages(y, 2, n, 0, n);
    return;
  }
  // A butterfly of a stage below kBlock never leaves its block, so each block can run
  // those stages to the end before the next block starts.
  for (int b = 0; b < n; b += kBlock) stages(y, 2, kBlock, b, b + kBlock);
  stages(y, kBlock, n, 0, n);
}

}  // namespace sigmex
