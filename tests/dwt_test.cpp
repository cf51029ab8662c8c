// The general filter bank of one line against its plain transcription, bit for bit, on every
// vector path: every mode, every length to 40 and some large, filters of 1 to 20 taps and the
// catalogue's, strided lines, absent channels; and the extension formulas pinned by values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numeric_support.h"
#include "reference_dwt.h"
#include "sigmex/dwt.h"
#include "sigmex/filter_catalogue.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;

constexpr dwt_mode kModes[] = {
    dwt_mode::zero,          dwt_mode::constant,    dwt_mode::symmetric,
    dwt_mode::reflect,       dwt_mode::periodic,    dwt_mode::smooth,
    dwt_mode::antisymmetric, dwt_mode::antireflect, dwt_mode::periodization};

// Indexes the names by the enumerator's integer value, so their order has to follow the
// enumeration, which must start at 0.
const char* mode_name(dwt_mode m) {
  constexpr const char* names[] = {"zero",          "constant",    "symmetric",
                                   "reflect",       "periodic",    "smooth",
                                   "antisymmetric", "antireflect", "periodization"};
  return names[static_cast<int>(m)];
}

// These two modes are not tested on a line of one sample; the loops use this to skip that case.
bool needs_two(dwt_mode m) { return m == dwt_mode::reflect || m == dwt_mode::antireflect; }

// The values are drawn as doubles and then narrowed, so float tests run on rounded versions of the
// numbers a double test gets from the same seed.
template <class T>
std::vector<T> random_values(std::size_t count, unsigned seed) {
  const std::vector<double> v = test::random_vector(count, seed);
  return std::vector<T>(v.begin(), v.end());
}

// Compares the bytes of each value, which is stricter than ==: 0.0 and -0.0 count as different,
// and a NaN matches a NaN of the same bits. Two values may therefore print alike in the message
// and still differ.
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

// The buffer must hold at least the guards of both sides; callers allocate the output count plus 2
// * kGuards.
template <class T>
bool guards_intact(const std::vector<T>& buffer) {
  for (std::size_t g = 0; g < kGuards; ++g)
    if (buffer[g] != T(kGuard) || buffer[buffer.size() - 1 - g] != T(kGuard)) return false;
  return true;
}

template <class T>
std::vector<T> inner(const std::vector<T>& buffer) {
  return std::vector<T>(buffer.begin() + kGuards, buffer.end() - kGuards);
}

// The line x laid out with `stride` between samples (negative: from the end of the buffer).
template <class T>
void check_analysis(const std::vector<T>& x, std::int64_t stride, const std::vector<T>& lo,
                    const std::vector<T>& hi, dwt_mode mode) {
  const auto n = static_cast<std::int64_t>(x.size());
  const int F = static_cast<int>(lo.size());
  // With a negative stride the first sample lies at the end. For n = 4 and stride -2 the buffer
  // has 3*2 + 1 = 7 slots, x[0] goes to slot 6 and x[3] to slot 0.
  const std::int64_t a = stride < 0 ? -stride : stride;
  // The gaps hold -7, so a kernel that read between the samples would give wrong sums. The buffer
  // ends exactly at the last sample, with no slack behind it.
  std::vector<T> spread(static_cast<std::size_t>((n - 1) * a + 1), T(-7));
  const std::int64_t start = stride < 0 ? (n - 1) * a : 0;
  for (std::int64_t i = 0; i < n; ++i)
    spread[static_cast<std::size_t>(start + i * stride)] = x[static_cast<std::size_t>(i)];
  const auto count = static_cast<std::size_t>(dwt_analysis_length(n, F, mode));
  std::vector<T> ca(count + 2 * kGuards, T(kGuard)), cd = ca;
  dwt_analysis(spread.data() + start, n, stride, lo.data(), hi.data(), F, mode, ca.data() + kGuards,
               cd.data() + kGuards);
  // Stray writes are checked before the values. An ASSERT leaves only this helper, so the loops of
  // the caller carry on with the next case.
  ASSERT_TRUE(guards_intact(ca) && guards_intact(cd));
  // The reference gets the packed line x, so the same result is expected for each stride.
  const auto want = reference::dwt_analysis(x, lo, hi, mode);
  ASSERT_TRUE(same_bits(inner(ca), want.a));
  ASSERT_TRUE(same_bits(inner(cd), want.d));
}

// Both channels, each alone, and neither.
template <class T>
void check_synthesis(const std::vector<T>& a, const std::vector<T>& d, const std::vector<T>& lo,
                     const std::vector<T>& hi, dwt_mode mode) {
  const auto m = static_cast<std::int64_t>(a.size());
  const int F = static_cast<int>(lo.size());
  const auto count = static_cast<std::size_t>(dwt_synthesis_length(m, F, mode));
  const std::vector<T> none;
  // The two bits of given choose the channels: 1 is a alone, 2 is d alone, 3 both and 0 neither.
  // The kernel sees an absent channel as a null pointer, the reference as an empty vector, which
  // is why m is passed separately.
  for (int given = 0; given < 4; ++given) {
    SCOPED_TRACE("channels given " + std::to_string(given));
    const bool with_a = (given & 1) != 0, with_d = (given & 2) != 0;
    std::vector<T> y(count + 2 * kGuards, T(kGuard));
    dwt_synthesis(with_a ? a.data() : nullptr, with_d ? d.data() : nullptr, m, lo.data(), hi.data(),
                  F, mode, y.data() + kGuards);
    ASSERT_TRUE(guards_intact(y));
    ASSERT_TRUE(same_bits(
        inner(y), reference::dwt_synthesis(with_a ? a : none, with_d ? d : none, m, lo, hi, mode)));
  }
}

std::vector<int> line_lengths() {
  std::vector<int> n;
  for (int k = 1; k <= 40; ++k) n.push_back(k);
  for (int k : {64, 101, 1000, 4097}) n.push_back(k);
  return n;
}

// Every filter and line takes the next seed, so the data differ from case to case but repeat
// exactly from run to run and on each vector path.
template <class T>
void random_filter_cases() {
  unsigned seed = 1;
  for (const dwt_mode mode : kModes) {
    for (const int n : line_lengths()) {
      for (int F = 1; F <= 20; ++F) {
        SCOPED_TRACE(std::string(mode_name(mode)) + " n=" + std::to_string(n) +
                     " taps=" + std::to_string(F));
        const auto lo = random_values<T>(static_cast<std::size_t>(F), seed++);
        const auto hi = random_values<T>(static_cast<std::size_t>(F), seed++);
        if (!(needs_two(mode) && n < 2)) {
          const auto x = random_values<T>(static_cast<std::size_t>(n), seed++);
          check_analysis(x, 1, lo, hi, mode);
          // Strided lines are run at all lengths up to 40, but on the long ones only with 8 taps,
          // which limits the number of runs. Stride -2 also covers lines read backwards.
          if (n <= 40 || F == 8)
            for (const std::int64_t stride : {3, -2}) check_analysis(x, stride, lo, hi, mode);
        }
        // In the synthesis n counts coefficients and the output has 2n - F + 2 samples, which can
        // be zero or less: n = 1 with 4 taps gives 0 and is skipped. Periodization gives 2n
        // samples whatever the filter, so it is not limited.
        if (mode == dwt_mode::periodization || 2 * n - F + 2 >= 1) {
          const auto a = random_values<T>(static_cast<std::size_t>(n), seed++);
          const auto d = random_values<T>(static_cast<std::size_t>(n), seed++);
          check_synthesis(a, d, lo, hi, mode);
        }
      }
    }
  }
}

// Gives the suite its parameter, the vector path; each TEST_P below runs once per available path.
class DwtLinePaths : public test::SimdPathTest {};

TEST_P(DwtLinePaths, RandomFiltersMatchTranscriptionDouble) { random_filter_cases<double>(); }
TEST_P(DwtLinePaths, RandomFiltersMatchTranscriptionFloat) { random_filter_cases<float>(); }

// Lines short enough to be copied whole for the vector loop, up to the longest and filters up
// to the longest such a copy takes, and one past each: every mode.
template <class T>
void short_line_cases() {
  unsigned seed = 500;
  for (const dwt_mode mode : kModes) {
    // Starting at 2 samples keeps the reflect modes valid without a skip. With 129 taps on 2
    // samples nearly all of what the filter reads is extension, which runs over the line many
    // times.
    for (const int n : {2, 129, 255, 256, 257}) {
      for (const int F : {1, 2, 7, 64, 127, 128, 129}) {
        SCOPED_TRACE(std::string(mode_name(mode)) + " n=" + std::to_string(n) +
                     " taps=" + std::to_string(F));
        const auto lo = random_values<T>(static_cast<std::size_t>(F), seed++);
        const auto hi = random_values<T>(static_cast<std::size_t>(F), seed++);
        check_analysis(random_values<T>(static_cast<std::size_t>(n), seed++), 1, lo, hi, mode);
      }
    }
  }
}

TEST_P(DwtLinePaths, ShortLinesWithLongFiltersMatchTranscription) {
  short_line_cases<double>();
  short_line_cases<float>();
}

// Lines whose details are stored past the caches, cd at every offset from a 64-byte boundary
// (the vector loop starts where cd meets one): every output as the transcription's, nothing
// around ca and cd written.
template <class T>
void long_line_cases() {
  unsigned seed = 900;
  // 65539 samples, odd so that periodization also has to complete the last pair.
  const int n = (1 << 16) + 3;
  const auto x = random_values<T>(static_cast<std::size_t>(n), seed++);
  for (const dwt_mode mode : {dwt_mode::symmetric, dwt_mode::periodization, dwt_mode::smooth}) {
    for (const int F : {1, 8, 9}) {
      const auto lo = random_values<T>(static_cast<std::size_t>(F), seed++);
      const auto hi = random_values<T>(static_cast<std::size_t>(F), seed++);
      // Computed once per filter pair, because shifting cd moves the output without changing its
      // values.
      const auto want = reference::dwt_analysis(x, lo, hi, mode);
      const std::size_t count = want.a.size();
      // The shift counts elements and not bytes: doubles take 0, 3 and 6, floats 0, 3, 6, 9, 12
      // and 15.
      for (std::size_t shift = 0; shift < 64 / sizeof(T); shift += 3) {
        SCOPED_TRACE(std::string(mode_name(mode)) + " taps=" + std::to_string(F) +
                     " cd shifted by " + std::to_string(shift));
        std::vector<T> ca(count + 2 * kGuards, T(kGuard));
        // The layout is two guards, shift more guard values, count results and two guards.
        // guards_intact sees only the outer two on each side, so the shift values in front of the
        // results are checked on their own below.
        std::vector<T> cd(count + shift + 2 * kGuards, T(kGuard));
        dwt_analysis(x.data(), n, 1, lo.data(), hi.data(), F, mode, ca.data() + kGuards,
                     cd.data() + kGuards + shift);
        ASSERT_TRUE(guards_intact(ca) && guards_intact(cd));
        ASSERT_TRUE(same_bits(inner(ca), want.a));
        const std::vector<T> d = inner(cd);
        for (std::size_t i = 0; i < shift; ++i) ASSERT_EQ(d[i], T(kGuard));
        ASSERT_TRUE(same_bits(
            std::vector<T>(d.begin() + static_cast<std::ptrdiff_t>(shift), d.end()), want.d));
      }
    }
  }
}

TEST_P(DwtLinePaths, LongLinesMatchTranscriptionWhereverTheDetailsLie) {
  long_line_cases<double>();
  long_line_cases<float>();
}

// The catalogue's filters as a PyWavelets bank: an orthonormal h is rec_lo and reversed
// dec_lo; a pair is dec_lo (first) and rec_lo (second), both padded to one even length; the
// high-pass filters alternate the signs of the other low-pass one.
struct Bank {
  // bank_of leaves all four filters at one length, so a single tap count serves the analysis and
  // the synthesis.
  std::vector<double> dec_lo, dec_hi, rec_lo, rec_hi;
};

// An empty second filter marks the orthonormal case, where one filter gives both low-pass filters;
// otherwise first and second are used as they are, without reversal.
Bank bank_of(const catalogue_filter& f) {
  Bank b;
  if (f.second.empty()) {
    b.rec_lo = f.first;
    b.dec_lo.assign(f.first.rbegin(), f.first.rend());
  } else {
    // Lengths 5 and 3, for instance, become 6 and 6, with the zeros added behind the taps. The
    // padding must come before the high-pass filters are built, since those are made tap by tap
    // from the padded ones.
    std::size_t F = std::max(f.first.size(), f.second.size());
    F += F % 2;
    b.dec_lo = f.first;
    b.rec_lo = f.second;
    b.dec_lo.resize(F, 0.0);
    b.rec_lo.resize(F, 0.0);
  }
  const std::size_t F = b.dec_lo.size();
  // The signs start opposite: rec_hi keeps the even taps of dec_lo and negates the odd ones,
  // dec_hi negates the even taps of rec_lo and keeps the odd ones. Low-pass {r, r} and {1, 1} give
  // rec_hi = {r, -r} and dec_hi = {-1, 1}.
  for (std::size_t i = 0; i < F; ++i) {
    b.rec_hi.push_back(i % 2 == 0 ? b.dec_lo[i] : -b.dec_lo[i]);
    b.dec_hi.push_back(i % 2 == 1 ? b.rec_lo[i] : -b.rec_lo[i]);
  }
  return b;
}

template <class T>
std::vector<T> as(const std::vector<double>& v) {
  return std::vector<T>(v.begin(), v.end());
}

template <class T>
void catalogue_cases() {
  unsigned seed = 7;
  for (const std::string& name : catalogue_names()) {
    catalogue_filter f;
    ASSERT_TRUE(find_catalogue_filter(name, f));
    const Bank b = bank_of(f);
    const int F = static_cast<int>(b.dec_lo.size());
    // The lengths around F cover lines just shorter than, equal to and just longer than the
    // filter. For a one-tap filter F - 1 would be 0, which is not a line, hence the skip that
    // follows.
    for (const int n : {1, 2, 3, 7, 16, 33, F - 1, F, F + 1, 3 * F + 5}) {
      if (n < 1) continue;
      for (const dwt_mode mode : kModes) {
        SCOPED_TRACE(name + " " + mode_name(mode) + " n=" + std::to_string(n));
        if (!(needs_two(mode) && n < 2))
          check_analysis(random_values<T>(static_cast<std::size_t>(n), seed++), 1, as<T>(b.dec_lo),
                         as<T>(b.dec_hi), mode);
        // The same limit as for the random filters: with 6 taps, n = 2 would give 4 - 6 + 2 = 0
        // samples and is left out, while n = 3 gives 2.
        if (mode == dwt_mode::periodization || 2 * n - F + 2 >= 1) {
          const auto a = random_values<T>(static_cast<std::size_t>(n), seed++);
          const auto d = random_values<T>(static_cast<std::size_t>(n), seed++);
          check_synthesis(a, d, as<T>(b.rec_lo), as<T>(b.rec_hi), mode);
        }
      }
    }
  }
}

TEST_P(DwtLinePaths, CatalogueFiltersMatchTranscription) {
  catalogue_cases<double>();
  catalogue_cases<float>();
}

// Makes one instance of every DwtLinePaths test for each path the machine offers and names it
// after the path.
INSTANTIATE_TEST_SUITE_P(Paths, DwtLinePaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

// With dec_lo a unit pulse at its last tap and dec_hi one at its first, the two channels read
// the extended line itself: ca[k] = x~[2k - 10], cd[k] = x~[2k + 1] (periodization: x~[2k - 5]
// and x~[2k + 6]). Values from PyWavelets 1.1 for x = 1, 2, 4, 8, 16.
TEST(DwtLine, ExtensionsOfEveryModeMatchPyWavelets) {
  struct Case {
    dwt_mode mode;
    std::vector<double> a, d;
  };
  // The extensions can be read off the table. Smooth continues the end slopes, 1 on the left and 8
  // on the right: x~[-10] = -9 and x~[5] = 24. Periodization first repeats the last sample to make
  // the line even, 1, 2, 4, 8, 16, 16, and then repeats that with period 6, so x~[-5] = x~[1] = 2.
  const std::vector<Case> cases = {
      {dwt_mode::zero, {0, 0, 0, 0, 0, 1, 4, 16}, {2, 8, 0, 0, 0, 0, 0, 0}},
      {dwt_mode::constant, {1, 1, 1, 1, 1, 1, 4, 16}, {2, 8, 16, 16, 16, 16, 16, 16}},
      {dwt_mode::symmetric, {1, 4, 16, 8, 2, 1, 4, 16}, {2, 8, 16, 4, 1, 2, 8, 16}},
      {dwt_mode::reflect, {4, 1, 4, 16, 4, 1, 4, 16}, {2, 8, 8, 2, 2, 8, 8, 2}},
      {dwt_mode::periodic, {1, 4, 16, 2, 8, 1, 4, 16}, {2, 8, 1, 4, 16, 2, 8, 1}},
      {dwt_mode::smooth, {-9, -7, -5, -3, -1, 1, 4, 16}, {2, 8, 24, 40, 56, 72, 88, 104}},
      {dwt_mode::antisymmetric, {1, 4, 16, -8, -2, 1, 4, 16}, {2, 8, -16, -4, -1, 2, 8, -16}},
      {dwt_mode::antireflect, {-32, -29, -26, -14, -2, 1, 4, 16}, {2, 8, 24, 30, 32, 38, 54, 60}},
      {dwt_mode::periodization, {2, 8, 16}, {1, 4, 16}},
  };
  const std::vector<double> x = {1, 2, 4, 8, 16};
  std::vector<double> lo(12, 0.0), hi(12, 0.0);
  lo[11] = 1.0;
  hi[0] = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(mode_name(c.mode));
    // Five samples and twelve taps give (5 + 12 - 1) / 2 = 8 coefficients, and 3 for
    // periodization.
    const auto count = static_cast<std::size_t>(dwt_analysis_length(5, 12, c.mode));
    std::vector<double> a(count), d(count);
    dwt_analysis(x.data(), 5, 1, lo.data(), hi.data(), 12, c.mode, a.data(), d.data());
    // Exact equality holds because each output is one small integer times 1 plus zeros.
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(d, c.d);
  }
}

// Haar analysis and synthesis give back an even line exactly (the values are sums of halves).
TEST(DwtLine, HaarRoundTripRebuildsTheLine) {
  const double r = 0.5;
  // The factor 1/2 sits wholly in the analysis, which avoids the square root of 2. The first pair
  // 3, -1 gives a = 1 and d = 2, and the synthesis returns a + d = 3 and a - d = -1.
  const std::vector<double> dec_lo = {r, r}, dec_hi = {-r, r}, rec_lo = {1, 1}, rec_hi = {1, -1};
  const std::vector<double> x = {3, -1, 4, 1, -5, 9};
  // Two taps on an even line never reach past its ends, so no mode's extension matters and all of
  // them must give back the same line.
  for (const dwt_mode mode : kModes) {
    SCOPED_TRACE(mode_name(mode));
    std::vector<double> a(3), d(3), y(6);
    dwt_analysis(x.data(), 6, 1, dec_lo.data(), dec_hi.data(), 2, mode, a.data(), d.data());
    dwt_synthesis(a.data(), d.data(), 3, rec_lo.data(), rec_hi.data(), 2, mode, y.data());
    EXPECT_EQ(y, x);
  }
}

TEST(DwtLine, OutputLengths) {
  // Outside periodization the length is (n + F - 1) / 2 rounded down: 1007 / 2 gives 503.
  // Periodization ignores the taps and rounds n / 2 up, so 7 samples give 4.
  EXPECT_EQ(dwt_analysis_length(1000, 8, dwt_mode::symmetric), 503);
  EXPECT_EQ(dwt_analysis_length(1000, 8, dwt_mode::periodization), 500);
  EXPECT_EQ(dwt_analysis_length(1, 20, dwt_mode::zero), 10);
  EXPECT_EQ(dwt_analysis_length(7, 2, dwt_mode::periodization), 4);
  // The inverse length is 2m - F + 2, here 1006 - 8 + 2 = 1000. It is always even when F is, so an
  // odd line comes back one sample longer.
  EXPECT_EQ(dwt_synthesis_length(503, 8, dwt_mode::symmetric), 1000);
  EXPECT_EQ(dwt_synthesis_length(4, 8, dwt_mode::periodization), 8);
}

}  // namespace
