// Denoising images of any size through the 2-D filter bank in every boundary mode: the driver
// against a plain transcription (wavedec2's cascade of rows then columns, each subband shrunk
// with its own threshold, waverec2's cascade back), bit for bit, for every mode, method and
// threshold; the automatic mode's split between the periodic 2-D transform (squares of
// power-of-two side, as before) and the symmetric mode; the explicit extension as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "numeric_support.h"
#include "reference_denoise.h"
#include "reference_dwt.h"
#include "sigmex/denoise.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using namespace sigmex::test::reference_denoise;
using V = std::vector<double>;

struct Image {
  std::size_t rows = 0, cols = 0;
  V v;
  double& at(std::size_t i, std::size_t j) { return v[j * rows + i]; }
};
Image zeros(std::size_t rows, std::size_t cols) { return Image{rows, cols, V(rows * cols)}; }

// dwt_analysis of every column (down) or every row (across) of x.
void analyse(Image& x, bool down, const Bank& b, dwt_mode mode, Image& a, Image& d) {
  const std::size_t lines = down ? x.cols : x.rows, n = down ? x.rows : x.cols;
  for (std::size_t l = 0; l < lines; ++l) {
    V line;
    for (std::size_t i = 0; i < n; ++i) line.push_back(down ? x.at(i, l) : x.at(l, i));
    const auto c = reference::dwt_analysis(line, b.dec_lo, b.dec_hi, mode_at(n, mode));
    if (l == 0) {
      a = down ? zeros(c.a.size(), lines) : zeros(lines, c.a.size());
      d = a;
    }
    for (std::size_t k = 0; k < c.a.size(); ++k) {
      (down ? a.at(k, l) : a.at(l, k)) = c.a[k];
      (down ? d.at(k, l) : d.at(l, k)) = c.d[k];
    }
  }
}

// dwt_synthesis of every column (down) or row (across), each cut to its first `keep` values.
Image synthesise(Image& a, Image& d, bool down, std::size_t keep, const Bank& b, dwt_mode mode) {
  const std::size_t lines = down ? a.cols : a.rows, m = down ? a.rows : a.cols;
  Image y = down ? zeros(keep, lines) : zeros(lines, keep);
  for (std::size_t l = 0; l < lines; ++l) {
    V la, ld;
    for (std::size_t k = 0; k < m; ++k) {
      la.push_back(down ? a.at(k, l) : a.at(l, k));
      ld.push_back(down ? d.at(k, l) : d.at(l, k));
    }
    const V line = reference::dwt_synthesis(la, ld, static_cast<std::int64_t>(m), b.rec_lo,
                                            b.rec_hi, mode_at(keep, mode));
    for (std::size_t i = 0; i < keep; ++i) (down ? y.at(i, l) : y.at(l, i)) = line[i];
  }
  return y;
}

// wavedec2 of D levels (rows, then columns), H, V and D of each level shrunk, waverec2.
Image plain_image(Image x, int D, const Bank& b, dwt_mode mode, threshold_rule rule,
                  shrink_kind kind, double& sigma) {
  struct Level {
    std::size_t rows, cols;
    Image h, v, d;
  };
  std::vector<Level> levels;
  for (int k = 0; k < D; ++k) {
    Image lo, hi, a, h, v, d;
    analyse(x, false, b, mode, lo, hi);
    analyse(lo, true, b, mode, a, h);
    analyse(hi, true, b, mode, v, d);
    levels.push_back({x.rows, x.cols, h, v, d});
    x = a;
  }
  if (std::isnan(sigma)) sigma = median_abs(levels[0].d.v) / 0.6745;
  const std::size_t total = levels[0].rows * levels[0].cols;
  for (Level& l : levels)
    for (Image* band : {&l.h, &l.v, &l.d}) shrink(band->v, total, sigma, rule, kind);
  for (int k = D - 1; k >= 0; --k) {
    Level& l = levels[static_cast<std::size_t>(k)];
    Image lo = synthesise(x, l.h, true, l.rows, b, mode);
    Image hi = synthesise(l.v, l.d, true, l.rows, b, mode);
    x = synthesise(lo, hi, false, l.cols, b, mode);
  }
  return x;
}

Image noisy(std::size_t rows, std::size_t cols, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::normal_distribution<double> noise(0.0, 0.3);
  Image x = zeros(rows, cols);
  for (std::size_t j = 0; j < cols; ++j)
    for (std::size_t i = 0; i < rows; ++i)
      x.at(i, j) = (i > rows / 3 && j < 2 * cols / 3 ? 2.0 : 0.0) + 0.1 * static_cast<double>(j) +
                   noise(rng);
  return x;
}

denoise_options image_options(dwt_mode mode, threshold_rule rule, shrink_kind kind, int level) {
  denoise_options o;
  o.transform = denoise_transform::image;
  o.automatic_mode = false;
  o.mode = mode;
  o.rule = rule;
  o.kind = kind;
  o.coarse_level = level;
  return o;
}

V denoised(const Image& x, const V& h, const denoise_options& o, double* sigma = nullptr) {
  V y(x.v.size());
  const double s =
      denoise_image(x.v.data(), y.data(), static_cast<std::int64_t>(x.rows),
                    static_cast<std::int64_t>(x.cols), h.data(), static_cast<int>(h.size()), o);
  if (sigma) *sigma = s;
  return y;
}

// Every mode, method and threshold on rectangles tall and wide, odd and even, a single row and
// a single value among them, a square of power-of-two side given a mode; the coarse level 0
// makes the small ones go deep.
TEST(DenoiseImageAnySize, SameBitsAsThePlainTranscription) {
  const V h = orthonormal_filter(6, 3);
  const Bank b = bank_of(h);
  const struct {
    std::size_t rows, cols;
    int level;
  } cases[] = {{1, 1, 0}, {1, 7, 0},   {3, 5, 0},
               {6, 2, 0}, {16, 16, 1}, {37, 20, denoise_options::kDefaultLevel}};
  for (const auto& c : cases) {
    const Image x = noisy(c.rows, c.cols, static_cast<unsigned>(c.rows * 31 + c.cols));
    for (dwt_mode mode : kModes) {
      for (threshold_rule rule : kRules) {
        for (shrink_kind kind : {shrink_kind::soft, shrink_kind::hard}) {
          const denoise_options o = image_options(mode, rule, kind, c.level);
          const int D = denoise_levels(static_cast<std::int64_t>(std::max(c.rows, c.cols)), 6, o);
          double used = 0, sigma = std::nan("");
          const V got = denoised(x, h, o, &used);
          const Image want = D == 0 ? x : plain_image(x, D, b, mode, rule, kind, sigma);
          EXPECT_TRUE(same_bits(got, want.v))
              << c.rows << "x" << c.cols << " mode " << static_cast<int>(mode) << " rule "
              << static_cast<int>(rule) << " kind " << static_cast<int>(kind);
          if (D > 0) {
            EXPECT_EQ(used, sigma) << c.rows << "x" << c.cols;
          }
        }
      }
    }
  }
}

// The noise level comes from the finest diagonal subband in the mode, also when no level is
// thresholded (the image then comes back as it is); a single value has none.
TEST(DenoiseImageAnySize, NoiseLevelFromTheFinestDiagonalDetails) {
  const V h = orthonormal_filter(8, 5);
  const Bank b = bank_of(h);
  for (dwt_mode mode : kModes) {
    for (const auto& [rows, cols] : {std::pair<std::size_t, std::size_t>{5, 9}, {13, 3}}) {
      Image x = noisy(rows, cols, 3);
      Image lo, hi, a, d;
      analyse(x, false, b, mode, lo, hi);
      analyse(hi, true, b, mode, a, d);
      double sigma = 0;
      const denoise_options o = image_options(mode, threshold_rule::sure, shrink_kind::soft,
                                              denoise_options::kDefaultLevel);
      EXPECT_TRUE(same_bits(denoised(x, h, o, &sigma), x.v));  // L >= J for 8 taps
      EXPECT_EQ(sigma, median_abs(d.v) / 0.6745) << static_cast<int>(mode);
    }
  }
  double sigma = 0;
  EXPECT_EQ(
      denoised(Image{1, 1, {2.5}}, h,
               image_options(dwt_mode::zero, threshold_rule::sure, shrink_kind::soft, 0), &sigma),
      V{2.5});
  EXPECT_TRUE(std::isnan(sigma));
}

// Without a mode, a square of power-of-two side keeps the periodic 2-D transform's bits
// (denoise_test.cpp holds them against CircSplit2D), any other size is the symmetric mode's
// result; an explicit extension keeps the square of power-of-two side at any size.
TEST(DenoiseImageAnySize, AutomaticModeAndTheExplicitExtension) {
  const V h = orthonormal_filter(8, 9);
  denoise_options automatic;
  automatic.transform = denoise_transform::image;
  automatic.rule = threshold_rule::empirical_bayes;
  denoise_options symmetric = automatic;
  symmetric.automatic_mode = false;
  denoise_options extended = automatic;
  extended.extend = true;
  for (const auto& [rows, cols] :
       {std::pair<std::size_t, std::size_t>{30, 50}, {64, 32}, {48, 48}}) {
    const Image x = noisy(rows, cols, 5);
    double s1 = 0, s2 = 0;
    const V got = denoised(x, h, automatic, &s1);
    EXPECT_TRUE(same_bits(got, denoised(x, h, symmetric, &s2)));
    EXPECT_EQ(s1, s2);
    EXPECT_FALSE(same_bits(got, denoised(x, h, extended)));
  }
  const Image square = noisy(64, 64, 6);
  const V periodic = denoised(square, h, automatic);
  EXPECT_TRUE(same_bits(periodic, denoised(square, h, extended)));
  EXPECT_FALSE(same_bits(periodic, denoised(square, h, symmetric)));
  EXPECT_TRUE(uses_periodic_image(64, 64, automatic));
  EXPECT_FALSE(uses_periodic_image(64, 32, automatic));
  EXPECT_FALSE(uses_periodic_image(64, 64, symmetric));
  EXPECT_TRUE(uses_periodic_image(30, 50, extended));
}

// With a noise level of 0 nothing is thresholded: every mode gives the image back; a NaN makes
// the whole image NaN.
TEST(DenoiseImageAnySize, NoThresholdGivesTheImageBackAndNaNSpreads) {
  const V h = orthonormal_filter(12, 4);
  for (dwt_mode mode : kModes) {
    for (const auto& [rows, cols] : {std::pair<std::size_t, std::size_t>{1, 9}, {7, 4}, {33, 65}}) {
      Image x{rows, cols, random_vector(rows * cols, static_cast<unsigned>(rows + cols))};
      denoise_options o = image_options(mode, threshold_rule::universal, shrink_kind::soft, 0);
      o.sigma = 0;
      // The smooth mode's linear continuation makes the coarse coefficients of a deep
      // cascade huge (about 1e8 here, as in PyWavelets): its rounding is that much larger.
      const double tolerance = mode == dwt_mode::smooth ? 1e-9 : 1e-12;
      EXPECT_TRUE(near_all(denoised(x, h, o), x.v, tolerance))
          << static_cast<int>(mode) << " " << rows << "x" << cols;
      x.at(rows / 2, cols / 2) = std::nan("");
      o.sigma = std::nan("");
      double sigma = 0;
      for (double v : denoised(x, h, o, &sigma)) EXPECT_TRUE(std::isnan(v));
      EXPECT_TRUE(std::isnan(sigma));
    }
  }
}

}  // namespace
