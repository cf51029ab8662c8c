// The continuous wavelets and the transform's two convolutions against their plain
// transcriptions, bit for bit, the convolutions on every vector path; values pinned where the
// closed forms give them exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric_support.h"
#include "reference_cwt.h"
#include "sigmex/cwt.h"
#include "sigmex/trig.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;

// A wavelet with the half width of the grid it is sampled on: the test evaluates it over [-bound,
// bound]. The last two numbers in w stay zero for the families that take no such parameters.
struct WaveletCase {
  cwt_wavelet w;
  double bound;
};

std::vector<WaveletCase> every_family() {
  std::vector<WaveletCase> all;
  // Orders 1 to 8 of both derivative families give 16 cases; with the nine pushed below, the grid
  // test runs 25 wavelets at six lengths each.
  for (int p = 1; p <= 8; ++p) {
    all.push_back({{cwt_family::gaus, p, 0.0, 0.0}, 5.0});
    all.push_back({{cwt_family::cgau, p, 0.0, 0.0}, 5.0});
  }
  all.push_back({{cwt_family::mexh, 0, 0.0, 0.0}, 8.0});
  all.push_back({{cwt_family::morl, 0, 0.0, 0.0}, 8.0});
  all.push_back({{cwt_family::shan, 0, 1.5, 1.0}, 20.0});
  all.push_back({{cwt_family::shan, 0, 0.800000011920929, 2.5}, 20.0});
  for (int m = 1; m <= 3; ++m) all.push_back({{cwt_family::fbsp, m, 1.5, 1.0}, 20.0});
  all.push_back({{cwt_family::cmor, 0, 1.5, 1.0}, 8.0});
  all.push_back({{cwt_family::cmor, 0, 0.800000011920929, 2.5}, 8.0});
  return all;
}

TEST(ContinuousWavelets, EveryFamilyMatchesTranscriptionOnGrids) {
  for (const WaveletCase& c : every_family()) {
    for (std::int64_t n : {1, 2, 7, 256, 1024, 4096}) {
      SCOPED_TRACE(::testing::Message() << "family " << static_cast<int>(c.w.family) << " order "
                                        << c.w.order << " n " << n);
      std::vector<double> x(static_cast<std::size_t>(n));
      cwt_grid(-c.bound, c.bound, n, x.data());
      // The checked x feeds both evaluations below, so a later mismatch comes from the wavelet
      // formula and not from the grid.
      ASSERT_TRUE(test::same_bits(x, reference::cwt_grid(-c.bound, c.bound, n)));
      // Filled with -1 so that an entry the call leaves unwritten shows up as a difference instead
      // of passing as a plausible zero.
      std::vector<double> re(x.size(), -1.0), im(x.size(), -1.0), want_re, want_im;
      // Real families get a null im, so they must be evaluated without touching an imaginary
      // output.
      cwt_wavefun(c.w, x.data(), n, re.data(), cwt_is_complex(c.w.family) ? im.data() : nullptr);
      reference::cwt_wavefun(c.w, x, want_re, want_im);
      EXPECT_TRUE(test::same_bits(re, want_re));
      if (cwt_is_complex(c.w.family)) {
        EXPECT_TRUE(test::same_bits(im, want_im));
      }
    }
  }
}

// Values the closed forms give at points where they are exact or known: psi(0) of each, the
// Gaussians' zeros, shan's and fbsp's zeros at whole multiples of M / B.
TEST(ContinuousWavelets, ValuesAtKnownPoints) {
  const double pi = reference::kCwtPi;
  // The count passed to each call picks a prefix of these points. The second is the zero of gaus
  // order 2, as 4 * 0.5 - 2 = 0; the third makes 1.5 * t = 2, a zero of shan with 1.5 as its first
  // parameter.
  const double t[] = {0.0, 1.0 / std::sqrt(2.0), 2.0 / 1.5};
  double re[3], im[3];
  cwt_wavefun({cwt_family::gaus, 2, 0, 0}, t, 2, re, nullptr);
  // Pins the sign as well as the size: the factor 4t^2 - 2 is -2 at zero, yet the expected value
  // is positive, about 1.031, so this order is the negated second derivative.
  EXPECT_DOUBLE_EQ(re[0], 2.0 / std::sqrt(3.0 * std::sqrt(pi / 2.0)));
  // A tolerance is needed because 1 / sqrt(2) is rounded, so its square need not be exactly one
  // half.
  EXPECT_NEAR(re[1], 0.0, 1e-15);  // 4t^2 - 2 = 0
  cwt_wavefun({cwt_family::mexh, 0, 0, 0}, t, 1, re, nullptr);
  EXPECT_DOUBLE_EQ(re[0], 2.0 / (std::sqrt(3.0) * std::pow(pi, 0.25)));
  cwt_wavefun({cwt_family::morl, 0, 0, 0}, t, 1, re, nullptr);
  EXPECT_EQ(re[0], 1.0);
  cwt_wavefun({cwt_family::cmor, 0, 1.5, 1.0}, t, 1, re, im);
  EXPECT_DOUBLE_EQ(re[0], 1.0 / std::sqrt(pi * 1.5));
  EXPECT_EQ(im[0], 0.0);
  cwt_wavefun({cwt_family::shan, 0, 1.5, 1.0}, t, 3, re, im);
  EXPECT_DOUBLE_EQ(re[0], std::sqrt(1.5));
  EXPECT_NEAR(re[2], 0.0, 1e-15);  // sinc(2) = 0
  cwt_wavefun({cwt_family::fbsp, 2, 1.5, 1.0}, t, 1, re, im);
  // At zero the sinc power is 1 for whatever order, which leaves only the factor sqrt(1.5), the
  // same value as shan above.
  EXPECT_DOUBLE_EQ(re[0], std::sqrt(1.5));
  // cgau1 = (-2t - i) exp(-i t) exp(-t^2) / sqrt(2 sqrt(pi/2)): at 0, -i / sqrt(2 sqrt(pi/2)).
  cwt_wavefun({cwt_family::cgau, 1, 0, 0}, t, 1, re, im);
  EXPECT_EQ(re[0], 0.0);
  EXPECT_DOUBLE_EQ(im[0], -1.0 / std::sqrt(2.0 * std::sqrt(pi / 2.0)));
}

class CwtConvolvePaths : public test::SimdPathTest {};

// Lines shorter and longer than the filter, windows starting inside, at and past each edge,
// and reaching past the last output.
TEST_P(CwtConvolvePaths, MatchesTranscription) {
  // The seed restarts for each vector path, so all paths see the same inputs, while x and f differ
  // from case to case.
  unsigned seed = 1;
  for (std::int64_t n : {1, 3, 64, 65, 200, 1000}) {
    for (std::int64_t taps : {1, 2, 17, 64, 129, 1500}) {
      const std::vector<double> x = test::random_vector(static_cast<std::size_t>(n), seed++);
      const std::vector<double> f = test::random_vector(static_cast<std::size_t>(taps), seed++);
      // Length of the full convolution; its last output has index full - 1.
      const std::int64_t full = n + taps - 1;
      // Output taps - 1 is the first that can use the whole filter; full - 1 is the last, where a
      // single product remains.
      for (std::int64_t first : {std::int64_t{0}, (taps - 2) / 2, taps - 1, full - 1}) {
        if (first < 0) continue;
        // A count of 0 must write nothing. With n = 3 and taps = 2, full is 4, so first = 3 and
        // count = 7 ask for outputs 3 to 9, six of them past the end.
        for (std::int64_t count : {std::int64_t{0}, std::int64_t{1}, n + 1, full + 3}) {
          SCOPED_TRACE(::testing::Message() << "n " << n << " taps " << taps << " first " << first
                                            << " count " << count);
          // One guard on each side of the output catches a vector store that runs over either
          // edge; for a count of 0 the two guards are all there is.
          std::vector<double> out(static_cast<std::size_t>(count) + 2, 123.0);
          cwt_convolve(x.data(), n, f.data(), taps, first, count, out.data() + 1);
          EXPECT_EQ(out.front(), 123.0);
          EXPECT_EQ(out.back(), 123.0);
          const std::vector<double> got(out.begin() + 1, out.end() - 1);
          EXPECT_TRUE(test::same_bits(got, reference::cwt_convolve(x, f, first, count)));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CwtConvolvePaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

class CwtBlockPaths : public test::SimdPathTest {};

// Lines shorter than one block and of many, hops that leave the last block part empty, filters
// that fill the padding exactly, windows from the start to past the end, both strides; and the
// same outputs as the direct convolution up to rounding.
TEST_P(CwtBlockPaths, MatchesTranscriptionAndDirectConvolution) {
  unsigned seed = 40;
  for (std::uint32_t m : {6u, 8u, 11u}) {
    const std::int64_t length = std::int64_t{1} << m;
    // Declared outside the loops below, so the later cases of one length run on the table that
    // earlier calls left behind.
    std::vector<double> table(trig_table_size(m), 0.0);
    for (std::int64_t taps : {std::int64_t{1}, std::int64_t{7}, length / 8 + 1, length / 2}) {
      // The first hop is the largest that avoids wraparound: hop samples plus a filter tail of
      // taps - 1 fill the block exactly. With length 64 and taps 7 it is 58, as 58 + 6 = 64; the
      // second hop is 30 and leaves part of the padding unused.
      for (std::int64_t hop : {length - taps + 1, (length - taps + 1) / 2 + 1}) {
        // A single sample, a line just short of one hop, and one that spills over: with hop 58, 3
        // * 58 + 5 = 179 samples leave only 5 for the last block.
        for (std::int64_t n : {std::int64_t{1}, hop - 1, 3 * hop + 5}) {
          if (n < 1) continue;
          SCOPED_TRACE(::testing::Message()
                       << "m " << m << " taps " << taps << " hop " << hop << " n " << n);
          const std::vector<double> x = test::random_vector(static_cast<std::size_t>(n), seed++);
          const std::vector<double> f = test::random_vector(static_cast<std::size_t>(taps), seed++);
          const std::int64_t blocks = cwt_block_count(n, hop);
          std::vector<double> spectra(static_cast<std::size_t>(blocks * length));
          cwt_block_spectra(x.data(), n, hop, m, spectra.data(), table.data());
          ASSERT_TRUE(
              test::same_bits(spectra, reference::cwt_block_spectra(x, hop, m, table.data())));
          const std::int64_t full = n + taps - 1;
          const std::vector<double> direct = reference::cwt_convolve(x, f, 0, full);
          for (std::int64_t start : {std::int64_t{0}, taps / 2, full - 1}) {
            for (std::int64_t stride : {1, 2}) {
              const std::int64_t count = full - start;
              // The block convolution adds to what its output holds, so both buffers must start
              // from the same 0.5; a call that overwrote instead would be off by 0.5.
              std::vector<double> got(static_cast<std::size_t>(count * stride), 0.5);
              std::vector<double> want = got;
              std::vector<double> scratch(static_cast<std::size_t>(cwt_block_scratch_size(m) + 1),
                                          123.0);
              cwt_block_convolve(spectra.data(), blocks, hop, m, f.data(), taps, start, count, -1.0,
                                 got.data(), stride, scratch.data(), table.data());
              EXPECT_EQ(scratch.back(), 123.0);
              reference::cwt_block_convolve(spectra, hop, m, f, start, count, -1.0, want, stride,
                                            table.data());
              ASSERT_TRUE(test::same_bits(got, want));
              double largest = 0.0, worst = 0.0;
              for (std::int64_t i = 0; i < count; ++i) {
                const double d = direct[static_cast<std::size_t>(start + i)];
                largest = std::max(largest, std::fabs(d));
                // The factor of -1.0 subtracts each output from the initial 0.5: a direct value of
                // 2 should leave -1.5.
                worst = std::max(worst,
                                 std::fabs(got[static_cast<std::size_t>(i * stride)] - (0.5 - d)));
                // At stride 2 the odd slots lie between outputs and must keep their initial value.
                if (stride == 2) {
                  EXPECT_EQ(got[static_cast<std::size_t>(i * 2 + 1)], 0.5);
                }
              }
              // The limit grows with the largest output in the window but never drops below 1e-13.
              // A window holding one tiny output would otherwise demand more precision than a sum
              // with 0.5 can carry.
              EXPECT_LE(worst, 1e-13 * std::max(1.0, largest));
            }
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CwtBlockPaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

TEST(CwtDifference, ScaledDifferencesAtAStride) {
  const double c[] = {1.0, 4.0, 2.0, 2.5};
  double out[6] = {9, 9, 9, 9, 9, 9};
  // Three outputs read four inputs, and slot 2i gets -2 * (c[i + 1] - c[i]): -2 * 3 = -6, -2 * -2
  // = 4, -2 * 0.5 = -1. These values are exact in binary, so plain equality holds, and the 9s show
  // that the slots between are left alone.
  cwt_difference(c, 3, -2.0, out, 2);
  const double want[] = {-6.0, 9, 4.0, 9, -1.0, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], want[i]) << i;
}

}  // namespace
