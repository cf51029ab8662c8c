// Plain transcriptions of the filter-bank formulas: one modulo per sample, taps ascending.
#ifndef SIGMEX_TESTS_REFERENCE_FILTERS_H
#define SIGMEX_TESTS_REFERENCE_FILTERS_H

#include <vector>

namespace sigmex::reference {

// The remainder takes the sign of a, so a negative index needs n added back: wrap(-1, 8) computes
// -1 and returns 7. n must be positive.
inline int wrap(long a, int n) {
  const long r = a % n;
  return static_cast<int>(r < 0 ? r + n : r);
}

// Negates the odd-indexed taps and leaves the tap order alone; the reversal that the detail filter
// needs comes from the descending index in decimate_detail.
inline std::vector<double> mirror(const std::vector<double>& h) {
  std::vector<double> g(h.size());
  for (std::size_t k = 0; k < h.size(); ++k) g[k] = (k % 2 == 0 ? 1.0 : -1.0) * h[k];
  return g;
}

// Output i weighs the samples 2i, 2i + 1 and so on upward, wrapping past the end. With 8 samples
// and 4 taps, output 3 reads samples 6, 7, 0 and 1.
inline std::vector<double> decimate_coarse(const std::vector<double>& x,
                                           const std::vector<double>& h) {
  const int n = static_cast<int>(x.size());
  std::vector<double> y(static_cast<std::size_t>(n / 2));
  for (int i = 0; i < n / 2; ++i) {
    double s = 0.0;
    for (std::size_t k = 0; k < h.size(); ++k)
      s += h[k] * x[wrap(2L * i + static_cast<long>(k), n)];
    y[static_cast<std::size_t>(i)] = s;
  }
  return y;
}

// Runs backward from sample 2i + 1, so output 0 with 4 taps reads samples 1, 0, 7 and 6 of 8. The
// index goes negative here, which is why wrap handles that case.
inline std::vector<double> decimate_detail(const std::vector<double>& x,
                                           const std::vector<double>& g) {
  const int n = static_cast<int>(x.size());
  std::vector<double> y(static_cast<std::size_t>(n / 2));
  for (int i = 0; i < n / 2; ++i) {
    double s = 0.0;
    for (std::size_t k = 0; k < g.size(); ++k)
      s += g[k] * x[wrap(2L * i + 1 - static_cast<long>(k), n)];
    y[static_cast<std::size_t>(i)] = s;
  }
  return y;
}

// Transpose of decimate_coarse: input i spreads h[k] to position 2i + k. Gathered by output, even
// positions meet only even taps and odd positions only odd taps.
inline std::vector<double> expand_coarse(const std::vector<double>& x,
                                         const std::vector<double>& h) {
  const int n = static_cast<int>(x.size());
  const std::size_t L = h.size();
  std::vector<double> y(2 * x.size());
  for (int i = 0; i < n; ++i) {
    double even = 0.0, odd = 0.0;
    for (std::size_t k = 0; 2 * k < L; ++k) even += h[2 * k] * x[wrap(i - static_cast<long>(k), n)];
    for (std::size_t k = 0; 2 * k + 1 < L; ++k)
      odd += h[2 * k + 1] * x[wrap(i - static_cast<long>(k), n)];
    y[2 * static_cast<std::size_t>(i)] = even;
    y[2 * static_cast<std::size_t>(i) + 1] = odd;
  }
  return y;
}

// Transpose of decimate_detail, where tap k sends input i to position 2i + 1 - k. Even outputs
// therefore take the odd taps, and the input index moves forward instead of back.
inline std::vector<double> expand_detail(const std::vector<double>& x,
                                         const std::vector<double>& g) {
  const int n = static_cast<int>(x.size());
  const std::size_t L = g.size();
  std::vector<double> y(2 * x.size());
  for (int i = 0; i < n; ++i) {
    double even = 0.0, odd = 0.0;
    for (std::size_t k = 0; 2 * k + 1 < L; ++k)
      even += g[2 * k + 1] * x[wrap(i + static_cast<long>(k), n)];
    for (std::size_t k = 0; 2 * k < L; ++k) odd += g[2 * k] * x[wrap(i + static_cast<long>(k), n)];
    y[2 * static_cast<std::size_t>(i)] = even;
    y[2 * static_cast<std::size_t>(i) + 1] = odd;
  }
  return y;
}

// The forward cascade on one signal, as written: copy, split, halve, J - L times.
inline std::vector<double> circ_split(std::vector<double> q, int L, const std::vector<double>& h) {
  const std::vector<double> g = mirror(h);
  int J = 0;
  while ((1 << J) < static_cast<int>(q.size())) ++J;
  // With fewer than one halving to do, the signal comes back unchanged.
  if (L > J - 1) return q;
  std::size_t m = q.size();
  // A negative L counts as 0. For 8 samples and L = 1 there are two rounds, leaving 2 coarse
  // values, then 2 details, then 4 finer details.
  for (int r = 0; r < J - (L < 0 ? 0 : L); ++r) {
    // The filters read from this copy because the results go back into the same leading m entries
    // of q.
    const std::vector<double> s(q.begin(), q.begin() + static_cast<long>(m));
    const std::vector<double> c = decimate_coarse(s, h), d = decimate_detail(s, g);
    std::copy(c.begin(), c.end(), q.begin());
    std::copy(d.begin(), d.end(), q.begin() + static_cast<long>(m / 2));
    m /= 2;
  }
  return q;
}

// The inverse cascade for 0 <= L <= J.
inline std::vector<double> circ_join(const std::vector<double>& p, int L,
                                     const std::vector<double>& h) {
  const std::vector<double> g = mirror(h);
  int J = 0;
  while ((1 << J) < static_cast<int>(p.size())) ++J;
  std::vector<double> q(p.size());
  // f is the current coarse length, and the matching details sit in p[f..2f). Each round doubles
  // f, so the coarsest details are used first, the reverse of circ_split.
  std::size_t f = std::size_t{1} << L;
  std::copy(p.begin(), p.begin() + static_cast<long>(f), q.begin());
  for (int r = 0; r < J - L; ++r) {
    // Builds a separate vector before q is overwritten below, so the first f values are still the
    // coarse ones when they are read.
    const std::vector<double> a = expand_coarse({q.begin(), q.begin() + static_cast<long>(f)}, h);
    const std::vector<double> b =
        expand_detail({p.begin() + static_cast<long>(f), p.begin() + static_cast<long>(2 * f)}, g);
    for (std::size_t k = 0; k < 2 * f; ++k) q[k] = b[k] + a[k];
    f *= 2;
  }
  return q;
}

}  // namespace sigmex::reference

#endif
