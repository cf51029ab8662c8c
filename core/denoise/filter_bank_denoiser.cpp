// Denoising through the filter bank of dwt.h: wavedec's cascade, the details of each level
// shrunk, waverec's cascade back; translation invariance by averaging over delays.
#include "filter_bank_denoiser.h"

#include <algorithm>
#include <cmath>

#include "../dwt/extension.h"

namespace sigmex::denoise_detail {

namespace {
using Index = std::int64_t;

// x~[i] for i < 0: the values the mode puts before the line (n >= 2 for reflect and
// antireflect).
double before(const double* x, Index n, Index i, dwt_mode mode) {
  using dwt_detail::extended;
  // The boundary mode is a template argument of extended, so the switch picks the instantiation
  // that matches the runtime value.
  const dwt_detail::Line<double> line{x, n, 1};
  switch (mode) {
    case dwt_mode::zero: return extended<dwt_mode::zero>(line, i);
    case dwt_mode::constant: return extended<dwt_mode::constant>(line, i);
    case dwt_mode::symmetric: return extended<dwt_mode::symmetric>(line, i);
    case dwt_mode::reflect: return extended<dwt_mode::reflect>(line, i);
    case dwt_mode::periodic: return extended<dwt_mode::periodic>(line, i);
    case dwt_mode::smooth: return extended<dwt_mode::smooth>(line, i);
    case dwt_mode::antisymmetric: return extended<dwt_mode::antisymmetric>(line, i);
    case dwt_mode::antireflect: return extended<dwt_mode::antireflect>(line, i);
    case dwt_mode::periodization: return extended<dwt_mode::periodization>(line, i);
  }
  // Reached only by a mode value outside the cases above.
  return 0;
}
}  // namespace

void shrink_set(double* d, Index count, Index total, double sigma, const denoise_options& options,
                double* scratch) {
  // Empirical Bayes returns before a threshold is formed, so rule_threshold never gets that rule
  // from here.
  if (options.rule == threshold_rule::empirical_bayes) {
    empirical_bayes_shrink(d, d, count, sigma, kLaplaceScale, options.kind, scratch);
    return;
  }
  // The universal rule is called directly because rule_threshold would pass it count, the size of
  // this set. With total 1024 and count 16 the threshold is 3.72 sigma, where the set's own size
  // would give 2.35 sigma.
  const double t = options.rule == threshold_rule::universal
                       ? universal_threshold(total, sigma)
                       : rule_threshold(options.rule, d, count, sigma, scratch);
  apply_threshold(d, d, count, t, options.kind);
}

dwt_mode mode_for_length(dwt_mode mode, Index length) {
  // A deep cascade can shrink a line to one value, so the check applies to each level's length and
  // not just to the signal's.
  return length == 1 && (mode == dwt_mode::reflect || mode == dwt_mode::antireflect)
             ? dwt_mode::symmetric
             : mode;
}

OrthonormalBank::OrthonormalBank(const double* h, int taps)
    : dec_lo(static_cast<std::size_t>(taps)),
      dec_hi(dec_lo.size()),
      rec_lo(h, h + taps),
      rec_hi(dec_lo.size()) {
  // For taps = 2 and h = {h0, h1} this gives dec_lo = {h1, h0}, dec_hi = {-h0, h1} and rec_hi =
  // {h1, -h0}. With an even number of taps each synthesis filter is its analysis filter reversed;
  // changing the signs in one high-pass filter alone would break the reconstruction.
  for (int k = 0; k < taps; ++k) {
    const double reversed = h[taps - 1 - k];
    dec_lo[static_cast<std::size_t>(k)] = reversed;
    dec_hi[static_cast<std::size_t>(k)] = k % 2 ? h[k] : -h[k];
    rec_hi[static_cast<std::size_t>(k)] = k % 2 ? -reversed : reversed;
  }
}

FilterBankDenoiser::FilterBankDenoiser(Index n, const double* h, int Lh,
                                       const denoise_options& options)
    : n_(n), levels_(denoise_levels(n, Lh, options)), taps_(Lh), options_(options), bank_(h, Lh) {
  const bool spin = options.transform == denoise_transform::translation_invariant;
  const Index shifts = Index{1} << std::min(levels_, kSpinLevels);
  // The largest delay, shifts - 1, puts that many extra values before the signal. Periodization
  // rotates the signal instead, so its line stays at n.
  const Index longest = spin && options.mode != dwt_mode::periodization ? n + shifts - 1 : n;
  // Every level's length grows with the line's, so the longest line bounds every buffer.
  length_.assign(static_cast<std::size_t>(levels_) + 1, longest);
  offset_.assign(length_.size(), 0);
  // The + 1 here and in the loop leaves room for the extra value a synthesis can produce when the
  // level above has odd length.
  Index widest = longest + 1, total = 0;
  // Runs at least once, even with levels_ = 0, so that noise() has room for one level of details.
  for (int k = 1; k <= std::max(levels_, 1); ++k) {
    const Index m = dwt_analysis_length(k == 1 ? longest : length_[k - 1], Lh, options.mode);
    if (k <= levels_) length_[static_cast<std::size_t>(k)] = m;
    total += m;
    widest = std::max(widest, m + 1);
  }
  details_.resize(static_cast<std::size_t>(total));
  for (Buffer& a : approximation_) a.resize(static_cast<std::size_t>(widest));
  scratch_.resize(static_cast<std::size_t>(widest));
  if (spin) {
    z_.resize(static_cast<std::size_t>(longest));
    out_.resize(static_cast<std::size_t>(widest));
    sum_.resize(static_cast<std::size_t>(n));
  }
}

// Analysis and synthesis of a level both ask with the length of the line above it, so the two use
// the same mode.
dwt_mode FilterBankDenoiser::mode_of(Index length) const {
  return mode_for_length(options_.mode, length);
}

// Overwrites approximation_[0] and the start of details_, so it must not run between a transform
// and the use of its result.
double FilterBankDenoiser::noise(const double* x) {
  const dwt_mode mode = mode_of(n_);
  dwt_analysis(x, n_, 1, bank_.dec_lo.data(), bank_.dec_hi.data(), taps_, mode,
               approximation_[0].data(), details_.data());
  return noise_level(details_.data(), dwt_analysis_length(n_, taps_, mode), scratch_.data());
}

// Runs analysis, shrinking and synthesis in the object's buffers. z is read only by the first
// analysis and must not lie in approximation_, details_ or scratch_.
void FilterBankDenoiser::decimated(const double* z, Index m, double& sigma) {
  const int D = levels_;
  length_[0] = m;
  Index at = 0;
  const double* a = z;
  for (int k = 1; k <= D; ++k) {
    const auto K = static_cast<std::size_t>(k);
    const dwt_mode mode = mode_of(length_[K - 1]);
    // Lengths and offsets are set anew on each call, because m changes with the delay; the
    // constructor's values only size the buffers.
    length_[K] = dwt_analysis_length(length_[K - 1], taps_, mode);
    offset_[K] = at;
    // Odd levels write buffer 1 and even levels buffer 0, so an analysis never writes over the
    // approximation it reads.
    double* ca = approximation_[K % 2].data();
    dwt_analysis(a, length_[K - 1], 1, bank_.dec_lo.data(), bank_.dec_hi.data(), taps_, mode, ca,
                 details_.data() + at);
    at += length_[K];
    a = ca;
  }
  // Has to come before the shrinking, which works in place and would lower the median. The finest
  // details start at offset 0.
  if (std::isnan(sigma)) sigma = noise_level(details_.data(), length_[1], scratch_.data());
  for (int k = 1; k <= D; ++k) {
    const auto K = static_cast<std::size_t>(k);
    // The total is n_ and not m, so the universal threshold is the same for every delay.
    shrink_set(details_.data() + offset_[K], length_[K], n_, sigma, options_, scratch_.data());
  }
  // Each synthesis gives the approximation of the level above, with one value more where that
  // level was odd (the one waverec drops), into the buffer the level below it used.
  for (int k = D; k >= 1; --k) {
    const auto K = static_cast<std::size_t>(k);
    // With D = 3 the analysis ends in buffer 1, and the syntheses write buffers 0, 1 and 0. Level
    // 1 writes buffer 0 whatever D is, which is where denoise() reads the result.
    double* y = approximation_[(K + 1) % 2].data();
    dwt_synthesis(a, details_.data() + offset_[K], length_[K], bank_.rec_lo.data(),
                  bank_.rec_hi.data(), taps_, mode_of(length_[K - 1]), y);
    a = y;
  }
}

// y is written only after the last read of x, so both may be the same array.
void FilterBankDenoiser::denoise(const double* x, double* y, double sigma) {
  const double* result = approximation_[0].data();
  if (options_.transform != denoise_transform::translation_invariant) {
    decimated(x, n_, sigma);
    std::copy_n(result, n_, y);
    return;
  }
  const Index n = n_, shifts = Index{1} << std::min(levels_, kSpinLevels);
  const bool circular = options_.mode == dwt_mode::periodization;
  const dwt_mode edge = mode_of(n);
  double* z = z_.data();
  double* sum = sum_.data();
  for (Index s = 0; s < shifts; ++s) {
    if (circular) {
      // Delay by rotation: x[i] goes to (i + s) % n, and the same index reads its denoised value
      // back below.
      for (Index i = 0; i < n; ++i) z[(i + s) % n] = x[i];
    } else {
      // For s = 3, z starts with x~[-3], x~[-2], x~[-1], then x[0]; the denoised x[i] is therefore
      // at s + i.
      for (Index i = 0; i < s; ++i) z[i] = before(x, n, i - s, edge);
      std::copy_n(x, n, z + s);
    }
    // Delay 0 is the signal as given: its finest details give the noise level.
    decimated(z, circular ? n : n + s, sigma);
    for (Index i = 0; i < n; ++i) {
      const double v = result[circular ? (i + s) % n : s + i];
      // The first delay assigns, which clears what the previous signal left in sum_.
      sum[i] = s == 0 ? v : sum[i] + v;
    }
  }
  const auto count = static_cast<double>(shifts);
  for (Index i = 0; i < n; ++i) y[i] = sum[i] / count;
}

}  // namespace sigmex::denoise_detail
