// sigmex_wavedec and sigmex_waverec through the own host: every level of the filter bank in one
// call. The decomposition against the kernel applied level by level and concatenated, the
// rebuilding against plainly written synthesis (the full convolution of the upsampled
// channels, cut to its central values as L asks; periodic sums for periodization), for L as
// the decomposition gives it and altered, in double and single; the refusals; no leftovers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/dwt.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;
using I = std::vector<std::int64_t>;

// Runs a multilevel wavelet decomposition and its inverse through the host and compares both with
// slower reference code in double and single precision. Expected decompositions come from
// repeating the one-level kernel; expected reconstructions come from written-out convolutions that
// follow the lengths in L. One templated routine sweeps modes, filter sizes, signal lengths and
// levels, feeding the expected C and L to the inverse. Comparisons are on bytes, so the order of
// additions in the references matters. The remaining tests cover refusal identifiers and arrays
// left alive after the calls.
Array text(const char* s) { return Array(mxCreateString(s)); }
Array scalar(double v) { return make_row({v}); }

// Entry k here names the mode in entry k of kModeValues, so the two tables must keep the same
// order and length. The mode loop in check_both_directions runs over nine entries.
constexpr const char* kModes[] = {"zero",          "constant",    "symmetric",
                                  "reflect",       "periodic",    "smooth",
                                  "antisymmetric", "antireflect", "periodization"};
constexpr dwt_mode kModeValues[] = {
    dwt_mode::zero,          dwt_mode::constant,    dwt_mode::symmetric,
    dwt_mode::reflect,       dwt_mode::periodic,    dwt_mode::smooth,
    dwt_mode::antisymmetric, dwt_mode::antireflect, dwt_mode::periodization};

// c holds the coarsest approximation, then the details from coarsest to finest. l holds the length
// of each piece in that order and ends with the signal's length, so it has levels + 2 entries: {2,
// 2, 4} describes one level with two values per channel and a signal of four.
template <class T>
struct Decomposition {
  std::vector<T> c;
  I l;
};

// The levels one by one: each dwt_analysis of the previous approximation, [cA_N, cD_N, ...,
// cD_1] and the lengths.
template <class T>
Decomposition<T> levels_one_by_one(const std::vector<T>& x, int levels, const std::vector<T>& lo,
                                   const std::vector<T>& hi, dwt_mode mode) {
  const int taps = static_cast<int>(lo.size());
  std::vector<T> a = x;
  std::vector<std::vector<T>> details;
  for (int k = 0; k < levels; ++k) {
    // The length is worked out again at each level because the input is now the previous
    // approximation, not the signal.
    const auto m = static_cast<std::size_t>(
        dwt_analysis_length(static_cast<std::int64_t>(a.size()), taps, mode));
    std::vector<T> ca(m), cd(m);
    dwt_analysis(a.data(), static_cast<std::int64_t>(a.size()), 1, lo.data(), hi.data(), taps, mode,
                 ca.data(), cd.data());
    // Details are collected finest first, so details[0] belongs to level 1. Only the approximation
    // goes on to the next level.
    details.push_back(cd);
    a = ca;
  }
  Decomposition<T> d{a, {static_cast<std::int64_t>(a.size())}};
  // Walking backwards turns the finest-first list into the coarsest-first order of C, and the
  // lengths are added in step with the values.
  for (int k = levels - 1; k >= 0; --k) {
    d.c.insert(d.c.end(), details[k].begin(), details[k].end());
    d.l.push_back(static_cast<std::int64_t>(details[k].size()));
  }
  // The signal's length has to be stored, since signals of different lengths can give equally long
  // channels.
  d.l.push_back(static_cast<std::int64_t>(x.size()));
  return d;
}

// One level of synthesis written out: upsample both channels (an empty one adds nothing) and
// convolve, every sum from 0 in ascending taps, the low-pass sum first. Outside periodization
// the full convolution, keeping its central `stored` values (one more dropped at the end when
// the surplus is odd); with periodization the periodic sums, the first `stored` values.
template <class T>
std::vector<T> plain_synthesis(const std::vector<T>& ca, const std::vector<T>& cd,
                               const std::vector<T>& lo, const std::vector<T>& hi, bool periodic,
                               std::int64_t stored) {
  const auto taps = static_cast<std::int64_t>(lo.size());
  // An empty channel has size 0, so the other one sets the count; when both have values they are
  // expected to be equally long.
  const auto m = static_cast<std::int64_t>(std::max(ca.size(), cd.size()));
  const auto channel = [&](const std::vector<T>& c, const std::vector<T>& f, std::int64_t i) {
    T s = 0;
    if (c.empty()) return s;
    // Ascending taps fix the order of additions, which the byte comparison depends on.
    for (std::int64_t k = 0; k < taps; ++k) {
      std::int64_t u = i - k;
      // Wraps into one period of 2m, adding a period first because % can return a negative value.
      // With m = 2, u = -2 becomes 2 and reads c[1], while u = -1 becomes 3, an odd position that
      // holds no coefficient.
      if (periodic) u = ((u % (2 * m)) + 2 * m) % (2 * m);
      // Upsampling puts c[j] at position 2j, so odd positions are zeros and the last coefficient
      // sits at 2m - 2.
      if (u >= 0 && u <= 2 * m - 2 && u % 2 == 0) s += f[k] * c[u / 2];
    }
    return s;
  };
  std::vector<T> y;
  if (periodic) {
    // One period has 2m values, so a larger request is cut to that and the result can be shorter
    // than L asks.
    for (std::int64_t t = 0; t < std::min(stored, 2 * m); ++t) {
      // The start shifts with the filter: 0 for 2 taps, 1 for 5 and 3 for 8.
      const std::int64_t i = t + taps / 2 - 1;
      // Each channel is summed completely before the two are added; interleaving their terms would
      // round differently.
      y.push_back(ca.empty()   ? channel(cd, hi, i)
                  : cd.empty() ? channel(ca, lo, i)
                               : channel(ca, lo, i) + channel(cd, hi, i));
    }
    return y;
  }
  // The upsampled channel spans 2m - 1 positions, and convolving it with the filter gives 2m - 1 +
  // taps - 1 values. For m = 5 and 8 taps that is 16; keeping 9 starts at 7 / 2 = 3 and drops
  // three values in front and four behind.
  const std::int64_t full = 2 * m + taps - 2, keep = std::min(stored, full);
  for (std::int64_t t = (full - keep) / 2; t < (full - keep) / 2 + keep; ++t)
    y.push_back(ca.empty()   ? channel(cd, hi, t)
                : cd.empty() ? channel(ca, lo, t)
                             : channel(ca, lo, t) + channel(cd, hi, t));
  return y;
}

// The approximation at `level` from C and L, level by level with plain_synthesis.
template <class T>
std::vector<T> plain_rebuild(const std::vector<T>& c, const I& l, int level,
                             const std::vector<T>& lo, const std::vector<T>& hi, bool periodic) {
  // The first entry of L is the approximation and the last the signal, which leaves one entry per
  // level between them.
  const int levels = static_cast<int>(l.size()) - 2;
  std::vector<T> a(c.begin(), c.begin() + l[0]);
  std::int64_t offset = l[0];
  // level = 0 runs every step back to the signal, and level = levels runs none, returning the
  // coarsest approximation as stored.
  for (int i = 0; i < levels - level; ++i) {
    const std::vector<T> d(c.begin() + offset, c.begin() + offset + l[i + 1]);
    offset += l[i + 1];
    // l[i + 2] is the length of the next detail, so the new approximation is cut to match it; in
    // the last step of a full rebuild it is the signal's length.
    a = plain_synthesis(a, d, lo, hi, periodic, l[i + 2]);
  }
  return a;
}

// Whether a level of the whole-sample modes would get fewer than two values (refused).
bool whole_sample_too_short(std::int64_t n, int levels, int taps, dwt_mode mode) {
  // Whole-sample reflection leaves out the edge value itself, so it needs a second value to
  // mirror.
  if (mode != dwt_mode::reflect && mode != dwt_mode::antireflect) return false;
  // n is tested before each level and updated after it. The length left by the last level is not
  // tested, because no further level reads it. Two values halved to one therefore pass with one
  // level but not with two.
  for (int k = 0; k < levels; ++k, n = dwt_analysis_length(n, taps, mode))
    if (n < 2) return true;
  return false;
}

// Builds a single or double array by the size of T, so T must be float or double.
template <class T>
Array line_of(const std::vector<T>& v, bool column) {
  const mxClassID id = sizeof(T) == sizeof(float) ? mxSINGLE_CLASS : mxDOUBLE_CLASS;
  Array a = column ? host::make_of_class(id, v.size(), 1) : host::make_of_class(id, 1, v.size());
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!v.empty()) std::memcpy(mxGetData(a.get()), v.data(), v.size() * sizeof(T));
  return a;
}

// The cast is unchecked, so T must match the array's class. L is read as double even when C is
// single.
template <class T>
std::vector<T> values_of(const mxArray* a) {
  const auto* p = static_cast<const T*>(mxGetData(a));
  return std::vector<T>(p, p + mxGetNumberOfElements(a));
}

Array lengths_of(const I& l, bool column) {
  V v(l.begin(), l.end());
  return column ? make_column(v) : make_row(v);
}

// Compares bytes, so 0.0 and -0.0 differ and NaNs with the same pattern match. The empty case is
// settled first to keep null pointers away from memcmp.
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Every mode, filters of 2, 5 and 8 taps, lines shorter and longer than the filters, one and
// several levels, rows and columns, in the precision T.
template <class T>
void check_both_directions() {
  // The odd count of 5 exercises the rounding in taps / 2 and in the central cut.
  for (int taps : {2, 5, 8}) {
    // The filters are random and not a matched wavelet pair, so the inverse is not expected to
    // return x. What is tested is that both sides do the same arithmetic.
    const V lo_d = random_vector(static_cast<std::size_t>(taps), 1),
            hi_d = random_vector(static_cast<std::size_t>(taps), 2),
            lo_r = random_vector(static_cast<std::size_t>(taps), 3),
            hi_r = random_vector(static_cast<std::size_t>(taps), 4);
    // The references use filters rounded to T, while the modules receive arrays made from the
    // double values. For float the bits agree only if the modules' sums also work with rounded
    // filters.
    const std::vector<T> lo(lo_d.begin(), lo_d.end()), hi(hi_d.begin(), hi_d.end()),
        lr(lo_r.begin(), lo_r.end()), hr(hi_r.begin(), hi_r.end());
    const Array LO = make_row(lo_d), HI = make_row(hi_d), LR = make_row(lo_r), HR = make_row(hi_r);
    for (int mi = 0; mi < 9; ++mi) {
      const Array mode = text(kModes[mi]);
      const bool periodic = kModeValues[mi] == dwt_mode::periodization;
      for (std::int64_t n : {2, 3, 7, 16, 33}) {
        for (int levels : {1, 3}) {
          // Odd lengths go in as columns and even ones as rows, which covers both orientations
          // without another loop.
          const bool column = n % 2 == 1;
          const V xd = random_vector(static_cast<std::size_t>(n), 10 + static_cast<unsigned>(n));
          const std::vector<T> x(xd.begin(), xd.end());
          // These combinations are refused by the module, so there is nothing to compare;
          // RefusalsCarryIdentifiers checks one such case.
          if (whole_sample_too_short(n, levels, taps, kModeValues[mi])) continue;
          const Decomposition<T> want = levels_one_by_one(x, levels, lo, hi, kModeValues[mi]);
          const Array X = line_of(x, column), N = scalar(levels);
          host::CallResult r =
              call("sigmex_wavedec", 2, {X.get(), N.get(), LO.get(), HI.get(), mode.get()});
          ASSERT_FALSE(r.failed) << r.message << kModes[mi] << n;
          const Shape line = column ? Shape{want.c.size(), 1} : Shape{1, want.c.size()};
          EXPECT_EQ(shape_of(r.outputs[0].get()), line);
          EXPECT_TRUE(same(values_of<T>(r.outputs[0].get()), want.c))
              << kModes[mi] << taps << n << levels;
          EXPECT_EQ(values_of<double>(r.outputs[1].get()), V(want.l.begin(), want.l.end()));
          // L takes the signal's orientation. With at least three entries, it has a single column
          // exactly when it is a column.
          EXPECT_EQ(mxGetN(r.outputs[1].get()) == 1, column);

          // L as the decomposition gives it, then with the signal's length and a level's
          // length altered (longer than the kernel's middle: the padded ends; shorter: a cut
          // from the centre).
          std::vector<I> books = {want.l};
          // Only the last entry is altered, because the others say how C is divided. The floor at
          // 0 matters for n = 2 with delta -3, where a full rebuild must come out empty. At levels
          // above 0 the last entry is not used, so the result must not change.
          for (std::int64_t delta : {-3, -1, 1, 3}) {
            I l = want.l;
            l.back() = std::max<std::int64_t>(0, l.back() + delta);
            books.push_back(l);
          }
          for (const I& l : books) {
            // L goes in as a row even when C is a column, so the output's orientation must come
            // from C.
            const Array C = line_of(want.c, column), L = lengths_of(l, false);
            for (int level = 0; level <= levels; ++level) {
              const std::vector<T> a = plain_rebuild(want.c, l, level, lr, hr, periodic);
              const Array LEVEL = scalar(level);
              host::CallResult s =
                  call("sigmex_waverec", 1,
                       {C.get(), L.get(), LR.get(), HR.get(), mode.get(), LEVEL.get()});
              ASSERT_FALSE(s.failed) << s.message << kModes[mi] << taps << n << levels << level;
              // The expected length is that of the reference, not the entry in L, since
              // periodization and short convolutions can give fewer values than asked for.
              const Shape got = column ? Shape{a.size(), 1} : Shape{1, a.size()};
              EXPECT_EQ(shape_of(s.outputs[0].get()), got) << kModes[mi] << n << level;
              EXPECT_TRUE(same(values_of<T>(s.outputs[0].get()), a))
                  << kModes[mi] << " taps " << taps << " n " << n << " levels " << levels
                  << " level " << level << " l.back " << l.back();
            }
          }
        }
      }
    }
  }
}

TEST(WavedecFunctions, SameBitsAsTheLevelsOneByOne) { check_both_directions<double>(); }

// Reads the results as float and compares their bytes, so sums carried in double and rounded at
// the end could fail.
TEST(WavedecFunctions, SingleLinesInSinglePrecision) { check_both_directions<float>(); }

TEST(WavedecFunctions, RefusalsCarryIdentifiers) {
  // The l arrays are named after their entries. {2, 3, 4} needs five coefficients where c4 has
  // four, {2, 2} has no room for a level, and {-2, 6, 4} adds up to four but holds a negative
  // length. {1, 3, 4} also adds up, but its two channels differ in length.
  const Array x = make_row(V(8, 1.0)), one = make_row({1.0}), pair = make_row({1, 1}),
              triple = make_row({1, 1, 1}), empty = make_double(0, 0, {}),
              matrix = make_double(2, 2, V(4, 1.0)), zero = text("zero"), sym = text("sym"),
              reflect = text("reflect"), two = scalar(2), half = scalar(1.5), none = scalar(0),
              c4 = make_row(V(4, 1.0)), l224 = make_row({2, 2, 4}), l234 = make_row({2, 3, 4}),
              l22 = make_row({2, 2}), lneg = make_row({-2, 6, 4}), l134 = make_row({1, 3, 4}),
              quad = make_row(V(4, 0.5)), c2 = make_row({1, 1}), l110 = make_row({1, 1, 0}),
              l004 = make_double(1, 3, {0, 0, 4}), c0 = make_double(1, 0, {}), three = scalar(3);
  struct Case {
    const char* function;
    int nlhs;
    std::vector<const mxArray*> inputs;
    // Identifiers have the form sigmex:function:reason. They are compared instead of the messages,
    // so the wording of a message can change without breaking this test.
    const char* identifier;
  } cases[] = {
      {"sigmex_wavedec",
       2,
       {x.get(), two.get(), pair.get(), pair.get()},
       "sigmex:sigmex_wavedec:inputCount"},
      {"sigmex_wavedec",
       3,
       {x.get(), two.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_wavedec:outputCount"},
      {"sigmex_wavedec",
       2,
       {matrix.get(), two.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_wavedec:argumentClass"},
      {"sigmex_wavedec",
       2,
       {empty.get(), two.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_wavedec:argumentClass"},
      {"sigmex_wavedec",
       2,
       {x.get(), half.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_wavedec:level"},
      {"sigmex_wavedec",
       2,
       {x.get(), none.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_wavedec:level"},
      {"sigmex_wavedec",
       2,
       {x.get(), two.get(), pair.get(), triple.get(), zero.get()},
       "sigmex:sigmex_wavedec:filters"},
      {"sigmex_wavedec",
       2,
       {x.get(), two.get(), pair.get(), pair.get(), sym.get()},
       "sigmex:sigmex_wavedec:mode"},
      // The second level of two values halved by haar has one value.
      {"sigmex_wavedec",
       2,
       {c2.get(), two.get(), pair.get(), pair.get(), reflect.get()},
       "sigmex:sigmex_wavedec:shortLine"},
      // One tap halves without extension: the second level of one value has none.
      {"sigmex_wavedec",
       2,
       {c2.get(), three.get(), one.get(), one.get(), zero.get()},
       "sigmex:sigmex_wavedec:emptyLevel"},
      {"sigmex_waverec",
       1,
       {c4.get(), l224.get(), pair.get(), pair.get(), zero.get()},
       "sigmex:sigmex_waverec:inputCount"},
      {"sigmex_waverec",
       2,
       {c4.get(), l224.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:outputCount"},
      {"sigmex_waverec",
       1,
       {matrix.get(), l224.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:argumentClass"},
      {"sigmex_waverec",
       1,
       {c4.get(), l234.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:bookkeeping"},
      {"sigmex_waverec",
       1,
       {c4.get(), l22.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:bookkeeping"},
      {"sigmex_waverec",
       1,
       {c4.get(), lneg.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:bookkeeping"},
      {"sigmex_waverec",
       1,
       {c4.get(), l224.get(), pair.get(), pair.get(), zero.get(), two.get()},
       "sigmex:sigmex_waverec:level"},
      {"sigmex_waverec",
       1,
       {c4.get(), l224.get(), pair.get(), pair.get(), zero.get(), half.get()},
       "sigmex:sigmex_waverec:level"},
      {"sigmex_waverec",
       1,
       {c4.get(), l224.get(), pair.get(), triple.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:filters"},
      {"sigmex_waverec",
       1,
       {c4.get(), l224.get(), pair.get(), pair.get(), sym.get(), none.get()},
       "sigmex:sigmex_waverec:mode"},
      {"sigmex_waverec",
       1,
       {c4.get(), l134.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:channels"},
      {"sigmex_waverec",
       1,
       {c0.get(), l004.get(), pair.get(), pair.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:noChannel"},
      {"sigmex_waverec",
       1,
       {c2.get(), l110.get(), quad.get(), quad.get(), zero.get(), none.get()},
       "sigmex:sigmex_waverec:tooShort"},
  };
  // A call that wrongly succeeds is reported with the identifier it should have given, and the
  // loop goes on to the next case.
  for (const Case& c : cases) {
    host::CallResult r = call(c.function, c.nlhs, c.inputs);
    EXPECT_TRUE(r.failed) << c.identifier;
    EXPECT_EQ(r.identifier, c.identifier);
  }
}

TEST(WavedecFunctions, NothingLeftBehind) {
  // 33 values with 8 taps: every level's synthesis writes one value more than L keeps.
  const V lo = random_vector(8, 1), hi = random_vector(8, 2);
  const Array X = make_row(random_vector(33, 3)), LO = make_row(lo), HI = make_row(hi),
              N = scalar(3), zero = scalar(0), mode = text("symmetric");
  // Counted after the inputs exist and before the block opens, so the inputs are part of the
  // baseline.
  const std::size_t before = host::live_arrays();
  {
    // Both results live inside the block. r must outlast the second call, which reads its outputs,
    // and leaving the block releases them before the count is taken again.
    host::CallResult r =
        call("sigmex_wavedec", 2, {X.get(), N.get(), LO.get(), HI.get(), mode.get()});
    ASSERT_FALSE(r.failed) << r.message;
    host::CallResult s =
        call("sigmex_waverec", 1,
             {r.outputs[0].get(), r.outputs[1].get(), LO.get(), HI.get(), mode.get(), zero.get()});
    ASSERT_FALSE(s.failed) << s.message;
    // Level 0 rebuilds the whole signal, so the shape is that of X; the values are not compared
    // here.
    EXPECT_EQ(shape_of(s.outputs[0].get()), (Shape{1, 33}));
  }
  EXPECT_EQ(host::live_arrays(), before);
}

}  // namespace
