// The boundary rules' one home: each mode's extended line against PyWavelets' pad of the
// same line, read one sample at a time, into a buffer, and on lines side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../core/boundary/boundary.h"

namespace {
using sigmex::dwt_mode;
namespace boundary = sigmex::boundary;

constexpr std::int64_t kLow = -5;  // the table's first index

struct ModeCase {
  dwt_mode mode;
  std::vector<double> padded;  // x~[kLow], x~[kLow + 1], ... of the line {1, 2, 4}
};

// pywt.pad(np.array([1., 2., 4.]), (5, 5), mode)
const std::vector<ModeCase> kCases = {
    {dwt_mode::zero, {0, 0, 0, 0, 0, 1, 2, 4, 0, 0, 0, 0, 0}},
    {dwt_mode::constant, {1, 1, 1, 1, 1, 1, 2, 4, 4, 4, 4, 4, 4}},
    {dwt_mode::symmetric, {2, 4, 4, 2, 1, 1, 2, 4, 4, 2, 1, 1, 2}},
    {dwt_mode::reflect, {2, 1, 2, 4, 2, 1, 2, 4, 2, 1, 2, 4, 2}},
    {dwt_mode::periodic, {2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2}},
    {dwt_mode::smooth, {-4, -3, -2, -1, 0, 1, 2, 4, 6, 8, 10, 12, 14}},
    {dwt_mode::antisymmetric, {2, 4, -4, -2, -1, 1, 2, 4, -4, -2, -1, 1, 2}},
    {dwt_mode::antireflect, {-6, -5, -4, -2, 0, 1, 2, 4, 6, 7, 8, 10, 12}},
    // The odd line is first given a copy of its last sample: a period of four.
    {dwt_mode::periodization, {4, 1, 2, 4, 4, 1, 2, 4, 4, 1, 2, 4, 4}},
};

TEST(BoundaryRules, EveryModeExtendsAsPyWaveletsPads) {
  // Every other value, so that a rule reading the line without its stride shows.
  const double strided[] = {1, -99, 2, -99, 4};
  // Three lines side by side, line b the first times b + 1.
  const double across[] = {1, 2, 3, 2, 4, 6, 4, 8, 12};
  for (const ModeCase& c : kCases) {
    boundary::with_mode(c.mode, [&](auto m) {
      constexpr dwt_mode M = decltype(m)::value;
      const boundary::Line<double> line{strided, 3, 2};
      const auto size = static_cast<std::int64_t>(c.padded.size());
      for (std::int64_t j = 0; j < size; ++j) {
        const double expected = c.padded[static_cast<std::size_t>(j)];
        EXPECT_EQ(boundary::extended<M>(line, kLow + j), expected) << int(M) << " at " << j;
        double v[3];
        boundary::extended_across<M>(across, 3, 3, kLow + j, 3, v);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(v[b], (b + 1) * expected) << int(M) << " at " << j;
      }
      // Windows that begin and end before, inside and past the line.
      for (std::int64_t low = kLow; low < kLow + size; ++low)
        for (std::int64_t count = 0; low + count <= kLow + size; ++count) {
          std::vector<double> copy(static_cast<std::size_t>(count) + 1, -1.0);
          boundary::extend<M>(line, low, count, copy.data());
          for (std::int64_t j = 0; j < count; ++j)
            EXPECT_EQ(copy[static_cast<std::size_t>(j)],
                      c.padded[static_cast<std::size_t>(low - kLow + j)])
                << int(M) << " from " << low;
          EXPECT_EQ(copy.back(), -1.0) << "written past the window";
        }
    });
  }
}

TEST(BoundaryRules, PeriodicIndices) {
  struct {
    std::int64_t a, p, mod;
  } const cases[] = {{0, 5, 0},   {4, 5, 4},  {5, 5, 0},
                     {-1, 5, 4},  {-5, 5, 0}, {-6, 5, 4},
                     {-11, 5, 4}, {23, 5, 3}, {-(std::int64_t{1} << 40), 3, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(boundary::floor_mod(c.a, c.p), c.mod) << c.a;
    EXPECT_EQ(boundary::periodic_index(c.a, c.p), c.mod) << c.a;
  }
  // One step past either end comes back in; inside, a step is left alone.
  struct {
    int dir, idx, wrapped;
  } const steps[] = {{1, 7, 0}, {1, 13, 6}, {1, 3, 3}, {-1, -1, 6}, {-1, -7, 0}, {-1, 3, 3}};
  for (const auto& c : steps) {
    int idx = c.idx;
    if (c.dir > 0)
      boundary::wrap_step<1>(idx, 7);
    else
      boundary::wrap_step<-1>(idx, 7);
    EXPECT_EQ(idx, c.wrapped) << c.dir << " from " << c.idx;
  }
}

}  // namespace
