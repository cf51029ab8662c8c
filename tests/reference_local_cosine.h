// Plain transcriptions of the DCT-IV, its FFTs and the cosine packet kernels: the written
// operations in the written order, offset by offset and block by block, nothing cached.
#ifndef SIGMEX_TESTS_REFERENCE_LOCAL_COSINE_H
#define SIGMEX_TESTS_REFERENCE_LOCAL_COSINE_H

#include <cmath>
#include <utility>
#include <vector>

namespace sigmex::reference {

using V = std::vector<double>;

// Shifts the low bits of k into r from the other end; with 3 digits, 1 becomes 4 and 3 becomes 6.
inline int reversed_digits(int k, int digits) {
  int r = 0;
  for (int i = 0; i < digits; ++i) r = (r << 1) | ((k >> i) & 1);
  return r;
}

// In-place, unscaled transform with a positive exponent. d holds nn complex values as real,
// imaginary pairs, and nn must be a power of two.
inline void complex_fft(double* d, int nn) {
  int digits = 0;
  while ((1 << digits) < nn) ++digits;
  for (int k = 0; k < nn; ++k) {
    const int r = reversed_digits(k, digits);
    // Each pair meets this loop twice, once from either side; testing k < r swaps it once, as a
    // second swap would undo the first.
    if (k < r) {
      std::swap(d[2 * k], d[2 * r]);
      std::swap(d[2 * k + 1], d[2 * r + 1]);
    }
  }
  const int L = 2 * nn;
  // span counts doubles, not complex values, so butterfly partners start one complex value apart
  // at span 2 and the distance doubles each pass.
  for (int span = 2; span < L; span *= 2) {
    const double theta = 6.28318530717959 / span;
    const double half = std::sin(0.5 * theta);
    // This is cos(theta) - 1, kept small so that the update below adds a correction to wr and wi
    // instead of multiplying by a rounded cosine.
    const double wpr = -2.0 * (half * half);
    const double wpi = std::sin(theta);
    double wr = 1.0, wi = 0.0;
    for (int m = 0; m < span; m += 2) {
      for (int i = m; i < L; i += 2 * span) {
        const int j = i + span;
        const double tr = wr * d[j] - wi * d[j + 1];
        const double ti = wr * d[j + 1] + wi * d[j];
        d[j] = d[i] - tr;
        d[j + 1] = d[i + 1] - ti;
        d[i] = d[i] + tr;
        d[i + 1] = d[i + 1] + ti;
      }
      // The imaginary update needs wr from before this step, so it is saved first.
      const double t = wr;
      wr = wr * wpr - wi * wpi + wr;
      wi = wi * wpr + t * wpi + wi;
    }
  }
}

// Treats N reals as N / 2 complex values, then separates the spectra of the even and odd samples
// by combining bin j with bin N / 2 - j. Bin N / 4 is its own partner and already correct, so the
// loop stops before it.
inline void real_fft(double* d, int N) {
  complex_fft(d, N / 2);
  const double theta = 3.141592653589793 / (N / 2);
  const double wpr = std::sin(0.5 * theta) * -2.0 * std::sin(0.5 * theta);
  const double wpi = std::sin(theta);
  double wr = 1.0 + wpr, wi = wpi;
  for (int j = 1; j <= N / 4 - 1; ++j) {
    const int i1 = 2 * j, i2 = 2 * j + 1, i3 = N - 2 * j, i4 = N - 2 * j + 1;
    const double h1r = 0.5 * (d[i1] + d[i3]);
    const double h1i = 0.5 * (d[i2] - d[i4]);
    const double h2r = 0.5 * (d[i2] + d[i4]);
    const double h2i = -0.5 * (d[i1] - d[i3]);
    d[i1] = h1r + wr * h2r - wi * h2i;
    d[i2] = h1i + wr * h2i + wi * h2r;
    d[i3] = h1r - wr * h2r + wi * h2i;
    d[i4] = -h1i + wr * h2i + wi * h2r;
    const double t = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + t * wpi + wi;
  }
  // The zero and highest frequencies are purely real, so they share the first complex slot: d[0]
  // and d[1].
  const double a = d[0], b = d[1];
  d[0] = a + b;
  d[1] = a - b;
}

// Placing x[i] at odd position 2i + 1 of a zeroed buffer of length 8n makes the real part of bin
// 2k + 1 the sum of x[i] * cos(pi * (2i + 1) * (2k + 1) / (4n)). That real part sits at index 4k +
// 2. The scale sqrt(2 / n) makes the transform its own inverse, which lets synthesis call it too.
inline V dct4(const double* x, int n) {
  V work(static_cast<std::size_t>(8 * n), 0.0);
  for (int i = 0; i < n; ++i) work[2 * i + 1] = x[i];
  real_fft(work.data(), 8 * n);
  const double c = std::sqrt(2.0 / n);
  V y(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) y[k] = c * work[4 * k + 2];
  return y;
}

struct Bell {
  V bp, bm;
};

// bp and bm are the sine and cosine of one angle, so their squares sum to 1 and folding acts as a
// rotation. For b = 1 they are about 0.924 and 0.383. The angle stays below pi / 2, so bm is not 0
// and fold_edge can divide by it.
inline Bell sine_bell(int b) {
  Bell bell{V(b > 0 ? b : 0), V(b > 0 ? b : 0)};
  for (int i = 0; i < b; ++i) {
    bell.bp[i] = std::sin(((((i + 0.5) / b) + 1) * 3.141592653589793) * 0.25);
    bell.bm[i] = std::sqrt(1 - bell.bp[i] * bell.bp[i]);
  }
  return bell;
}

// Only the b samples at either end change, each mixed with its mirror image across the boundary:
// added on the left, subtracted on the right. b must not exceed g / 2, or the two ends would
// overlap.
inline void fold_block(const double* xc, const double* xl, const double* xr, const Bell& w, int b,
                       int g, double* y) {
  for (int j = 0; j < g; ++j) y[j] = xc[j];
  for (int i = 0; i < b; ++i) {
    y[i] = xl[g - 1 - i] * w.bm[i] + w.bp[i] * xc[i];
    y[g - 1 - i] = w.bp[i] * xc[g - 1 - i] - xr[i] * w.bm[i];
  }
}

// Makes up the missing neighbour so that fold_block returns the border samples unchanged up to
// rounding: on the left, (1 - bp) * xc + bp * xc = xc. Mode 1 writes the last b entries of e, mode
// 2 the first b.
inline void fold_edge(int mode, const double* xc, double* e, int g, int b, const Bell& w) {
  for (int i = 0; i < b; ++i) {
    if (mode == 1) e[g - 1 - i] = (1 - w.bp[i]) * xc[i] / w.bm[i];
    if (mode == 2) e[i] = (1 - w.bp[i]) * (-xc[g - 1 - i]) / w.bm[i];
  }
}

// Transpose of fold_block. Of xl only the last b entries are written, and of xr only the first b;
// the rest keeps old values that callers must not read.
inline void unfold_block(const double* y, double* xc, double* xl, double* xr, int g, int b,
                         const Bell& w) {
  for (int j = 0; j < g; ++j) xc[j] = y[j];
  for (int k = 0; k < b; ++k) {
    xl[g - 1 - k] = w.bm[k] * y[k];
    xr[k] = w.bm[k] * (-1) * y[g - 1 - k];
    xc[k] = y[k] * w.bp[k];
    xc[g - 1 - k] = w.bp[k] * y[g - 1 - k];
  }
}

// At the outer borders no neighbour adds the missing share, so p + (1 - bp) * p / bp, which equals
// p / bp, undoes the window there.
inline void unfold_edge(int mode, double* p, int g, int b, const Bell& w) {
  for (int k = 0; k < b; ++k) {
    if (mode == 1) p[k] = (1 - w.bp[k]) * p[k] / w.bp[k] + p[k];
    if (mode == 2) p[g - 1 - k] = (1 - w.bp[k]) * p[g - 1 - k] / w.bp[k] + p[g - 1 - k];
  }
}

// Table of n rows and D + 1 columns, column-major.
inline V local_cos_analysis(const V& x, int D) {
  const int n = static_cast<int>(x.size());
  // The overlap is half the finest block and is shared by all depths: 16 samples with D = 2 give
  // blocks of 4 and b = 2.
  const int b = (n / (1 << D)) / 2;
  const Bell w = sine_bell(b);
  V T(static_cast<std::size_t>(n) * (D + 1), 0.0);
  V edge(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  for (int d = D; d >= 0; --d) {
    const int f = 1 << d, g = n / f;
    for (int i = 0; i < f; ++i) {
      const double* xc = &x[i * g];
      const double* xl;
      const double* xr;
      if (i == 0) {
        fold_edge(1, xc, edge.data(), g, b, w);
        xl = edge.data();
      } else {
        xl = &x[(i - 1) * g];
      }
      // With a single block both edges use the same buffer. That works because mode 1 filled its
      // last b entries, mode 2 fills its first b, and b is at most g / 2.
      if (i == f - 1) {
        fold_edge(2, xc, edge.data(), g, b, w);
        xr = edge.data();
      } else {
        xr = &x[(i + 1) * g];
      }
      fold_block(xc, xl, xr, w, b, g, y.data());
      const V c = dct4(y.data(), g);
      for (int k = 0; k < g; ++k) T[d * n + i * g + k] = c[k];
    }
  }
  return T;
}

// Inverts the columns one by one and sums the results. Feeding it the table of local_cos_analysis
// thus gives about (D + 1) * x, three times the signal for D = 2, not x itself.
inline V local_cos_synthesis(const V& T, int n, int D) {
  const int b = (n / (1 << D)) / 2;
  const Bell w = sine_bell(b);
  V x(static_cast<std::size_t>(n), 0.0);
  V c(static_cast<std::size_t>(n)), l(static_cast<std::size_t>(n)), r(static_cast<std::size_t>(n));
  for (int d = D; d >= 0; --d) {
    const int f = 1 << d, g = n / f;
    V acc(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < f; ++i) {
      const int s = i * g;
      const V y = dct4(&T[d * n + s], g);
      unfold_block(y.data(), c.data(), l.data(), r.data(), g, b, w);
      // Added, not assigned, because the previous block has already put its right overlap into the
      // start of this one.
      for (int j = 0; j < g; ++j) acc[s + j] = c[j] + acc[s + j];
      if (i == 0)
        unfold_edge(1, &acc[s], g, b, w);
      else
        for (int k = 0; k < b; ++k) acc[s - 1 - k] = l[g - 1 - k] + acc[s - 1 - k];
      if (i == f - 1)
        unfold_edge(2, &acc[s], g, b, w);
      else
        for (int k = 0; k < b; ++k) acc[s + g + k] = r[k] + acc[s + g + k];
    }
    for (int j = 0; j < n; ++j) x[j] = acc[j] + x[j];
  }
  return x;
}

}  // namespace sigmex::reference

#endif
