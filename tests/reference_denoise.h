// What the denoiser's plain transcriptions share (signals and images): the modes and rules the
// tests run over, PyWavelets' orthogonal bank of a filter, the noise level's median, the
// one-value rule of reflect and antireflect, and each level's shrinkage by the rule.
#ifndef SIGMEX_TESTS_REFERENCE_DENOISE_H
#define SIGMEX_TESTS_REFERENCE_DENOISE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sigmex/denoise.h"

namespace sigmex::test::reference_denoise {

using V = std::vector<double>;

constexpr dwt_mode kModes[] = {
    dwt_mode::zero,          dwt_mode::constant,    dwt_mode::symmetric,
    dwt_mode::reflect,       dwt_mode::periodic,    dwt_mode::smooth,
    dwt_mode::antisymmetric, dwt_mode::antireflect, dwt_mode::periodization};
constexpr threshold_rule kRules[] = {threshold_rule::universal, threshold_rule::sure,
                                     threshold_rule::bayes, threshold_rule::empirical_bayes};

struct Bank {
  V dec_lo, dec_hi, rec_lo, rec_hi;
};

// PyWavelets' orthogonal bank of rec_lo = h, written out tap by tap.
inline Bank bank_of(const V& h) {
  Bank b;
  const std::size_t F = h.size();
  for (std::size_t k = 0; k < F; ++k) {
    const double sign = k % 2 == 0 ? 1.0 : -1.0;
    b.dec_lo.push_back(h[F - 1 - k]);
    b.dec_hi.push_back(-sign * h[k]);
    b.rec_lo.push_back(h[k]);
    b.rec_hi.push_back(sign * h[F - 1 - k]);
  }
  return b;
}

inline double median_abs(V d) {
  for (double& v : d) v = std::fabs(v);
  std::sort(d.begin(), d.end());
  const std::size_t m = d.size() / 2;
  return d.size() % 2 ? d[m] : 0.5 * (d[m - 1] + d[m]);
}

inline dwt_mode mode_at(std::size_t length, dwt_mode mode) {
  return length == 1 && (mode == dwt_mode::reflect || mode == dwt_mode::antireflect)
             ? dwt_mode::symmetric
             : mode;
}

// Soft or hard shrinkage of one set of details by the rule (the universal threshold for n values).
inline void shrink(V& d, std::size_t n, double sigma, threshold_rule rule, shrink_kind kind) {
  V s(d.size());
  const auto count = static_cast<std::int64_t>(d.size());
  if (rule == threshold_rule::empirical_bayes && kind == shrink_kind::soft) {
    empirical_bayes_shrink(d.data(), d.data(), count, sigma, kLaplaceScale, kind, s.data());
    return;
  }
  const double t = rule == threshold_rule::universal
                       ? sigma * std::sqrt(2 * std::log(static_cast<double>(n)))
                       : rule_threshold(rule, d.data(), count, sigma, s.data());
  for (double& v : d)
    v = kind == shrink_kind::hard ? (std::fabs(v) > t ? v : 0.0)
                                  : (std::fabs(v) > t ? std::copysign(std::fabs(v) - t, v) : 0.0);
}

}  // namespace sigmex::test::reference_denoise

#endif
