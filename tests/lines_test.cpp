// The n-D driver: the filter bank along every axis of 1-D to 3-D arrays in C and Fortran
// order, with a reversed axis, interleaved (as the real part of a complex array), each line
// against the plain transcription bit for bit on every vector path (lines gathered, and side
// by side in place); the same bits on 1, 2 and 8 threads; and no cache line of an output
// written by two chunks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "numeric_support.h"
#include "reference_dwt.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/lines.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;

// The layouts place the same elements differently in memory. For shape {9, 11, 6} the strides,
// counted in elements, are 66, 6, 1 in C order, 1, 9, 99 in Fortran order, -66, 6, 1 reversed and
// 132, 12, 2 interleaved, where every second value stays unused.
enum class Layout { c_order, f_order, reversed, interleaved };

// The enumerator's value indexes the table, so the names have to stay in the order of Layout.
const char* layout_name(Layout l) {
  constexpr const char* names[] = {"C order", "Fortran order", "first axis reversed",
                                   "interleaved"};
  return names[static_cast<int>(l)];
}

constexpr double kUnwritten = -999.0;

// An array in one of the layouts, over a buffer with room on both sides: values outside the
// array keep kUnwritten, so a write outside it shows.
template <class T>
struct Strided {
  // Shape and strides count elements, not bytes. The position of the first element is kept as an
  // index into the buffer rather than a pointer, so a copy such as `cd = ca` refers to its own
  // buffer.
  std::vector<std::int64_t> shape;
  std::vector<std::int64_t> strides;
  std::vector<T> buffer;
  std::int64_t origin = 0;

  // `aligned`: the first element on a 64-byte boundary (else 16 values past one, or wherever
  // the allocation puts it).
  Strided(std::vector<std::int64_t> s, Layout layout, bool aligned = false)
      : shape(std::move(s)), strides(shape.size()) {
    const int nd = static_cast<int>(shape.size());
    // Strides are built from the fastest dimension outwards: the last one first, or the first one
    // first in Fortran order. Starting the step at 2 leaves a gap after each element, as real
    // parts have in a complex array.
    std::int64_t step = layout == Layout::interleaved ? 2 : 1, size = 1;
    for (int k = 0; k < nd; ++k) {
      const int d = layout == Layout::f_order ? k : nd - 1 - k;
      strides[d] = step;
      step *= shape[d];
      size *= shape[d];
    }
    const std::int64_t span = (layout == Layout::interleaved ? 2 : 1) * size;
    origin = 16;
    // Index 0 of the first axis moves to the highest address and the stride turns negative, so the
    // array covers the same memory. With shape {9, 11, 6} the origin becomes 16 + 8 * 66 = 544.
    if (layout == Layout::reversed) {
      origin += (shape[0] - 1) * strides[0];
      strides[0] = -strides[0];
    }
    // The 40 extra values are 16 before the array and 24 after it. Aligning moves the origin by
    // fewer than 64 bytes, at most 7 doubles, so room remains on both sides.
    buffer.assign(static_cast<std::size_t>(span + 40), T(kUnwritten));
    if (aligned)
      while (reinterpret_cast<std::uintptr_t>(buffer.data() + origin) % 64 != 0) ++origin;
  }

  std::int64_t at(const std::vector<std::int64_t>& index) const {
    std::int64_t o = origin;
    for (std::size_t d = 0; d < shape.size(); ++d) o += index[d] * strides[d];
    return o;
  }

  // The view points into this object's buffer, so it must not outlive the object or a reassignment
  // of the buffer. Only the element size decides the type, so T has to be double or float.
  array_view view() {
    array_view v;
    v.data = buffer.data() + origin;
    v.type = sizeof(T) == 8 ? element_type::float64 : element_type::float32;
    v.ndim = static_cast<int>(shape.size());
    for (int d = 0; d < v.ndim; ++d) {
      v.shape[d] = shape[d];
      v.strides[d] = strides[d];
    }
    return v;
  }

  std::int64_t count() const {
    std::int64_t c = 1;
    for (auto s : shape) c *= s;
    return c;
  }

  // Calls fn(index) for every index with index[axis] = 0.
  template <class Fn>
  void each_line(int axis, Fn fn) const {
    // The index counts like an odometer with the last dimension fastest, whatever the layout. For
    // shape {2, 3} and axis 1 it gives (0, 0) and (1, 0). An axis of -1 matches no dimension, so
    // every element is visited. No dimension may be zero, since fn runs before any bound is looked
    // at.
    std::vector<std::int64_t> index(shape.size(), 0);
    for (;;) {
      fn(index);
      int d = static_cast<int>(shape.size()) - 1;
      for (; d >= 0; --d) {
        if (d == axis) continue;
        if (++index[d] < shape[d]) break;
        index[d] = 0;
      }
      // The inner loop breaks as soon as one dimension advances without wrapping; d falls below 0
      // only when all of them have wrapped, after the last index.
      if (d < 0) return;
    }
  }

  // The index is taken by value because its entry along the axis is overwritten. Values come out
  // in index order, also when the stride is negative or 2.
  std::vector<T> line(std::vector<std::int64_t> index, int axis) const {
    std::vector<T> v;
    for (index[axis] = 0; index[axis] < shape[axis]; ++index[axis])
      v.push_back(buffer[static_cast<std::size_t>(at(index))]);
    return v;
  }

  void set_line(std::vector<std::int64_t> index, int axis, const std::vector<T>& v) {
    for (index[axis] = 0; index[axis] < shape[axis]; ++index[axis])
      buffer[static_cast<std::size_t>(at(index))] = v[static_cast<std::size_t>(index[axis])];
  }

  // Elements are matched by index and not by position in memory, so the two arrays may differ in
  // layout but must agree in shape.
  void set_all(const Strided& other) {
    each_line(
        -1, [&](const std::vector<std::int64_t>& i) { buffer[at(i)] = other.buffer[other.at(i)]; });
  }

  // The order is that of the indices, so arrays in different layouts give equal vectors when their
  // elements agree.
  std::vector<T> values() const {
    std::vector<T> v;
    each_line(-1, [&](const std::vector<std::int64_t>& i) { v.push_back(buffer[at(i)]); });
    return v;
  }

  // The gaps of an interleaved array count as outside too, so a kernel that writes whole vectors
  // over the imaginary parts is noticed as well as one that runs past an end.
  std::int64_t written_outside() const {
    std::vector<bool> inside(buffer.size(), false);
    each_line(-1, [&](const std::vector<std::int64_t>& i) { inside[at(i)] = true; });
    std::int64_t w = 0;
    for (std::size_t k = 0; k < buffer.size(); ++k)
      if (!inside[k] && buffer[k] != T(kUnwritten)) ++w;
    return w;
  }
};

// Values are dealt out in index order, so one seed gives the same logical array in every layout.
// For float each value is rounded from the double.
template <class T>
void fill(Strided<T>& a, unsigned seed) {
  const auto v = test::random_vector(static_cast<std::size_t>(a.count()), seed);
  std::size_t k = 0;
  a.each_line(-1, [&](const std::vector<std::int64_t>& i) { a.buffer[a.at(i)] = T(v[k++]); });
}

// Comparing bytes tells -0.0 from 0.0 and lets identical NaNs match, which == would not. The sizes
// are compared first, so memcmp stays within both vectors.
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

std::vector<std::int64_t> with_axis(std::vector<std::int64_t> shape, int axis, std::int64_t n) {
  shape[static_cast<std::size_t>(axis)] = n;
  return shape;
}

// The estimate of the work is ignored and the count is fixed, so that even the smallest shapes ask
// for that many threads instead of being judged too little work.
line_threads on(int threads) {
  line_threads t;
  t.workers = threads;
  t.threads_for = [threads](double) { return threads; };
  return t;
}

template <class T>
void check_shape(const std::vector<std::int64_t>& shape, int taps, dwt_mode mode) {
  const auto f64 = test::orthonormal_filter(taps);
  // The high-pass filter is the low-pass one reversed, with the signs at even positions flipped:
  // (a, b, c, d) gives (-d, c, -b, a), whose product sum with the original is zero. It is derived
  // after rounding to T, so the two mirror each other exactly in float too.
  std::vector<T> lo(f64.begin(), f64.end()), hi(lo.rbegin(), lo.rend());
  for (std::size_t k = 0; k < hi.size(); k += 2) hi[k] = -hi[k];
  const dwt_bank bank{lo.data(), hi.data(), taps};
  for (int axis = 0; axis < static_cast<int>(shape.size()); ++axis) {
    const std::int64_t n = shape[static_cast<std::size_t>(axis)];
    const std::int64_t m = dwt_analysis_length(n, taps, mode);
    for (const Layout in_layout :
         {Layout::c_order, Layout::f_order, Layout::reversed, Layout::interleaved}) {
      for (const Layout out_layout : {Layout::c_order, Layout::f_order, Layout::interleaved}) {
        SCOPED_TRACE("axis " + std::to_string(axis) + ", input " + layout_name(in_layout) +
                     ", outputs " + layout_name(out_layout));
        Strided<T> x(shape, in_layout);
        fill(x, static_cast<unsigned>(7 + axis));
        // The copy is taken before anything is written, so both outputs start out filled with
        // kUnwritten.
        Strided<T> ca(with_axis(shape, axis, m), out_layout), cd = ca;
        dwt_along_axis(x.view(), ca.view(), cd.view(), axis, bank, mode, on(3));
        ASSERT_EQ(ca.written_outside() + cd.written_outside(), 0);
        const auto y_shape = with_axis(shape, axis, dwt_synthesis_length(m, taps, mode));
        // The reconstructions take the input's layout, so the inverse also writes into arrays with
        // a reversed axis, which the list of output layouts leaves out.
        Strided<T> y(y_shape, in_layout), y_both(y_shape, in_layout);
        // A null data pointer stands for a missing detail channel; shape and strides stay filled
        // in. The result is compared with the reference given an empty detail vector.
        array_view absent = cd.view();
        absent.data = nullptr;
        idwt_along_axis(ca.view(), absent, y.view(), axis, bank, mode, on(3));
        // The detail channel in another layout than the approximation's.
        Strided<T> cd_other(ca.shape, in_layout);
        cd_other.set_all(cd);
        idwt_along_axis(ca.view(), cd_other.view(), y_both.view(), axis, bank, mode, on(3));
        ASSERT_EQ(y.written_outside() + y_both.written_outside(), 0);
        // An ASSERT inside the lambda would leave only the lambda, so the verdicts of all lines
        // are gathered here and asserted once per combination of layouts.
        bool all = true;
        x.each_line(axis, [&](const std::vector<std::int64_t>& i) {
          const auto want = reference::dwt_analysis(x.line(i, axis), lo, hi, mode);
          // The inverse is judged on the coefficients the driver itself produced, which are first
          // compared with the reference, so an error in the analysis is not mistaken for one in
          // the synthesis.
          const auto a = ca.line(i, axis), d = cd.line(i, axis);
          all = all && same_bits(a, want.a) && same_bits(d, want.d) &&
                same_bits(y.line(i, axis),
                          reference::dwt_synthesis(a, std::vector<T>{}, m, lo, hi, mode)) &&
                same_bits(y_both.line(i, axis), reference::dwt_synthesis(a, d, m, lo, hi, mode));
        });
        ASSERT_TRUE(all);
      }
    }
  }
}

// Every vector path: lines side by side take vectors across the lines.
class AlongAxisPaths : public test::SimdPathTest {};

TEST_P(AlongAxisPaths, EveryLineAsTheLineKernelAloneInEveryLayout) {
  // Several axes have 1, 2, 3 or 5 values, fewer than the 8 taps, so the signal extension makes up
  // much of what the filter sees. Axes of length 1 also give dimensions that hold no neighbouring
  // line.
  const std::vector<std::vector<std::int64_t>> shapes = {
      {1}, {37}, {5, 37}, {37, 5}, {1, 19}, {3, 1, 40}, {9, 11, 6}, {2, 70, 17}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE("shape of " + std::to_string(shape.size()) + " dimensions, last " +
                 std::to_string(shape.back()));
    for (const dwt_mode mode : {dwt_mode::symmetric, dwt_mode::periodization, dwt_mode::zero}) {
      check_shape<double>(shape, 8, mode);
      check_shape<float>(shape, 4, mode);
    }
  }
}

// Lines long enough for the vector interior and wide enough for a budget-limited gather.
TEST_P(AlongAxisPaths, LongLinesAndWideRows) {
  // Both axes are run, so {3000, 9} gives 9 lines of 3000 values and then 3000 lines of 9, the
  // latter shorter than the 20 taps.
  check_shape<double>({3000, 9}, 20, dwt_mode::smooth);
  check_shape<float>({9, 3000}, 20, dwt_mode::antireflect);
  check_shape<double>({40, 150}, 8, dwt_mode::periodization);
  check_shape<float>({40, 150}, 8, dwt_mode::reflect);
}

INSTANTIATE_TEST_SUITE_P(Paths, AlongAxisPaths, ::testing::ValuesIn(test::available_simd_paths()),
                         test::simd_path_name);

template <class T>
std::vector<T> transform_on(int threads, const std::vector<std::int64_t>& shape, int axis,
                            Layout layout) {
  const auto f64 = test::orthonormal_filter(6);
  const std::vector<T> lo(f64.begin(), f64.end()), hi(lo.rbegin(), lo.rend());
  Strided<T> x(shape, layout);
  // The seed is fixed, so calls that differ only in the thread count transform the same input.
  fill(x, 3);
  const std::int64_t m = dwt_analysis_length(shape[axis], 6, dwt_mode::symmetric);
  Strided<T> ca(with_axis(shape, axis, m), layout), cd = ca;
  line_threads t;  // the driver's own threads, scaled by work
  t.workers = threads;
  dwt_along_axis(x.view(), ca.view(), cd.view(), axis, dwt_bank{lo.data(), hi.data(), 6},
                 dwt_mode::symmetric, threads == 1 ? t : on(threads));
  // Approximation and detail values are joined in index order, so a single comparison covers both
  // outputs.
  auto v = ca.values(), d = cd.values();
  v.insert(v.end(), d.begin(), d.end());
  return v;
}

TEST(AlongAxis, SameBitsForEveryThreadCount) {
  for (const Layout layout : {Layout::c_order, Layout::f_order, Layout::interleaved}) {
    for (int axis = 0; axis < 3; ++axis) {
      SCOPED_TRACE(std::string(layout_name(layout)) + ", axis " + std::to_string(axis));
      // With odd lengths the number of lines is odd along each axis (987, 693 and 1551), so they
      // cannot be divided evenly among 2 or 8 threads.
      const std::vector<std::int64_t> shape = {33, 47, 21};
      const auto one = transform_on<double>(1, shape, axis, layout);
      const auto one_f = transform_on<float>(1, shape, axis, layout);
      for (int threads : {2, 8}) {
        EXPECT_TRUE(same_bits(transform_on<double>(threads, shape, axis, layout), one));
        EXPECT_TRUE(same_bits(transform_on<float>(threads, shape, axis, layout), one_f));
      }
    }
  }
}

// Each output value is the number of the chunk that wrote it.
thread_local double current_chunk = 0;

// The input is ignored: the kernel only stamps its output line with the chunk being run.
void write_chunk(const void*, const double* const*, std::int64_t, double* const* out,
                 std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) out[0][i] = current_chunk;
}

TEST(AlongAxis, NoCacheLineOfTheOutputWrittenByTwoChunks) {
  line_kernel k;
  k.inputs = 1;
  k.outputs = 1;
  k.f64 = write_chunk;
  line_threads t;
  t.threads_for = [](double) { return 4; };
  // The chunks run one after another on the calling thread, so current_chunk is exact for each
  // write and the outcome does not depend on timing, while the driver still divides the work for 4
  // threads.
  t.run = [](std::size_t chunks, int, const std::function<void(std::size_t)>& work) {
    for (std::size_t c = 0; c < chunks; ++c) {
      current_chunk = static_cast<double>(c);
      work(c);
    }
  };
  // Layouts that allow it: an aligned array whose rows along the axis are whole cache lines,
  // or whose axis is contiguous (then a boundary needs a run of lines filling whole lines).
  const std::vector<std::pair<std::vector<std::int64_t>, int>> cases = {
      {{7, 9, 32}, 0}, {{7, 9, 32}, 1}, {{7, 9, 32}, 2},   {{24, 64}, 0},
      {{300, 40}, 1},  {{1000, 13}, 1}, {{3, 1000, 16}, 1}};
  // The case {1000, 13} along axis 1 is the tightest: a line is 13 doubles or 104 bytes, so a
  // boundary between lines meets a cache line boundary only after every 8 lines, 832 bytes or 13
  // cache lines. In {300, 40} each line fills 5 cache lines by itself.
  for (const auto& [shape, axis] : cases) {
    {
      SCOPED_TRACE("axis " + std::to_string(axis) + " of " + std::to_string(shape.size()) +
                   ", last " + std::to_string(shape.back()));
      Strided<double> x(shape, Layout::c_order), y(shape, Layout::c_order, true);
      array_view xv = x.view(), yv = y.view();
      apply_along_axis(k, &xv, &yv, axis, t);
      // Values of the output by 64-byte line of memory.
      const auto base = reinterpret_cast<std::uintptr_t>(y.buffer.data());
      // There are 8 doubles to a cache line, and the two extra entries cover the partly used lines
      // at both ends of the buffer. Chunk numbers start at 0, so -1 marks a line without an owner
      // yet.
      std::vector<double> owner(y.buffer.size() / 8 + 2, -1.0);
      bool shared = false;
      y.each_line(-1, [&](const std::vector<std::int64_t>& i) {
        const double* p = y.buffer.data() + y.at(i);
        const std::size_t line =
            (reinterpret_cast<std::uintptr_t>(p) - (base & ~std::uintptr_t{63})) / 64;
        // Each value is compared with the last one seen in its cache line, so two different chunk
        // numbers in a line are bound to meet at some step.
        if (owner[line] >= 0 && owner[line] != *p) shared = true;
        owner[line] = *p;
      });
      EXPECT_FALSE(shared);
    }
  }
}

// Lines over two axes: runs along axis 2 of a C-ordered 3 x 5 x 4 array, one for each index
// of axis 0, axis 1 the lines; a kernel that sees their order (a running sum) gets the runs
// one after another, into a plain output and back into a folded one.
void running_sum(const void*, const double* const* in, std::int64_t n, double* const* out,
                 std::int64_t) {
  // The sum carries on from one run to the next, so a run that is swapped, skipped or started
  // afresh changes the values after it.
  double s = 0;
  for (std::int64_t j = 0; j < n; ++j) out[0][j] = s += in[0][j];
}

TEST(AlongAxis, FoldedLinesAreTheirRunsOneAfterAnother) {
  constexpr std::int64_t kRuns = 3, kLines = 5, kRun = 4;
  std::vector<double> x(kRuns * kLines * kRun);
  // The values are multiples of a quarter and add up without rounding, so a mismatch comes from
  // which elements were summed, not from arithmetic.
  for (std::size_t k = 0; k < x.size(); ++k) x[k] = static_cast<double>(k * k % 17) + 0.25;
  std::vector<double> want(kLines * kRuns * kRun);
  for (std::int64_t b = 0; b < kLines; ++b) {
    double s = 0;
    // j / kRun is the run and j % kRun the place in it. For b = 1 and j = 6 that is run 1, place
    // 2: x[1 * 20 + 1 * 4 + 2] = x[26] goes into want[1 * 12 + 6] = want[18].
    for (std::int64_t j = 0; j < kRuns * kRun; ++j)
      want[b * kRuns * kRun + j] = s += x[j / kRun * kLines * kRun + b * kRun + j % kRun];
  }
  // The line axis has its full length of 12, made of 3 runs of 4. The stride of 1 holds within a
  // run, and fold_stride, 20 elements, leads from the start of one run to the start of the next.
  // Neighbouring lines are 4 apart.
  array_view in;
  in.data = x.data();
  in.ndim = 2;
  in.shape[0] = kLines;
  in.strides[0] = kRun;
  in.shape[1] = kRuns * kRun;
  in.strides[1] = 1;
  in.fold = kRuns;
  in.fold_stride = kLines * kRun;
  line_kernel k;
  k.f64 = running_sum;
  for (int threads : {1, 3}) {
    line_threads t;
    t.threads_for = [threads](double) { return threads; };
    std::vector<double> plain(want.size(), kUnwritten);
    // With a fold of 1 the 12 values of a line are contiguous, so the line stride becomes 12 and
    // the output is a plain 5 x 12 array.
    array_view out = in;
    out.data = plain.data();
    out.strides[0] = kRuns * kRun;
    out.fold = 1;
    apply_along_axis(k, &in, &out, 1, t);
    EXPECT_TRUE(same_bits(plain, want)) << threads << " threads";
    // The same sums scattered into the input's layout, and gathered back from it.
    std::vector<double> folded(x.size(), kUnwritten), again(want.size(), kUnwritten);
    out = in;
    out.data = folded.data();
    line_kernel copy;
    copy.f64 = [](const void*, const double* const* a, std::int64_t n, double* const* b,
                  std::int64_t) { std::copy_n(a[0], n, b[0]); };
    array_view from = in;
    from.data = plain.data();
    from.strides[0] = kRuns * kRun;
    from.fold = 1;
    apply_along_axis(copy, &from, &out, 1, t);
    // The running sum has already tested reading a folded input, so getting the same values back
    // here tests the scattering into a folded output.
    array_view back = from;
    back.data = again.data();
    apply_along_axis(copy, &out, &back, 1, t);
    EXPECT_TRUE(same_bits(again, want)) << threads << " threads";
  }
}

// Which form of a copying kernel the driver called, and with what.
struct Forms {
  // The counters are atomic because a kernel may be called from several threads; the two plain
  // fields keep what the last shared call was given.
  std::atomic<int> side{0}, shared{0};
  std::int64_t shared_lines = 0;
  int shared_workers = 0;
};

// Row i holds the value at position i of all lines, next to each other, so one copy of `lines`
// values advances every line by one step. The context arrives as const, but the Forms behind it is
// not, so it may be counted in.
void copy_side(const void* c, const double* const* in, std::int64_t in_along, std::int64_t n,
               double* const* out, const std::int64_t* out_along, std::int64_t,
               std::int64_t lines) {
  ++static_cast<Forms*>(const_cast<void*>(c))->side;
  for (std::int64_t i = 0; i < n; ++i)
    std::copy_n(in[0] + i * in_along, lines, out[0] + i * out_along[0]);
}

// This form gets a whole block together with the threads and divides the work itself, here into
// one chunk per position along the axis. The chunks write separate rows and need no locking.
void copy_shared(const void* c, const double* in, std::int64_t in_along, std::int64_t n,
                 double* out, std::int64_t out_along, std::int64_t, std::int64_t lines,
                 const line_threads& threads) {
  auto* f = static_cast<Forms*>(const_cast<void*>(c));
  ++f->shared;
  f->shared_lines = lines;
  f->shared_workers = threads.workers;
  threads.run(static_cast<std::size_t>(n), threads.workers, [&](std::size_t i) {
    std::copy_n(in + static_cast<std::int64_t>(i) * in_along, lines,
                out + static_cast<std::int64_t>(i) * out_along);
  });
}

TEST(AlongAxis, SharedFormOnlyForBlocksTooFewForTheThreads) {
  // (blocks, 16 values along the axis, 64 lines side by side), C order, along axis 1.
  struct Case {
    std::int64_t blocks;
    int threads;
    bool shared;
  };
  // With 1 or 3 blocks for 4 threads, handing out whole blocks would leave threads idle, so each
  // block is shared. 32 blocks keep 4 threads busy, and a single thread has nobody to share with.
  // Where the choice changes between 3 and 32 blocks is not fixed here.
  for (const Case c : {Case{1, 4, true}, Case{3, 4, true}, Case{32, 4, false}, Case{1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.blocks) + " blocks, " + std::to_string(c.threads) + " threads");
    // The output is copied before the input is filled, so it holds only kUnwritten and equal
    // values afterwards prove the copy was made.
    Strided<double> x({c.blocks, 16, 64}, Layout::c_order), y = x;
    fill(x, 5);
    Forms forms;
    line_kernel k;
    // The 64 lines lie next to each other, so the driver has no cause to gather them singly; doing
    // so fails the test.
    k.f64 = [](const void*, const double* const*, std::int64_t, double* const*, std::int64_t) {
      FAIL() << "a line alone";
    };
    k.f64_side_by_side = copy_side;
    k.f64_shared = copy_shared;
    k.context = &forms;
    line_threads t;
    t.threads_for = [&](double) { return c.threads; };
    t.run = [](std::size_t chunks, int, const std::function<void(std::size_t)>& work) {
      for (std::size_t i = 0; i < chunks; ++i) work(i);
    };
    array_view xv = x.view(), yv = y.view();
    apply_along_axis(k, &xv, &yv, 1, t);
    EXPECT_TRUE(same_bits(y.values(), x.values()));
    // The shared form is called exactly once per block. For the other form only its use is
    // checked, as the driver may cut the blocks into any number of calls.
    EXPECT_EQ(forms.shared.load(), c.shared ? c.blocks : 0);
    EXPECT_EQ(forms.side.load() > 0, !c.shared);
    if (c.shared) {
      EXPECT_EQ(forms.shared_lines, 64);
      // The test never sets t.workers, so the count the kernel sees has to come from threads_for.
      EXPECT_EQ(forms.shared_workers, c.threads);
    }
  }
}

TEST(ThreadMemory, KeptPerSlotAlignedAndGivenBackAboveTheBound) {
  auto* a = static_cast<char*>(thread_memory(thread_slot::scratch, 1000));
  auto* b = static_cast<char*>(thread_memory(thread_slot::lines, 1000));
  EXPECT_NE(a, b);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 64, 0u);
  // A smaller request is served from the block already held, so a second call for a slot returns
  // the same memory and its two users would overwrite each other.
  EXPECT_EQ(thread_memory(thread_slot::scratch, 10), a);  // kept, not made anew
  trim_thread_memory();
  EXPECT_EQ(thread_memory(thread_slot::scratch, 1000), a);  // below the bound: still kept
  // The first thread still holds its block while the new one asks, so an equal address could only
  // mean that the two share memory.
  std::thread([a] {
    EXPECT_NE(thread_memory(thread_slot::scratch, 1000), a);  // each thread its own
  }).join();
}

}  // namespace
