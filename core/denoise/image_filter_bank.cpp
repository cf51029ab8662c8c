// Images of any size through the 2-D filter bank: wavedec2's cascade, the three subbands of
// each level shrunk, waverec2's cascade back, with the line kernels of dwt_axis.h.
#include <algorithm>
#include <cmath>
#include <vector>

#include "filter_bank_denoiser.h"
#include "sigmex/dwt_axis.h"

namespace sigmex::denoise_detail {

namespace {
using Index = std::int64_t;
using Buffer = std::vector<double>;

struct Size {
  Index rows = 0;
  Index cols = 0;
  Index count() const { return rows * cols; }
};

// A column-major matrix whose columns lie `stride` values apart.
array_view matrix(const double* data, Index rows, Index cols, Index stride) {
  return column_major(const_cast<double*>(data), rows, cols, stride);
}
array_view matrix(const double* data, Size s) { return matrix(data, s.rows, s.cols, s.rows); }
}  // namespace

double denoise_image_filter_bank(const double* x, double* y, Index rows, Index cols,
                                 const double* h, int Lh, const denoise_options& options) {
  const int D = denoise_levels(std::max(rows, cols), Lh, options);
  double sigma = options.sigma;
  const bool estimate = std::isnan(sigma) && rows * cols >= 2;
  // The finest level is always computed when the noise level is wanted, even when nothing is
  // thresholded.
  const int levels = estimate ? std::max(D, 1) : D;
  if (levels == 0) {
    std::copy_n(x, rows * cols, y);
    return sigma;
  }
  const OrthonormalBank bank(h, Lh);
  const dwt_bank dec{bank.dec_lo.data(), bank.dec_hi.data(), Lh};
  const dwt_bank rec{bank.rec_lo.data(), bank.rec_hi.data(), Lh};
  const dwt_mode mode = options.mode;

  std::vector<Size> size{Size{rows, cols}};
  // Working rows (one level's row transform, or its column synthesis) and two approximations
  // taking turns, as large as the largest level needs.
  Index most_rows = 0, most_image = 0;
  for (int k = 1; k <= levels; ++k) {
    const Size in = size.back();
    const Size s{dwt_analysis_length(in.rows, Lh, mode), dwt_analysis_length(in.cols, Lh, mode)};
    size.push_back(s);
    most_rows = std::max(most_rows, std::max(in.rows + 1, s.rows) * s.cols);
    most_image = std::max(most_image, std::max(in.rows * (in.cols + 1), s.count()));
  }
  Buffer low(static_cast<std::size_t>(most_rows)), high(low.size());
  Buffer turns[2] = {Buffer(static_cast<std::size_t>(most_image)),
                     Buffer(static_cast<std::size_t>(most_image))};
  // H, V and D of level k one after another in bands[k - 1].
  std::vector<Buffer> bands(static_cast<std::size_t>(levels));

  const double* a = x;
  for (int k = 1; k <= levels; ++k) {
    const Size in = size[static_cast<std::size_t>(k - 1)], s = size[static_cast<std::size_t>(k)];
    Buffer& b = bands[static_cast<std::size_t>(k - 1)];
    b.resize(static_cast<std::size_t>(3 * s.count()));
    const Size half{in.rows, s.cols};
    double* next = turns[k % 2].data();
    dwt_along_axis(matrix(a, in), matrix(low.data(), half), matrix(high.data(), half), 1, dec,
                   mode_for_length(mode, in.cols));
    const dwt_mode down = mode_for_length(mode, in.rows);
    dwt_along_axis(matrix(low.data(), half), matrix(next, s), matrix(b.data(), s), 0, dec, down);
    dwt_along_axis(matrix(high.data(), half), matrix(b.data() + s.count(), s),
                   matrix(b.data() + 2 * s.count(), s), 0, dec, down);
    a = next;
  }
  const Size finest = size[1];
  if (estimate) {
    Buffer scratch(static_cast<std::size_t>(finest.count()));
    sigma = noise_level(bands[0].data() + 2 * finest.count(), finest.count(), scratch.data());
  }
  if (D == 0) {
    std::copy_n(x, rows * cols, y);
    return sigma;
  }
  // Lines shorter than the filter grow: a coarser level may hold more values than the finest.
  Index most_band = 0;
  for (const Size& s : size) most_band = std::max(most_band, s.count());
  Buffer scratch(static_cast<std::size_t>(most_band));
  for (int k = 1; k <= D; ++k) {
    const Index count = size[static_cast<std::size_t>(k)].count();
    double* b = bands[static_cast<std::size_t>(k - 1)].data();
    for (int band = 0; band < 3; ++band)
      shrink_set(b + band * count, count, rows * cols, sigma, options, scratch.data());
  }

  // Each synthesis is as large as the level above or one value more on a side (the one
  // waverec2 drops): the first rows and columns are kept.
  int held = D % 2;
  for (int k = D; k >= 1; --k) {
    const Size above = size[static_cast<std::size_t>(k - 1)], s = size[static_cast<std::size_t>(k)];
    const double* b = bands[static_cast<std::size_t>(k - 1)].data();
    const dwt_mode down = mode_for_length(mode, above.rows);
    const dwt_mode across = mode_for_length(mode, above.cols);
    const Index tall = dwt_synthesis_length(s.rows, Lh, down);
    const Index wide = dwt_synthesis_length(s.cols, Lh, across);
    idwt_along_axis(matrix(a, s), matrix(b, s), matrix(low.data(), tall, s.cols, tall), 0, rec,
                    down);
    idwt_along_axis(matrix(b + s.count(), s), matrix(b + 2 * s.count(), s),
                    matrix(high.data(), tall, s.cols, tall), 0, rec, down);
    double* out = turns[1 - held].data();
    idwt_along_axis(matrix(low.data(), above.rows, s.cols, tall),
                    matrix(high.data(), above.rows, s.cols, tall),
                    matrix(out, above.rows, wide, above.rows), 1, rec, across);
    held = 1 - held;
    a = out;
  }
  std::copy_n(a, rows * cols, y);
  return sigma;
}

}  // namespace sigmex::denoise_detail
