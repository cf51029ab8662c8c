// Internal to the denoisers: one signal of any length through the filter bank of dwt.h, in one
// of its boundary modes (see denoise_signals in sigmex/denoise.h for the definition).
#ifndef SIGMEX_CORE_DENOISE_FILTER_BANK_DENOISER_H
#define SIGMEX_CORE_DENOISE_FILTER_BANK_DENOISER_H

#include <cstdint>
#include <vector>

#include "sigmex/denoise.h"

namespace sigmex::denoise_detail {

// Thresholds one set of detail coefficients in place (empirical Bayes: shrinks them to their
// posterior medians); the universal rule uses `total` values, not the size of the set.
void shrink_set(double* d, std::int64_t count, std::int64_t total, double sigma,
                const denoise_options& options, double* scratch);

// The working memory of signals of n values, sized once for all the signals of a call.
class FilterBankDenoiser {
 public:
  FilterBankDenoiser(std::int64_t n, const double* h, int Lh, const denoise_options& options);

  // noise_level of the finest details of dwt_analysis of x (n >= 2).
  double noise(const double* x);
  // y from the finite values x, at the noise level sigma (NaN: estimated as noise() does).
  void denoise(const double* x, double* y, double sigma);

 private:
  using Buffer = std::vector<double>;
  // Decimated denoising of the m values z into approximation_[0] (m or m + 1 values); a NaN
  // sigma is estimated from the finest details and written back.
  void decimated(const double* z, std::int64_t m, double& sigma);
  dwt_mode mode_of(std::int64_t length) const;

  std::int64_t n_;
  int levels_, taps_;
  denoise_options options_;
  Buffer dec_lo_, dec_hi_, rec_lo_, rec_hi_;
  std::vector<std::int64_t> length_, offset_;
  Buffer details_, approximation_[2], scratch_, z_, out_, sum_;
};

}  // namespace sigmex::denoise_detail

#endif
