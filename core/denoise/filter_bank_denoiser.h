// Internal to the denoisers: one signal of any length, or one image of any size, through the
// filter bank of dwt.h in one of its boundary modes (see denoise_signals and denoise_image in
// sigmex/denoise.h for the definitions).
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

// The line's mode: reflect and antireflect repeat with period 2n - 2, which a single value
// does not have; its extension is the constant the symmetric mode gives.
dwt_mode mode_for_length(dwt_mode mode, std::int64_t length);

// The orthonormal bank of rec_lo = h (see denoise_signals).
struct OrthonormalBank {
  OrthonormalBank(const double* h, int taps);
  std::vector<double> dec_lo, dec_hi, rec_lo, rec_hi;
};

// denoise_image through the 2-D filter bank, for finite values x.
double denoise_image_filter_bank(const double* x, double* y, std::int64_t rows, std::int64_t cols,
                                 const double* h, int Lh, const denoise_options& options);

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
  OrthonormalBank bank_;
  std::vector<std::int64_t> length_, offset_;
  Buffer details_, approximation_[2], scratch_, z_, out_, sum_;
};

}  // namespace sigmex::denoise_detail

#endif
