// Plain transcriptions of one level of the general filter bank: the line extended into a
// buffer by the mode's formula, then a plain convolution kept at every second output
// (analysis), or the channels upsampled into buffers and convolved (synthesis). Taps
// ascending, every sum from 0, as the kernels of sigmex/dwt.h form them.
#ifndef SIGMEX_TESTS_REFERENCE_DWT_H
#define SIGMEX_TESTS_REFERENCE_DWT_H

#include <cstdint>
#include <vector>

#include "sigmex/dwt.h"

namespace sigmex::reference {

inline std::int64_t positive_mod(std::int64_t a, std::int64_t p) {
  const std::int64_t r = a % p;
  return r < 0 ? r + p : r;
}

// x~[i] by the formula of each mode.
template <class T>
T extended_value(const std::vector<T>& x, std::int64_t i, dwt_mode mode) {
  const auto n = static_cast<std::int64_t>(x.size());
  const auto at = [&](std::int64_t k) { return x[static_cast<std::size_t>(k)]; };
  if (i >= 0 && i < n) return at(i);
  switch (mode) {
    case dwt_mode::zero: return T(0);
    case dwt_mode::constant: return i < 0 ? at(0) : at(n - 1);
    case dwt_mode::smooth:
      if (n == 1) return at(0);
      return i < 0 ? at(0) + static_cast<T>(-i) * (at(0) - at(1))
                   : at(n - 1) + static_cast<T>(i - n + 1) * (at(n - 1) - at(n - 2));
    case dwt_mode::periodic: return at(positive_mod(i, n));
    case dwt_mode::symmetric:
    case dwt_mode::antisymmetric: {
      const std::int64_t p = positive_mod(i, 2 * n);
      if (p < n) return at(p);
      return mode == dwt_mode::symmetric ? at(2 * n - 1 - p) : -at(2 * n - 1 - p);
    }
    case dwt_mode::reflect: {
      const std::int64_t P = 2 * n - 2, p = positive_mod(i, P);
      return p < n ? at(p) : at(P - p);
    }
    case dwt_mode::antireflect: {
      const std::int64_t P = 2 * n - 2, r = positive_mod(i, P), q = (i - r) / P;
      const T b = r < n ? at(r) : T(2) * at(n - 1) - at(P - r);
      return b + static_cast<T>(2 * q) * (at(n - 1) - at(0));
    }
    case dwt_mode::periodization: {
      std::vector<T> padded = x;
      if (n % 2 == 1) padded.push_back(at(n - 1));
      return padded[static_cast<std::size_t>(
          positive_mod(i, static_cast<std::int64_t>(padded.size())))];
    }
  }
  return T(0);
}

template <class T>
struct Channels {
  std::vector<T> a, d;
};

// Non-periodization: c[k] = full convolution of the extended line at 2k + 1. Periodization:
// c[k] = sum_j f[j] x~[2k + F/2 - j].
template <class T>
Channels<T> dwt_analysis(const std::vector<T>& x, const std::vector<T>& lo,
                         const std::vector<T>& hi, dwt_mode mode) {
  const auto n = static_cast<std::int64_t>(x.size());
  const int F = static_cast<int>(lo.size());
  const std::int64_t count = dwt_analysis_length(n, F, mode);
  const std::int64_t offset = mode == dwt_mode::periodization ? F / 2 : 1;
  // The extended line from index first = offset - F + 1 to 2 (count - 1) + offset.
  const std::int64_t first = offset - F + 1, last = 2 * (count - 1) + offset;
  std::vector<T> e;
  for (std::int64_t i = first; i <= last; ++i) e.push_back(extended_value(x, i, mode));
  const auto conv = [&](const std::vector<T>& f, std::int64_t t) {
    T s = T(0);
    for (int j = 0; j < F; ++j)
      s += f[static_cast<std::size_t>(j)] * e[static_cast<std::size_t>(t - j - first)];
    return s;
  };
  Channels<T> c;
  for (std::int64_t k = 0; k < count; ++k) {
    c.a.push_back(conv(lo, 2 * k + offset));
    c.d.push_back(conv(hi, 2 * k + offset));
  }
  return c;
}

// u[2k] = c[k] with zeros between: 2m - 1 values, or 2m for periodization.
template <class T>
std::vector<T> upsampled(const std::vector<T>& c, bool periodization) {
  std::vector<T> u(2 * c.size() - (periodization ? 0 : 1), T(0));
  for (std::size_t k = 0; k < c.size(); ++k) u[2 * k] = c[k];
  return u;
}

// Each given channel upsampled and convolved with its filter (the full convolution kept from
// index F - 2, or the circular one shifted by F/2 - 1), the rec_lo sum plus the rec_hi sum. An
// empty channel is left out.
template <class T>
std::vector<T> dwt_synthesis(const std::vector<T>& a, const std::vector<T>& d, std::int64_t m,
                             const std::vector<T>& lo, const std::vector<T>& hi, dwt_mode mode) {
  const int F = static_cast<int>(lo.size());
  const bool per = mode == dwt_mode::periodization;
  const std::int64_t count = dwt_synthesis_length(m, F, mode);
  const std::int64_t offset = per ? F / 2 - 1 : F - 2;
  const std::int64_t size = per ? 2 * m : 2 * m - 1;
  const auto conv = [&](const std::vector<T>& f, const std::vector<T>& u, std::int64_t t) {
    T s = T(0);
    for (int k = 0; k < F; ++k) {
      std::int64_t p = t + offset - k;
      if (per) p = positive_mod(p, size);
      if (p >= 0 && p < size) s += f[static_cast<std::size_t>(k)] * u[static_cast<std::size_t>(p)];
    }
    return s;
  };
  std::vector<T> y;
  const std::vector<T> ua = a.empty() ? a : upsampled(a, per);
  const std::vector<T> ud = d.empty() ? d : upsampled(d, per);
  for (std::int64_t t = 0; t < count; ++t) {
    if (a.empty() && d.empty())
      y.push_back(T(0));
    else if (d.empty())
      y.push_back(conv(lo, ua, t));
    else if (a.empty())
      y.push_back(conv(hi, ud, t));
    else
      y.push_back(conv(lo, ua, t) + conv(hi, ud, t));
  }
  return y;
}

}  // namespace sigmex::reference

#endif
