// One level of the stationary transform against its plain transcriptions, bit for bit, on
// every vector path: levels 1 to 6 and the deepest a line allows, lengths that are multiples
// of 2^level from the shortest to long ones, filters of 1 to 20 taps and the catalogue's,
// absent channels; the inverse pinned to the analysis by a round trip; and the n-D form, every
// line as the line kernel gives it, for any axis and thread count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numeric_support.h"
#include "reference_swt.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/swt.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;

template <class T>
std::vector<T> random_values(std::size_t count, unsigned seed) {
  const std::vector<double> v = test::random_vector(count, seed);
  return std::vector<T>(v.begin(), v.end());
}

template <class T>
::testing::AssertionResult same_bits(const std::vector<T>& got, const std::vector<T>& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (std::memcmp(&got[i], &want[i], sizeof(T)) != 0)
      return ::testing::AssertionFailure()
             << "first difference at " << i << ": " << got[i] << " vs " << want[i];
  return ::testing::AssertionSuccess();
}

// Guard values on both sides of each output catch writes outside it.
constexpr double kGuard = 123.0;
constexpr std::size_t kGuards = 2;

template <class T>
struct Guarded {
  std::vector<T> buffer;
  explicit Guarded(std::size_t n) : buffer(n + 2 * kGuards, T(kGuard)) {}
  T* data() { return buffer.data() + kGuards; }
  std::vector<T> inner() const {
    return std::vector<T>(buffer.begin() + kGuards, buffer.end() - kGuards);
  }
  bool intact() const {
    for (std::size_t g = 0; g < kGuards; ++g)
      if (buffer[g] != T(kGuard) || buffer[buffer.size() - 1 - g] != T(kGuard)) return false;
    return true;
  }
};

template <class T>
void check_level(std::int64_t n, const std::vector<T>& dec_lo, const std::vector<T>& dec_hi,
                 const std::vector<T>& rec_lo, const std::vector<T>& rec_hi, int level,
                 unsigned seed) {
  const int F = static_cast<int>(dec_lo.size());
  const auto size = static_cast<std::size_t>(n);
  const auto x = random_values<T>(size, seed);
  Guarded<T> ca(size), cd(size);
  swt_analysis(x.data(), n, dec_lo.data(), dec_hi.data(), F, level, ca.data(), cd.data());
  ASSERT_TRUE(ca.intact() && cd.intact());
  const auto want = reference::swt_analysis(x, dec_lo, dec_hi, level);
  ASSERT_TRUE(same_bits(ca.inner(), want.a));
  ASSERT_TRUE(same_bits(cd.inner(), want.d));
  if (n % (std::int64_t{1} << level) != 0) return;
  const auto a = random_values<T>(size, seed + 1), d = random_values<T>(size, seed + 2);
  const std::vector<T> none;
  for (int given = 0; given < 4; ++given) {
    SCOPED_TRACE("channels given " + std::to_string(given));
    const bool with_a = (given & 1) != 0, with_d = (given & 2) != 0;
    Guarded<T> y(size);
    swt_synthesis(with_a ? a.data() : nullptr, with_d ? d.data() : nullptr, n, rec_lo.data(),
                  rec_hi.data(), F, level, y.data());
    ASSERT_TRUE(y.intact());
    ASSERT_TRUE(same_bits(y.inner(), reference::swt_synthesis(with_a ? a : none, with_d ? d : none,
                                                              n, rec_lo, rec_hi, level)));
  }
}

template <class T>
void random_filter_cases() {
  unsigned seed = 1;
  for (int level = 1; level <= 6; ++level) {
    const std::int64_t unit = std::int64_t{1} << level;
    for (const std::int64_t m : {1, 2, 3, 5, 9, 40, 257}) {
      for (int F = 1; F <= 20; ++F) {
        if (m > 9 && F % 4 != 0) continue;
        SCOPED_TRACE("level " + std::to_string(level) + " n=" + std::to_string(m * unit) +
                     " taps=" + std::to_string(F));
        const auto lo = random_values<T>(static_cast<std::size_t>(F), seed++);
        const auto hi = random_values<T>(static_cast<std::size_t>(F), seed++);
        check_level(m * unit, lo, hi, lo, hi, level, seed++);
        // Analysis takes any length.
        check_level(m * unit + 1, lo, hi, lo, hi, level, seed++);
      }
    }
  }
  // The deepest levels of a long line: filters spread past its length.
  for (const int level : {9, 10, 11}) {
    SCOPED_TRACE("deep level " + std::to_string(level));
    const auto lo = random_values<T>(8, seed++), hi = random_values<T>(8, seed++);
    check_level(std::int64_t{1} << 11, lo, hi, lo, hi, level, seed++);
  }
}

class SwtLinePaths : public test::SimdPathTest {};

TEST_P(SwtLinePaths, RandomFiltersMatchTranscriptionDouble) { random_filter_cases<double>(); }
TEST_P(SwtLinePaths, RandomFiltersMatchTranscriptionFloat) { random_filter_cases<float>(); }

// Lines long enough for the details to be stored past the caches, with the outputs in one
// buffer at every placement that matters: the vector loop starts where ca meets a 64-byte
// boundary, and streams cd only where cd then lies on one too. Nothing around them is written.
template <class T>
void long_line_cases() {
  const std::int64_t n = std::int64_t{1} << 17;
  const auto size = static_cast<std::size_t>(n);
  const auto x = random_values<T>(size, 41);
  const auto lo = random_values<T>(8, 42), hi = random_values<T>(8, 43);
  // (first value of ca, values from ca's end to cd) within the buffer
  const struct {
    std::size_t ca, gap;
  } placements[] = {{0, 0}, {1, 0}, {3, 5}, {0, 64 / sizeof(T) - 1}, {64 / sizeof(T) - 1, 1}};
  for (const auto& at : placements) {
    for (const int level : {1, 4, 7, 17}) {
      SCOPED_TRACE("ca at " + std::to_string(at.ca) + ", gap " + std::to_string(at.gap) +
                   ", level " + std::to_string(level));
      Guarded<T> buffer(at.ca + 2 * size + at.gap + 64);
      T* ca = buffer.data() + at.ca;
      T* cd = ca + size + at.gap;
      swt_analysis(x.data(), n, lo.data(), hi.data(), 8, level, ca, cd);
      const auto want = reference::swt_analysis(x, lo, hi, level);
      const std::vector<T> all = buffer.inner();
      ASSERT_TRUE(buffer.intact());
      for (std::size_t i = 0; i < all.size(); ++i) {
        const bool in_ca = i >= at.ca && i < at.ca + size;
        const bool in_cd = i >= at.ca + size + at.gap && i < at.ca + 2 * size + at.gap;
        if (!in_ca && !in_cd) {
          ASSERT_EQ(all[i], T(kGuard)) << "written outside at " << i;
        }
      }
      ASSERT_TRUE(same_bits(std::vector<T>(ca, ca + n), want.a));
      ASSERT_TRUE(same_bits(std::vector<T>(cd, cd + n), want.d));
    }
  }
}

TEST_P(SwtLinePaths, LongLinesMatchTranscriptionAtEveryPlacement) {
  long_line_cases<double>();
  long_line_cases<float>();
}

// An orthonormal catalogue filter as PyWavelets lays out its bank.
struct Bank {
  std::vector<double> dec_lo, dec_hi, rec_lo, rec_hi;
};

Bank orthonormal_bank(const std::vector<double>& h) {
  Bank b;
  b.rec_lo = h;
  b.dec_lo.assign(h.rbegin(), h.rend());
  for (std::size_t i = 0; i < h.size(); ++i) {
    b.rec_hi.push_back(i % 2 == 0 ? b.dec_lo[i] : -b.dec_lo[i]);
    b.dec_hi.push_back(i % 2 == 1 ? b.rec_lo[i] : -b.rec_lo[i]);
  }
  return b;
}

template <class T>
std::vector<T> as(const std::vector<double>& v) {
  return std::vector<T>(v.begin(), v.end());
}

TEST_P(SwtLinePaths, CatalogueFiltersMatchTranscription) {
  unsigned seed = 7;
  for (const std::string& name : catalogue_names()) {
    catalogue_filter f;
    ASSERT_TRUE(find_catalogue_filter(name, f));
    if (!f.second.empty()) continue;
    const Bank b = orthonormal_bank(f.first);
    for (const int level : {1, 3}) {
      for (const std::int64_t n : {std::int64_t{8}, std::int64_t{8 * 37}}) {
        SCOPED_TRACE(name + " level " + std::to_string(level) + " n=" + std::to_string(n));
        check_level(n, as<double>(b.dec_lo), as<double>(b.dec_hi), as<double>(b.rec_lo),
                    as<double>(b.rec_hi), level, seed);
        check_level(n, as<float>(b.dec_lo), as<float>(b.dec_hi), as<float>(b.rec_lo),
                    as<float>(b.rec_hi), level, seed);
        seed += 3;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, SwtLinePaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

// With an orthonormal filter scaled by 1/sqrt(2) for analysis and sqrt(2) for synthesis, each
// level inverts itself: the line comes back to rounding.
TEST(SwtLine, EveryLevelInvertsItselfWithAnOrthonormalFilter) {
  const std::vector<double> h = test::orthonormal_filter(8);
  const Bank b = orthonormal_bank(h);
  std::vector<double> dl, dh, rl, rh;
  for (std::size_t i = 0; i < h.size(); ++i) {
    dl.push_back(b.dec_lo[i] / std::sqrt(2.0));
    dh.push_back(b.dec_hi[i] / std::sqrt(2.0));
    rl.push_back(b.rec_lo[i] * std::sqrt(2.0));
    rh.push_back(b.rec_hi[i] * std::sqrt(2.0));
  }
  for (int level = 1; level <= 5; ++level) {
    const std::int64_t n = 96;
    const auto x = random_values<double>(96, 40u + static_cast<unsigned>(level));
    std::vector<double> a(96), d(96), y(96);
    swt_analysis(x.data(), n, dl.data(), dh.data(), 8, level, a.data(), d.data());
    swt_synthesis(a.data(), d.data(), n, rl.data(), rh.data(), 8, level, y.data());
    EXPECT_TRUE(test::near_all(y, x, 1e-13)) << "level " << level;
  }
}

// A C-order array of shape (5, 64, 3) and its lines along `axis`.
template <class T>
struct Cube {
  std::int64_t shape[3] = {5, 64, 3};
  std::vector<T> v;
  explicit Cube(unsigned seed) : v(random_values<T>(5 * 64 * 3, seed)) {}
  array_view view() {
    array_view a;
    a.data = v.data();
    a.type = sizeof(T) == 8 ? element_type::float64 : element_type::float32;
    a.ndim = 3;
    for (int d = 0; d < 3; ++d) a.shape[d] = shape[d];
    a.strides[0] = 64 * 3;
    a.strides[1] = 3;
    a.strides[2] = 1;
    return a;
  }
};

template <class T>
void check_along_axis(int axis, int workers) {
  const std::vector<T> lo = random_values<T>(6, 3), hi = random_values<T>(6, 4);
  const dwt_bank bank{lo.data(), hi.data(), 6};
  line_threads threads;
  threads.workers = workers;
  threads.threads_for = [workers](double) { return workers; };
  Cube<T> x(5), ca(6), cd(7), y(8);
  swt_along_axis(x.view(), ca.view(), cd.view(), axis, bank, 2, threads);
  const std::int64_t stride[3] = {64 * 3, 3, 1};
  const std::int64_t n = x.shape[axis];
  // The inverse takes lengths that are multiples of 2^level only.
  if (n % 4 == 0) {
    array_view absent = cd.view();
    absent.data = nullptr;
    iswt_along_axis(ca.view(), absent, y.view(), axis, bank, 2, threads);
  }
  for (std::int64_t i = 0; i < 5 * 64 * 3; ++i) {
    if ((i / stride[axis]) % n != 0) continue;  // one start per line
    std::vector<T> line, a_line, d_line, y_line;
    for (std::int64_t k = 0; k < n; ++k) {
      const auto at = static_cast<std::size_t>(i + k * stride[axis]);
      line.push_back(x.v[at]);
      a_line.push_back(ca.v[at]);
      d_line.push_back(cd.v[at]);
      y_line.push_back(y.v[at]);
    }
    std::vector<T> a(line.size()), d(line.size()), s(line.size());
    swt_analysis(line.data(), n, lo.data(), hi.data(), 6, 2, a.data(), d.data());
    ASSERT_TRUE(same_bits(a_line, a));
    ASSERT_TRUE(same_bits(d_line, d));
    if (n % 4 != 0) continue;
    swt_synthesis(a.data(), static_cast<const T*>(nullptr), n, lo.data(), hi.data(), 6, 2,
                  s.data());
    ASSERT_TRUE(same_bits(y_line, s));
  }
}

TEST(SwtAlongAxis, EveryLineAsTheLineKernelForEveryAxisAndThreadCount) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const int workers : {1, 3}) {
      SCOPED_TRACE("axis " + std::to_string(axis) + ", workers " + std::to_string(workers));
      check_along_axis<double>(axis, workers);
      check_along_axis<float>(axis, workers);
    }
  }
}

}  // namespace
